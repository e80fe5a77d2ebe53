#include "autorun/gui/autorun_forms.h"

#include <QMetaObject>

#include "autorun/auto_setup_procedures.h"
#include "autorun/autorun_session.h"
#include "autorun/gui/race_detail_window.h"
#include "autorun/gui/runner_window.h"
#include "autorun/gui/setup_window.h"
#include "autorun/run_engine.h"
#include "platform/clock.h"
#include "kit/gui/docking.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/laid_out_size.h"
#include "kit/gui/main_window_link.h"
#include "kit/gui/picture_button.h"
#include "kit/gui/twips.h"
#include "run/progress_display.h"
#include "run/run_tables.h"

namespace bv {

namespace {

const MainWindowLink* loadedMainWindow() { return mainWindowLink(); }

class AutoRunWindowEffects : public AutoRunWindows {
 public:
  void refresh() override {
    const AutoRunSession& session = autoRun();
    if (session.setup.loaded) {
      if (auto* setup = forms::loadAs<RP7100>(QStringLiteral("RP7100"))) {
        setup->showState();
        follow(setup, session.setup.visible);
      }
    }
    if (session.runner.loaded) {
      if (auto* runner = forms::loadAs<RP7200>(QStringLiteral("RP7200"))) {
        runner->showState();
        // The height is that of the menu and the venue frames shown, all of them whole; a
        // window manager's frame comes around it. The window is docked at that height.
        LayOutAt(runner, QSize(LaidOutSize(runner).width(), px(session.runner.heightTwips)));
        follow(runner, session.runner.visible);
        // A race's analysis shows its progress under the runner, clear of its grids; where the
        // screen has no room under it, over the runner's foot.
        if (session.runner.visible) {
          if (ProgressView* progressView = progress::view())
            progressView->moveToTwips(topOf(runner) + heightOf(runner), 0);
        }
      }
    }
  }

  void unload(const QString& name) override {
    // The window may be closing itself: it is destroyed once its event has ended.
    forms::unloadLater(forms::loaded(name));
  }

  void setMenuButtonVisible(bool visible) override {
    if (const MainWindowLink* main = loadedMainWindow()) {
      if (PictureButton* button = (*main->Image1)(13)) button->setVisible(visible);
    }
  }

  void enableMainLists() override {
    if (const MainWindowLink* main = loadedMainWindow()) {
      for (QListWidget* list : {main->List1, main->List2, main->List3}) {
        if (list->count() > 0) list->setEnabled(true);
      }
    }
  }

  void disableMainLists() override {
    if (const MainWindowLink* main = loadedMainWindow()) {
      for (QListWidget* list : {main->List1, main->List2, main->List3}) list->setEnabled(false);
    }
  }

  void showMainWindow() override {
    if (const MainWindowLink* main = loadedMainWindow()) main->window->show();
  }

  void showRaceDetail(const QString& detailText) override {
    if (QWidget* detail = forms::load(QStringLiteral("RP7300"))) {
      QMetaObject::invokeMethod(detail, "Me_Show", Q_ARG(QString, detailText));
    }
  }

 private:
  static void follow(QWidget* window, bool visible) {
    if (visible) {
      DockUnderMainWindow(window);
      window->show();
    } else {
      window->hide();
    }
  }
};

}  // namespace

void RegisterAutorunForms() {
  static AutoRunWindowEffects effects;
  autorun::setWindows(&effects);
  RP7200::setTickHandler(RunnerTimerTick);
  if (forms::isRegistered(QStringLiteral("RP7100"))) return;
  forms::registerForm(QStringLiteral("RP7100"), [] { return new RP7100; });
  forms::registerForm(QStringLiteral("RP7200"), [] { return new RP7200; });
  forms::registerForm(QStringLiteral("RP7300"), [] { return new RP7300; });
}

void OpenAutoPurchaseSetup() {
  RegisterAutorunForms();
  OpenAutoSetup(runTables().schedule, clock::todayKey());
}

}  // namespace bv
