/*
 * Loads a chosen date's day file into DayStore after clearing what the main window showed of the
 * previous date through DayLoadHooks, and clears a date's results by rewriting its file without
 * "HR" lines and then loading it again. The load branches on the store's load status: a file that
 * looks damaged may be handed over to the odds-loading action, a missing one may be downloaded,
 * and a read failure is reported. Every branch except the handover then refills the venue rows,
 * rebuilds the purchase list, re-enables the lists, notes the file stamp and clears the busy flag.
 */
#include "racedata/day_loader.h"

#include "platform/app_paths.h"
#include "platform/line_file.h"
#include "platform/messages.h"
#include "platform/work_scope.h"

namespace bv {

// The test runs before each line, so a last line holding both tags can push the result one past
// stopAt (36 + 2 = 38 with stopAt 37); the loader only compares against the threshold, so this
// does not matter.
int DamageCount(const QStringList& lines, int stopAt) {
  int count = 0;
  for (const QString& l : lines) {
    if (count >= stopAt) break;
    if (l.contains(QLatin1StringView("RA,"))) ++count;
    if (l.contains(QLatin1StringView("SE,"))) ++count;
  }
  return count;
}

namespace {

bool userWantsRebuild() {
  return messages::show(QStringLiteral("データが破損しています。\r\n"
                                       "キャッシュを削除して読み込みなおしますか？\r\n"),
                        MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes;
}

}  // namespace

void LoadDayFile(const ScheduleEntry& entry, DayStore& store, WeatherTable& weather,
                 TrioPurchaseList& trio, DayLoadHooks& hooks) {
  // Returns before the WorkScope exists and before anything is cleared, so the current date stays
  // shown.
  if (hooks.purchaseWindowVisible() || hooks.busy()) return;
  // The load is work as a whole, its question and downloads included.
  const WorkScope work;
  hooks.clearAnalysisState();
  hooks.setVenueRows({});
  hooks.clearRaceRows();
  hooks.setListsEnabled(false, false, false);
  trio.clear();
  weather.clear();
  hooks.clearWeatherCaption();

  const QString dateKey = entry.dateKey;
  // A missing file gets no reading message; its own branch shows progress only if it downloads.
  if (linefile::exists(paths::dayFilePath(dateKey)))
    hooks.showProgress(50, QString(), QStringLiteral("データ読み込み中"));
  bool haveLines = false;
  switch (store.load(dateKey)) {
    case DayStore::LoadStatus::Loaded:
      // Nobody answers in the automatic run: it goes on with the lines as read.
      if (!hooks.autoRun() && DamageCount(store.lines(), kDamageThreshold) < kDamageThreshold &&
          userWantsRebuild()) {
        hooks.deleteLinkCache();
        hooks.runOddsLoadingAction();  // reads the day anew and loads the date again
        // The rest of this load, including setBusy(false), is skipped; the action loads the date
        // again itself.
        return;
      }
      haveLines = true;
      break;
    case DayStore::LoadStatus::Missing:
      if (hooks.wholeDayReadingChosen()) {
        // Race data comes first, then the odds of every race; haveLines is set whatever the
        // downloads achieved.
        hooks.download(0, dateKey, QString());
        hooks.download(19, dateKey, dateKey);
        haveLines = true;
      }
      break;
    case DayStore::LoadStatus::Failed:
      hooks.reportFailure(QStringLiteral("データファイルを読み込めませんでした。"));
      break;
  }

  if (haveLines) {
    hooks.showProgress(1, QString(), QStringLiteral("開催場情報を登録します。"));
    hooks.setVenueRows(entry.venueRows());
    store.RebuildPurchaseList();
  }
  hooks.showProgress(0, QString(), QString());
  hooks.showOddsLoadingButton();
  hooks.setListsEnabled(true, true, false);
  hooks.unloadDayWindows();
  // After a Failed load the store has forgotten its date, so no stamp is taken; after Missing the
  // date is set and the stamp is read from the file as it now is.
  if (!store.dateKey().isEmpty()) store.refreshFileStamp();
  hooks.setBusy(false);
}

void ClearDayResults(const ScheduleEntry& entry, DayStore& store, WeatherTable& weather,
                     TrioPurchaseList& trio, DayLoadHooks& hooks) {
  // With no date loaded there is no file to clear.
  if (store.dateKey().isEmpty()) return;
  if (messages::show(QStringLiteral("保存されている本日の結果情報を全て消去します。\r\n"
                                    "よろしいですか？"),
                     MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
    return;
  // No pause is asked for; on failure the file is left as it was and nothing is reloaded.
  if (!store.RewriteDayFile(DropLinesStartingWith(QStringLiteral("HR")), false)) {
    messages::show(QStringLiteral("結果情報を消去できませんでした。"), MsgButtons::Ok,
                   MsgIcon::Exclamation);
    return;
  }
  // Reloading makes the lists, DayLines and the purchase list reflect the rewritten file.
  LoadDayFile(entry, store, weather, trio, hooks);
}

}  // namespace bv
