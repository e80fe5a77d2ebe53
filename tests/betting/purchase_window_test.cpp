#include <gtest/gtest.h>

#include "autorun/runner_services.h"
#include "betting/gui/purchase_window.h"
#include "betting/vote_purchase.h"
#include "kit/gui/form_registry.h"
#include "standin_fixture.h"
#include "support/qt_printers.h"

using namespace bv;

namespace {
class PurchaseWindowTest : public test::StandinFixture {
 protected:
  PurchaseWindowTest() { RegisterBettingForms(); }
  ~PurchaseWindowTest() override {
    forms::reset();
    purchase_window::setProvider({});
    autorun::setTicketBuyer({});
  }
};
}  // namespace

TEST_F(PurchaseWindowTest, ShowsEachStepWhileBuyingAndIsUnloadedAfter) {
  QStringList shown;  // the status line when each page is asked for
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
  messages::setHandler(&messages);
  EXPECT_EQ(atMessage, "ＩＰＡＴにログインできません Error code: 200.");
}

TEST_F(PurchaseWindowTest, TheAutomaticRunnerBuysThroughThePurchase) {
  TicketOrders orders;
  orders.betTypes[0] = "3";
  orders.raceNumbers[0] = "11";
  orders.combinations[0] = "1-2";
  orders.amounts[0] = 1000;
  orders.lastIndex = 0;
  orders.venueCode = "5";
  orders.weekday = "1";
  EXPECT_TRUE(autorun::buyTickets(orders));
  EXPECT_EQ(todaysLines(), QStringList{"PAT,01=10005B10380001000000000000A&:BUY/1"});
  orders.amounts[0] = 150;  // refused before any request
  EXPECT_FALSE(autorun::buyTickets(orders));
  EXPECT_EQ(todaysLines().last(), "ERR,OrderErr :1PAT Err");
}
