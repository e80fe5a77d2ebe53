// The random-input driver's pointer and close box come to the windows as the window
// system gives them: a press comes to the window first, where the input guard of busy work
// judges it before the window would move the keyboard focus, a drag's release goes to the control that took the press at the place
// where the pointer left it, and the close box is a spontaneous close that a modal window
// blocks.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/gui/work_input_guard.h"
#include "platform/work_scope.h"
#include "random_input/user_events.h"

namespace bv::test {
namespace {

// The mouse events a widget receives, with where the pointer stood in the window.
class MouseLog : public QObject {
 public:
  struct Seen {
    QEvent::Type type;
    QPoint inWindow;
  };
  QList<Seen> seen;
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type t = event->type();
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick) {
      const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
      auto* w = qobject_cast<QWidget*>(watched);
      seen.append({t, w ? w->window()->mapFromGlobal(global) : static_cast<QWindow*>(watched)->mapFromGlobal(global)});
    }
    return false;
  }
  QList<QEvent::Type> types() const {
    QList<QEvent::Type> out;
    for (const Seen& s : seen) out << s.type;
    return out;
  }
};

// A window whose close events are counted, with whether the window system sent them.
class ClosingWindow : public QWidget {
 public:
  int closes = 0;
  bool spontaneous = false;

 protected:
  void closeEvent(QCloseEvent* event) override {
    ++closes;
    spontaneous = event->spontaneous();
    QWidget::closeEvent(event);
  }
};

void Show(QWidget& window) {
  window.resize(300, 200);
  window.show();
  QApplication::processEvents();
}

TEST(UserEvents, APressComesToTheWindowFirstAndTheGuardJudgesItThere) {
  InstallWorkInputGuard();
  QWidget window;
  auto* first = new QLineEdit(&window);
  auto* second = new QLineEdit(&window);
  first->setGeometry(10, 10, 100, 24);
  second->setGeometry(10, 60, 100, 24);
  Show(window);
  first->setFocus();
  MouseLog windowLog, firstLog, secondLog;
  window.windowHandle()->installEventFilter(&windowLog);
  first->installEventFilter(&firstLog);
  second->installEventFilter(&secondLog);
  {
    WorkScope work;
    Click(second);
  }
  QApplication::processEvents();
  // The pointer came to the platform's window (the guard, an application filter, took the
  // press there before the window's own filters), and neither the box nor the keyboard focus
  // moved.
  EXPECT_TRUE(windowLog.types().contains(QEvent::MouseButtonRelease));
  EXPECT_TRUE(secondLog.seen.isEmpty());
  EXPECT_EQ(window.focusWidget(), first);
  // Without work a click reaches its box through the window, which gives it the focus.
  Click(second);
  EXPECT_EQ(secondLog.types(), (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease}));
  EXPECT_EQ(window.focusWidget(), second);
}

TEST(UserEvents, ADragsReleaseGoesToThePressedLabelWithThePointerOverTheTarget) {
  QWidget window;
  auto* from = new QLabel(QStringLiteral("1-2"), &window);
  auto* to = new QLabel(QStringLiteral("3-4"), &window);
  from->setGeometry(10, 10, 60, 20);
  to->setGeometry(150, 100, 60, 20);
  Show(window);
  MouseLog fromLog, toLog;
  from->installEventFilter(&fromLog);
  to->installEventFilter(&toLog);

  DragTo(from, from->rect().center(), to, to->rect().center());

  ASSERT_EQ(fromLog.types(), (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease}));
  EXPECT_EQ(fromLog.seen[0].inWindow, from->geometry().center());
  EXPECT_EQ(window.childAt(fromLog.seen[1].inWindow), to);
  EXPECT_TRUE(toLog.seen.isEmpty());

  // Two clicks apart are two clicks; a double click is one more event.
  fromLog.seen.clear();
  Click(from);
  Click(from);
  EXPECT_FALSE(fromLog.types().contains(QEvent::MouseButtonDblClick));
  fromLog.seen.clear();
  Click(from, /*twice=*/true);
  EXPECT_EQ(fromLog.types(), (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}));
}

TEST(UserEvents, AClickOnACheckBoxOrOptionButtonWithAShortTextLandsOnItsBox) {
  QWidget window;
  // Wide controls with short texts (the runner set-up's 購入モード): their middle lies past
  // the text, where a press does nothing.
  auto* box = new QCheckBox(QStringLiteral("購入"), &window);
  auto* option = new QRadioButton(QStringLiteral("購入モード"), &window);
  box->setGeometry(10, 10, 240, 22);
  option->setGeometry(10, 60, 240, 22);
  Show(window);
  Click(box);
  Click(option);
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(option->isChecked());
}

TEST(UserEvents, TheCloseBoxIsTheWindowSystemsCloseAndAModalWindowBlocksIt) {
  ClosingWindow window;
  Show(window);
  QDialog modal;
  modal.setModal(true);
  modal.show();
  QApplication::processEvents();
  EXPECT_FALSE(CloseByItsBox(&window));
  EXPECT_EQ(window.closes, 0);
  EXPECT_TRUE(window.isVisible());

  modal.hide();
  QApplication::processEvents();
  EXPECT_TRUE(CloseByItsBox(&window));
  EXPECT_EQ(window.closes, 1);
  EXPECT_TRUE(window.spontaneous);
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace bv::test
