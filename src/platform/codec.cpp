#include "platform/codec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <cstring>
#include <memory>

namespace bv {

namespace {

constexpr const char* kCodecName = "windows-31j";
constexpr char16_t kReplacement = 0xFFFD;

// Printable ASCII, tab, CR and LF stand for themselves in code page 932; the tables are
// needed only for other bytes.
constexpr bool isPlain(unsigned c) {
  return (c >= 0x20 && c <= 0x7E) || c == '\t' || c == '\r' || c == '\n';
}

bool allPlain(const QString& text) {
  for (QChar c : text) {
    if (!isPlain(c.unicode())) return false;
  }
  return true;
}

// The shape of code page 932: a byte below 0x80 is the ASCII character, 0xA1 to 0xDF a
// half-width katakana; a lead byte (0x81 to 0x9F, 0xE0 to 0xFC) with a second byte (0x40 to
// 0x7E, 0x80 to 0xFC) one character. Any other byte (0x80, 0xA0, 0xFD to 0xFF, a lead byte
// without its second byte) decodes to nothing.
constexpr bool isLead(unsigned b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
constexpr bool isTrail(unsigned b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }
constexpr bool isKana(unsigned b) { return b >= 0xA1 && b <= 0xDF; }

// The characters of code page 932 in both directions. The system's converter gives the
// characters of the pairs and, for a character that several pairs stand for, the pair
// written; it is asked once, for the tables. Its own handling of the other bytes (1A, 1C
// and 7F exchanged, U+001A for what does not decode, FC FC for a character it lacks) is not
// used: ASCII bytes are themselves, and what does not convert is U+FFFD or '?'.
struct Tables {
  std::array<char16_t, 0x10000> pair{};      // lead << 8 | trail: the character, or U+FFFD
  std::array<quint16, 0x10000> bytesOf{};  // character: one byte, or lead << 8 | trail; 0 none

  Tables() {
    QByteArray all;
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
      if (!isLead(lead)) continue;
      for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
        if (!isTrail(trail)) continue;
        all += static_cast<char>(lead);
        all += static_cast<char>(trail);
      }
    }
    QStringDecoder decoder(kCodecName);
    const QString chars = decoder.decode(all);
    const bool oneEach = chars.size() * 2 == all.size();
    for (qsizetype i = 0; i < all.size(); i += 2) {
      const auto lead = static_cast<unsigned char>(all[i]);
      const auto trail = static_cast<unsigned char>(all[i + 1]);
      char16_t c = kReplacement;
      if (oneEach) {
        c = chars[i / 2].unicode();
      } else {
        QStringDecoder single(kCodecName);
        const QString one = single.decode(all.mid(i, 2));
        if (one.size() == 1) c = one[0].unicode();
      }
      // A pair stands for a character outside ASCII and the half-width katakana.
      if (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) || QChar::isSurrogate(c)) c = kReplacement;
      pair[lead << 8 | trail] = c;
    }
    for (unsigned b = 0; b < 0x80; ++b) bytesOf[b] = static_cast<quint16>(b);
    for (unsigned b = 0xA1; b <= 0xDF; ++b) bytesOf[0xFF61 + (b - 0xA1)] = static_cast<quint16>(b);
    // The pair written for each character: the converter's choice where it makes one of
    // the pairs that read as the character, else the first such pair.
    QString distinct;
    for (unsigned code = 0; code < 0x10000; ++code) {
      const char16_t c = pair[code];
      if (c == 0 || c == kReplacement) continue;  // no pair, or a pair of no character
      if (bytesOf[c] == 0) {
        bytesOf[c] = static_cast<quint16>(code);
        distinct += QChar(c);
      }
    }
    QStringEncoder encoder(kCodecName);
    const QByteArray encoded = encoder.encode(distinct);
    const bool pairEach = encoded.size() == distinct.size() * 2;
    for (qsizetype i = 0; i < distinct.size(); ++i) {
      const char16_t c = distinct[i].unicode();
      QByteArray written;
      if (pairEach) {
        written = encoded.mid(i * 2, 2);
      } else {
        QStringEncoder single(kCodecName);
        written = single.encode(QString(QChar(c)));
      }
      if (written.size() != 2) continue;
      const unsigned code = static_cast<unsigned char>(written[0]) << 8 | static_cast<unsigned char>(written[1]);
      if (pair[code] == c) bytesOf[c] = static_cast<quint16>(code);
    }
  }
};

const Tables& tables() {
  static const auto t = std::make_unique<const Tables>();
  return *t;
}

}  // namespace

bool isPlainCp932(QByteArrayView bytes) {
  // Eight bytes at a time: a word without a byte below 0x20, of 0x7F or above is plain
  // as it stands; only a word with such a byte is looked at byte by byte (tab, CR, LF).
  constexpr quint64 kOnes = 0x0101010101010101ULL;
  constexpr quint64 kHigh = 0x8080808080808080ULL;
  const char* p = bytes.data();
  qsizetype n = bytes.size();
  while (n >= 8) {
    quint64 w;
    std::memcpy(&w, p, 8);
    const quint64 below20 = (w - 0x20 * kOnes) & ~w;
    const quint64 is7f = ((w ^ (0x7F * kOnes)) - kOnes) & ~(w ^ (0x7F * kOnes));
    if (((below20 | is7f | w) & kHigh) != 0) {
      for (int i = 0; i < 8; ++i)
        if (!isPlain(static_cast<unsigned char>(p[i]))) return false;
    }
    p += 8;
    n -= 8;
  }
  for (qsizetype i = 0; i < n; ++i)
    if (!isPlain(static_cast<unsigned char>(p[i]))) return false;
  return true;
}

QString fromCp932(const QByteArray& bytes) {
  if (isPlainCp932(bytes)) return QString::fromLatin1(bytes);
  const Tables& t = tables();
  QString text(bytes.size(), Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
  qsizetype n = 0;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype size = bytes.size();
  for (qsizetype i = 0; i < size; ++i) {
    const unsigned b = p[i];
    if (b < 0x80) {
      out[n++] = static_cast<char16_t>(b);
    } else if (isKana(b)) {
      out[n++] = static_cast<char16_t>(0xFF61 + (b - 0xA1));
    } else if (isLead(b) && i + 1 < size && isTrail(p[i + 1])) {
      out[n++] = t.pair[b << 8 | p[i + 1]];
      ++i;
    } else {
      out[n++] = kReplacement;
    }
  }
  text.truncate(n);
  return text;
}

QByteArray toCp932(const QString& text) {
  if (allPlain(text)) return text.toLatin1();
  const Tables& t = tables();
  QByteArray bytes;
  bytes.reserve(text.size() * 2);
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const char16_t c = text[i].unicode();
    const quint16 code = t.bytesOf[c];
    if (code == 0 && c != 0) {
      // A character beyond U+FFFF (two code units) is one character that code page 932 lacks.
      if (QChar::isHighSurrogate(c) && i + 1 < size && text[i + 1].isLowSurrogate()) ++i;
      bytes += '?';
    } else if (code > 0xFF) {
      bytes += static_cast<char>(code >> 8);
      bytes += static_cast<char>(code & 0xFF);
    } else {
      bytes += static_cast<char>(code);
    }
  }
  return bytes;
}

int cp932Length(const QString& text) { return static_cast<int>(toCp932(text).size()); }

}  // namespace bv
