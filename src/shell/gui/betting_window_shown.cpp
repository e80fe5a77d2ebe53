#include "shell/gui/betting_window_shown.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "kit/gui/form_registry.h"
#include "platform/gui/application_event_filter.h"
#include "shell/gui/main_window.h"

namespace bv {

namespace {

const QString kBettingWindow = QStringLiteral("IPAT_D");

// Sets EXIT's cursor whenever IPAT_D is shown, hidden or unloaded (destroyed, which hides no
// window on the way), by the rule of EXIT's click (BettingWindowShown): a minimized IPAT_D
// hears a Hide and a restored one a Show, while it stays shown all the same.
class ExitCursorKeeper : public ApplicationEventFilter {
 public:
  void keep(RP1010& main) {
    main_ = &main;
    refresh(BettingWindowShown());
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Hide) || !watched->isWidgetType() ||
        !static_cast<QWidget*>(watched)->isWindow() || watched != forms::loaded(kBettingWindow))
      return false;
    if (watched != watched_) {
      watched_ = watched;
      connect(watched, &QObject::destroyed, this, [this] { refresh(false); });
    }
    refresh(BettingWindowShown());
    return false;
  }

 private:
  void refresh(bool shown) {
    if (main_) main_->Image1(15)->setCursor(shown ? Qt::ForbiddenCursor : Qt::ArrowCursor);
  }

  QPointer<RP1010> main_;
  QPointer<QObject> watched_;  // the IPAT_D whose unloading is heard
};

}  // namespace

bool BettingWindowShown() {
  const QWidget* w = forms::loaded(kBettingWindow);
  return w && w->isVisible();
}

void KeepExitCursor(RP1010& main) { ApplicationFilterOnce<ExitCursorKeeper>().keep(main); }

}  // namespace bv
