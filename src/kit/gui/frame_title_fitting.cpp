#include "kit/gui/frame_title_fitting.h"

#include <QEvent>

#include "kit/gui/twips.h"

namespace bv {

namespace {

// Fits the titles of the window it belongs to at the window's first show event, which
// comes before the window is first drawn, and then goes.
class FrameTitleFitter : public QObject {
 public:
  explicit FrameTitleFitter(QWidget* window) : QObject(window) { window->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == parent() && event->type() == QEvent::Show) {
      watched->removeEventFilter(this);
      FitFrameTitles(static_cast<QWidget*>(watched));
      deleteLater();
    }
    return false;
  }
};

}  // namespace

void FitFrameTitlesWhenShown(QWidget* window) {
  if (window->isVisible())
    FitFrameTitles(window);
  else
    new FrameTitleFitter(window);
}

}  // namespace bv
