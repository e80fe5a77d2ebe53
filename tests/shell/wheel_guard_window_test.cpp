// The mouse wheel over a combo box or number box that the user has not clicked into
// changes nothing and scrolls the window instead; a box with the focus still takes it.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>
#include <string>

#include "autorun/gui/setup_window.h"
#include "support/user_input.h"

using bv::test::UserClicksOnWindow;

// Qt hands a wheel turn on to the box's parents and gives the focus by the wheel only for a
// turn that comes from the window system (a spontaneous event, support/user_input.h).

using namespace bv;

namespace {

// One notch of the wheel downwards with the pointer in the middle of `widget`, delivered as
// the window system delivers it: to the innermost widget under the pointer.
void turnWheelOver(QWidget* widget) {
  QPoint at = widget->rect().center();
  QWidget* target = widget->childAt(at);
  if (target) at = target->mapFrom(widget, at);
  else target = widget;
  QWheelEvent turn(at, target->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
  qt_sendSpontaneousEvent(target, &turn);
}

QString valueOf(QWidget* box) {
  if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->currentText();
  return qobject_cast<QAbstractSpinBox*>(box)->text();
}

// A window scrolled by a scroll area holding a combo box (fixed and editable) and a number
// box, as the automatic purchase's set-up holds them.
class Boxes : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* inside = new QWidget;
    auto* column = new QVBoxLayout(inside);
    other = new QLineEdit;  // the box that has the focus
    column->addWidget(other);
    fixed = new QComboBox;
    fixed->addItems({"単勝", "馬連", "枠連：ﾋﾞｸﾄﾘｰ"});
    editable = new QComboBox;
    editable->setEditable(true);
    editable->addItems({"3連複", "枠連：ﾋﾞｸﾄﾘｰ"});
    number = new QSpinBox;
    number->setRange(0, 100);
    number->setValue(50);
    for (QWidget* w : boxes()) column->addWidget(w);
    column->addSpacing(2000);
    area.setWidget(inside);
    area.resize(300, 200);
    area.show();
    area.activateWindow();
    QApplication::setActiveWindow(&area);
    other->setFocus();
  }
  QList<QWidget*> boxes() const { return {fixed, editable, number}; }

  QScrollArea area;
  QComboBox* fixed = nullptr;
  QComboBox* editable = nullptr;
  QSpinBox* number = nullptr;
  QLineEdit* other = nullptr;
};

TEST_F(Boxes, TheWheelOverABoxWithoutFocusScrollsTheWindowAndChangesNothing) {
  for (QWidget* box : boxes()) {
    SCOPED_TRACE(box->metaObject()->className());
    area.verticalScrollBar()->setValue(0);
    const QString before = valueOf(box);
    turnWheelOver(box);
    EXPECT_EQ(valueOf(box), before);
    EXPECT_FALSE(box->hasFocus());
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
  }
}

TEST_F(Boxes, TheWheelOverABoxWithTheFocusChangesItsValue) {
  for (QWidget* box : boxes()) {
    SCOPED_TRACE(box->metaObject()->className());
    box->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(box->hasFocus());
    const QString before = valueOf(box);
    turnWheelOver(box);
    EXPECT_NE(valueOf(box), before);
  }
}

// A window that opens with a box first has its focus there (the odds window's time box):
// the wheel over it changes nothing, nor over a box the program gave the focus, until the
// user has clicked into it or tabbed to it; then it does, also once its window is left and
// active again.
TEST(WheelOverAWindowsFirstBox, ChangesItOnlyOnceTheUserGaveItTheFocus) {
  struct Window {
    QWidget window;
    QWidget other;  // another window of the program
    QWidget* box = nullptr;
    QLineEdit* next = nullptr;  // the box after it
  };
  const auto click = [](Window& w) {
    UserClicksOnWindow(w.box);
    if (auto* combo = qobject_cast<QComboBox*>(w.box)) combo->hidePopup();  // its list opened
  };
  struct Case {
    const char* focus;
    std::function<void(Window&)> give;
    bool changes;
  };
  const Case cases[] = {
      {"its window opened with it", [](Window&) {}, false},
      {"the program's",
       [](Window& w) {
         w.next->setFocus();
         w.box->setFocus();
       },
       false},
      {"a click", click, true},
      {"Tab",
       [](Window& w) {
         w.next->setFocus();
         w.box->setFocus(Qt::TabFocusReason);
       },
       true},
      {"a click, the window left and active again",
       [click](Window& w) {
         click(w);
         QApplication::setActiveWindow(&w.other);
         QApplication::setActiveWindow(&w.window);
       },
       true},
  };
  for (const char* kind : {"QComboBox", "editable QComboBox", "QSpinBox"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kind) + ", focus by " + c.focus);
      Window w;
      if (QString::fromLatin1(kind).endsWith("QSpinBox")) {
        auto* number = new QSpinBox(&w.window);
        number->setRange(0, 100);
        number->setValue(50);
        w.box = number;
      } else {
        auto* combo = new QComboBox(&w.window);
        combo->setEditable(QString::fromLatin1(kind).startsWith("editable"));
        combo->addItems({"20:00", "19:50", "19:40"});
        w.box = combo;
      }
      w.box->setGeometry(10, 10, 120, 24);
      w.next = new QLineEdit(&w.window);
      w.next->setGeometry(10, 50, 120, 24);
      w.window.resize(200, 100);
      w.other.resize(100, 100);
      w.other.show();
      w.window.show();
      QApplication::setActiveWindow(&w.window);
      ASSERT_TRUE(w.box->hasFocus());
      c.give(w);
      ASSERT_TRUE(w.box->hasFocus());
      const QString before = valueOf(w.box);
      turnWheelOver(w.box);
      EXPECT_EQ(valueOf(w.box) != before, c.changes);
    }
  }
}

// The automatic purchase's set-up: passing over its course and condition boxes with the
// wheel keeps every one of them.
TEST(WheelOverTheSetUp, ScrollsPastEveryBoxWithoutChangingIt) {
  RP7100 setup;
  setup.show();
  QApplication::setActiveWindow(&setup);
  const QList<QComboBox*> boxes = setup.Picture1->findChildren<QComboBox*>();
  ASSERT_FALSE(boxes.isEmpty());
  QStringList before;
  for (QComboBox* box : boxes) before << box->currentText();
  for (QComboBox* box : boxes) turnWheelOver(box);
  QStringList after;
  for (QComboBox* box : boxes) after << box->currentText();
  EXPECT_EQ(after, before);
  EXPECT_GT(setup.VScroll1->verticalScrollBar()->value(), 0);
}

}  // namespace
