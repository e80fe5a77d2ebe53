// The user's input while work runs (a scope of work open, or events pumped by a pause):
// dropped everywhere but in a modal dialog that the work itself opened and in a control that
// serves the work; a modal dialog open before the work began takes nothing until it ends.
// Once the program's end is asked for it reaches only a box that waits for its answer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/gui/dialog_messages.h"
#include "platform/gui/work_input_guard.h"
#include "platform/messages.h"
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

// Once the program's end has been asked for with no work running, the user's input reaches
// no window, so nothing it would begin begins; a box of the messages layer already open,
// which the end waits for, is still answered. So it stays once the end has been carried out.
TEST(WorkInputGuard, OnceTheEndIsAskedInputReachesOnlyTheBoxWaitingForItsAnswer) {
  struct NewStart {
    ~NewStart() {
      work::startAfterEnd();
      messages::setHandler(nullptr);
    }
  } newStart;
  DialogMessages dialogs;
  messages::setHandler(&dialogs);
  Window w;
  MsgAnswer answer = MsgAnswer::No;
  const bool opened = WhileModalOpen<QMessageBox>(
      [&](QMessageBox& box) {
        work::askEnd();
        UserTypes(w.box, QStringLiteral("1"));  // the window behind the box
        UserClicks(w.button);
        UserClicks(box.button(QMessageBox::Yes));
      },
      [&] { answer = messages::show(QStringLiteral("読み込みなおしますか？"), MsgButtons::YesNo); });
  EXPECT_TRUE(opened);
  EXPECT_EQ(answer, MsgAnswer::Yes);
  for (void (*end)() : {work::askEnd, work::programEnded}) {
    end();
    UserTypes(w.box, QStringLiteral("2"));
    UserClicks(w.button);
  }
  EXPECT_EQ(w.box->text(), QString());
  EXPECT_EQ(w.clicks, 0);
}

// A window as the platform shows it: a list, two boxes (the second one the user clicks to
// type into) and the cancel button of the work.
struct ShownWindow {
  QWidget window;
  QListWidget* list = new QListWidget(&window);
  QLineEdit* first = new QLineEdit(&window);
  QLineEdit* second = new QLineEdit(&window);
  QPushButton* cancel = new QPushButton(QStringLiteral("キャンセル"), &window);
  int cancels = 0;
  ShownWindow() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(list);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(cancel);
    for (int i = 1; i <= 6; ++i) list->addItem(QStringLiteral("%1R").arg(i));
    list->setCurrentRow(0);
    QObject::connect(cancel, &QPushButton::clicked, [this] { ++cancels; });
    ServeRunningWork(cancel);
    window.show();
    window.activateWindow();
    first->setFocus();
  }
  QPointF rowCentre(int row) const { return QRectF(list->visualItemRect(list->item(row))).center(); }
};

// A press that the guard drops reaches no widget: neither its focus nor a drag moves
// anything during the work; the cancel button still takes its click through the window.
TEST(WorkInputGuard, APressOrDragDuringWorkMovesNoFocusAndNoRow) {
  ShownWindow w;
  ASSERT_NE(w.window.windowHandle(), nullptr);
  // The user pressed on the list's first row before the work began and drags on during it.
  UserMouseOnWindow(w.list->viewport(), Mouse::Press, w.rowCentre(0));
  QWidget* const focused = w.window.focusWidget();
  ASSERT_NE(focused, w.second);
  {
    const WorkScope work;
    UserMouseOnWindow(w.list->viewport(), Mouse::MoveHeld, w.rowCentre(4));
    UserMouseOnWindow(w.list->viewport(), Mouse::Release, w.rowCentre(4));
    EXPECT_EQ(w.list->currentRow(), 0);
    UserClicksOnWindow(w.second);
    EXPECT_EQ(w.window.focusWidget(), focused);
    UserMouseOnWindow(w.list->viewport(), Mouse::Press, w.rowCentre(3));
    UserMouseOnWindow(w.list->viewport(), Mouse::Release, w.rowCentre(3));
    EXPECT_EQ(w.list->currentRow(), 0);
    UserClicksOnWindow(w.cancel);
    EXPECT_EQ(w.cancels, 1);
  }
  // Afterwards the press is the user's again.
  UserClicksOnWindow(w.second);
  EXPECT_EQ(w.window.focusWidget(), w.second);
  UserMouseOnWindow(w.list->viewport(), Mouse::Press, w.rowCentre(2));
  UserMouseOnWindow(w.list->viewport(), Mouse::Release, w.rowCentre(2));
  EXPECT_EQ(w.list->currentRow(), 2);
}

// What an input method shows uncommitted in a box, as the box holds it.
QString uncommitted(const QTextEdit& box) { return box.document()->firstBlock().layout()->preeditAreaText(); }

void inputMethod(QWidget* box, const QString& preedit, const QString& commit) {
  QInputMethodEvent event(preedit, {});
  event.setCommitString(commit);
  QApplication::sendEvent(box, &event);
}

