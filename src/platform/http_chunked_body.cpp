#include "platform/http_chunked_body.h"

#include <optional>

namespace bv::http {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The size on a chunk-size line (without its CR LF): hexadecimal digits, blanks around
// them and an optional extension after ";". Empty for anything else and for a size above
// limit (checked before each digit is taken in, so the value never overflows).
std::optional<qint64> chunkSize(const QByteArray& line, qint64 limit) {
  const qsizetype semicolon = line.indexOf(';');
  const QByteArray digits = (semicolon < 0 ? line : line.left(semicolon)).trimmed();
  if (digits.isEmpty()) return std::nullopt;
  qint64 size = 0;
  for (const char c : digits) {
    const int d = hexDigit(c);
    if (d < 0 || size > limit / 16) return std::nullopt;
    size = size * 16 + d;
    if (size > limit) return std::nullopt;
  }
  return size;
}

}  // namespace

ChunkedBody ReadChunkedBody(const QByteArray& data, qint64 maxBytes) {
  using State = ChunkedBody::State;
  const ChunkedBody malformed{State::Malformed, {}};
  QByteArray body;
  qsizetype at = 0;
  for (;;) {
    const qsizetype lineEnd = data.indexOf("\r\n", at);
    if (lineEnd < 0) return {};
    const std::optional<qint64> size = chunkSize(data.mid(at, lineEnd - at), maxBytes - body.size());
    if (!size) return malformed;
    at = lineEnd + 2;
    if (*size == 0) return {State::Complete, body};
    // How far what has arrived reaches past the chunk's data (a difference of two
    // numbers that are not negative: no sum of a hostile size can overflow).
    const qint64 past = (data.size() - at) - *size;
    if (past > 0 && data.at(at + *size) != '\r') return malformed;
    if (past > 1 && data.at(at + *size + 1) != '\n') return malformed;
    if (past < 2) return {};
    body += data.mid(at, *size);
    at += *size + 2;
  }
}

}  // namespace bv::http
