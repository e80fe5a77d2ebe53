// The purchase panel in the planner windows: the activation that rebuilds the candidate
// list from the check memo, a purchase that records the rows bought while the user
// changes the account during it, and a window closed by the user while its purchase waits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include "betting/standin_fixture.h"
#include "handover/purchase_journal.h"
#include "planners/gui/planner_window.h"
#include "planners/planner_fixture.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/picture_button.h"
#include "run/run_tables.h"
#include "support/user_input.h"

using namespace bv;
using namespace bv::test;

namespace {

void activate(QWidget* w) {
  QEvent e(QEvent::WindowActivate);
  QApplication::sendEvent(w, &e);
}

class PurchaseWindows : public StandinFixture {
 protected:
  PurchaseWindows() {
    ResetSharedPlannerState();
    for (int k = 0; k < 36; ++k) race.Odds.Bracket[static_cast<size_t>(k)] = 3.0f + k;
    for (int k = 0; k < 153; ++k) race.Odds.Quinella[static_cast<size_t>(k)] = 5.0f + k / 4.0f;
    race.SetCard(12);
    race.Sources.purchaseRace = [] {
      return PurchaseRace{true, "20260510", "05", "東京", "11R"};
    };
    race.Sources.checkMemo = [this] { return memo; };
    runTables().dayStore.load("20260510");
  }
  ~PurchaseWindows() override { forms::reset(); }

  PlannerRace race;
  QString memo;
  PlannerModel bracket{BracketPlannerConfig(), &race.Sources};
  PlannerModel quinella{QuinellaPlannerConfig(), &race.Sources};
};

}  // namespace

TEST_F(PurchaseWindows, ActivationRebuildsTheSelfSelectListFromTheCheckMemo) {
  bracket.Setup();
  PlannerWindow w(bracket);
  w.show();
  w.Option3(1)->click();  // 買目DB: the pairs the memo marks
  EXPECT_TRUE(w.L_KaimeMoto(0)->text().isEmpty());
  memo = QString(36, '0');
  memo[BracketIndex(1, 2)] = '1';
  memo[BracketIndex(3, 3)] = '1';
  runTables().dayStore.purchases().entries = {{"枠", "1-2", "500", "", "1", "東京11R", ""}};
  activate(&w);
  EXPECT_EQ(bracket.Candidates.CandidateCount, 1);
  EXPECT_TRUE(w.L_KaimeMoto(0)->text().contains("1-2"));
  EXPECT_TRUE(w.L_KaimeMoto(1)->text().contains("3-3"));
  EXPECT_EQ(w.KList->item(2, 4)->text(), "1-2");
  EXPECT_EQ(w.L_AT_Tousi->text(), "500");
  // Another course chosen: the list stays as it was.
  memo = QString(36, '0');
  bracket.Display.Option1.chosen = 1;
  activate(&w);
  EXPECT_EQ(bracket.Candidates.CandidateCount, 1);
}

TEST_F(PurchaseWindows, ACourseClickDuringThePurchaseLeavesTheRowsBoughtRecorded) {
  quinella.Setup();
  AddRow(quinella, "03-07", 3, 7, 10.0f);
  AddRow(quinella, "05-06", 5, 6, 20.0f);
  quinella.ComputeAccountStakes();
  quinella.ShowAccountRows();
  PlannerWindow w(quinella);
  w.show();
  QStringList bought;
  for (int i = 0; i < 2; ++i) bought << w.L_Kaime(i)->text() + "/" + w.L_Tousi(i)->text();
  // The service holds its answer to the vote input page while the user picks a course.
  standin.setLateMs(700);
  standin.failAt(standin::Step::Input, standin::Fault::Late, 1);
  bool clicked = false;
  QTimer::singleShot(300, &w, [&] {
    w.Option1(1)->click();
    clicked = true;
  });
  messages.answer(MsgAnswer::Yes);
  w.Image(0)->clicked(0);
  ASSERT_TRUE(clicked);
  QStringList recorded;
  for (const auto& e : runTables().dayStore.purchases().entries) recorded << e.combination + "/" + e.stake;
  EXPECT_EQ(recorded, bought);
  EXPECT_NE(quinella.Accounts[0].Rows[0].Combination + quinella.Accounts[0].Rows[1].Combination,
            QString("03-0705-06"));
  EXPECT_EQ(w.KList->item(3, 4)->text(), "05-06");
  if (qEnvironmentVariableIsSet("BV_SHOT")) w.grab().save(qEnvironmentVariable("BV_SHOT"));
}

