/*
 * Reads the calendar file and refills the main window's date list through the hooks, holding the
 * busy flag while it works so a second call meanwhile returns at once.
 */
#include "racedata/race_schedule_loader.h"

#include "platform/app_paths.h"
#include "platform/clock.h"
#include "platform/line_file.h"
#include "platform/work_scope.h"

namespace bv {

void LoadRaceSchedule(ScheduleTable& table, MainListHooks& hooks) {
  if (hooks.busy()) return;
  const WorkScope work;  // the busy flag is set only within work
  hooks.setBusy(true);
  hooks.setDateRows({});
  hooks.setVenueRows({});
  hooks.clearRaceRows();
  hooks.setListsEnabled(false, false, false);

  const linefile::ReadResult read = linefile::readLines(paths::scheduleFilePath());
  // On a failed read the table keeps its earlier content, and the date list below is still rebuilt
  // from it.
  switch (read.status) {
    case linefile::ReadStatus::Ok:
      table = ScheduleTable::fromLines(read.lines);
      break;
    case linefile::ReadStatus::Missing:
      table.clear();
      break;
    case linefile::ReadStatus::Failed:
      hooks.reportFailure(QStringLiteral("開催日程ファイルを読み込めませんでした。"));
      break;
  }

  hooks.setDateRows(table.dateRows(clock::todayKey()));
  hooks.setListsEnabled(true, true, false);
  hooks.setBusy(false);
}

}  // namespace bv
