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

// A window that goes once closed, with a button that closes it.
class GoesOnClose : public QWidget {
 public:
  GoesOnClose() {
    setAttribute(Qt::WA_DeleteOnClose);
    closeButton = new QPushButton(QStringLiteral("閉じる"), this);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
  }
  QPushButton* closeButton;
};

// A dialog that goes once closed, with a button that rejects it.
class DialogGoesOnClose : public QDialog {
 public:
  DialogGoesOnClose() {
    setAttribute(Qt::WA_DeleteOnClose);
    cancelButton = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  }
  QPushButton* cancelButton;
};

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
  const auto window = [] { return new GoesOnClose; };
  const auto dialog = [] { return new DialogGoesOnClose; };
  const Closing closings[] = {
      {"a window's close box", window, [](QWidget* w) { UserClosesWindow(w); }},
      {"a window's own button", window,
       [](QWidget* w) { UserClicksOnWindow(static_cast<GoesOnClose*>(w)->closeButton); }},
      {"a dialog's close box", dialog, [](QWidget* w) { UserClosesWindow(w); }},
      {"a dialog's Esc", dialog, PressEscape},
      {"a dialog's own button", dialog,
       [](QWidget* w) { UserClicksOnWindow(static_cast<DialogGoesOnClose*>(w)->cancelButton); }},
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
class RefusesItsFirstClose : public GoesOnClose {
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
