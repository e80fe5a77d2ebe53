#include "platform/gui/work_close_deferral.h"

#include <QCloseEvent>
#include <QPointer>
#include <QWidget>

#include "platform/gui/application_event_filter.h"
#include "platform/gui/work_input_guard.h"
#include "platform/work_scope.h"

namespace bv {

const QString kClosesAfterWork = QStringLiteral("作業の終了後に閉じます");

namespace {

// Set on a window whose close waits for the work's end (to its caption before the note), so
// that a second click on its close box asks for no second close.
constexpr char kCloseWaits[] = "bvCloseWaitsForWork";
constexpr char kAnswersClose[] = "bvAnswersCloseDuringWork";

QString notedCaption(const QString& caption) { return kClosesAfterWork + QStringLiteral("   ") + caption; }

class WorkCloseDeferral : public ApplicationEventFilter {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowTitleChange) {
      keepNote(watched);
      return false;
    }
    if (event->type() != QEvent::Close || !event->spontaneous() || !work::running()) return false;
    auto* window = qobject_cast<QWidget*>(watched);
    // The platform's window hands its close on to its widget, judged there.
    if (!window || !window->isWindow() || TakesInputDuringWork(window) ||
        window->property(kAnswersClose).toBool())
      return false;
    event->ignore();
    if (!window->property(kCloseWaits).isValid()) {
      const QString caption = window->windowTitle();
      window->setProperty(kCloseWaits, caption);
      window->setWindowTitle(notedCaption(caption));
      work::afterWork([target = QPointer<QWidget>(window)] {
        if (!target) return;
        const QString caption = target->property(kCloseWaits).toString();
        target->setProperty(kCloseWaits, QVariant());
        target->setWindowTitle(caption);
        target->close();
      });
    }
    return true;
  }

 private:
  // A window whose close waits and that sets a caption of its own meanwhile (it redraws what
  // it shows) keeps the note before it; the caption it set comes back once the close is
  // carried out.
  static void keepNote(QObject* watched) {
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->property(kCloseWaits).isValid()) return;
    const QString caption = window->windowTitle();
    if (caption.startsWith(kClosesAfterWork)) return;
    window->setProperty(kCloseWaits, caption);
    window->setWindowTitle(notedCaption(caption));
  }
};

}  // namespace

void InstallWorkCloseDeferral() { ApplicationFilterOnce<WorkCloseDeferral>(); }

void AnswersCloseDuringWork(QWidget* window) { window->setProperty(kAnswersClose, true); }

}  // namespace bv
