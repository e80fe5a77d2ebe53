#include "kit/gui/placed_window_watch.h"

#include <QEvent>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include "kit/gui/on_screen.h"
#include "kit/gui/window_frame.h"

namespace bv {

namespace {

// How long a window's place, size, state and frame stay unchanged before it is checked.
constexpr int kSettling = 60;  // milliseconds

constexpr Qt::WindowStates kNotNormal = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;

// Watches one placed window: a check is due after its placement and after each return from
// maximised or full screen; it is made once the window stands framed in its normal state and
// its window system has told all it tells of the moment (a window manager tells the place, the
// size, the state and the frame of an un-maximised window one after the other, and a place
// given before the last of them would go with a stale size).
class PlacedWindowWatch : public QObject {
 public:
  explicit PlacedWindowWatch(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("PlacedWindowWatch"));
    check_.setSingleShot(true);
    check_.setInterval(kSettling);
    connect(&check_, &QTimer::timeout, this, [this] { checkNow(); });
    window->installEventFilter(this);
  }

  void expectCheck(std::optional<QPoint> place) {
    due_ = true;
    backFromLarge_ = false;
    shownSize_.reset();
    if (window_->isVisible()) shownSize_ = window_->size();
    place_ = place;  // a place given in the normal state stands already
    check_.start();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    switch (event->type()) {
      case QEvent::WindowStateChange: {
        const auto* change = static_cast<const QWindowStateChangeEvent*>(event);
        const Qt::WindowStates large = Qt::WindowMaximized | Qt::WindowFullScreen;
        if ((change->oldState() & large) && !(window_->windowState() & large)) due_ = backFromLarge_ = true;
        if (window_->windowState() & large) largeGeometry_ = window_->geometry();
        if (due_) check_.start();
        break;
      }
      case QEvent::Move:
      case QEvent::Resize:
        if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
          largeGeometry_ = window_->geometry();
        if (due_) check_.start();
        break;
      case QEvent::Show:
        if (!shownSize_) shownSize_ = window_->size();
        if (due_) check_.start();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void checkNow() {
    if (!due_ || !window_->isVisible() || (window_->windowState() & kNotNormal) || !FrameKnown(window_)) return;
    // Back from maximised, the window may still stand at that size until its window manager
    // tells the normal one.
    if (!largeGeometry_.isNull() && window_->geometry() == largeGeometry_) return;
    due_ = false;
    // Resized since it was shown in its place (by the user, or laid out anew by its own code,
    // which keeps it on the screen itself): the user's size and place stand.
    if (!backFromLarge_ && shownSize_ && window_->size() != *shownSize_) return;
    backFromLarge_ = false;
    const QPoint place = place_.value_or(OuterRect(window_).topLeft());
    place_.reset();
    KeepOnScreen(window_, place);
  }

  QWidget* window_;
  QTimer check_;
  bool due_ = false;
  QRect largeGeometry_;
  std::optional<QPoint> place_;  // given while the window was maximised or full screen
  bool backFromLarge_ = false;     // the check due is the return from maximised or full screen
  std::optional<QSize> shownSize_;  // the size it was first shown at after its placement
};

}  // namespace

void KeepWholeOnceFramed(QWidget* window, std::optional<QPoint> place) {
  if (!window) return;
  QObject* found = window->findChild<QObject*>(QStringLiteral("PlacedWindowWatch"), Qt::FindDirectChildrenOnly);
  auto* watch = found ? static_cast<PlacedWindowWatch*>(found) : new PlacedWindowWatch(window);
  watch->expectCheck(place);
}

}  // namespace bv
