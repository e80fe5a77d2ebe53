// TodayRead: the quick reports of the race shown in the main window (date list, venue
// list, race list).
#include "intake/download_modes.h"
#include "intake/quick_reports.h"
#include "racedata/schedule_table.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/main_window_link.h"

namespace bv {

void TodayRead() {
  const MainWindowLink* main = mainWindowLink();
  if (!main) return;
  const ScheduleEntry* entry = main->selectedScheduleEntry();
  const int venueRow = main->List2->currentRow();
  const QListWidgetItem* race = main->List3->currentItem();
  if (!entry || venueRow < 0 || venueRow >= ScheduleEntry::kVenueBlocks || !race) return;
  QString raceNumber = race->text();
  raceNumber.chop(1);  // "11R"
  ReadQuickReports({entry->dateKey, entry->venues[venueRow].venueCode, raceNumber});
}

}  // namespace bv
