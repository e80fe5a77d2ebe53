#include "kit/gui/window_scrolling.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QScrollBar>
#include <QStyle>
#include <QVariant>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "kit/gui/laid_out_size.h"
#include "kit/gui/on_screen.h"
#include "kit/gui/window_frame.h"
#include "platform/gui/application_event_filter.h"

namespace bv {

namespace {

constexpr char kLeastSize[] = "bvLeastSize";

// One pixel line of the wheel's or an arrow's step, as a list's rows go.
constexpr int kSingleStep = 20;

// The widget whose children a window's code places: the window, or a main window's central
// widget (its menu bar stays where it is).
QWidget* contentOf(QWidget* window) {
  if (auto* main = qobject_cast<QMainWindow*>(window)) return main->centralWidget();
  return window;
}

// The scroller of one window: its scroll bars, the offset its content is scrolled by, and the
// laid-out place of each of its controls while they are shifted.
class WindowScroller : public QObject {
 public:
  WindowScroller(QWidget* window, QWidget* content) : QObject(window), window_(window), content_(content) {
    h_ = new QScrollBar(Qt::Horizontal, content);
    v_ = new QScrollBar(Qt::Vertical, content);
    for (QScrollBar* bar : {h_, v_}) {
      bar->setObjectName(bar == h_ ? QStringLiteral("bvWindowScrollH") : QStringLiteral("bvWindowScrollV"));
      bar->hide();
      bar->setSingleStep(kSingleStep);
      bar->setFocusPolicy(Qt::NoFocus);
      connect(bar, &QScrollBar::valueChanged, this, [this] { scrollTo(QPoint(h_->value(), v_->value())); });
    }
    content->installEventFilter(this);
    for (QObject* child : content->children()) watch(child);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { bringIntoView(now); });
  }

  QPoint offset() const { return offset_; }

  // The part of the window its content is seen in: the content less the scroll bars shown.
  QRect view() const {
    if (!content_) return window_ ? window_->rect() : QRect();
    const bool bars = h_->isVisible() || v_->isVisible();
    return QRect(content_->mapTo(window_.data(), QPoint()), bars ? seen_ : content_->size());
  }

  // The bars and their ranges for the content's size now, the offset kept within them.
  void refresh() {
    if (suspended_ || !content_) return;
    const QSize need = extent();
    const QSize client = content_->size();
    const int thickness = content_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, v_);
    bool across = false, down = false;
    for (int pass = 0; pass < 3; ++pass) {
      const int width = client.width() - (down ? thickness : 0);
      const int height = client.height() - (across ? thickness : 0);
      across = need.width() > width;
      down = need.height() > height;
    }
    seen_ = QSize(client.width() - (down ? thickness : 0), client.height() - (across ? thickness : 0));
    const QSignalBlocker holdH(h_), holdV(v_);
    h_->setRange(0, across ? need.width() - seen_.width() : 0);
    v_->setRange(0, down ? need.height() - seen_.height() : 0);
    h_->setPageStep(std::max(1, seen_.width()));
    v_->setPageStep(std::max(1, seen_.height()));
    h_->setGeometry(0, client.height() - thickness, seen_.width(), thickness);
    v_->setGeometry(client.width() - thickness, 0, thickness, seen_.height());
    h_->setVisible(across);
    v_->setVisible(down);
    h_->raise();
    v_->raise();
    scrollTo(QPoint(h_->value(), v_->value()));
  }

