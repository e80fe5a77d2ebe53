#include "platform/vb_strings.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace bv::vb {

QString Mid(const QString& s, int start, int len) {
  if (start < 1) start = 1;
  const int from = start - 1;
  if (from >= s.size() || len == 0) return QString();
  if (len < 0 || from + len > s.size()) return s.mid(from);
  return s.mid(from, len);
}

QString Left(const QString& s, int len) { return len <= 0 ? QString() : s.left(len); }

QString Right(const QString& s, int len) { return len <= 0 ? QString() : s.right(len); }

int InStr(const QString& s, const QString& find, int start) {
  if (start < 1) start = 1;
  if (start > s.size() + 1) return 0;
  if (find.isEmpty()) return start;
  const auto at = s.indexOf(find, start - 1);
  return at < 0 ? 0 : static_cast<int>(at) + 1;
}

QString LTrim(const QString& s) {
  int i = 0;
  while (i < s.size() && s[i] == QLatin1Char(' ')) ++i;
  return s.mid(i);
}

QString RTrim(const QString& s) {
  auto n = s.size();
  while (n > 0 && s[n - 1] == QLatin1Char(' ')) --n;
  return s.left(n);
}

QString Trim(const QString& s) { return LTrim(RTrim(s)); }

double Val(const QString& text) {
  QVarLengthArray<QChar, 64> s;
  for (QChar c : text) {
    if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
        c == QLatin1Char('\r'))
      continue;
    s.append(c);
  }
  if (s.size() >= 2 && s[0] == QLatin1Char('&') &&
      (s[1].toUpper() == QLatin1Char('H') || s[1].toUpper() == QLatin1Char('O'))) {
    const bool hex = s[1].toUpper() == QLatin1Char('H');
    const int base = hex ? 16 : 8;
    long long v = 0;
    for (qsizetype i = 2; i < s.size(); ++i) {
      const char16_t c = s[i].unicode();
      int d = -1;
      if (c >= u'0' && c <= (hex ? u'9' : u'7')) d = c - u'0';
      else if (hex && c >= u'a' && c <= u'f') d = c - u'a' + 10;
      else if (hex && c >= u'A' && c <= u'F') d = c - u'A' + 10;
      if (d < 0) break;
      // A number too long for 64 bits stays at the largest value.
      if (v > (std::numeric_limits<long long>::max() - d) / base) {
        v = std::numeric_limits<long long>::max();
        continue;
      }
      v = v * base + d;
    }
    // "&H" numbers of four digits or fewer are read as 16-bit signed values.
    if (hex && v >= 0x8000 && v <= 0xFFFF) v -= 0x10000;
    return static_cast<double>(v);
  }
  qsizetype i = 0;
  std::string num;
  // Appends the character at k (a plain one) to `to` and moves past it.
  const auto take = [&s](std::string& to, qsizetype& k) { to += static_cast<char>(s[k++].unicode()); };
  const auto digitAt = [&s](qsizetype k) {
    return k < s.size() && s[k] >= QLatin1Char('0') && s[k] <= QLatin1Char('9');
  };
  if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) take(num, i);
  bool digits = false;
  for (; digitAt(i); digits = true) take(num, i);
  if (i < s.size() && s[i] == QLatin1Char('.')) {
    take(num, i);
    for (; digitAt(i); digits = true) take(num, i);
  }
  if (!digits) return 0.0;
  if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E') ||
                       s[i] == QLatin1Char('d') || s[i] == QLatin1Char('D'))) {
    std::string exp = "e";
    qsizetype j = i + 1;
    if (j < s.size() && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))) take(exp, j);
    bool expDigits = false;
    for (; digitAt(j); expDigits = true) take(exp, j);
    if (expDigits) num += exp;
  }
  // The digits read exactly by the standard library; a number it cannot hold (beyond the
  // range of a double) is read by Qt as before.
  double v = 0.0;
  const auto [end, error] = std::from_chars(num.data(), num.data() + num.size(), v);
  if (error == std::errc() && end == num.data() + num.size()) return v;
  bool ok = false;
  v = QString::fromLatin1(num.data(), static_cast<qsizetype>(num.size())).toDouble(&ok);
  return ok ? v : 0.0;
}

