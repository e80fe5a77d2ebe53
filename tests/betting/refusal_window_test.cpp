// A betting service refused before anything is sent to it, as a user meets it: its
// certificate not trusted (the setting BettingCertificate removed, as behind a proxy that
// signs connections anew) or a host setting that is not https://, met by a deposit from its
// dialog and by a purchase. While the message about it is up, the purchase window shows every
// line of its status line whole and the message names the refusal on a line of its own after
// its own text; nothing is sent, the balance stays and the day file gets the line it always
// got.
#include <gtest/gtest.h>

#include "betting/gui/purchase_window.h"
#include "betting/vote_purchase.h"
#include "deposit_fixture.h"
#include "kit/gui/form_registry.h"
#include "support/legible_windows.h"
#include "support/qt_printers.h"

using namespace bv;

namespace {

const QString kUntrusted =
    QStringLiteral("サーバー証明書が信頼されていません（設定 BettingCertificate をご確認ください）");
const QString kNotHttps = QStringLiteral("接続先の設定が https:// ではありません");

// Answers a deposit's question with Yes; at every other message looks at the purchase window
// as the user sees it behind the message.
class WindowAtMessage : public MessageHandler {
 public:
  struct Seen {
    QString text;
    bool windowShown = false;
    QString status;
    QStringList faults;
  };
  QList<Seen> seen;

  MsgAnswer show(const MessageRequest& r) override {
    if (r.buttons == MsgButtons::YesNo) return MsgAnswer::Yes;
    Seen s;
    s.text = r.text;
    if (auto* w = qobject_cast<IPAT_D*>(forms::loaded(QStringLiteral("IPAT_D")))) {
      s.windowShown = w->isVisible();
      s.status = w->Label1->text();
      s.faults = test::faultsOf(w);
      if (qEnvironmentVariableIsSet("BV_SHOT_DIR"))
        w->grab().save(qEnvironmentVariable("BV_SHOT_DIR") + QStringLiteral("/IPAT_D_%1.png").arg(shots++));
    }
    seen << s;
    return MsgAnswer::Ok;
  }
  std::optional<QString> input(const InputRequest&) override { return std::nullopt; }

 private:
  inline static int shots = 0;
};

class RefusedService : public test::DepositFixture {
 protected:
  RefusedService() { RegisterBettingForms(); }
  ~RefusedService() override {
    messages::setHandler(&messages);
    forms::reset();
    purchase_window::setProvider({});
  }
  test::DesktopFrame frame_{test::kOpenboxFrame};  // the windows placed as in openbox's frames
};

}  // namespace

TEST_F(RefusedService, TheMessageNamesTheRefusalWhileTheStatusLineShowsWhole) {
  const QString topPageFailed = QStringLiteral("JRAに接続できていない可能性があります: Error code: 0. ");
  const struct {
    const char* what;
    bool deposit;
    const char* setting;  // the setting changed ...
    QString value;        // ... to this; empty: removed
    QString message;
    QString status;  // what the status line reads behind the message
    QString line;    // the day file's line
  } cases[] = {
      {"deposit, certificate not trusted", true, "BettingCertificate", QString(),
       QStringLiteral("IPATホームページのメニューが開けませんでした。\r"
                      "インターネット接続状況、現在の時刻等をご確認ください。\r") + kUntrusted,
       topPageFailed + kUntrusted, QStringLiteral("NGH,5000")},
      {"deposit, deposit host not https", true, "BettingDepositHost", QStringLiteral("http://127.0.0.1:1"),
       QStringLiteral("インターネットに接続されていないため、入金を完了できませんでした。\r"
                      "接続状況をご確認ください。\r") + kNotHttps,
       QStringLiteral("I-PAT入金処理  本日初回"), QStringLiteral("NG0,5000")},
      {"deposit, vote host not https", true, "BettingVoteHost", QStringLiteral("http://127.0.0.1:1"),
       QStringLiteral("インターネットに接続されていないため、入金を完了できませんでした。\r"
                      "接続状況をご確認ください。\r") + kNotHttps,
       QStringLiteral("I-PAT入金処理  本日初回"), QStringLiteral("NG0,5000")},
      {"purchase, certificate not trusted", false, "BettingCertificate", QString(),
       QStringLiteral("JRAのHPを開けませんでした\r\n") + kUntrusted, topPageFailed + kUntrusted,
       QStringLiteral("ERR,ConnectErr :2 (%1)PAT Err").arg(kUntrusted)},
      {"purchase, vote host not https", false, "BettingVoteHost", QStringLiteral("http://127.0.0.1:1"),
       QStringLiteral("インターネットに接続出来ませんでした\r\n") + kNotHttps, kNotHttps,
       QStringLiteral("ERR,ConnectErr :1 (%1)PAT Err").arg(kNotHttps)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::UseStandin(standin, home);
    if (c.value.isEmpty())
      settings::store().remove(QStringLiteral("BV2"), QStringLiteral("Config"), QString::fromLatin1(c.setting));
    else
      setConfig(QString::fromLatin1(c.setting), c.value);
    WindowAtMessage atMessage;
    messages::setHandler(&atMessage);
    const int before = todaysLines().size();
    if (c.deposit) {
      IPAT_HP();
      auto* dialog = qobject_cast<IPAT_D*>(forms::loaded(QStringLiteral("IPAT_D")));
      ASSERT_NE(dialog, nullptr);
      dialog->KT->setText(QStringLiteral("5000"));
      dialog->NSet(0)->click();
    } else {
      orderOne();
      BetAutos();
    }
    messages::setHandler(&messages);
    ASSERT_EQ(atMessage.seen.size(), 1);
    const WindowAtMessage::Seen& s = atMessage.seen.first();
    EXPECT_EQ(s.text, c.message);
    EXPECT_TRUE(s.windowShown);
    EXPECT_EQ(s.status, c.status);
    EXPECT_TRUE(s.faults.isEmpty()) << s.faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(todaysLines().mid(before), QStringList{c.line});
    EXPECT_EQ(forms::loaded(QStringLiteral("IPAT_D")), nullptr);
  }
  EXPECT_TRUE(standin.seen().isEmpty());
  EXPECT_EQ(standin.balance(), 100000);
}
