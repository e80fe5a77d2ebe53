// Answers sent in chunks: sizes are read strictly and within the answer's cap, each
// chunk's data ends with CR LF, and a hostile size ends the request at once.
#include <gtest/gtest.h>

#include <limits>

#include "betting_standin/http_site.h"
#include "platform/http_chunked_body.h"
#include "platform/http_single_request.h"
#include "support/loopback_tls.h"

using namespace bv;
using http::ChunkedBody;
using State = http::ChunkedBody::State;

namespace {

// With ten bytes taken by kTen, a cap of 16 leaves exactly six, so a 6-byte second chunk completes
// and a 7-byte one is Malformed as soon as its size line ends, before any of its data arrives.
constexpr qint64 kCap = 16;
// Ten bytes in a first chunk: six bytes of the cap are left for the rest.
const QByteArray kTen = "a\r\n0123456789\r\n";

TEST(ChunkedBody, SizesAreReadStrictlyAndWithinWhatIsLeftOfTheCap) {
  struct Case {
    const char* name;
    QByteArray data;
    qint64 cap;
    State state;
    QByteArray body;
  };
  // The largest qint64 as a cap, so that 7fffffffffffffff fits and stays Incomplete while its data
  // is missing, whereas 10000000000000001 exceeds 64 bits and must be Malformed even here rather
  // than wrap to a small size.
  const qint64 huge = std::numeric_limits<qint64>::max();
  const Case cases[] = {
      {"size 0", "0\r\n\r\n", kCap, State::Complete, ""},
      {"size 1", "1\r\nx\r\n0\r\n\r\n", kCap, State::Complete, "x"},
      {"the remaining length", kTen + "6\r\nabcdef\r\n0\r\n\r\n", kCap, State::Complete,
       "0123456789abcdef"},
      {"one more than the remaining length, before its data", kTen + "7\r\n", kCap,
       State::Malformed, ""},
      {"2^31", "80000000\r\nabc", http::kDefaultMaxBytes, State::Malformed, ""},
      {"2^63 - 1", "7fffffffffffffff\r\nabc", http::kDefaultMaxBytes, State::Malformed, ""},
      {"2^63 - 1 under a cap of 2^63 - 1", "7fffffffffffffff\r\nabc", huge, State::Incomplete, ""},
      {"2^64 + 1", "10000000000000001\r\nabc", huge, State::Malformed, ""},
      {"upper-case digits and leading zeros", "000A\r\n0123456789\r\n0\r\n\r\n", kCap,
       State::Complete, "0123456789"},
      {"an extension after the size", "5;name=value\r\nhello\r\n0\r\n\r\n", kCap,
       State::Complete, "hello"},
      {"a size with trailing text", "5 x\r\nhello\r\n0\r\n\r\n", kCap, State::Malformed, ""},
      {"a size run into text", "5x\r\nhello\r\n0\r\n\r\n", kCap, State::Malformed, ""},
      {"a negative size", "-5\r\nhello\r\n0\r\n\r\n", kCap, State::Malformed, ""},
      {"a size with a sign", "+5\r\nhello\r\n0\r\n\r\n", kCap, State::Malformed, ""},
      {"a size with 0x", "0x5\r\nhello\r\n0\r\n\r\n", kCap, State::Malformed, ""},
      {"an empty size line", "\r\nhello\r\n0\r\n\r\n", kCap, State::Malformed, ""},
      {"data longer than its size (missing CR LF)", "5\r\nhelloX\r\n0\r\n\r\n", kCap,
       State::Malformed, ""},
      {"CR without LF after the data", "5\r\nhello\rX0\r\n\r\n", kCap, State::Malformed, ""},
      {"a size line still arriving", "5", kCap, State::Incomplete, ""},
      {"data still arriving", "5\r\nhel", kCap, State::Incomplete, ""},
      {"CR LF still arriving", "5\r\nhello\r", kCap, State::Incomplete, ""},
      {"no last chunk yet", "5\r\nhello\r\n", kCap, State::Incomplete, ""},
  };
  // Every case expecting a state other than Complete also expects an empty body, even "no last
  // chunk yet" whose five bytes all arrived, so ReadChunkedBody gives no partial body from an
  // unfinished read.
  for (const Case& c : cases) {
    const ChunkedBody read = http::ReadChunkedBody(c.data, c.cap);
    EXPECT_EQ(read.state, c.state) << c.name;
    EXPECT_EQ(read.body, c.body) << c.name;
  }
}

// Through a whole request: an answer with a hostile size fails as a malformed answer and
// none of its bytes are taken as the body.
TEST(ChunkedBody, AHostileSizeEndsTheRequestAsAMalformedAnswer) {
  int requests = 0;
  // The handler counts the requests it gets and answers with a chunk size that no default cap
  // admits, followed by a few bytes that must never reach the body.
  standin::HttpSite site(test::loopbackTls().serverConfiguration, [&](const standin::HttpRequest&) {
    ++requests;
    standin::HttpReply reply;
    reply.headers = {{"Transfer-Encoding", "chunked"}};
    reply.body = "7fffffffffffffff\r\nsome bytes";
    return reply;
  });
  ASSERT_TRUE(site.listen());
  http::Request request;
  request.url = QUrl(site.hostSetting() + QStringLiteral("/vote"));
  request.method = "POST";
  request.body = "a=1";
  const http::Response answer =
      http::fetchOnce(request, {nullptr, test::loopbackTls().certificate.toPem()});
  // Not ok, status 0 and an empty body with the error text "malformed answer"; neverReached is
  // false because the site got the request, and requests == 1 shows it was sent only once.
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.status, 0);
  EXPECT_TRUE(answer.body.isEmpty());
  EXPECT_EQ(answer.error, QStringLiteral("malformed answer"));
  EXPECT_FALSE(answer.neverReached);
  EXPECT_EQ(requests, 1);
}

}  // namespace