long long ValInt(const QString& s) { return CLng(Val(s)); }

double RoundHalfEven(double v) { return std::nearbyint(v); }

double RoundHalfEven(double v, int digits) {
  if (digits <= 0) return std::nearbyint(v);
  const double scale = std::pow(10.0, digits);
  return std::nearbyint(v * scale) / scale;
}

double RoundHalfAway(double v, int digits) {
  const double scale = std::pow(10.0, digits);
  return std::round(v * scale) / scale;
}

namespace {

// v rounded half to even and held within the range of T: a value beyond it gives T's
// limit on its side, not a value the conversion may make anything of; NaN gives 0.
template <typename T>
T roundedWithin(double v) {
  if (std::isnan(v)) return 0;
  const double r = std::nearbyint(v);
  // 2^63 and 2^31 are exact doubles; anything at or above them does not fit.
  constexpr double limit = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
  if (r >= limit) return std::numeric_limits<T>::max();
  if (r < -limit) return std::numeric_limits<T>::min();
  return static_cast<T>(r);
}

}  // namespace

long long CLng(double v) { return roundedWithin<long long>(v); }
int CInt(double v) { return roundedWithin<int>(v); }
double Int(double v) { return std::floor(v); }
double Fix(double v) { return std::trunc(v); }
float CSng(double v) { return static_cast<float>(v); }

namespace {

struct Picture {
  int intDigits = 1;  // minimum digits before the point
  int decimals = 0;   // digits after the point
  bool grouping = false;
};

Picture parsePicture(QStringView picture) {
  Picture p;
  const auto dot = picture.indexOf(QLatin1Char('.'));
  const QStringView intPart = dot < 0 ? picture : picture.left(dot);
  const QStringView fracPart = dot < 0 ? QStringView() : picture.mid(dot + 1);
  p.intDigits = static_cast<int>(intPart.count(QLatin1Char('0')));
  p.grouping = intPart.contains(QLatin1Char(','));
  p.decimals = static_cast<int>(fracPart.count(QLatin1Char('0')) + fracPart.count(QLatin1Char('#')));
  return p;
}

// The digits of "d.ddd…e±XX" as printed, without the point, and the exponent.
std::string digitsOf(std::string_view sci, int& exponent) {
  const auto e = sci.find('e');
  std::string digits;
  for (const char c : sci.substr(0, e))
    if (c != '.') digits += c;
  exponent = std::stoi(std::string(sci.substr(e + 1)));
  return digits;
}

// The sig significant decimal digits of a magnitude, rounded to nearest, an exact half away
// from zero, and its decimal exponent. The standard library's exact conversion writes them;
// a magnitude that may lie exactly halfway (whose digit after the last is a 5) is written by
// Qt's conversion, which rounds such a half up.
std::string significantDigits(double magnitude, int sig, int& exponent) {
  std::array<char, 64> text{};
  const auto longer = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                    std::chars_format::scientific, sig);
  const std::string_view printed(text.data(), static_cast<size_t>(longer.ptr - text.data()));
  if (longer.ec == std::errc() && printed[printed.find('e') - 1] != '5') {
    const auto exact = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                     std::chars_format::scientific, sig - 1);
    if (exact.ec == std::errc())
      return digitsOf(std::string_view(text.data(), static_cast<size_t>(exact.ptr - text.data())),
                      exponent);
  }
  return digitsOf(QString::number(magnitude, 'e', sig - 1).toStdString(), exponent);
}

