/*
 * Connects the race views to their windows. A private ViewWindows implementation reads the chosen
 * race from the main window's lists and passes each view request to the form registered under a
 * fixed name. RegisterViewForms installs that implementation and registers the three form
 * factories before the print forms. A request that finds no form of the expected type does
 * nothing, because every lookup goes through a null-checked qobject_cast.
 */
#include "views/gui/view_forms.h"

#include "racedata/schedule_table.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/main_window_link.h"
#include "views/gui/odds_display_window.h"
#include "views/gui/print_forms.h"
#include "views/gui/race_card_window.h"
#include "views/gui/trio_window.h"
#include "views/view_services.h"

namespace bv {

namespace {

class ViewWindowLayer : public ViewWindows {
 public:
  // An empty ChosenRace is returned when there is no main window, no schedule entry, a block
  // outside the entry's venue blocks or no race row. The race number drops the item text's last
  // character, so an item "12R" gives 12.
  ChosenRace selection() const override {
    ChosenRace sel;
    const MainWindowLink* main = mainWindowLink();
    if (!main) return sel;
    const ScheduleEntry* entry = main->selectedScheduleEntry();
    const int block = ListIndex(main->List2);
    const int race = ListIndex(main->List3);
    if (!entry || block < 0 || block >= ScheduleEntry::kVenueBlocks || race < 0) return sel;
    sel.dateKey = entry->dateKey;
    sel.venueCode = entry->venues[block].venueCode.toInt();
    sel.venueText = main->List2->item(block)->text();
    sel.raceNumber = main->List3->item(race)->text().chopped(1).toInt();
    return sel;
  }
  void showRaceCard() override {
    // The odds window is never created here. Only one that is already loaded is repainted, after
    // the card, from the views' race card grid.
    if (auto* card = forms::loadAs<RP1011>(QStringLiteral("RP1011"))) card->showRaceCard();
    if (auto* odds = qobject_cast<RP3100*>(forms::loaded(QStringLiteral("RP3100"))))
      odds->paintHorseColours(viewsState().raceCardGrid);
  }
  void oddsDisplaySetUp(bool build) override {
    const QString name = QStringLiteral("RP3100");
    // With build set, the form is loaded by name; otherwise only an existing one is used. Its
    // colours are painted before setUp runs.
    if (auto* odds = qobject_cast<RP3100*>(build ? forms::load(name) : forms::loaded(name))) {
      odds->paintHorseColours(viewsState().raceCardGrid);
      odds->setUp();
    }
  }
  void resetTrioWindow(bool build) override {
    const QString name = QStringLiteral("RP3300");
    if (auto* trio = qobject_cast<RP3300*>(build ? forms::load(name) : forms::loaded(name)))
      ResetTrioWindow(*trio);
  }
  void listTrioAxisHorses() override {
    if (auto* trio = qobject_cast<RP3300*>(forms::loaded(QStringLiteral("RP3300"))))
      ListAxisHorses(*trio);
  }
};

}  // namespace

void RegisterViewForms() {
  // This is a function-local static, so the layer handed to setViewWindows outlives every caller
  // and is built only once.
  static ViewWindowLayer layer;
  setViewWindows(&layer);
  forms::registerForm(QStringLiteral("RP1011"), [] { return new RP1011; });
  forms::registerForm(QStringLiteral("RP3100"), [] { return new RP3100; });
  forms::registerForm(QStringLiteral("RP3300"), [] { return new RP3300; });
  RegisterPrintForms();
}

}  // namespace bv
