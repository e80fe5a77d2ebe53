// The user's close of a window while work runs waits for the work's end: the window stays
// (a window deleted on close is not deleted under the work) and closes once the work is
// done; a modal dialog of the work and a close from code close at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>

#include "platform/gui/work_close_deferral.h"
#include "platform/work_scope.h"
#include "support/user_input.h"
#include "support/while_dialog_open.h"

using namespace bv;
using namespace bv::test;

namespace {

// A window deleted on close that counts the closes it takes.
class CountingWindow : public QWidget {
 public:
  CountingWindow() {
    setAttribute(Qt::WA_DeleteOnClose);
    show();
  }
  int* closes = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (closes) ++*closes;
    QWidget::closeEvent(event);
  }
};

void runPostedEvents() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

TEST(WorkCloseDeferral, TheUsersCloseDuringWorkIsCarriedOutOnceAfterIt) {
  int closes = 0;
  const QPointer<CountingWindow> w = new CountingWindow;
  w->closes = &closes;
  {
    const WorkScope work;
    UserClosesWindow(w);
    UserClosesWindow(w);  // a second click on the close box asks for nothing more
    runPostedEvents();    // events let through by the work
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(closes, 0);
  }
  EXPECT_FALSE(w.isNull());  // not inside the work's last line either
  runPostedEvents();
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(work::waitingAfterWork(), 0);
}

// The caption of a window whose close waits says so, until its close is carried out, also
// when the window sets a caption of its own meanwhile; a window that answers its own close
// during work (the main window asks for the program's end) is handed the close.
TEST(WorkCloseDeferral, AWindowWhoseCloseWaitsSaysSoInItsCaption) {
  QWidget kept;  // hidden on close, not deleted
  kept.setWindowTitle(QStringLiteral("馬連買い目"));
  kept.show();
  int answered = 0;
  CountingWindow answering;
  answering.closes = &answered;
  AnswersCloseDuringWork(&answering);
  answering.setAttribute(Qt::WA_DeleteOnClose, false);
  {
    const WorkScope work;
    UserClosesWindow(&kept);
    EXPECT_EQ(kept.windowTitle(), kClosesAfterWork + QStringLiteral("   馬連買い目"));
    EXPECT_TRUE(kept.isVisible());
    kept.setWindowTitle(QStringLiteral("馬連買い目 中山7R"));  // the window redraws what it shows
    EXPECT_EQ(kept.windowTitle(), kClosesAfterWork + QStringLiteral("   馬連買い目 中山7R"));
    UserClosesWindow(&answering);
    EXPECT_EQ(answered, 1);
  }
  runPostedEvents();
  EXPECT_FALSE(kept.isVisible());
  EXPECT_EQ(kept.windowTitle(), QStringLiteral("馬連買い目 中山7R"));
}

TEST(WorkCloseDeferral, WithoutWorkOrFromCodeAWindowClosesAtOnce) {
  const QPointer<CountingWindow> idle = new CountingWindow;
  UserClosesWindow(idle);
  EXPECT_FALSE(idle->isVisible());
  const QPointer<CountingWindow> byCode = new CountingWindow;
  {
    const WorkScope work;
    byCode->close();  // the program's own close (a window unloaded) is no user's
    EXPECT_FALSE(byCode->isVisible());
  }
  runPostedEvents();
  EXPECT_TRUE(idle.isNull());
  EXPECT_TRUE(byCode.isNull());
}

TEST(WorkCloseDeferral, AModalDialogOfTheWorkClosesAtOnce) {
  QDialog question;
  bool closedAtOnce = false;
  const bool opened = WhileModalOpen<QDialog>(
      [&](QDialog& d) {
        UserClosesWindow(&d);
        closedAtOnce = !d.isVisible();
        if (!closedAtOnce) d.reject();  // the work would wait for ever
      },
      [&] {
        const WorkScope work;  // the work asks its question
        question.exec();
      });
  EXPECT_TRUE(opened);
  EXPECT_TRUE(closedAtOnce);
}
