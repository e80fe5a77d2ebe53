// An HTTP answer read as its bytes arrive: the same answer however the bytes are split,
// a bounded number of interim answers, and work in proportion to the bytes.
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "platform/http_answer.h"
#include "platform/http_client.h"

using namespace bv;
using http::AnswerReader;
using State = http::AnswerReader::State;

namespace {

constexpr qint64 kCap = 1 << 20;

// Reads the data given all at once, then byte by byte; both must agree.
AnswerReader readWhole(const QByteArray& data, bool close) {
  AnswerReader whole(kCap);
  whole.add(data);
  if (close) whole.close();
  AnswerReader bytewise(kCap);
  for (const char c : data) bytewise.add(QByteArrayView(&c, 1));
  if (close) bytewise.close();
  EXPECT_EQ(whole.state(), bytewise.state());
  EXPECT_EQ(whole.answer().status, bytewise.answer().status);
  EXPECT_EQ(whole.answer().body, bytewise.answer().body);
  return whole;
}

TEST(HttpAnswer, EndsByItsLengthItsChunksOrTheConnectionsEnd) {
  struct Case {
    const char* name;
    QByteArray data;
    bool closed;
    State state;
    int status;
    QByteArray body;
  };
  const QByteArray interim = "HTTP/1.1 100 Continue\r\n\r\n";
  const Case cases[] = {
      {"a length", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabcdef", false, State::Complete, 200, "abc"},
      {"a length still arriving", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nabc", true,
       State::Incomplete, 200, ""},
      {"a negative length", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\nabc", false, State::Malformed, 200, ""},
      {"chunks", "HTTP/1.1 200 OK\r\ntransfer-encoding: Chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", false,
       State::Complete, 200, "abc"},
      {"a hostile chunk size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n7fffffffffffffff\r\n",
       false, State::Malformed, 200, ""},
      {"up to the end of the connection", "HTTP/1.0 404 Not Found\r\nX: y\r\n\r\nnot here", true,
       State::Complete, 404, "not here"},
      {"the connection still open", "HTTP/1.0 200 OK\r\n\r\nmore", false, State::Incomplete, 200, ""},
      {"interim answers first", interim + interim + "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok",
       false, State::Complete, 200, "ok"},
      {"a header still arriving", "HTTP/1.1 200 OK\r\nContent-Le", true, State::Incomplete, 0, ""},
      {"not HTTP", "SMTP ready\r\n\r\n", false, State::Malformed, 0, ""},
      {"no status", "HTTP/1.1 OK\r\n\r\n", false, State::Malformed, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AnswerReader r = readWhole(c.data, c.closed);
    EXPECT_EQ(r.state(), c.state);
    if (c.state == State::Complete) {
      EXPECT_EQ(r.answer().status, c.status);
      EXPECT_EQ(r.answer().body, c.body);
    }
  }
}

// A hostile server sends nothing but interim answers: after the last one allowed the
// answer is malformed, whatever follows, and reading it looked at each byte a bounded
// number of times however small the pieces in which it came.
TEST(HttpAnswer, InterimAnswersAreBoundedAndReadOnce) {
  const QByteArray interim = "HTTP/1.1 100 C\r\n\r\n";
  const QByteArray final = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
  EXPECT_EQ(readWhole(interim.repeated(AnswerReader::kMaxInterimAnswers) + final, false).state(),
            State::Complete);
  EXPECT_EQ(readWhole(interim.repeated(AnswerReader::kMaxInterimAnswers + 1) + final, false).state(),
            State::Malformed);

  // 1 MiB of them, in pieces of 7 bytes; and 1 MiB of a header without its end.
  const QByteArray flood = interim.repeated((1 << 20) / interim.size());
  const QByteArray endless = "HTTP/1.1 200 OK\r\nX: " + QByteArray(1 << 20, 'a');
  for (const QByteArray& data : {flood, endless}) {
    AnswerReader r(http::kDefaultMaxBytes);
    for (qsizetype at = 0; at < data.size(); at += 7) r.add(QByteArrayView(data).sliced(at, std::min<qsizetype>(7, data.size() - at)));
    EXPECT_LE(r.examined(), 4 * data.size());
    EXPECT_EQ(r.state(), data == flood ? State::Malformed : State::Incomplete);
  }

  // A body in chunks of one byte, arriving a byte at a time.
  const QByteArray chunks =
      "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + QByteArray("1\r\nx\r\n").repeated(50000) + "0\r\n\r\n";
  AnswerReader r(http::kDefaultMaxBytes);
  for (const char c : chunks) r.add(QByteArrayView(&c, 1));
  EXPECT_EQ(r.state(), State::Complete);
  EXPECT_EQ(r.answer().body, QByteArray(50000, 'x'));
  EXPECT_LE(r.examined(), 4 * chunks.size());
}

}  // namespace