  // Unscrolled and without bars for a print, and back as it stood.
  void suspend() {
    kept_ = offset_;
    h_->hide();
    v_->hide();
    scrollTo(QPoint());
    suspended_ = true;
  }
  void resume() {
    suspended_ = false;
    refresh();
    h_->setValue(kept_.x());
    v_->setValue(kept_.y());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == content_) {
      switch (event->type()) {
        case QEvent::Resize: refresh(); break;
        case QEvent::ChildAdded: watch(static_cast<QChildEvent*>(event)->child()); break;
        case QEvent::ChildRemoved: placed_.remove(static_cast<QChildEvent*>(event)->child()); break;
        case QEvent::Wheel: return wheel(static_cast<QWheelEvent*>(event));
        default: break;
      }
      return false;
    }
    if (event->type() == QEvent::Move && !moving_ && !offset_.isNull()) place(static_cast<QWidget*>(watched), offset_);
    return false;
  }

 private:
  struct Placed {
    QPoint home;  // where the window's code placed it
    QPoint set;   // where the scroll put it
  };

  // The content's size as laid out: the window's laid-out size, or the least a window that
  // follows its size gives, less what the window holds beside its content (a menu bar).
  QSize extent() const {
    const QVariant least = window_->property(kLeastSize);
    const QSize laid = least.isValid() ? least.toSize() : LaidOutSize(window_);
    return laid - (window_->size() - content_->size());
  }

  bool shifted(const QObject* child) const {
    if (!child->isWidgetType()) return false;
    const auto* widget = static_cast<const QWidget*>(child);
    return widget != h_ && widget != v_ && !widget->isWindow();
  }

  void watch(QObject* child) {
    if (child && child->isWidgetType() && child != h_ && child != v_) child->installEventFilter(this);
  }

  // The control at its laid-out place less the offset; a place its window's code gave it since
  // the last scroll is its laid-out place.
  void place(QWidget* child, const QPoint& offset) {
    if (!shifted(child)) return;
    const auto found = placed_.constFind(child);
    const QPoint home = found == placed_.cend() || child->pos() != found->set ? child->pos() : found->home;
    const QPoint set = home - offset;
    if (offset.isNull()) placed_.remove(child);
    else placed_.insert(child, {home, set});
    if (child->pos() == set) return;
    moving_ = true;
    child->move(set);
    moving_ = false;
  }

  void scrollTo(const QPoint& offset) {
    if (!content_ || (offset.isNull() && offset_.isNull())) return;
    for (QObject* child : content_->children())
      if (shifted(child)) place(static_cast<QWidget*>(child), offset);
    offset_ = offset;
    content_->update();
  }

  // A turn of the wheel that no control took scrolls the window, across where it scrolls only
  // across or the turn is sideways.
  bool wheel(QWheelEvent* event) {
    if (!h_->isVisible() && !v_->isVisible()) return false;
    const QPoint delta = event->angleDelta();
    const bool sideways = std::abs(delta.x()) > std::abs(delta.y());
    QScrollBar* bar = (sideways || !v_->isVisible()) && h_->isVisible() ? h_ : v_;
    if (!bar->isVisible()) return false;
    QWheelEvent turn(event->position(), event->globalPosition(), event->pixelDelta(),
                     bar == h_ && !sideways ? QPoint(delta.y(), delta.x()) : delta, event->buttons(),
                     event->modifiers(), event->phase(), event->inverted());
    QCoreApplication::sendEvent(bar, &turn);
    event->accept();
    return true;
  }

  // The control given the focus scrolled into view whole, as far as it fits the view.
  void bringIntoView(QWidget* focused) {
    if (suspended_ || !focused || !content_ || (!h_->isVisible() && !v_->isVisible())) return;
    if (focused == h_ || focused == v_ || !content_->isAncestorOf(focused)) return;
    const QRect at(focused->mapTo(content_.data(), QPoint()) + offset_, focused->size());
    const auto axis = [](int start, int length, int from, int seen) {
      if (start < from) return start;
      if (start + length > from + seen) return std::min(start, start + length - seen);
      return from;
    };
    h_->setValue(axis(at.left(), at.width(), offset_.x(), seen_.width()));
    v_->setValue(axis(at.top(), at.height(), offset_.y(), seen_.height()));
  }

  QPointer<QWidget> window_;
  QPointer<QWidget> content_;
  QScrollBar* h_ = nullptr;
  QScrollBar* v_ = nullptr;
  QPoint offset_;
  QSize seen_;
  QHash<const QObject*, Placed> placed_;
  bool moving_ = false;
  bool suspended_ = false;
  QPoint kept_;
};

WindowScroller* scrollerOf(const QWidget* window) {
  if (!window) return nullptr;
  for (QObject* child : window->children())
    if (auto* scroller = dynamic_cast<WindowScroller*>(child)) return scroller;
  return nullptr;
}

// A window stands on its screen's area: no larger than the area, its minimum size never more.
void fitOnScreen(QWidget* window) {
  const QSize fitted = FittedToScreen(window, window->size());
  const QSize least = window->minimumSize();
  if (least.boundedTo(fitted) != least) window->setMinimumSize(least.boundedTo(fitted));
  if (fitted == window->size() || (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return;
  window->resize(fitted);
  MoveOnScreen(window, OuterRect(window).topLeft());
}

// Gives every window placed by its own code its scroller when it is shown, and fits it to its
// screen's area then.
class WindowScrollingAttacher : public ApplicationEventFilter {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow()) return false;
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog) return false;
    QWidget* content = contentOf(window);
    if (!content || content->layout()) return false;
    fitOnScreen(window);
    WindowScroller* scroller = scrollerOf(window);
    if (!scroller) scroller = new WindowScroller(window, content);
    scroller->refresh();
    return false;
  }
};

}  // namespace

void InstallWindowScrolling() { ApplicationFilterOnce<WindowScrollingAttacher>(); }

QPoint ScrollOffset(const QWidget* window) {
  const WindowScroller* scroller = scrollerOf(window);
  return scroller ? scroller->offset() : QPoint();
}

QRect ContentViewOf(const QWidget* window) {
  if (!window) return {};
  const WindowScroller* scroller = scrollerOf(window);
  return scroller ? scroller->view() : window->rect();
}

QSize FittedToScreen(const QWidget* window, const QSize& size) {
  const QRect area = ScreenAreaOf(window);
  if (area.isEmpty()) return size;
  return size.boundedTo(area.size().shrunkBy(WindowFrame(window)));
}

void SetLeastSize(QWidget* window, const QSize& least) {
  if (!window) return;
  const QSize minimum = FittedToScreen(window, least);
  if (window->property(kLeastSize).toSize() == least && window->minimumSize() == minimum) return;
  window->setProperty(kLeastSize, least);
  window->setMinimumSize(minimum);
  RefreshWindowScrolling(window);
}

void RefreshWindowScrolling(QWidget* window) {
  if (WindowScroller* scroller = scrollerOf(window)) scroller->refresh();
}

UnscrolledWhilePrinted::UnscrolledWhilePrinted(QWidget* window) : window_(window) {
  if (WindowScroller* scroller = scrollerOf(window_)) scroller->suspend();
}

UnscrolledWhilePrinted::~UnscrolledWhilePrinted() {
  if (WindowScroller* scroller = scrollerOf(window_)) scroller->resume();
}

}  // namespace bv
