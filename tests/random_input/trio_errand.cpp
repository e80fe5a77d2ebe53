/*
 * Buys trios on a race of today by the user's input, one step per call: TrioErrand::next fills an
 * ErrandStep for the current stage and advances the stage, and the caller carries the step out
 * with TakeErrandStep, letting events through between calls. The stages run from the options (the
 * trio odds read ticked, skipped when already on) through today's date, a venue, a race, the trio
 * window and its odds to an axis horse, a bet on a cell with odds, the purchase tab and 購入, then
 * back to Idle. A stage whose control is not shown gives up with the reason in step.what, and a
 * step blocked by another modal window answers Wait and keeps its stage.
 */
#include "random_input/trio_errand.h"

#include <QApplication>
#include <QList>
#include <QPair>
#include <QTabBar>
#include <QTableWidget>

#include "kit/gui/form_registry.h"
#include "platform/clock.h"
#include "random_input/user_events.h"
#include "run/options_state.h"
#include "shell/gui/main_window.h"
#include "shell/gui/options_window.h"
#include "views/gui/trio_window.h"

namespace bv::test {

namespace {

const QString kPurchaseTab = QStringLiteral("３連　購入ウインドウ");
constexpr int kFirstOddsRow = 4;     // the axis grid's odds cells: below its headings
constexpr int kFirstOddsColumn = 3;  // and right of them

bool clickable(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

// A form that is loaded but hidden counts as absent, so a closed window makes its stage give up.
template <class Window>
Window* shown(const char* name) {
  auto* w = qobject_cast<Window*>(forms::loaded(QString::fromLatin1(name)));
  return w && w->isVisible() ? w : nullptr;
}

ErrandStep click(QWidget* window, QWidget* target, const QString& what) {
  return {window, target, ErrandStep::Input::Click, 0, 0, what};
}

ErrandStep cell(QWidget* window, QWidget* view, int row, int column, const QString& what) {
  return {window, view, ErrandStep::Input::ClickCell, row, column, what};
}

// The tab's index rides in the step's row and the target is the tab bar, which TakeErrandStep
// clicks at that tab's rectangle.
ErrandStep tab(QWidget* window, QTabWidget* tabs, int index, const QString& what) {
  return {window, tabs->tabBar(), ErrandStep::Input::Tab, index, 0, what};
}

}  // namespace

void TakeErrandStep(const ErrandStep& step) {
  switch (step.input) {
    case ErrandStep::Input::Click:
      Click(step.target);
      return;
    case ErrandStep::Input::ClickCell: {
      // The cast holds because cell() is only given the date, venue and race lists and the trio
      // grid, all item views.
      auto* view = static_cast<QAbstractItemView*>(step.target);
      const QModelIndex index = view->model()->index(step.row, step.column);
      view->scrollTo(index);
      ClickAt(view->viewport(), view->visualRect(index).center());
      return;
    }
    case ErrandStep::Input::Down:
      PressKey(step.target, Qt::Key_Down);
      return;
    case ErrandStep::Input::Tab: {
      auto* tabs = static_cast<QTabBar*>(step.target);
      ClickAt(tabs, tabs->tabRect(step.row).center());
      return;
    }
  }
}

TrioErrand::Next TrioErrand::next(ErrandStep& step) {
  const Stage at = stage_;
  const Next next = stepOn(step);
  // After giving up the stage is Idle, so every later call gives up with "no errand" until the
  // errand starts again.
  if (next == Next::GiveUp) stage_ = Stage::Idle;
  if (next != Next::Step) return next;
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != step.window) {
    // stepOn may have passed through several stages in one call; going back to the stage before
    // the call makes the next call build the same step again once the modal window is gone.
    stage_ = at;  // taken once the modal window is gone
    return Next::Wait;
  }
  return Next::Step;
}

// Finds the step of the stage and moves on to the stage after it.
TrioErrand::Next TrioErrand::stepOn(ErrandStep& step) {
  const auto giveUp = [&step](const QString& why) {
    step.what = why;
    return Next::GiveUp;
  };
  auto* main = shown<RP1010>("RP1010");
  switch (stage_) {
    case Stage::Idle:
      return giveUp(QStringLiteral("no errand"));
    case Stage::Options:
      // With the trio odds read already on, the options window is never opened and the date step
      // is built in this same call.
      if (liveOptions().P2_Check1[0]) {
        stage_ = Stage::Date;
        return stepOn(step);
      }
      if (!main || !clickable(main->Image1(7))) return giveUp(QStringLiteral("設定 is not shown"));
      step = click(main, main->Image1(7), QStringLiteral("the options"));
      stage_ = Stage::OptionsBox;
      return Next::Step;
    case Stage::OptionsBox: {
      auto* options = shown<HzCom024>("HzCom024");
      if (!options) return giveUp(QStringLiteral("the options are not shown"));
      QCheckBox* box = options->P2_Check1(0);
      // The box sits on a tab not shown: tab 0 is clicked and the stage stays, so the next call
      // finds the box visible.
      if (!box->isVisible()) {
        step = tab(options, options->F_Tab, 0, QStringLiteral("the options' tab of the data read"));
        return Next::Step;
      }
      // A ticked or disabled box needs no click, so the step moves straight on to OK.
      if (box->isChecked() || !box->isEnabled()) {
        stage_ = Stage::OptionsOk;
        return stepOn(step);
      }
      step = click(options, box, QStringLiteral("the trio odds read with the odds"));
      stage_ = Stage::OptionsOk;
      return Next::Step;
    }
    case Stage::OptionsOk: {
      auto* options = shown<HzCom024>("HzCom024");
      if (!options || !clickable(options->F_Command1))
        return giveUp(QStringLiteral("the options' OK is not shown"));
      step = click(options, options->F_Command1, QStringLiteral("the options taken"));
      stage_ = Stage::Date;
      return Next::Step;
    }
    case Stage::Date: {
      const QString today = clock::today().toString(QStringLiteral("yyyy年MM月dd日"));
      // With no main window the list of rows is empty, so the give-up below stops before main is
      // used.
      const QList<QListWidgetItem*> rows = main ? main->List1->findItems(today, Qt::MatchExactly) : QList<QListWidgetItem*>();
      if (rows.isEmpty() || !clickable(main->List1)) return giveUp(QStringLiteral("today is not in the date list"));
      step = cell(main, main->List1, main->List1->row(rows.first()), 0, QStringLiteral("today"));
      stage_ = Stage::Venue;
      return Next::Step;
    }
    case Stage::Venue:
    case Stage::Race: {
      // Venue and race share one step: a row drawn by pick in 0 to count−1 of List2, then of
      // List3; with 3 races the row is 0, 1 or 2.
      QListWidget* list = !main ? nullptr : stage_ == Stage::Venue ? main->List2 : main->List3;
      if (!clickable(list) || list->count() == 0) return giveUp(QStringLiteral("no venue or race to choose"));
      step = cell(main, list, pick(0, list->count() - 1), 0,
                  stage_ == Stage::Venue ? QStringLiteral("a venue") : QStringLiteral("a race"));
      stage_ = stage_ == Stage::Venue ? Stage::Race : Stage::TrioWindow;
      return Next::Step;
    }
    case Stage::TrioWindow:
      if (!main || !clickable(main->Image1(18))) return giveUp(QStringLiteral("三連 is not shown"));
      step = click(main, main->Image1(18), QStringLiteral("the trio window"));
      stage_ = Stage::TrioOdds;
      return Next::Step;
    case Stage::TrioOdds:
      // The odds button is only clicked while Image1(57) is shown, which this stage takes as the
      // trio odds being read.
      if (!main || !clickable(main->Image1(26)) || !main->Image1(57)->isVisible())
        return giveUp(QStringLiteral("オッズ読込 does not read the trio odds"));
      step = click(main, main->Image1(26), QStringLiteral("the trio odds"));
      stage_ = Stage::Axis;
      return Next::Step;
    case Stage::Axis: {
      auto* trio = shown<RP3300>("RP3300");
      if (!trio) return giveUp(QStringLiteral("the trio window is not shown"));
      if (trio->SSTab1->currentIndex() != 0) {
        step = tab(trio, trio->SSTab1, 0, QStringLiteral("the trio axis tab"));
        return Next::Step;
      }
      if (!clickable(trio->Combo2(0))) return giveUp(QStringLiteral("the axis list is not shown"));
      // The window lists the race's horses when it is activated: a user clicks into it first.
      if (trio->Combo2(0)->count() == 0) {
        // Only one click into the list is allowed, so a window that still lists no horse ends the
        // errand instead of looping.
        if (clickedIntoTrio_) return giveUp(QStringLiteral("the trio window lists no horse"));
        clickedIntoTrio_ = true;
        step = click(trio, trio->Combo2(0), QStringLiteral("into the axis list"));
        return Next::Step;
      }
      // The Down key moves the axis choice one item below the current one, as a user chooses in a
      // closed list.
      step = {trio, trio->Combo2(0), ErrandStep::Input::Down, 0, 0, QStringLiteral("an axis horse")};
      stage_ = Stage::Bet;
      return Next::Step;
    }
    case Stage::Bet: {
      auto* trio = shown<RP3300>("RP3300");
      QTableWidget* grid = trio ? trio->MSFx(0) : nullptr;
      if (!clickable(grid)) return giveUp(QStringLiteral("the trio axis grid is not shown"));
      QList<QPair<int, int>> odds;
      // Every non-empty cell from row 4 and column 3 on is a candidate; with 12 of them pick draws
      // one of 0 to 11.
      for (int r = kFirstOddsRow; r < grid->rowCount(); ++r)
        for (int c = kFirstOddsColumn; c < grid->columnCount(); ++c)
          if (!grid->model()->index(r, c).data().toString().isEmpty()) odds.append({r, c});
      if (odds.isEmpty()) return giveUp(QStringLiteral("the trio axis grid shows no odds"));
      const QPair<int, int> at = odds[pick(0, int(odds.size()) - 1)];
      step = cell(trio, grid, at.first, at.second, QStringLiteral("a trio bet"));
      stage_ = Stage::PurchaseTab;
      return Next::Step;
    }
    case Stage::PurchaseTab: {
      auto* trio = shown<RP3300>("RP3300");
      int index = trio ? trio->SSTab1->count() - 1 : -1;
      while (index >= 0 && trio->SSTab1->tabText(index) != kPurchaseTab) --index;
      if (index < 0) return giveUp(QStringLiteral("the purchase tab is not shown"));
      step = tab(trio, trio->SSTab1, index, QStringLiteral("the purchase tab"));
      stage_ = Stage::Buy;
      return Next::Step;
    }
    case Stage::Buy: {
      auto* trio = shown<RP3300>("RP3300");
      if (!trio || !clickable(trio->Picture2(0))) return giveUp(QStringLiteral("購入 is not shown"));
      step = click(trio, trio->Picture2(0), QStringLiteral("the purchase"));
      // The click on 購入 is the errand's last step.
      stage_ = Stage::Idle;
      return Next::Step;
    }
  }
  // Reached only for a stage value outside the enum.
  return giveUp(QStringLiteral("no errand"));
}

}  // namespace bv::test
