// The user's input while work runs (a scope of work open, or events pumped by a pause):
// dropped everywhere but in a modal dialog that the work itself opened and in a control that
// serves the work; a modal dialog open before the work began takes nothing until it ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/gui/work_input_guard.h"
#include "platform/pauser.h"
#include "platform/work_scope.h"
#include "support/user_input.h"
#include "support/while_dialog_open.h"

using namespace bv;
using namespace bv::test;

namespace {

// A window with a box and a button, as every window of the program has.
struct Window {
  QWidget window;
  QLineEdit* box = new QLineEdit(&window);
  QPushButton* button = new QPushButton(QStringLiteral("押す"), &window);
  int clicks = 0;
  Window() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    layout->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
    window.show();
  }
};

// A modal dialog with a box and its OK.
struct Dialog {
  QDialog dialog;
  QLineEdit* box = new QLineEdit(&dialog);
  QPushButton* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  Dialog() {
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(box);
    layout->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  }
};

TEST(WorkInputGuard, InputDuringWorkReachesOnlyTheControlsThatServeIt) {
  Window w;
  QPushButton cancel(QStringLiteral("キャンセル"));
  int cancels = 0;
  QObject::connect(&cancel, &QPushButton::clicked, [&] { ++cancels; });
  ServeRunningWork(&cancel);
  cancel.show();
  {
    const WorkScope work;
    UserTypes(w.box, QStringLiteral("12"));
    UserClicks(w.button);
    UserClicks(&cancel);
  }
  EXPECT_EQ(w.box->text(), QString());
  EXPECT_EQ(w.clicks, 0);
  EXPECT_EQ(cancels, 1);
  // The work has ended: the input is the user's again.
  UserTypes(w.box, QStringLiteral("12"));
  UserClicks(w.button);
  EXPECT_EQ(w.box->text(), QStringLiteral("12"));
  EXPECT_EQ(w.clicks, 1);
}

TEST(WorkInputGuard, EventsPumpedByAPauseRunInsideWork) {
  Window w;
  bool duringWork = false;
  QTimer userActs;  // the user's keys and click, arriving while the pause pumps
  userActs.setSingleShot(true);
  QObject::connect(&userActs, &QTimer::timeout, [&] {
    duringWork = work::running();
    UserTypes(w.box, QStringLiteral("7"));
    UserClicks(w.button);
  });
  userActs.start(0);
  pauser::pumpEvents();
  EXPECT_TRUE(duringWork);
  EXPECT_EQ(w.box->text(), QString());
  EXPECT_EQ(w.clicks, 0);
  EXPECT_FALSE(work::running());
}

TEST(WorkInputGuard, AModalDialogOfTheWorkIsAnswered) {
  Window w;
  Dialog d;
  int answer = -1;
  const bool opened = WhileModalOpen<QDialog>(
      [&](QDialog&) {
        UserTypes(w.box, QStringLiteral("x"));  // the window behind the dialog
        UserTypes(d.box, QStringLiteral("はい"));
        UserClicks(d.ok);
      },
      [&] {
        const WorkScope work;  // the work asks its question
        answer = d.dialog.exec();
      });
  EXPECT_TRUE(opened);
  EXPECT_EQ(answer, QDialog::Accepted);
  EXPECT_EQ(d.box->text(), QStringLiteral("はい"));
  EXPECT_EQ(w.box->text(), QString());
}

TEST(WorkInputGuard, AModalDialogOpenBeforeTheWorkWaitsForItsEnd) {
  Dialog d;
  QString typedDuringWork;
  const bool opened = WhileModalOpen<QDialog>(
      [&](QDialog&) {
        {
          const WorkScope work;  // work the dialog started (a print) runs
          UserTypes(d.box, QStringLiteral("1"));
          UserClicks(d.ok);
          typedDuringWork = d.box->text();
          EXPECT_TRUE(d.dialog.isVisible());
        }
        UserTypes(d.box, QStringLiteral("2"));
        UserClicks(d.ok);
      },
      [&] { d.dialog.exec(); });
  EXPECT_TRUE(opened);
  EXPECT_EQ(typedDuringWork, QString());
  EXPECT_EQ(d.box->text(), QStringLiteral("2"));
  EXPECT_FALSE(d.dialog.isVisible());
}

}  // namespace
