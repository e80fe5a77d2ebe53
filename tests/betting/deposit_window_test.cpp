#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>

#include "betting/gui/purchase_window.h"
#include "deposit_fixture.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/twips.h"
#include "platform/gui/dialog_messages.h"
#include "support/box_over_going_window.h"
#include "support/qt_printers.h"
#include "support/user_input.h"
#include "support/while_dialog_open.h"

using namespace bv;

namespace {

class DepositDialog : public test::DepositFixture {
 protected:
  DepositDialog() { RegisterBettingForms(); }
  ~DepositDialog() override {
    forms::reset();
    purchase_window::setProvider({});
  }
  static IPAT_D* dialog() { return qobject_cast<IPAT_D*>(forms::loaded("IPAT_D")); }
  static void type(QWidget* box, const QString& text) {
    for (QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &press);
    }
  }
  // A click of the left button at the point, as the window delivers it after any change
  // of focus the click makes.
  static void click(QWidget* box, const QPoint& at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, box->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(box, &release);
  }
};

const QString kNotRaceDay = QStringLiteral("本日は開催日ではありません。\r\rB-PATを終了します。");

}  // namespace

TEST_F(DepositDialog, OpensOnlyOnTheNewestRaceDay) {
  clock::setFixed(QDateTime(QDate(2026, 5, 11), QTime(10, 0)));  // the newest date is the 10th
  IPAT_HP();
  EXPECT_EQ(messages.texts(), QStringList{kNotRaceDay});
  EXPECT_TRUE(dialog() == nullptr || !dialog()->isVisible());

  messages.clear();
  clock::setFixed(QDateTime(QDate(2026, 5, 10), QTime(10, 0)));
  runTables().schedule.clear();  // an empty date list
  IPAT_HP();
  EXPECT_EQ(messages.texts(), QStringList{kNotRaceDay});
  EXPECT_TRUE(dialog() == nullptr || !dialog()->isVisible());
}

TEST_F(DepositDialog, ShowsTheDaysCountAndWithoutThePinNoDepositButton) {
  IPAT_HP();
  ASSERT_NE(dialog(), nullptr);
  EXPECT_TRUE(dialog()->isVisible());
  EXPECT_EQ(dialog()->Label1->text(), "I-PAT入金処理  本日初回");
  EXPECT_EQ(dialog()->height(), px(2355));  // as designed, the frame around it
  EXPECT_TRUE(dialog()->NSet(0)->isEnabled());
  EXPECT_TRUE(messages.texts().isEmpty());
  dialog()->NSet(1)->click();
  EXPECT_EQ(dialog(), nullptr);

  secrets::store().remove("IPAT5");
  IPAT_HP();
  EXPECT_EQ(messages.texts(),
            QStringList{"オプション画面の通信設定画面内の暗証番号を設定して下さい。\r"
                        "現在未記載の為、PATの入金依頼は出来ません。"});
  ASSERT_NE(dialog(), nullptr);
  EXPECT_FALSE(dialog()->NSet(0)->isEnabled());
  EXPECT_TRUE(dialog()->NSet(1)->isEnabled());
}

TEST_F(DepositDialog, AsksWithTheFeeWarningAfterTwoDepositsAndANoSendsNothing) {
  test::writeCp932Lines(home.file("Data/20260510.data"), {"NK,5000", "NK,5000", "NK,1000"});
  IPAT_HP();
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->Label1->text(), "I-PAT入金処理  本日3回入金済み");
  // An empty or zero amount is refused with a message, and nothing is asked or sent.
  for (const QString& zero : {QStringLiteral("0"), QStringLiteral("00"), QString()}) {
    dialog()->KT->setText(zero);
    dialog()->NSet(0)->click();
  }
  EXPECT_EQ(messages.texts(), QStringList(3, "入金する金額を1円以上の数字で入力して下さい。"));
  EXPECT_TRUE(dialog()->isVisible());
  messages.clear();
  dialog()->KT->clear();
  type(dialog()->KT, "5a0－0,0");
  EXPECT_EQ(dialog()->KT->text(), "5000");
  messages.answer(MsgAnswer::No);
  dialog()->NSet(0)->click();
  EXPECT_EQ(messages.texts(), QStringList{"すでに2回以上の入金をしています。\r\r"
                                          "これ以上は1回につき入金手数料がかかります。\r\nよろしいですか？"});
  EXPECT_EQ(messages.shown().first().buttons, MsgButtons::YesNo);
  EXPECT_TRUE(standin.seen().isEmpty());
  EXPECT_TRUE(dialog()->isVisible());
}

