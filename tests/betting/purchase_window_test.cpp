#include <gtest/gtest.h>

#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>

#include "autorun/runner_services.h"
#include "betting_standin/loopback_certificate.h"
#include "betting/gui/purchase_window.h"
#include "betting/vote_purchase.h"
#include "kit/gui/form_registry.h"
#include "standin_fixture.h"
#include "support/qt_printers.h"

using namespace bv;

namespace {
// A server on loopback that counts the connections made to it: with TLS it presents the
// loopback certificate; without, it answers whatever comes as a plain HTTP server does.
class CountingServer {
 public:
  // With TLS the count rises when the handshake starts, so a connection later refused over its
  // certificate still counts. The plain server counts each connection and answers any bytes with a
  // 400 before closing, so an https client meets a reply that is not TLS.
  explicit CountingServer(bool tls) {
    if (tls) {
      auto server = std::make_unique<QSslServer>();
      server->setSslConfiguration(test::loopbackTls().serverConfiguration);
      QObject::connect(server.get(), &QSslServer::startedEncryptionHandshake, [this] { ++connections; });
      server_ = std::move(server);
    } else {
      server_ = std::make_unique<QTcpServer>();
      QObject::connect(server_.get(), &QTcpServer::newConnection, [this] {
        ++connections;
        QTcpSocket* s = server_->nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
          s->readAll();
          s->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
          s->disconnectFromHost();
        });
      });
    }
    // No port is given, so the system picks a free one; port() reads it back after listen.
    EXPECT_TRUE(server_->listen(QHostAddress::LocalHost));
  }
  quint16 port() const { return server_->serverPort(); }
  int connections = 0;

 private:
  std::unique_ptr<QTcpServer> server_;
};

class PurchaseWindowTest : public test::StandinFixture {
 protected:
  PurchaseWindowTest() { RegisterBettingForms(); }
  // Clears the registered forms, provider and ticket buyer so a later test does not inherit this
  // one's window or hooks.
  ~PurchaseWindowTest() override {
    forms::reset();
    purchase_window::setProvider({});
    autorun::setTicketBuyer({});
  }
};
}  // namespace

TEST_F(PurchaseWindowTest, ShowsEachStepWhileBuyingAndIsUnloadedAfter) {
  QStringList shown;  // the status line when each page is asked for
  // Records the status line once per page request. The expected list has six entries, and BV_SHOT
  // saves a picture of the window at the sixth, the confirmation step.
  standin.setLog([&](const QString&) {
    auto* w = qobject_cast<IPAT_D*>(forms::loaded("IPAT_D"));
    shown << (w && w->isVisible() ? w->Label1->text() : QStringLiteral("(no window)"));
    if (w && qEnvironmentVariableIsSet("BV_SHOT") && shown.size() == 6)
      w->grab().save(qEnvironmentVariable("BV_SHOT"));
  });
  orderOne();
  BetAutos();
  EXPECT_EQ(purchaseResults().PurchaseResult, -1);
  EXPECT_EQ(shown, (QStringList{"投票内容を生成しています。", "投票内容を生成しています。",
                                "投票内容を生成しています。", "投票を入力しています。",
                                "金額を入力しています。", "投票確認をしています。"}));
  // The window must be unloaded once the purchase ends, not just hidden.
  EXPECT_EQ(forms::loaded("IPAT_D"), nullptr);
}

TEST_F(PurchaseWindowTest, TheTopPageFailureReasonStaysOnTheStatusLine) {
  standin.failAt(standin::Step::Top, standin::Fault::MissingWords);
  QString atMessage;
  // The reason is on the window when the message box comes up.
  struct Peek : MessageHandler {
    QString* seen;
    MsgAnswer show(const MessageRequest&) override {
      auto* w = qobject_cast<IPAT_D*>(forms::loaded("IPAT_D"));
      *seen = w ? w->Label1->text() : QString();
      return MsgAnswer::Ok;
    }
    std::optional<QString> input(const InputRequest&) override { return std::nullopt; }
  } peek;
  peek.seen = &atMessage;
  messages::setHandler(&peek);
  orderOne();
  BetAutos();
  // Puts the fixture's handler back before the checks, because peek is a local that goes away at
  // the end of the test.
  messages::setHandler(&messages);
  EXPECT_EQ(atMessage, "ＩＰＡＴにログインできません Error code: 200.");
}

TEST_F(PurchaseWindowTest, TheAutomaticRunnerBuysThroughThePurchase) {
  TicketOrders orders = runnerOrderOne();
  EXPECT_EQ(autorun::buyTickets(orders).outcome, PurchaseOutcome::Bought);
  EXPECT_EQ(todaysLines(), QStringList{"PAT,01=10005B10380001000000000000A&:BUY/1"});
  orders.amounts[0] = 150;  // refused before any request
  EXPECT_EQ(autorun::buyTickets(orders).outcome, PurchaseOutcome::NotBought);
  EXPECT_EQ(todaysLines().last(), "ERR,OrderErr :1PAT Err");
}

TEST_F(PurchaseWindowTest, ARefusedServiceSaysWhyOnTheStatusLineAndInTheLogLine) {
  const QString otherPem = home.file("other.pem");
  QFile other(otherPem);
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.write(standin::MakeLoopbackCertificate().certificate.toPem());
  other.close();
  struct Case {
    const char* what;
    bool tls;
    const char* host;  // %1: the server's port
    bool trusted;      // the server's certificate is the one BettingCertificate names
    int code;
    QString cause;
    int connections;
  };
  const QString setting = QStringLiteral("接続先の設定が https:// ではありません");
  const QString untrusted = QStringLiteral("サーバー証明書が信頼されていません（設定 BettingCertificate をご確認ください）");
  const QString otherHost = QStringLiteral("サーバー証明書が別のホストのものです");
  const QString notHttps = QStringLiteral("HTTPSの応答ではありません");
  const Case cases[] = {
      {"setting not https", false, "http://127.0.0.1:%1", true, 1, setting, 0},
      {"certificate not trusted", true, "https://127.0.0.1:%1", false, 2, untrusted, 1},
      {"certificate for another host", true, "https://localhost:%1", true, 2, otherHost, 1},
      {"a plain port", false, "https://127.0.0.1:%1", true, 2, notHttps, 1},
  };
  struct Peek : MessageHandler {
    QStringList texts;
    QString status;
    MsgAnswer show(const MessageRequest& r) override {
      texts << r.text;
      auto* w = qobject_cast<IPAT_D*>(forms::loaded("IPAT_D"));
      status = w ? w->Label1->text() : QString();
      return MsgAnswer::Ok;
    }
    std::optional<QString> input(const InputRequest&) override { return std::nullopt; }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CountingServer server(c.tls);
    setConfig("BettingVoteHost", QString::fromLatin1(c.host).arg(server.port()));
    setConfig("BettingCertificate", c.trusted ? home.file("standin.pem") : otherPem);
    Peek peek;
    messages::setHandler(&peek);
    orderOne();
    BetAutos();
    messages::setHandler(&messages);
    // The message keeps its text and names the refusal on a line of its own.
    EXPECT_EQ(peek.texts, QStringList{ConnectErrMessage(c.code) + QStringLiteral("\r\n") + c.cause});
    EXPECT_TRUE(peek.status.endsWith(c.cause)) << peek.status.toStdString();
    EXPECT_EQ(todaysLines().last(), QStringLiteral("ERR,ConnectErr :%1 (%2)PAT Err").arg(c.code).arg(c.cause));
    EXPECT_EQ(server.connections, c.connections);  // a refusal is not tried again
  }
}
