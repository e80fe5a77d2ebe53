// The update check against servers on 127.0.0.1: the online status, and a newer version
// whose updater only runs with a valid signature fetched over HTTPS.
#include <gtest/gtest.h>

#include <QFile>
#include <openssl/evp.h>

#include "platform/app_paths.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "run/run_state.h"
#include "shell/update_check.h"
#include "shell/updater_signature.h"
#include "config_helpers.h"
#include "support/loopback_http_server.h"
#include "support/loopback_tls.h"
#include "support/temp_home.h"

using namespace bv;

namespace {

// The exact question expected first when a newer version is offered over HTTPS with a usable key;
// it is compared whole, so any change to the shown wording must be matched here.
const QString kQuestion = QStringLiteral(
    "バージョンアップファイルがあります。\r\nアップデートファイルを読み込みますか？\r\n\r\n"
    "ダウンロード中は何もメッセージが出ませんが、お待ち下さい。\r\n\r\n"
    "バージョンアップの内容はBrevantⅡのホームページをご覧下さい。");
// Expected as the last message when the user accepted the update but the updater could not be
// fetched.
const QString kNetworkError =
    QStringLiteral("ネットワークエラー\r\nサーバーに接続できませんでした\r\n\r\n終了します");

// Each instance makes a fresh Ed25519 key pair: `publicKey` holds the 32 raw bytes that tests put
// base64-encoded into the UpdatePublicKey setting, and `sign` yields the 64-byte signature a
// server serves as the `.sig` file.
struct SigningKey {
  QByteArray publicKey;
  EVP_PKEY* key = nullptr;
  SigningKey() {
    key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    // `n` is in/out: the buffer size going in, the bytes written coming out.
    size_t n = 32;
    publicKey.resize(32);
    EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char*>(publicKey.data()), &n);
  }
  ~SigningKey() { EVP_PKEY_free(key); }
  QByteArray sign(const QByteArray& data) const {
    QByteArray sig(64, '\0');
    size_t n = 64;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    // Ed25519 signs in one pass, so no digest is named and the whole input goes to a single
    // `EVP_DigestSign` call.
    EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key);
    EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(sig.data()), &n,
                   reinterpret_cast<const unsigned char*>(data.constData()), data.size());
    EVP_MD_CTX_free(ctx);
    return sig;
  }
};

// `launched` records each path handed to the updater launcher, so no downloaded file is ever
// executed.
struct UpdateCheck : ::testing::Test {
  test::TempHome home;
  ScriptedMessages messages;
  QStringList launched;
  const QByteArray updater = QByteArray("#!/bin/sh\necho updated\n");

  void SetUp() override {
    resetRunState();
    setUpdaterLauncher([this](const QString& path) {
      launched << path;
      return true;
    });
  }
  // The launcher captures `this`, so it is cleared before the fixture is destroyed.
  void TearDown() override { setUpdaterLauncher(nullptr); }
  static void setConfig(const char* key, const QString& value) { test::setConfig(key, value); }
  QString updaterPath() const { return paths::appFolder() + QStringLiteral("/Brevant2_UP.EXE"); }
  // Counts requests for exactly `path`; a result of 0 proves the updater was never fetched.
  static int requestsFor(const test::LoopbackHttpServer& s, const QByteArray& path) {
    int n = 0;
    for (const auto& seen : s.seen()) n += seen.path == path;
    return n;
  }
};

}  // namespace

// A reply of 172 with a trailing CRLF leaves the program online with no message, so it is not
// treated as newer; the first request must carry the `User-Agent: BP` header.
TEST_F(UpdateCheck, SameVersionIsOnlineWithoutAQuestion) {
  test::LoopbackHttpServer server;
  server.answer("/upd/upt.xml", "172\r\n");
  setConfig("UpdateHost", server.hostSetting());
  EXPECT_EQ(CheckForUpdateAtStart(), UpdateCheckEnd::GoOn);
  EXPECT_EQ(runState().onlineStatus, QStringLiteral("オンライン"));
  EXPECT_TRUE(messages.shown().isEmpty());
  EXPECT_TRUE(server.seen().first().headers.contains("User-Agent: BP"));
}

