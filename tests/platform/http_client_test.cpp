/*
 * Checks http::get and http::downloadToFile against a loopback server that serves fixed bodies
 * with chosen statuses, and http::serverUrl on host settings. An answer over the given cap fails
 * as tooLarge with no body, and a non-success status fails but is still reported. A download
 * replaces the file only when the answer succeeds and passes the optional check on its bytes.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "platform/http_client.h"
#include "support/loopback_http_server.h"
#include "support/temp_home.h"

using namespace bv;

TEST(HttpClient, GetsAnAnswerWithinTheCapAndFailsPastIt) {
  test::LoopbackHttpServer server;
  server.answer("/upd/upt.xml", "172");
  server.answer("/big", QByteArray(2000, 'x'));
  server.answer("/gone", "no", 404);

  const auto ok = http::get(http::serverUrl(server.hostSetting(), "/upd/upt.xml"));
  EXPECT_TRUE(ok.ok);
  EXPECT_EQ(ok.status, 200);
  EXPECT_EQ(ok.body, QByteArray("172"));

  // A cap of 1000 bytes against a 2000-byte body: the result has tooLarge set and an empty body,
  // not the first 1000 bytes.
  const auto big = http::get(http::serverUrl(server.hostSetting(), "/big"), 1000);
  EXPECT_FALSE(big.ok);
  EXPECT_TRUE(big.tooLarge);
  EXPECT_TRUE(big.body.isEmpty());

  // A 404 is not ok, yet its status comes back so callers can tell it from a failed connection.
  const auto gone = http::get(http::serverUrl(server.hostSetting(), "/gone"));
  EXPECT_FALSE(gone.ok);
  EXPECT_EQ(gone.status, 404);
}

TEST(HttpClient, DownloadReplacesTheFileOnlyOnSuccess) {
  test::TempHome home;
  test::LoopbackHttpServer server;
  server.answer("/good", "new");
  server.answer("/bad", "oops", 500);
  server.answer("/rejected", "<HTML>");
  const QString path = home.file(QStringLiteral("ks.xml"));
  // The file holds "old" first, so the two failed downloads below can be seen to have left it as
  // it was.
  test::writeCp932Lines(path, {QStringLiteral("old")});

  http::Request bad;
  bad.url = http::serverUrl(server.hostSetting(), "/bad");
  EXPECT_FALSE(http::downloadToFile(bad, path));
  http::Request rejected;
  rejected.url = http::serverUrl(server.hostSetting(), "/rejected");
  // The predicate rejects bytes containing "HTML", so a successful answer of "<HTML>" fails and
  // the old file stays.
  EXPECT_FALSE(http::downloadToFile(rejected, path, nullptr,
                                    [](const QByteArray& b) { return !b.contains("HTML"); }));
  EXPECT_EQ(test::readCp932Lines(path), QStringList{QStringLiteral("old")});

  http::Request good;
  good.url = http::serverUrl(server.hostSetting(), "/good");
  EXPECT_TRUE(http::downloadToFile(good, path));
  EXPECT_EQ(test::readCp932Lines(path), QStringList{QStringLiteral("new")});
}

TEST(HttpClient, ServerUrlTakesOnlyAPlainHostSetting) {
  // A bare host gets the http scheme; a given https scheme and port are kept.
  EXPECT_EQ(http::serverUrl("example.jp", "/upd/upt.xml").toString(),
            QStringLiteral("http://example.jp/upd/upt.xml"));
  EXPECT_EQ(http::serverUrl("https://example.jp:8443", "/a").toString(),
            QStringLiteral("https://example.jp:8443/a"));
  // Empty or blank settings, another scheme, user info, a path or a query each give an invalid
  // QUrl.
  for (const char* bad : {"", "   ", "ftp://x", "http://user:pw@x", "http://x/sub", "x?y=1"})
    EXPECT_FALSE(http::serverUrl(QString::fromUtf8(bad), "/a").isValid()) << bad;
  EXPECT_FALSE(http::get(QUrl()).ok);
}