TEST_F(DepositDialog, DepositsWithItsButtonsDisabledAndClosesAfter) {
  IPAT_HP();
  ASSERT_NE(dialog(), nullptr);
  dialog()->KT->setText("3000");
  QList<bool> enabled;
  standin.setLog([&](const QString&) {
    if (IPAT_D* d = dialog())
      for (int i = 0; i < 3; ++i) enabled << d->NSet(i)->isEnabled();
  });
  messages.answer(MsgAnswer::Yes);
  dialog()->NSet(0)->click();
  EXPECT_EQ(messages.texts().first(), "3000円の入金を行います。\r\nよろしいですか？");
  EXPECT_EQ(messages.texts().last(),
            "3000円の入金を受け付けました\r入金の処理結果はIPATホームページの入出金履歴で確認してください。");
  EXPECT_EQ(todaysLines(), QStringList{"NK,3000"});
  EXPECT_FALSE(enabled.isEmpty());
  EXPECT_FALSE(enabled.contains(true));
  EXPECT_EQ(dialog(), nullptr);
}

// The user's question "…円の入金を行います。" waits over the dialog when the automatic run's
// race-day deposit runs (its step runs while a box waits: a box is no work) and unloads the
// dialog it used: the question stays in front and its own button answers it, and the dialog
// goes once it has been answered. いいえ makes only the run's deposit; はい the user's too, of
// the amount the question named.
TEST_F(DepositDialog, TheRunsDepositUnderTheUsersQuestionLeavesItToItsButtons) {
  const struct {
    const char* name;
    QMessageBox::StandardButton answer;
    QStringList deposits;
  } cases[] = {
      {"いいえ", QMessageBox::No, {"NK,5000"}},
      {"はい", QMessageBox::Yes, {"NK,5000", "NK,3000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(home.file("Data/20260510.data"));
    DialogMessages dialogs;
    messages::setHandler(&dialogs);
    IPAT_HP();
    const QPointer<IPAT_D> opened = dialog();
    ASSERT_FALSE(opened.isNull());
    opened->KT->setText("3000");
    autoRun().setup.Check4 = true;  // the run's deposit, told in the runner's status
    QString asked;
    const bool shown = test::WhileModalOpen<QMessageBox>(
        [&](QMessageBox& box) {
          asked = box.text();
          EXPECT_EQ(box.parentWidget(), opened.data());
          autorun::deposit(QStringLiteral("5000"));
          EXPECT_EQ(dialog(), nullptr);
          messages::setHandler(&messages);  // what the user's deposit then says
          test::AnswerTheBoxOverAGoingWindow(box, opened, c.answer);
        },
        [&] { test::UserClicksOnWindow(opened->NSet(0)); });
    messages::setHandler(&messages);
    EXPECT_TRUE(shown);
    EXPECT_EQ(asked, "3000円の入金を行います。\r\nよろしいですか？");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(opened.isNull());
    EXPECT_EQ(todaysLines(), c.deposits);
    autoRun().setup.Check4 = false;
  }
}

TEST_F(DepositDialog, TheHomePageButtonClosesTheDialog) {
  IPAT_HP();
  ASSERT_NE(dialog(), nullptr);
  dialog()->NSet(2)->click();  // no home page set: nothing is opened
  EXPECT_EQ(dialog(), nullptr);
}

// What is typed into the amount box replaces its "0": the box selects its text when it
// gets the focus and at the first click after that, also a click left of the "0" into a
// box that had the focus since the dialog opened.
TEST_F(DepositDialog, TypingAnAmountReplacesTheTextOfTheBox) {
  IPAT_HP();
  ASSERT_NE(dialog(), nullptr);
  QApplication::setActiveWindow(dialog());
  QLineEdit* kt = dialog()->KT;
  const QPoint leftEdge(2, kt->height() / 2);
  struct Case {
    const char* how;
    std::function<void()> focus;
  };
  const Case cases[] = {
      {"focus on opening, then a click",
       [&] {
         kt->setFocus(Qt::ActiveWindowFocusReason);
         click(kt, leftEdge);
       }},
      {"a click from another control", [&] { kt->setFocus(Qt::MouseFocusReason); click(kt, leftEdge); }},
      {"Tab", [&] { kt->setFocus(Qt::TabFocusReason); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    dialog()->NSet(1)->setFocus();
    kt->setText("0");
    c.focus();
    ASSERT_EQ(QApplication::focusWidget(), kt);
    type(kt, "10000");
    EXPECT_EQ(kt->text(), "10000");
  }
  // Only the first click selects: the next one places the cursor as usual.
  click(kt, leftEdge);
  EXPECT_EQ(kt->selectedText(), "10000");
  click(kt, leftEdge);
  type(kt, "2");
  EXPECT_EQ(kt->text(), "210000");
  kt->setText("10000");
  messages.answer(MsgAnswer::No);
  dialog()->NSet(0)->click();
  EXPECT_EQ(messages.texts(), QStringList{"10000円の入金を行います。\r\nよろしいですか？"});
}