// With no UpdateHost set, no request is made and the status is offline.
TEST_F(UpdateCheck, NoHostMakesNoRequestAndIsOffline) {
  EXPECT_EQ(CheckForUpdateAtStart(), UpdateCheckEnd::GoOn);
  EXPECT_EQ(runState().onlineStatus, QStringLiteral("オフライン"));
  EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(UpdateCheck, WebPagesOversizeAndUnreadableAnswersAreOffline) {
  struct Case {
    const char* what;
    QByteArray body;
    int status;
  };
  // Every case ends offline and silent. The oversized body starts with a valid version, but 3 +
  // 1048576 bytes passes the 1 MiB limit.
  const Case cases[] = {
      {"404 page in lower case", "<html><body>not here</body></html>", 200},
      {"error status", "173", 404},
      {"larger than 1 MiB", QByteArray("173") + QByteArray(1 << 20, ' '), 200},
      {"empty body", "", 200},
      {"no version number", "v1.73", 200},
  };
  // A fresh server per case; the host setting is rewritten each time so only this case's port is
  // used.
  for (const Case& c : cases) {
    test::LoopbackHttpServer server;
    server.answer("/upd/upt.xml", c.body, c.status);
    setConfig("UpdateHost", server.hostSetting());
    EXPECT_EQ(CheckForUpdateAtStart(), UpdateCheckEnd::GoOn) << c.what;
    EXPECT_EQ(runState().onlineStatus, QStringLiteral("オフライン")) << c.what;
    EXPECT_TRUE(messages.shown().isEmpty()) << c.what;
  }
}

// At least three leading digits are needed ("17" fails), text after a space is allowed, and an
// HTML tag in any letter case rejects the file. `VersionFileText` stops at the first NUL, so the
// 12 bytes "174\0trailing" give "174".
TEST_F(UpdateCheck, VersionFileReading) {
  EXPECT_EQ(ReadVersionFile(QStringLiteral("173")), 173);
  EXPECT_EQ(ReadVersionFile(QStringLiteral("180 new release")), 180);
  EXPECT_FALSE(ReadVersionFile(QStringLiteral("17")));
  EXPECT_FALSE(ReadVersionFile(QStringLiteral("173 <HtMl>")));
  EXPECT_EQ(VersionFileText(QByteArray("174\0trailing", 12)), QStringLiteral("174"));
}

// An undecodable key downgrades a newer version to one message naming it as 1.73, with no download
// request and no launch.
TEST_F(UpdateCheck, NewerVersionWithoutKeyOnlyInforms) {
  test::LoopbackHttpServer server;
  server.answer("/upd/upt.xml", "173");
  server.answer("/upd/Brevant2_Up.EXE", updater);
  setConfig("UpdateHost", server.hostSetting());
  setConfig("UpdatePublicKey", QStringLiteral("not a key"));
  EXPECT_EQ(CheckForUpdateAtStart(), UpdateCheckEnd::GoOn);
  EXPECT_EQ(runState().onlineStatus, QStringLiteral("オンライン"));
  ASSERT_EQ(messages.shown().size(), 1);
  EXPECT_TRUE(messages.texts().first().contains(QStringLiteral("1.73")));
  EXPECT_EQ(requestsFor(server, "/upd/Brevant2_Up.EXE"), 0);
  EXPECT_TRUE(launched.isEmpty());
}

// Even with a valid key and signature, a plain HTTP server gets only the informing message; the
// updater is never requested.
TEST_F(UpdateCheck, NewerVersionOverPlainHttpIsNeverDownloaded) {
  const SigningKey signer;
  test::LoopbackHttpServer server;
  server.answer("/upd/upt.xml", "173");
  server.answer("/upd/Brevant2_Up.EXE", updater);
  server.answer("/upd/Brevant2_Up.EXE.sig", signer.sign(updater));
  setConfig("UpdateHost", server.hostSetting());
  setConfig("UpdatePublicKey", QString::fromLatin1(signer.publicKey.toBase64()));
  EXPECT_EQ(CheckForUpdateAtStart(), UpdateCheckEnd::GoOn);
  ASSERT_EQ(messages.shown().size(), 1);
  EXPECT_TRUE(messages.texts().first().contains(QStringLiteral("1.73")));
  EXPECT_EQ(requestsFor(server, "/upd/Brevant2_Up.EXE"), 0);
  EXPECT_TRUE(launched.isEmpty());
}

TEST_F(UpdateCheck, SignedUpdaterOverHttpsRunsOnlyWhenTheSignatureVerifies) {
  const SigningKey signer;
  const SigningKey stranger;
  // Makes the loopback certificate accepted by TLS connections from this process, so the HTTPS
  // server below can be reached.
  test::loopbackTls().trustInThisProcess();
  struct Case {
    const char* what;
    QByteArray signature;
    bool runs;
  };
  // Only a signature by `signer` over the exact updater bytes runs, whether raw or base64 with a
  // trailing newline.
  const Case cases[] = {
      {"signed by another key", stranger.sign(updater), false},
      {"signature of other bytes", signer.sign(updater + "x"), false},
      {"no signature", QByteArray(), false},
      {"valid raw signature", signer.sign(updater), true},
      {"valid base64 signature", signer.sign(updater).toBase64() + "\n", true},
  };
  for (const Case& c : cases) {
    // State is cleared per case so a file or launch left by an earlier case cannot pass or fail
    // this one.
    QFile::remove(updaterPath());
    launched.clear();
    messages.clear();
    test::LoopbackHttpServer server(test::loopbackTls().serverConfiguration);
    server.answer("/upd/upt.xml", "173");
    server.answer("/upd/Brevant2_Up.EXE", updater);
    server.answer("/upd/Brevant2_Up.EXE.sig", c.signature);
    setConfig("UpdateHost", server.hostSetting());
    setConfig("UpdatePublicKey", QString::fromLatin1(signer.publicKey.toBase64()));
    // Answering Yes to the question lets the download go ahead.
    messages.answer(MsgAnswer::Yes);
    const UpdateCheckEnd end = CheckForUpdateAtStart();
    EXPECT_EQ(runState().onlineStatus, QStringLiteral("オンライン")) << c.what;
    ASSERT_FALSE(messages.shown().isEmpty()) << c.what;
    EXPECT_EQ(messages.texts().first(), kQuestion) << c.what;
    // On success the program ends, the launcher gets exactly `updaterPath()`, the written file is
    // byte-identical to what was served, and only the question was shown.
    if (c.runs) {
      EXPECT_EQ(end, UpdateCheckEnd::EndProgram) << c.what;
      EXPECT_EQ(launched, QStringList{updaterPath()}) << c.what;
      QFile f(updaterPath());
      ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.what;
      EXPECT_EQ(f.readAll(), updater) << c.what;
      EXPECT_EQ(messages.shown().size(), 1) << c.what;
    } else {
      // On a bad or missing signature the program goes on, no file is left behind, and a second
      // message still names 1.73.
      EXPECT_EQ(end, UpdateCheckEnd::GoOn) << c.what;
      EXPECT_TRUE(launched.isEmpty()) << c.what;
      EXPECT_FALSE(QFile::exists(updaterPath())) << c.what;
      ASSERT_EQ(messages.shown().size(), 2) << c.what;
      EXPECT_TRUE(messages.texts().last().contains(QStringLiteral("1.73"))) << c.what;
    }
  }
}

TEST_F(UpdateCheck, DeclinedOrFailedUpdaterDownload) {
  const SigningKey signer;
  test::loopbackTls().trustInThisProcess();
  test::LoopbackHttpServer server(test::loopbackTls().serverConfiguration);
  // Version 200 is newer, and no updater is served, so accepting must fail.
  server.answer("/upd/upt.xml", "200");
  setConfig("UpdateHost", server.hostSetting());
  setConfig("UpdatePublicKey", QString::fromLatin1(signer.publicKey.toBase64()));

  // Declining makes no download request and the program goes on.
  messages.answer(MsgAnswer::No);
  EXPECT_EQ(CheckForUpdateAtStart(), UpdateCheckEnd::GoOn);
  EXPECT_EQ(runState().onlineStatus, QStringLiteral("オンライン"));
  EXPECT_EQ(requestsFor(server, "/upd/Brevant2_Up.EXE"), 0);

  // Accepted, but the server has no updater: the user is told and the program ends.
  messages.clear();
  messages.answer(MsgAnswer::Yes);
  EXPECT_EQ(CheckForUpdateAtStart(), UpdateCheckEnd::EndProgram);
  EXPECT_EQ(messages.texts().last(), kNetworkError);
  EXPECT_TRUE(launched.isEmpty());
  EXPECT_FALSE(QFile::exists(updaterPath()));
}

// A key must decode to exactly 32 bytes (31 or invalid base64 gives empty). A signature file is 64
// raw bytes or their base64 with a trailing CRLF; anything shorter gives empty.
TEST(UpdaterSignature, KeyAndSignatureTexts) {
  EXPECT_EQ(DecodeUpdatePublicKey(QString::fromLatin1(QByteArray(32, 'k').toBase64())),
            QByteArray(32, 'k'));
  EXPECT_TRUE(DecodeUpdatePublicKey(QString::fromLatin1(QByteArray(31, 'k').toBase64())).isEmpty());
  EXPECT_TRUE(DecodeUpdatePublicKey(QStringLiteral("@@@")).isEmpty());
  EXPECT_EQ(DecodeSignatureFile(QByteArray(64, 's')), QByteArray(64, 's'));
  EXPECT_EQ(DecodeSignatureFile(QByteArray(64, 's').toBase64() + "\r\n"), QByteArray(64, 's'));
  EXPECT_TRUE(DecodeSignatureFile("short").isEmpty());
  EXPECT_FALSE(VerifyEd25519(QByteArray(32, 'k'), "data", QByteArray(64, 's')));
}
