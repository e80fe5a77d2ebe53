#include "platform/codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace bv {

namespace {
constexpr const char* kCodecName = "windows-31j";
}

QString fromCp932(const QByteArray& bytes) {
  QStringDecoder decoder(kCodecName);
  return decoder.decode(bytes);
}

QByteArray toCp932(const QString& text) {
  QStringEncoder encoder(kCodecName, QStringConverter::Flag::Default);
  return encoder.encode(text);
}

int cp932Length(const QString& text) { return static_cast<int>(toCp932(text).size()); }

}  // namespace bv