// The user closes the planner window (deleted on close) by its close box as the service
// takes the vote, while the purchase waits for the answer: the purchase runs to its end and
// is recorded, its window answers it, and the window closes only after it.
TEST_F(PurchaseWindows, AWindowClosedWhileItsPurchaseWaitsClosesAfterThePurchase) {
  quinella.Setup();
  AddRow(quinella, "03-07", 3, 7, 10.0f);
  quinella.ComputeAccountStakes();
  quinella.ShowAccountRows();
  const QPointer<PlannerWindow> w = new PlannerWindow(quinella);
  ASSERT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));
  w->show();
  standin.setNextReceipt(31);
  test::CloseWhenTheServiceTakesIt(standin, w);
  messages.answer(MsgAnswer::Yes);
  test::UserClicks(w->Image(0));  // 購入
  ASSERT_FALSE(w.isNull());
  EXPECT_TRUE(w->isVisible());
  ASSERT_EQ(standin.votes().size(), 1);
  const QList<JournalRecord> records = journal::readAll();
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records[0].outcome, JournalOutcome::Bought);
  EXPECT_EQ(records[0].receipt, 31);
  ASSERT_EQ(runTables().dayStore.purchases().entries.size(), 1);
  EXPECT_TRUE(messages.shown().last().text.startsWith(QStringLiteral("投票番号：31")));
  EXPECT_EQ(w->L_AT_Tousi->text(), runTables().dayStore.purchases().entries[0].stake);

  QCoreApplication::processEvents();  // the close asked for, now that the purchase is done
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
}

namespace {

// The activation and focus events that reach a window and its principal box.
class HeardByWindow : public QObject {
 public:
  explicit HeardByWindow(PlannerWindow& w) {
    w.installEventFilter(this);
    w.T_Tousi(0)->installEventFilter(this);
  }
  bool listening = false;
  QList<QEvent::Type> events;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::WindowActivate:
      case QEvent::WindowDeactivate:
      case QEvent::FocusIn:
      case QEvent::FocusOut:
        if (listening) events << event->type();
        break;
      default: break;
    }
    return false;
  }
};

}  // namespace

// During a planner's purchase the window system activates another planner window (a click on
// its frame) and leaves it again, its principal box holding a text that its focus-out check
// would refuse: no activation or focus-out handler of that window runs during the purchase,
// no message is shown, and the box keeps its text.
TEST_F(PurchaseWindows, AnotherPlannerActivatedDuringAPurchaseHearsNothingOfItMeanwhile) {
  quinella.Setup();
  AddRow(quinella, "03-07", 3, 7, 10.0f);
  quinella.ComputeAccountStakes();
  quinella.ShowAccountRows();
  bracket.Setup();
  PlannerWindow buyer(quinella);
  PlannerWindow other(bracket);
  buyer.show();
  other.show();
  WindowSystemActivates(&other);
  other.T_Tousi(0)->setFocus();  // the box the user last typed in, in the other window
  WindowSystemActivates(&buyer);
  other.T_Tousi(0)->setText(QStringLiteral("12a"));  // pasted: its check would refuse it
  ASSERT_TRUE(messages.shown().isEmpty());
  HeardByWindow heard(other);

  int shownDuringThePurchase = -1;
  QString boxDuringThePurchase;
  standin.setKeeper([&](const standin::Ledger&) {
    heard.listening = true;
    WindowSystemActivates(&other);  // a click on its frame
    WindowSystemActivates(&buyer);  // and back: the other window's box is left
    heard.listening = false;
    shownDuringThePurchase = static_cast<int>(messages.shown().size());
    boxDuringThePurchase = other.T_Tousi(0)->text();
    return true;
  });
  messages.answer(MsgAnswer::Yes);
  test::UserClicks(buyer.Image(0));  // 購入
  ASSERT_EQ(standin.votes().size(), 1);
  EXPECT_TRUE(heard.events.isEmpty()) << heard.events.size();
  EXPECT_EQ(shownDuringThePurchase, 1);  // the purchase's own question only
  EXPECT_EQ(boxDuringThePurchase, QStringLiteral("12a"));
  // Nothing stood otherwise once the purchase was over: nothing is told then either.
  QCoreApplication::processEvents();
  EXPECT_EQ(other.T_Tousi(0)->text(), QStringLiteral("12a"));
  for (const MessageRequest& r : messages.shown()) EXPECT_NE(r.text, QStringLiteral("数値のみ入力可能です。"));
}
