#include "platform/vb_strings.h"

#include <cmath>
#include <limits>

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
  QString s;
  s.reserve(text.size());
  for (QChar c : text) {
    if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
        c == QLatin1Char('\r'))
      continue;
    s.append(c);
  }
  if (s.startsWith(QLatin1String("&H"), Qt::CaseInsensitive) ||
      s.startsWith(QLatin1String("&O"), Qt::CaseInsensitive)) {
    const bool hex = s[1].toUpper() == QLatin1Char('H');
    const int base = hex ? 16 : 8;
    long long v = 0;
    for (int i = 2; i < s.size(); ++i) {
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
  int i = 0;
  QString num;
  if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) num += s[i++];
  bool digits = false;
  while (i < s.size() && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9')) {
    num += s[i++];
    digits = true;
  }
  if (i < s.size() && s[i] == QLatin1Char('.')) {
    num += s[i++];
    while (i < s.size() && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9')) {
      num += s[i++];
      digits = true;
    }
  }
  if (!digits) return 0.0;
  if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E') ||
                       s[i] == QLatin1Char('d') || s[i] == QLatin1Char('D'))) {
    QString exp = QStringLiteral("e");
    int j = i + 1;
    if (j < s.size() && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-'))) exp += s[j++];
    bool expDigits = false;
    while (j < s.size() && s[j] >= QLatin1Char('0') && s[j] <= QLatin1Char('9')) {
      exp += s[j++];
      expDigits = true;
    }
    if (expDigits) num += exp;
  }
  bool ok = false;
  const double v = num.toDouble(&ok);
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

Picture parsePicture(const QString& picture) {
  Picture p;
  const auto dot = picture.indexOf(QLatin1Char('.'));
  const QString intPart = dot < 0 ? picture : picture.left(dot);
  const QString fracPart = dot < 0 ? QString() : picture.mid(dot + 1);
  p.intDigits = static_cast<int>(intPart.count(QLatin1Char('0')));
  p.grouping = intPart.contains(QLatin1Char(','));
  p.decimals = static_cast<int>(fracPart.count(QLatin1Char('0')) + fracPart.count(QLatin1Char('#')));
  return p;
}

// Writes |value| with sig significant digits, then rounds that decimal text half away
// from zero to the picture's decimals and lays it out.
QString formatDecimal(double value, int sig, const QString& picture) {
  const Picture p = parsePicture(picture);
  if (!std::isfinite(value)) return QString::number(value);
  const bool negative = value < 0;
  // Exact decimal digits of the value at the type's precision: "d.ddddde+XX".
  const QString sci = QString::number(std::fabs(value), 'e', sig - 1);
  const auto ePos = sci.indexOf(QLatin1Char('e'));
  QString mantissa = sci.left(ePos);
  mantissa.remove(QLatin1Char('.'));
  const int exponent = sci.mid(ePos + 1).toInt();
  // Digits as integer part / fraction part, value = digits * 10^(exponent - (sig-1)).
  QString intPart, fracPart;
  const int pointAt = exponent + 1;  // number of digits before the point
  if (pointAt <= 0) {
    intPart = QStringLiteral("0");
    fracPart = QString(-pointAt, QLatin1Char('0')) + mantissa;
  } else if (pointAt >= mantissa.size()) {
    intPart = mantissa + QString(pointAt - mantissa.size(), QLatin1Char('0'));
  } else {
    intPart = mantissa.left(pointAt);
    fracPart = mantissa.mid(pointAt);
  }
  // Round half away from zero at p.decimals.
  QString digits = intPart + fracPart.left(p.decimals).leftJustified(p.decimals, QLatin1Char('0'));
  const bool roundUp = fracPart.size() > p.decimals && fracPart[p.decimals] >= QLatin1Char('5');
  if (roundUp) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0) {
      if (digits[i] == QLatin1Char('9')) {
        digits[i] = QLatin1Char('0');
        --i;
      } else {
        digits[i] = QChar(digits[i].unicode() + 1);
        break;
      }
    }
    if (i < 0) digits.prepend(QLatin1Char('1'));
  }
  QString whole = digits.left(digits.size() - p.decimals);
  const QString frac = digits.right(p.decimals);
  while (whole.size() > 1 && whole[0] == QLatin1Char('0')) whole.remove(0, 1);
  if (whole == QLatin1String("0") && p.intDigits == 0) whole.clear();
  if (whole.size() < p.intDigits) whole = QString(p.intDigits - whole.size(), QLatin1Char('0')) + whole;
  if (p.grouping) {
    for (auto i = whole.size() - 3; i > 0; i -= 3) whole.insert(i, QLatin1Char(','));
  }
  QString out = whole;
  if (p.decimals > 0) out += QLatin1Char('.') + frac;
  bool nonZero = false;
  for (QChar c : digits) nonZero = nonZero || (c != QLatin1Char('0'));
  if (negative && nonZero) out.prepend(QLatin1Char('-'));
  return out;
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
