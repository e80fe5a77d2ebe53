#include <gtest/gtest.h>

#include "betting_standin/http_site.h"
#include "platform/http_single_request.h"
#include "support/loopback_tls.h"
#include "support/qt_printers.h"

using namespace bv;
using standin::HttpReply;
using standin::HttpRequest;
using standin::HttpSite;

namespace {

// Options that trust the loopback certificate, with an optional cookie session; passing {} instead
// leaves the site untrusted.
http::SingleRequestOptions trusting(http::CookieSession* session = nullptr) {
  return {session, test::loopbackTls().certificate.toPem()};
}

// The body "a=1" is three bytes, which is why the site must see "Content-Length: 3".
http::Request post(const QString& host, const QString& path, int timeoutMs = 5000) {
  http::Request r;
  r.url = QUrl(host + path);
  r.method = "POST";
  r.body = "a=1";
  r.timeoutMs = timeoutMs;
  return r;
}

}  // namespace

TEST(HttpSingleRequest, SendsOnceAndNeverAgainWhenTheConnectionDrops) {
  QList<HttpRequest> seen;
  HttpSite site(test::loopbackTls().serverConfiguration, [&](const HttpRequest& r) {
    seen << r;
    HttpReply reply;
    reply.drop = r.path == "/drop";
    reply.chunked = r.path == "/chunked";
    reply.body = "answer in several chunks";
    return reply;
  });
  ASSERT_TRUE(site.listen());
  const auto dropped = http::fetchOnce(post(site.hostSetting(), "/drop"), trusting());
  EXPECT_FALSE(dropped.ok);
  EXPECT_FALSE(dropped.neverReached);
  // The site saw the request once and the dropped answer was not retried; neverReached is false
  // because the request arrived.
  EXPECT_EQ(seen.size(), 1);

  const auto chunked = http::fetchOnce(post(site.hostSetting(), "/chunked"), trusting());
  EXPECT_TRUE(chunked.ok);
  EXPECT_EQ(chunked.body, "answer in several chunks");
  EXPECT_EQ(seen.last().body, "a=1");
  EXPECT_TRUE(seen.last().headers.contains("Content-Length: 3"));
}

TEST(HttpSingleRequest, NothingIsSentToAnUntrustedOrAbsentServer) {
  QList<HttpRequest> seen;
  HttpSite site(test::loopbackTls().serverConfiguration, [&](const HttpRequest& r) {
    seen << r;
    return HttpReply{};
  });
  ASSERT_TRUE(site.listen());
  // Without the loopback certificate the handler never sees the request, and the result is
  // neverReached, unlike the dropped connection above.
  const auto untrusted = http::fetchOnce(post(site.hostSetting(), "/"), {});
  EXPECT_FALSE(untrusted.ok);
  EXPECT_TRUE(untrusted.neverReached);
  EXPECT_TRUE(seen.isEmpty());
  site.close();
  const auto refused = http::fetchOnce(post(site.hostSetting(), "/"), trusting());
  EXPECT_TRUE(refused.neverReached);
  // A plain http URL on port 1 is also reported as never reached.
  const auto plain = http::fetchOnce(post("http://127.0.0.1:1", "/"), trusting());
  EXPECT_TRUE(plain.neverReached);
}

TEST(HttpSingleRequest, FollowsRedirectionsOnlyWithinTheSiteAndKeepsCookies) {
  QList<HttpRequest> seen;
  HttpSite site(test::loopbackTls().serverConfiguration, [&](const HttpRequest& r) {
    seen << r;
    HttpReply reply;
    if (r.path == "/login") {
      reply.status = 302;
      reply.headers = {{"Location", "/menu"}, {"Set-Cookie", "sid=42; Path=/"}};
    } else if (r.path == "/away") {
      reply.status = 302;
      // A redirection to another port of localhost, which counts as another site and must not be
      // followed.
      reply.headers = {{"Location", "https://localhost:1/menu"}};
    } else {
      reply.body = "menu";
    }
    return reply;
  });
  ASSERT_TRUE(site.listen());
  const std::unique_ptr<http::CookieSession> session = http::newCookieSession();
  ASSERT_NE(session, nullptr);
  const auto followed = http::fetchOnce(post(site.hostSetting(), "/login"), trusting(session.get()));
  EXPECT_TRUE(followed.ok);
  EXPECT_EQ(followed.body, "menu");
  // The POST to /login and then a GET to /menu carrying the cookie set by the 302.
  ASSERT_EQ(seen.size(), 2);
  EXPECT_EQ(seen[1].method, "GET");
  EXPECT_TRUE(seen[1].headers.contains("Cookie: sid=42"));

  const auto away = http::fetchOnce(post(site.hostSetting(), "/away"), trusting(session.get()));
  // The foreign redirection is not followed: the 302 itself comes back as a failure and only one
  // more request reached the site.
  EXPECT_FALSE(away.ok);
  EXPECT_EQ(away.status, 302);
  EXPECT_EQ(seen.size(), 3);
}

TEST(HttpSingleRequest, AnswersPastTheCapOrTheTimeLimitFail) {
  HttpSite site(test::loopbackTls().serverConfiguration, [&](const HttpRequest& r) {
    HttpReply reply;
    reply.body = QByteArray(2000, 'x');
    reply.delayMs = r.path == "/late" ? 2000 : 0;
    return reply;
  });
  ASSERT_TRUE(site.listen());
  http::Request big = post(site.hostSetting(), "/big");
  // A cap of 1000 bytes against a 2000-byte body makes the result tooLarge.
  big.maxBytes = 1000;
  const auto tooLarge = http::fetchOnce(big, trusting());
  EXPECT_FALSE(tooLarge.ok);
  EXPECT_TRUE(tooLarge.tooLarge);
  // A 300 ms limit against a 2000 ms delay: the site was reached, so neverReached is false, but no
  // status arrived in time.
  const auto late = http::fetchOnce(post(site.hostSetting(), "/late", 300), trusting());
  EXPECT_FALSE(late.ok);
  EXPECT_FALSE(late.neverReached);
  EXPECT_EQ(late.status, 0);
}
