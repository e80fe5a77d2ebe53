#include "platform/codec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <cstring>

namespace bv {

namespace {

constexpr const char* kCodecName = "windows-31j";

// Printable ASCII, tab, CR and LF stand for themselves in code page 932; the converter
// is needed only for other bytes.
constexpr bool isPlain(unsigned c) {
  return (c >= 0x20 && c <= 0x7E) || c == '\t' || c == '\r' || c == '\n';
}


bool allPlain(const QString& text) {
  for (QChar c : text) {
    if (!isPlain(c.unicode())) return false;
  }
  return true;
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

// Opening a converter by name is costly, so each thread keeps one of each and resets it
// before every use.
QString fromCp932(const QByteArray& bytes) {
  if (isPlainCp932(bytes)) return QString::fromLatin1(bytes);
  thread_local QStringDecoder decoder(kCodecName);
  decoder.resetState();
  return decoder.decode(bytes);
}

QByteArray toCp932(const QString& text) {
  if (allPlain(text)) return text.toLatin1();
  thread_local QStringEncoder encoder(kCodecName, QStringConverter::Flag::Default);
  encoder.resetState();
  return encoder.encode(text);
}

int cp932Length(const QString& text) { return static_cast<int>(toCp932(text).size()); }

}  // namespace bv
