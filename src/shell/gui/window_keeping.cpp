#include "shell/gui/window_keeping.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "platform/gui/application_event_filter.h"
#include "shell/gui/main_window.h"

namespace bv {

namespace {

void bringBack(QWidget* main) {
  main->show();
  main->raise();
  main->activateWindow();
}

// The window that stands for the main window: the one shown in its place last, until it
// brings the main window back. It is known by its address alone, which a window going still
// has.
constexpr char kStandIn[] = "bvStandIn";

QVariant addressOf(const QObject* window) {
  return QVariant::fromValue(reinterpret_cast<quintptr>(window));
}

// A window going brings the main window back only while it still stands for it: one closed
// and chosen again in the same turn of the event loop goes after the new window took its
// place, and leaves the main window hidden behind the new one.
void bringBackFrom(RP1010& main, const QObject* going) {
  if (main.property(kStandIn) != addressOf(going)) return;
  main.setProperty(kStandIn, QVariant());
  bringBack(&main);
}

// A window the user can see and reach: not a menu, tooltip or splash that comes and goes.
bool anyWindowShown() {
  const auto windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [](const QWidget* w) {
    if (!w->isVisible()) return false;
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
  });
}

// Looks, after each window hidden (a window closed or going away is hidden first), whether
// any window is left shown; the look waits for the events after it, so that a window
// hidden and another shown in its place by one handler leave the program with a window.
class WindowKeeper : public ApplicationEventFilter {
 public:
  void keep(RP1010& main) { main_ = &main; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow() && !lookDue_) {
      lookDue_ = true;
      QTimer::singleShot(0, this, [this] {
        lookDue_ = false;
        if (main_ && !anyWindowShown()) bringBack(main_);
      });
    }
    return false;
  }

 private:
  QPointer<RP1010> main_;
  bool lookDue_ = false;
};

}  // namespace

void ShowInPlaceOfMainWindow(RP1010& main, QWidget& standIn) {
  constexpr char kStandsIn[] = "bvStandsInForMainWindow";
  if (!standIn.property(kStandsIn).toBool()) {
    standIn.setProperty(kStandsIn, true);
    QObject::connect(&standIn, &QObject::destroyed, &main,
                     [&main](QObject* going) { bringBackFrom(main, going); });
  }
  main.setProperty(kStandIn, addressOf(&standIn));
  standIn.show();
  main.hide();
}

void KeepAWindowShown(RP1010& main) {
  QApplication::setQuitOnLastWindowClosed(false);
  // One keeper for the application, which owns it; it keeps the main window of the run
  // (a window that is gone leaves it doing nothing).
  ApplicationFilterOnce<WindowKeeper>().keep(main);
}

}  // namespace bv
