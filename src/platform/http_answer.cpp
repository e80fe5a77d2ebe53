/*
 * Reads one HTTP answer from bytes that arrive in pieces: add appends each piece to data_ and
 * calls readOn, and close marks the connection's end so that an answer without length or chunks
 * can finish. readOn looks for the blank line ending a header, has readHeader parse it, passes
 * over interim answers, then picks how the body ends and waits until it has. Once the state is
 * Complete or Malformed, add and close return it unchanged and keep nothing more.
 */
#include "platform/http_answer.h"

#include <algorithm>

namespace bv::http {

QByteArray Answer::header(QByteArrayView name) const {
  for (const auto& [n, v] : headers)
    if (QByteArrayView(n).compare(name, Qt::CaseInsensitive) == 0) return v;
  return QByteArray();
}

AnswerReader::AnswerReader(qint64 maxBodyBytes) : maxBodyBytes_(maxBodyBytes) {}

AnswerReader::State AnswerReader::add(QByteArrayView bytes) {
  if (state_ != State::Incomplete) return state_;
  data_.append(bytes);
  return readOn();
}

AnswerReader::State AnswerReader::close() {
  closed_ = true;
  // A close after the answer is complete or malformed changes nothing; while incomplete it lets a
  // body that ends at the close finish.
  return state_ == State::Incomplete ? readOn() : state_;
}

// Reads the status line and the header lines of the answer that begins at headStart_;
// false when it is not an HTTP answer.
bool AnswerReader::readHeader(qsizetype headerEnd) {
  const QByteArrayView header = QByteArrayView(data_).sliced(headStart_, headerEnd - headStart_);
  examined_ += header.size();
  Answer a;
  qsizetype lineStart = 0;
  bool first = true;
  // Using <= reads a last line with no LF after it, since the header slice stops before the CR LF
  // CR LF.
  while (lineStart <= header.size()) {
    qsizetype lineEnd = header.indexOf('\n', lineStart);
    if (lineEnd < 0) lineEnd = header.size();
    const QByteArrayView line = header.sliced(lineStart, lineEnd - lineStart).trimmed();
    lineStart = lineEnd + 1;
    if (first) {
      first = false;
      const qsizetype blank = line.indexOf(' ');
      // For "HTTP/1.1 200 OK" the text after the first blank, cut at the next blank, is "200".
      if (blank < 0 || !line.startsWith("HTTP/")) return false;
      QByteArrayView code = line.sliced(blank + 1);
      const qsizetype end = code.indexOf(' ');
      if (end >= 0) code = code.first(end);
      a.status = code.toInt();
      // toInt gives 0 for a code that is not a number, so such a line is malformed.
      if (a.status <= 0) return false;
      continue;
    }
    const qsizetype colon = line.indexOf(':');
    // A line with no colon, or one that begins with a colon, is dropped.
    if (colon > 0)
      a.headers.append({line.first(colon).trimmed().toByteArray(), line.sliced(colon + 1).trimmed().toByteArray()});
  }
  answer_ = std::move(a);
  return true;
}

AnswerReader::State AnswerReader::readOn() {
  while (!headerRead_) {
    // The end of the header is looked for only in what was not searched before.
    const qsizetype from = std::max(headStart_, scanned_);
    const qsizetype headerEnd = data_.indexOf("\r\n\r\n", from);
    examined_ += (headerEnd < 0 ? data_.size() : headerEnd + 4) - from;
    if (headerEnd < 0) {
      // The last three bytes are searched again next time, because the CR LF CR LF may be split
      // across arrivals, such as "\r\n\r" now and "\n" later.
      scanned_ = std::max(from, data_.size() - 3);
      return state_;
    }
    if (!readHeader(headerEnd)) return state_ = State::Malformed;
    headStart_ = scanned_ = headerEnd + 4;
    // The next answer starts after this header; the 17th interim answer makes the whole answer
    // malformed.
    if (answer_.status >= 100 && answer_.status < 200) {  // an interim answer: the real one follows
      if (++interim_ > kMaxInterimAnswers) return state_ = State::Malformed;
      continue;
    }
    headerRead_ = true;
    bodyStart_ = headStart_;
    // Chunks win over any Content-Length header.
    if (answer_.header("Transfer-Encoding").toLower().contains("chunked")) {
      bodyEnd_ = BodyEnd::Chunks;
      chunks_.emplace(maxBodyBytes_);
    } else {
      bool hasLength = false;
      length_ = answer_.header("Content-Length").toLongLong(&hasLength);
      if (hasLength && length_ < 0) return state_ = State::Malformed;
      // A missing or unreadable length means the body runs to the end of the connection.
      bodyEnd_ = hasLength ? BodyEnd::Length : BodyEnd::Close;
    }
  }
  const QByteArrayView rest = QByteArrayView(data_).sliced(bodyStart_);
  switch (bodyEnd_) {
    case BodyEnd::Chunks:
      switch (chunks_->read(rest)) {
        case ChunkedBody::State::Incomplete: return state_;
        case ChunkedBody::State::Malformed: return state_ = State::Malformed;
        case ChunkedBody::State::Complete: answer_.body = chunks_->body(); return state_ = State::Complete;
      }
      return state_;
    case BodyEnd::Length:
      // Bytes past length_ are not part of the body.
      if (rest.size() < length_) return state_;
      answer_.body = rest.first(length_).toByteArray();
      break;
    case BodyEnd::Close:
      if (!closed_) return state_;
      answer_.body = rest.toByteArray();
      break;
  }
  examined_ += answer_.body.size();
  return state_ = State::Complete;
}

}  // namespace bv::http
