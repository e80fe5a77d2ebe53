#include "random_input/runner_start.h"

#include "autorun/autorun_session.h"
#include "autorun/course_codes.h"
#include "autorun/gui/runner_window.h"
#include "autorun/gui/setup_window.h"
#include "kit/gui/form_registry.h"
#include "platform/clock.h"
#include "random_input/user_events.h"
#include "shell/gui/main_window.h"

namespace bv::test {

namespace {

constexpr int kTickMs = 50;

// A control a user can click: shown and enabled.
bool clickable(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

// The list's row with the text clicked; false when there is none.
bool clickRowWithText(QListWidget* list, const QString& text) {
  const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
  if (items.isEmpty() || !clickable(list)) return false;
  list->scrollToItem(items.first());
  ClickAt(list->viewport(), list->visualItemRect(items.first()).center());
  return true;
}

// The item at `position` chosen in a combo box by the keys ↓ and ↑, as a user chooses in
// a closed list (each key moves the choice by one and makes it).
void chooseByKeys(QComboBox* combo, int position) {
  if (combo->currentIndex() == position) PressKey(combo, position > 0 ? Qt::Key_Up : Qt::Key_Down);
  for (int i = 0; i <= combo->count() && combo->currentIndex() != position; ++i)
    PressKey(combo, combo->currentIndex() < position ? Qt::Key_Down : Qt::Key_Up);
}

}  // namespace

bool StartTheRunnerToday(std::mt19937_64& generator, ActionLog& log) {
  const auto pick = [&generator](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(generator); };
  auto* main = qobject_cast<RP1010*>(forms::loaded(QStringLiteral("RP1010")));
  if (!main || !clickable(main->Image1(13))) {
    log.line(QStringLiteral("the runner was not started: the main window's AUTO is not shown"));
    return false;
  }
  Click(main->Image1(13));
  auto* setup = qobject_cast<RP7100*>(forms::loaded(QStringLiteral("RP7100")));
  const QString today = clock::today().toString(QStringLiteral("yyyy年MM月dd日"));
  if (!setup || !setup->isVisible() || !clickRowWithText(setup->List1, today) || autoRun().setup.dateText() != today) {
    log.line(QStringLiteral("the runner was not started: the setup could not choose today (%1)").arg(today));
    return false;
  }
  const QStringList courses = BaseCourseList();
  QStringList chosen;
  for (int v = 0; v < 3; ++v) {
    if (!setup->Frame3(v)->isVisible()) continue;
    // The venue's frame scrolled into view, as a user scrolls the setup to it.
    setup->VScroll1->ensureWidgetVisible(setup->Frame3(v));
    if (!setup->Check3(v)->isChecked()) Click(setup->Check3(v));
    chooseByKeys(setup->Combo3(v), pick(0, int(courses.size()) - 1));
    chosen << setup->Frame3(v)->title() + QLatin1Char(' ') + autoRun().setup.venues[v].Combo3;
  }
  if (pick(0, 3) != 0 && clickable(setup->Option1(1))) Click(setup->Option1(1));
  Click(setup->Command2);
  auto* runner = qobject_cast<RP7200*>(forms::loaded(QStringLiteral("RP7200")));
  if (!runner || !clickable(runner->Command1(0))) {
    log.line(QStringLiteral("the runner was not started on %1: it has no race to run (%2)")
                 .arg(today, chosen.join(QStringLiteral(", "))));
    return false;
  }
  Click(runner->Command1(0));
  // Its timers tick every 50 ms instead of every second: a step every half second, so that
  // steps fall into the driver's work as often as a run of a few minutes allows.
  for (int i : runner->Timer.indices()) runner->Timer(i)->setInterval(kTickMs);
  const bool ticking = autoRun().runner.anyTimerOn();
  log.line(QStringLiteral("the runner %1 on %2, %3: %4")
               .arg(ticking ? QStringLiteral("started") : QStringLiteral("did not start"), today,
                    autoRun().setup.Option1 == 1 ? QStringLiteral("buying") : QStringLiteral("in simulation"),
                    chosen.join(QStringLiteral(", "))));
  return ticking;
}

}  // namespace bv::test