// An input method's text that the guard drops leaves nothing uncommitted drawn in the box,
// whether the user began to type before the work or during it.
TEST(WorkInputGuard, NoUncommittedTextStaysInABoxDuringWork) {
  struct Case {
    const char* name;
    bool beganBeforeWork;
  };
  for (const Case& c : {Case{"began before the work", true}, Case{"began during the work", false}}) {
    QTextEdit box;
    box.show();
    if (c.beganBeforeWork) inputMethod(&box, QStringLiteral("kana"), QString());
    {
      const WorkScope work;
      if (!c.beganBeforeWork) inputMethod(&box, QStringLiteral("kana"), QString());
      inputMethod(&box, QStringLiteral("kanaji"), QString());
      EXPECT_EQ(uncommitted(box), QString()) << c.name;
      inputMethod(&box, QString(), QStringLiteral("漢字"));  // committed
    }
    EXPECT_EQ(uncommitted(box), QString()) << c.name;
    EXPECT_EQ(box.toPlainText(), QString()) << c.name;
    // Afterwards the input method's text is the box's again.
    inputMethod(&box, QStringLiteral("ka"), QString());
    EXPECT_EQ(uncommitted(box), QStringLiteral("ka")) << c.name;
    inputMethod(&box, QString(), QStringLiteral("か"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("か")) << c.name;
  }
}

// The user sees the work: a wait cursor over the windows while it runs, gone once the event
// loop turns after it; the control that serves the work and the work's own dialog show the
// normal cursor meanwhile.
TEST(WorkInputGuard, AWaitCursorShowsWhileWorkRuns) {
  QCoreApplication::processEvents();  // no work before: no wait cursor
  Window w;
  QPushButton cancel(QStringLiteral("キャンセル"), &w.window);
  ServeRunningWork(&cancel);
  w.window.layout()->addWidget(&cancel);
  ASSERT_EQ(w.window.cursor().shape(), Qt::ArrowCursor);
  {
    const WorkScope work;
    EXPECT_EQ(w.window.cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(w.button->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(cancel.cursor().shape(), Qt::ArrowCursor);
    Dialog d;  // the work's question
    d.dialog.setModal(true);
    d.dialog.show();
    EXPECT_EQ(d.ok->cursor().shape(), Qt::ArrowCursor);
    QWidget shownDuringWork;  // a window of the program that the work shows (its progress)
    shownDuringWork.show();
    EXPECT_EQ(shownDuringWork.cursor().shape(), Qt::WaitCursor);
  }
  // One piece of work after another, each letting events through, keeps the one wait cursor.
  pauser::pumpEvents();
  EXPECT_EQ(w.window.cursor().shape(), Qt::WaitCursor);
  QCoreApplication::processEvents();
  EXPECT_EQ(w.window.cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(w.button->cursor().shape(), Qt::ArrowCursor);
}

// The wait cursor shows over every control of a waiting window, a text box with its own text
// cursor and one the work makes read-only (which sets its cursor anew) included; each has its
// own back once the work has ended.
TEST(WorkInputGuard, TheWaitCursorShowsOverTextBoxesToo) {
  QCoreApplication::processEvents();
  Window w;
  auto* readOnly = new QLineEdit(&w.window);
  w.window.layout()->addWidget(readOnly);
  readOnly->show();
  ASSERT_EQ(w.box->cursor().shape(), Qt::IBeamCursor);
  {
    const WorkScope work;
    EXPECT_EQ(w.box->cursor().shape(), Qt::WaitCursor);
    readOnly->setReadOnly(true);
    EXPECT_EQ(readOnly->cursor().shape(), Qt::WaitCursor);
    auto* shownDuringWork = new QLineEdit(&w.window);  // a box the work shows
    w.window.layout()->addWidget(shownDuringWork);
    shownDuringWork->show();
    EXPECT_EQ(shownDuringWork->cursor().shape(), Qt::WaitCursor);
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(w.box->cursor().shape(), Qt::IBeamCursor);
  EXPECT_EQ(readOnly->cursor().shape(), Qt::ArrowCursor);  // as the box set it
  EXPECT_EQ(w.window.cursor().shape(), Qt::ArrowCursor);
}

// A control that serves the work shows the normal cursor only while it can take the click:
// while a modal dialog of the work is open the platform gives it none, and it waits as the
// rest does.
TEST(WorkInputGuard, AServingControlWaitsWhileAModalDialogOfTheWorkIsOpen) {
  QCoreApplication::processEvents();
  Window w;
  QPushButton cancel(QStringLiteral("キャンセル"), &w.window);
  ServeRunningWork(&cancel);
  w.window.layout()->addWidget(&cancel);
  const WorkScope work;
  EXPECT_EQ(cancel.cursor().shape(), Qt::ArrowCursor);
  {
    Dialog d;  // the work's question
    d.dialog.setModal(true);
    d.dialog.show();
    EXPECT_EQ(cancel.cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(d.ok->cursor().shape(), Qt::ArrowCursor);
    d.dialog.hide();
  }
  EXPECT_EQ(cancel.cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