// 10^n: a whole number below it has at most n digits.
constexpr double kWholeDigitsLimit[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The digits of |value| written with sig significant digits and rounded half away from zero
// to the given decimals, without the point (the last `decimals` digits are the fraction).
std::string roundedDigits(double value, int sig, size_t decimals) {
  // A whole number of no more digits than sig is its own digits (most of what is shown:
  // counts, stakes, numbers of horses).
  const double magnitude = std::fabs(value);
  if (magnitude < kWholeDigitsLimit[std::min(sig, 15)] && magnitude == std::trunc(magnitude))
    return std::to_string(static_cast<long long>(magnitude)) + std::string(decimals, '0');
  int exponent = 0;
  const std::string mantissa = significantDigits(magnitude, sig, exponent);
  const auto size = static_cast<int>(mantissa.size());
  // Digits as integer part / fraction part, value = digits * 10^(exponent - (sig-1)).
  std::string intPart, fracPart;
  const int pointAt = exponent + 1;  // number of digits before the point
  if (pointAt <= 0) {
    intPart = "0";
    fracPart = std::string(static_cast<size_t>(-pointAt), '0') + mantissa;
  } else if (pointAt >= size) {
    intPart = mantissa + std::string(static_cast<size_t>(pointAt - size), '0');
  } else {
    intPart = mantissa.substr(0, static_cast<size_t>(pointAt));
    fracPart = mantissa.substr(static_cast<size_t>(pointAt));
  }
  std::string digits = intPart + fracPart.substr(0, decimals);
  digits.append(decimals - std::min(decimals, fracPart.size()), '0');
  if (fracPart.size() > decimals && fracPart[decimals] >= '5') {
    auto i = static_cast<std::ptrdiff_t>(digits.size()) - 1;
    for (; i >= 0 && digits[static_cast<size_t>(i)] == '9'; --i) digits[static_cast<size_t>(i)] = '0';
    if (i >= 0) ++digits[static_cast<size_t>(i)];
    else digits.insert(digits.begin(), '1');
  }
  return digits;
}

// Writes |value| with sig significant digits, then rounds that decimal text half away
// from zero to the picture's decimals and lays it out.
QString formatDecimal(double value, int sig, const QString& picture) {
  const Picture p = parsePicture(picture);
  if (!std::isfinite(value)) return QString::number(value);
  const bool negative = value < 0;
  const auto decimals = static_cast<size_t>(p.decimals);
  const std::string digits = roundedDigits(value, sig, decimals);
  std::string whole = digits.substr(0, digits.size() - decimals);
  const size_t leadingZeros = std::min(whole.find_first_not_of('0'), whole.size() - 1);
  whole.erase(0, leadingZeros);
  if (whole == "0" && p.intDigits == 0) whole.clear();
  if (whole.size() < static_cast<size_t>(p.intDigits))
    whole.insert(0, static_cast<size_t>(p.intDigits) - whole.size(), '0');
  if (p.grouping) {
    for (auto i = static_cast<std::ptrdiff_t>(whole.size()) - 3; i > 0; i -= 3)
      whole.insert(static_cast<size_t>(i), 1, ',');
  }
  std::string out;
  if (negative && digits.find_first_not_of('0') != std::string::npos) out = "-";
  out += whole;
  if (decimals > 0) out += '.' + digits.substr(digits.size() - decimals);
  return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

}  // namespace

QString Format(double value, const QString& picture) { return formatDecimal(value, 15, picture); }
QString Format(float value, const QString& picture) { return formatDecimal(value, 7, picture); }
QString Format(int value, const QString& picture) { return formatDecimal(value, 15, picture); }
QString Format(long long value, const QString& picture) {
  return formatDecimal(static_cast<double>(value), 17, picture);
}

QString Str(double value) {
  QString s = QString::number(value, 'g', 15);
  if (s.startsWith(QLatin1String("0."))) s.remove(0, 1);
  if (s.startsWith(QLatin1String("-0."))) s.remove(1, 1);
  return value >= 0 ? QLatin1Char(' ') + s : s;
}

QString CStr(long long value) { return QString::number(value); }

QStringList Split(const QString& s, const QString& sep) { return s.split(sep, Qt::KeepEmptyParts); }

}  // namespace bv::vb
