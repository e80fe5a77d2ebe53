#include "platform/codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace bv {

namespace {

constexpr const char* kCodecName = "windows-31j";

// Printable ASCII, tab, CR and LF stand for themselves in code page 932; the converter
// is needed only for other bytes.
constexpr bool isPlain(unsigned c) {
  return (c >= 0x20 && c <= 0x7E) || c == '\t' || c == '\r' || c == '\n';
}

bool allPlain(const QByteArray& bytes) {
  for (char c : bytes) {
    if (!isPlain(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

bool allPlain(const QString& text) {
  for (QChar c : text) {
    if (!isPlain(c.unicode())) return false;
  }
  return true;
}

}  // namespace

// Opening a converter by name is costly, so each thread keeps one of each and resets it
// before every use.
QString fromCp932(const QByteArray& bytes) {
  if (allPlain(bytes)) return QString::fromLatin1(bytes);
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
