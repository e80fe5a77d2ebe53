// Properties of the readers of an HTTP answer on random input: a body sent in chunks and
// an answer read as they arrive give what was sent however the bytes are split, any bytes
// at all give the same outcome however they are split, and the work stays in proportion
// to the bytes. More runs by hand: BV_PROPERTY_RUNS (docs/betting.md).
#include <gtest/gtest.h>

#include "support/property_runs.h"
#include "support/qt_printers.h"

#include "platform/http_answer.h"
#include "platform/http_chunked_body.h"

using namespace bv;
using namespace bv::test;
using ChunkState = http::ChunkedBody::State;
using http::AnswerReader;

namespace {

constexpr qint64 kCap = 1 << 16;

// The body in chunks of random sizes, written in any of the ways a server may write them.
QByteArray inChunks(std::mt19937_64& g, const QByteArray& body) {
  QByteArray out;
  for (qsizetype at = 0; at < body.size();) {
    const qsizetype n = std::min<qsizetype>(body.size() - at, pick(g, 1, 300));
    QByteArray size = QByteArray::number(n, 16);
    if (pick(g, 0, 1)) size = size.toUpper();
    out += QByteArray(pick(g, 0, 2), '0') + size;
    if (pick(g, 0, 3) == 0) out += ";ext=" + QByteArray::number(pick(g, 0, 99));
    out += "\r\n" + body.mid(at, n) + "\r\n";
    at += n;
  }
  return out + "0\r\n\r\n";
}

// The data with a few random bytes changed, put in or taken out.
QByteArray damaged(std::mt19937_64& g, QByteArray data) {
  for (int k = pick(g, 1, 4); k > 0 && !data.isEmpty(); --k) {
    const qsizetype at = pick(g, 0, static_cast<int>(data.size()) - 1);
    switch (pick(g, 0, 2)) {
      case 0: data[at] = static_cast<char>(pick(g, 0, 255)); break;
      case 1: data.insert(at, static_cast<char>(pick(g, 0, 255))); break;
      default: data.remove(at, 1); break;
    }
  }
  return data;
}

struct ChunkOutcome {
  ChunkState state;
  QByteArray body;
  qint64 examined;
};

ChunkOutcome readChunks(const QList<QByteArray>& arrivals) {
  http::ChunkedBodyReader reader(kCap);
  QByteArray arrived;
  for (const QByteArray& piece : arrivals) {
    arrived += piece;
    reader.read(arrived);
  }
  return {reader.state(), reader.state() == ChunkState::Complete ? reader.body() : QByteArray(),
          reader.examined()};
}

TEST(HttpProperty, ChunkedBodiesComeBackWholeHoweverTheyArrive) {
  for (int run = 0; run < propertyRuns(300); ++run) {
    SCOPED_TRACE(runName(run));
    auto g = runGenerator(run);
    const QByteArray body = randomBytes(g, pick(g, 0, 3000));
    const QByteArray data = inChunks(g, body);
    const ChunkOutcome read = readChunks(randomArrivals(g, data));
    ASSERT_EQ(read.state, ChunkState::Complete);
    ASSERT_EQ(read.body, body);
    ASSERT_LE(read.examined, 4 * data.size());
    // Any damage: the same outcome all at once as in pieces, never more than the cap.
    const QByteArray bad = damaged(g, data);
    const ChunkOutcome whole = readChunks({bad});
    const ChunkOutcome pieces = readChunks(randomArrivals(g, bad));
    ASSERT_EQ(whole.state, pieces.state);
    ASSERT_EQ(whole.body, pieces.body);
    ASSERT_LE(whole.body.size(), kCap);
  }
}

TEST(HttpProperty, ChunkSizesBeyondTheCapAreMalformedAtOnce) {
  for (int run = 0; run < propertyRuns(300); ++run) {
    SCOPED_TRACE(runName(run));
    auto g = runGenerator(run);
    const qint64 cap = pick(g, 0, 5000);
    const QByteArray first = randomBytes(g, pick(g, 0, static_cast<int>(cap)));
    const qint64 over = cap - first.size() + pick(g, 1, 1 << 30);
    const QByteArray data = inChunks(g, first).chopped(5) + QByteArray::number(over, 16) + "\r\n";
    EXPECT_EQ(http::ReadChunkedBody(data, cap).state, ChunkState::Malformed);
  }
}

struct AnswerOutcome {
  AnswerReader::State state;
  int status;
  QByteArray body;
  qint64 examined;
};

AnswerOutcome readAnswer(const QList<QByteArray>& arrivals, bool closed) {
  AnswerReader reader(kCap);
  for (const QByteArray& piece : arrivals) reader.add(piece);
  if (closed) reader.close();
  const bool complete = reader.state() == AnswerReader::State::Complete;
  return {reader.state(), complete ? reader.answer().status : 0,
          complete ? reader.answer().body : QByteArray(), reader.examined()};
}

// A random answer: interim answers, a status, header lines, and a body by its length, in
// chunks or up to the connection's end.
TEST(HttpProperty, AnswersComeBackWholeHoweverTheyArrive) {
  for (int run = 0; run < propertyRuns(300); ++run) {
    SCOPED_TRACE(runName(run));
    auto g = runGenerator(run);
    QByteArray data;
    for (int k = pick(g, 0, AnswerReader::kMaxInterimAnswers); k > 0; --k)
      data += "HTTP/1.1 1" + QByteArray::number(pick(g, 0, 99)).rightJustified(2, '0') + " Go on\r\n\r\n";
    const int status = pick(g, 200, 599);
    data += "HTTP/1." + QByteArray::number(pick(g, 0, 1)) + ' ' + QByteArray::number(status) + " Words\r\n";
    for (int k = pick(g, 0, 5); k > 0; --k) data += "X-" + QByteArray::number(k) + ": " + QByteArray(pick(g, 0, 40), 'v') + "\r\n";
    const QByteArray body = randomBytes(g, pick(g, 0, 3000));
    const int ending = pick(g, 0, 2);
    if (ending == 0) data += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    if (ending == 1) data += "Transfer-Encoding: chunked\r\n\r\n" + inChunks(g, body);
    if (ending == 2) data += "\r\n" + body;
    const AnswerOutcome read = readAnswer(randomArrivals(g, data), ending == 2);
    ASSERT_EQ(read.state, AnswerReader::State::Complete);
    ASSERT_EQ(read.status, status);
    ASSERT_EQ(read.body, body);
    ASSERT_LE(read.examined, 8 * data.size());
    // Any damage, or bytes that are no answer at all: the same outcome all at once as in
    // pieces, and the work still in proportion.
    for (const QByteArray& bad : {damaged(g, data), randomBytes(g, pick(g, 0, 2000))}) {
      const AnswerOutcome whole = readAnswer({bad}, true);
      const AnswerOutcome pieces = readAnswer(randomArrivals(g, bad), true);
      ASSERT_EQ(whole.state, pieces.state);
      ASSERT_EQ(whole.status, pieces.status);
      ASSERT_EQ(whole.body, pieces.body);
      ASSERT_LE(pieces.examined, 8 * bad.size() + 16);
    }
  }
}

}  // namespace
