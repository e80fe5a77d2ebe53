#include "platform/http_chunked_body.h"

#include <algorithm>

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
std::optional<qint64> chunkSize(QByteArrayView line, qint64 limit) {
  const qsizetype semicolon = line.indexOf(';');
  const QByteArrayView digits = (semicolon < 0 ? line : line.first(semicolon)).trimmed();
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

ChunkedBody::State ChunkedBodyReader::read(QByteArrayView data) {
  using State = ChunkedBody::State;
  while (state_ == State::Incomplete) {
    if (!size_) {
      // The CR LF of the size line is looked for only in what was not searched before.
      const qsizetype from = std::max(at_, scanned_);
      const qsizetype lineEnd = data.indexOf(QByteArrayView("\r\n"), from);
      examined_ += (lineEnd < 0 ? data.size() : lineEnd + 2) - from;
      if (lineEnd < 0) {
        scanned_ = std::max(from, data.size() - 1);  // a CR at the end may be followed by LF
        return state_;
      }
      examined_ += lineEnd - at_;
      size_ = chunkSize(data.sliced(at_, lineEnd - at_), maxBytes_ - body_.size());
      if (!size_) return state_ = State::Malformed;
      at_ = lineEnd + 2;
      if (*size_ == 0) return state_ = State::Complete;
    }
    // How far what has arrived reaches past the chunk's data (a difference of two
    // numbers that are not negative: no sum of a hostile size can overflow).
    const qint64 size = *size_;
    const qint64 past = (data.size() - at_) - size;
    if (past > 0 && data.at(at_ + size) != '\r') return state_ = State::Malformed;
    if (past > 1 && data.at(at_ + size + 1) != '\n') return state_ = State::Malformed;
    if (past < 2) return state_;
    body_.append(data.sliced(at_, size));
    examined_ += size;
    at_ += size + 2;
    scanned_ = at_;
    size_.reset();
  }
  return state_;
}

ChunkedBody ReadChunkedBody(const QByteArray& data, qint64 maxBytes) {
  ChunkedBodyReader reader(maxBytes);
  const ChunkedBody::State state = reader.read(data);
  return {state, state == ChunkedBody::State::Complete ? reader.body() : QByteArray()};
}

}  // namespace bv::http
