// A window of the registry that goes once closed says so by Qt::WA_DeleteOnClose and does
// nothing more: the registry forgets it at its close, however it is closed, so that a use in
// the same turn of the event loop makes a new window; a close that the window refuses
// leaves it loaded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <functional>

#include "kit/gui/form_registry.h"
#include "support/user_input.h"

using namespace bv;
using namespace bv::test;

namespace {

const QString kName = QStringLiteral("RP9998");

// A window or dialog that goes once closed, with a button that closes it.
template <class Window>
class GoesOnClose : public Window {
 public:
  GoesOnClose() {
    this->setAttribute(Qt::WA_DeleteOnClose);
    closeButton = new QPushButton(QStringLiteral("閉じる"), this);
    QObject::connect(closeButton, &QPushButton::clicked, this, [this] { this->close(); });
  }
  QPushButton* closeButton;
};

template <class Window>
void ClickItsButton(QWidget* window) {
  UserClicksOnWindow(static_cast<GoesOnClose<Window>*>(window)->closeButton);
}

void PressEscape(QWidget* window) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(window, &press);
}

struct Closing {
  const char* how;
  std::function<QWidget*()> make;
  std::function<void(QWidget*)> close;
};

}  // namespace

TEST(FormRegistry, AWindowDeletedOnCloseIsForgottenAtItsCloseAndMadeAnewInTheSameTurn) {
  const auto window = [] { return new GoesOnClose<QWidget>; };
  const auto dialog = [] { return new GoesOnClose<QDialog>; };
  const Closing closings[] = {
      {"a window's close box", window, UserClosesWindow},
      {"a window's own button", window, ClickItsButton<QWidget>},
      {"a dialog's close box", dialog, UserClosesWindow},
      {"a dialog's Esc", dialog, PressEscape},
      {"a dialog's own button", dialog, ClickItsButton<QDialog>},
  };
  for (const Closing& c : closings) {
    SCOPED_TRACE(c.how);
    forms::registerForm(kName, c.make);
    const QPointer<QWidget> closed = forms::load(kName);
    ASSERT_FALSE(closed.isNull());
    closed->show();
    c.close(closed);
    EXPECT_FALSE(closed->isVisible());
    QWidget* again = forms::load(kName);  // in the same turn: nothing ran in between
    EXPECT_NE(again, closed.data());
    again->show();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    EXPECT_EQ(forms::loaded(kName), again);
    EXPECT_TRUE(again->isVisible());
    forms::reset();
  }
}

namespace {

// A window deleted on close that refuses the first close it is asked for.
class RefusesItsFirstClose : public GoesOnClose<QWidget> {
 protected:
  void closeEvent(QCloseEvent* event) override {
    if (refused_) return;
    refused_ = true;
    event->ignore();
  }

 private:
  bool refused_ = false;
};

}  // namespace

// A refused close leaves the window loaded and shown, and a hide in a later turn is no
// close; the close it takes then unloads it.
TEST(FormRegistry, AWindowThatRefusedACloseGoesAtTheCloseItTakes) {
  forms::registerForm(kName, [] { return new RefusesItsFirstClose; });
  const QPointer<QWidget> w = forms::load(kName);
  w->show();
  UserClosesWindow(w);
  EXPECT_TRUE(w->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the turn is over
  w->hide();
  w->show();
  EXPECT_EQ(forms::loaded(kName), w.data());
  UserClosesWindow(w);
  QWidget* again = forms::load(kName);
  EXPECT_NE(again, w.data());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  forms::reset();
}
