// TodayRead: the quick reports of the race shown in the main window (date list, venue
// list, race list).
#include "intake/download_modes.h"
#include "intake/quick_reports.h"
#include "racedata/schedule_table.h"
#include "shell/gui/form_registry.h"
#include "shell/gui/main_window.h"
#include "shell/gui/main_window_procedures.h"

namespace bv {

void TodayRead() {
  auto* main = qobject_cast<RP1010*>(forms::loaded(QStringLiteral("RP1010")));
  if (!main) return;
  const ScheduleEntry* entry = SelectedScheduleEntry(*main);
  const int venueRow = main->List2->currentRow();
  const QListWidgetItem* race = main->List3->currentItem();
  if (!entry || venueRow < 0 || venueRow >= ScheduleEntry::kVenueBlocks || !race) return;
  QString raceNumber = race->text();
  raceNumber.chop(1);  // "11R"
  ReadQuickReports({entry->dateKey, entry->venues[venueRow].venueCode, raceNumber});
}

}  // namespace bv
