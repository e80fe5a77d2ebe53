// The window system activates another window of the program during work (a click on its
// frame, Alt+Tab) and moves the focus with it: no handler of the windows hears of it until
// the work has ended, and then each hears where activation and focus stand.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/work_scope.h"
#include "support/user_input.h"

using namespace bv;
using namespace bv::test;

namespace {

// Records the activation and focus events that reach the widgets it watches, as a window's
// own handlers see them (a window's activation, which its controls hear through it).
class Heard : public QObject {
 public:
  void watch(QWidget* w, const QString& name) {
    names_[w] = name;
    w->installEventFilter(this);
  }
  QStringList events;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool window = static_cast<QWidget*>(watched)->isWindow();
    switch (window ? event->type() : event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut
                                         ? event->type()
                                         : QEvent::None) {
      case QEvent::WindowActivate: events << names_[watched] + QStringLiteral(" activated"); break;
      case QEvent::WindowDeactivate: events << names_[watched] + QStringLiteral(" deactivated"); break;
      case QEvent::FocusIn: events << names_[watched] + QStringLiteral(" focus in"); break;
      case QEvent::FocusOut: events << names_[watched] + QStringLiteral(" focus out"); break;
      default: break;
    }
    return false;
  }

 private:
  QHash<QObject*, QString> names_;
};

struct Window {
  QWidget window;
  QLineEdit* box = new QLineEdit(&window);
  explicit Window(int left) {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    window.move(left, 0);
    window.show();
  }
};

class WorkActivation : public ::testing::Test {
 protected:
  void SetUp() override {
    WindowSystemActivates(&b.window);
    b.box->setFocus();
    WindowSystemActivates(&a.window);
    a.box->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), a.box);
    heard.watch(&a.window, QStringLiteral("A"));
    heard.watch(a.box, QStringLiteral("a"));
    heard.watch(&b.window, QStringLiteral("B"));
    heard.watch(b.box, QStringLiteral("b"));
  }
  Window a{0};
  Window b{400};
  Heard heard;
};

}  // namespace

TEST_F(WorkActivation, AWindowActivatedDuringWorkIsToldOnceTheWorkHasEnded) {
  {
    const WorkScope work;
    WindowSystemActivates(&b.window);
    EXPECT_EQ(QApplication::focusWidget(), b.box);  // Qt's own record follows the window system
    EXPECT_TRUE(heard.events.isEmpty()) << heard.events.join(QLatin1Char('|')).toStdString();
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(heard.events.join(QLatin1Char('|')), QStringLiteral("A deactivated|B activated|a focus out|b focus in"));
}

TEST_F(WorkActivation, AnActivationThatTheWorkUndidIsToldNothing) {
  {
    const WorkScope work;
    WindowSystemActivates(&b.window);
    WindowSystemActivates(&a.window);
  }
  QCoreApplication::processEvents();
  EXPECT_TRUE(heard.events.isEmpty()) << heard.events.join(QLatin1Char('|')).toStdString();
  // Outside work the windows hear of it at once.
  WindowSystemActivates(&b.window);
  EXPECT_TRUE(heard.events.contains(QStringLiteral("B activated")));
  EXPECT_TRUE(heard.events.contains(QStringLiteral("a focus out")));
}

// The work's own focus changes (code that sets the focus) reach their controls as ever.
TEST_F(WorkActivation, AFocusSetByTheWorkReachesItsControls) {
  auto* second = new QLineEdit(&a.window);
  a.window.layout()->addWidget(second);
  second->show();
  {
    const WorkScope work;
    second->setFocus();
    EXPECT_EQ(heard.events.join(QLatin1Char('|')), QStringLiteral("a focus out"));
  }
}
