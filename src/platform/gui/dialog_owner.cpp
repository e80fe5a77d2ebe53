#include "platform/gui/dialog_owner.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace bv {

namespace {

// A window that a dialog may belong to: a visible ordinary window or dialog (no menu,
// popup list or tooltip).
bool ownable(const QWidget* w) {
  if (!w || !w->isWindow() || !w->isVisible()) return false;
  const Qt::WindowType type = w->windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

bool keptOnTop(const QWidget* w) { return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

// The program's windows in the order they were last shown or activated, the latest last.
class WindowOrder : public QObject {
 public:
  explicit WindowOrder(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

  // The windows it saw shown or activated, the latest first.
  QWidgetList latestFirst() const {
    QWidgetList windows;
    for (auto it = order_.rbegin(); it != order_.rend(); ++it)
      if (!it->isNull()) windows << it->data();
    return windows;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::WindowActivate) && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      if (w->isWindow()) bringToEnd(w);
    }
    return false;
  }

 private:
  void bringToEnd(QWidget* w) {
    std::erase_if(order_, [w](const QPointer<QWidget>& p) { return p.isNull() || p.data() == w; });
    order_.emplace_back(w);
  }

  std::vector<QPointer<QWidget>> order_;
};

QPointer<WindowOrder>& windowOrder() {
  static QPointer<WindowOrder> order;
  return order;
}

// The first visible window kept on top among `windows`, else the first visible one.
QWidget* frontmost(const QWidgetList& windows) {
  QWidget* first = nullptr;
  for (QWidget* w : windows) {
    if (!ownable(w)) continue;
    if (keptOnTop(w)) return w;
    if (!first) first = w;
  }
  return first;
}

bool anyWindowKeptOnTop() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [](const QWidget* w) { return ownable(w) && keptOnTop(w); });
}

}  // namespace

void TrackWindowOrder() {
  if (!windowOrder() && qApp) windowOrder() = new WindowOrder(qApp);
}

QWidget* DialogOwner() {
  for (QWidget* w : {QApplication::activeModalWidget(), QApplication::activeWindow()})
    if (w && ownable(w->window())) return w->window();
  if (windowOrder()) {
    if (QWidget* w = frontmost(windowOrder()->latestFirst())) return w;
  }
  // A window shown before the order was followed: any visible one, one kept on top first.
  return frontmost(QApplication::topLevelWidgets());
}

void OpenInFrontOfOwner(QWidget* dialog) {
  // A modal dialog stops every window of the program: it stands in the band of the windows
  // kept on top while one of them is visible, so that none of them covers it.
  if (anyWindowKeptOnTop()) dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  // Raised and activated once shown, also under a window manager that would otherwise leave
  // a window opened by a timer behind the window that has the focus.
  QTimer::singleShot(0, dialog, [dialog] {
    dialog->raise();
    dialog->activateWindow();
  });
}

}  // namespace bv
