/*
 * Percent-encodes text for the service's forms after converting it to code page 932 bytes.
 * Unreserved bytes pass through unchanged. A space becomes "+". Every other byte becomes %XX in
 * upper-case hex.
 */
#include "betting/form_encoding.h"

#include "platform/codec.h"

namespace bv {

namespace {

void appendHex(QString& out, unsigned char byte) {
  static const char kDigits[] = "0123456789ABCDEF";
  out += QLatin1Char('%');
  out += QLatin1Char(kDigits[byte >> 4]);
  out += QLatin1Char(kDigits[byte & 0x0F]);
}

// These are the lead bytes of a double-byte character; the byte after one is always escaped, even
// when it would count as plain on its own.
bool isLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xEF); }

bool isPlain(unsigned char b) {
  // 0x40 to 0x5A covers "@" and "A" to "Z", so "@A_1" passes through unchanged.
  return (b >= 'a' && b <= 'z') || (b >= 0x40 && b <= 0x5A) || (b >= '0' && b <= '9') ||
         b == '*' || b == '-' || b == '.' || b == '_';
}

}  // namespace

QString EncodeFormValue(const QString& text) { return EncodeFormBytes(toCp932(text)); }

QString EncodeFormBytes(const QByteArray& bytes) {
  QString out;
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (isLeadByte(b)) {
      appendHex(out, b);
      // A lead byte at the very end of the bytes is escaped alone.
      if (i + 1 < bytes.size()) appendHex(out, static_cast<unsigned char>(bytes[++i]));
    } else if (b == ' ') {
      out += QLatin1Char('+');
    } else if (isPlain(b)) {
      out += QLatin1Char(static_cast<char>(b));
    } else {
      appendHex(out, b);
    }
  }
  return out;
}

}  // namespace bv
