#include "intake/download_modes.h"

#include <QFileInfo>
#include <QSet>

#include "intake/calendar_download.h"
#include "intake/download_state.h"
#include "intake/download_steps.h"
#include "intake/download_target.h"
#include "intake/download_window_hooks.h"
#include "intake/odds_series_download.h"
#include "platform/app_paths.h"
#include "run/run_state.h"
#include "run/run_tables.h"

namespace bv {

namespace {

using namespace download;

const QString kTypeHr = QStringLiteral("HR");
const QString kTypeSe = QStringLiteral("SE");
const QString kTypeRa = QStringLiteral("RA");

QString RecordType(const QByteArray& record) { return QString::fromLatin1(record.left(2)); }

// The tags of the lines that the whole-day downloads bring again.
const QSet<QString>& DayTags() {
  static const QSet<QString> tags = {QStringLiteral("RA"), QStringLiteral("SE"),
                                     QStringLiteral("HR"), QStringLiteral("3H"),
                                     QStringLiteral("3T")};
  return tags;
}
const QSet<QString>& SetupDayTags() {
  static const QSet<QString> tags = {QStringLiteral("RA"), QStringLiteral("SE"),
                                     QStringLiteral("HR")};
  return tags;
}

// Opens stored data, waits for the fetch and reads it with the kind; the status of the
// open, or of the wait when the open succeeded. An open that fails is neither waited for
// nor read. The last step of a download notes its failure as the run's first error.
enum class Step { First, Last };
int FetchAndRead(RacingLink& link, DownloadTarget& target, const QString& fromTime, int option,
                 const QString& kind, const QString& key, Step step,
                 const std::function<void()>& beforeRead = {}) {
  int count = 0;
  int status = OpenStored(link, linkdata::kRace, fromTime, option, count);
  if (status == linkcode::kOk) {
    const WaitResult wait = WaitForFetch(link, count);
    status = wait.status;
    if (wait.complete) {
      if (beforeRead) beforeRead();
      GetJVData(link, target, kind, key);
    }
  }
  link.CloseData();
  if (step == Step::Last) NoteFailure(status, linkdata::kRace);
  return status;
}

// Mode 0: the day's race data from the day before on; a second pass over the stored data
// unless the first was already in the link's store.
void DayRaceData(RacingLink& link, DownloadTarget& target, const QString& dateKey) {
  const QString before = DayBefore(dateKey);
  target.startDayAnew(dateKey, DayTags());
  int count = 0;
  int status = OpenStored(link, linkdata::kRace, before + QStringLiteral("073000"),
                          linkoption::kThisWeek, count);
  bool passRead = false;  // the mode's own found flag: the first pass was read
  if (status == linkcode::kOk) {
    ShowFetchedTexts(status, count);
    bool complete = count == 0;
    if (!complete) {
      const WaitResult wait = WaitForFetch(link, count);
      status = wait.status;
      complete = wait.complete;
    }
    if (complete) {
      ShowFetchDoneTexts();
      GetJVData(link, target, converter_kind::kRase, dateKey);
      passRead = true;
    }
  }
  link.CloseData();
  if (status == linkcode::kOk && (passRead || target.dataFound())) {
    target.finishDay();
    return;
  }
  ShowFallbackTexts(25);
  FetchAndRead(link, target, before + QStringLiteral("000000"), linkoption::kStored,
               converter_kind::kRase, dateKey, Step::Last, [&] { ShowSearchingTexts(dateKey); });
  target.finishDay();
}

// Mode 79: the day's race data for the automatic-purchase setup, by the writing rule.
void SetupDayRaceData(RacingLink& link, DownloadTarget& target, const QString& dateKey) {
  const QString from = DayBefore(dateKey) + QStringLiteral("000000");
  target.startDayAnew(dateKey, SetupDayTags());
  const int status =
      FetchAndRead(link, target, from, linkoption::kThisWeek, converter_kind::kRase2, dateKey,
                   Step::First);
  if (status == linkcode::kOk && target.dataFound()) {
    target.finishDay();
    return;
  }
  int count = 0;
  const int fallback = OpenStored(link, linkdata::kRace, from, linkoption::kStored, count);
  ShowFallbackTexts(count * 100);
  int last = fallback;
  if (fallback == linkcode::kOk) {
    const WaitResult wait = WaitForFetch(link, count);
    last = wait.status;
    if (wait.complete) GetJVData(link, target, converter_kind::kRase2, dateKey);
  }
  link.CloseData();
  NoteFailure(last, linkdata::kRace);
  target.finishDay();
}

// Mode 1: the day's data fetched into the link's store; nothing is read.
void FetchDay(RacingLink& link, const QString& dateKey) {
  const int realtime = OpenRealtime(link, linkdata::kRaceDay, dateKey);
  if (realtime == linkcode::kOk) {
    if (WaitForFetch(link, 0).complete) ShowFetchDoneTexts();
  }
  link.CloseData();
  NoteFailure(realtime, linkdata::kRaceDay);
  int count = 0;
  int status = OpenStored(link, linkdata::kRace, dateKey + QStringLiteral("000000"),
                          linkoption::kStored, count);
  if (status == linkcode::kOk)
    status = WaitForFetch(link, count, {.showTexts = true, .endAtZeroOrLess = true}).status;
  link.CloseData();
  NoteFailure(status, linkdata::kRace);
}

// A real-time open and its read loop, each record handed to handle. A failed open of the
// last step is noted as the run's first error.
int ReadRealtimeData(RacingLink& link, const QString& dataId, const QString& key,
                     const std::function<DispatchResult(const QByteArray&)>& handle,
                     Step step = Step::Last) {
  const int status = OpenRealtime(link, dataId, key);
  if (status == linkcode::kOk) ReadRealtime(link, handle);
  link.CloseData();
  if (step == Step::Last) NoteFailure(status, dataId);
  return status;
}

// The handler that shows the record texts and hands records of the type on with the kind;
// other types are passed over.
std::function<DispatchResult(const QByteArray&)> Wanted(DownloadTarget& target,
                                                        const QString& type,
                                                        const QString& kind,
                                                        const QString& key) {
  return [&target, type, kind, key](const QByteArray& record) {
    if (RecordType(record) != type) return DispatchResult::Continue;
    ShowRecordTexts();
    return target.dispatch(record, kind, key);
  };
}

// Mode 2: the race's odds series.
void RaceOddsSeries(RacingLink& link, DownloadTarget& target, const QString& raceKey) {
  const auto all = [&](const QString& kind) {
    return [&target, kind, &raceKey](const QByteArray& record) {
      return target.dispatch(record, kind, raceKey);
    };
  };
  ReadRealtimeData(link, linkdata::kOddsSeries, raceKey, all(QStringLiteral("O1")));
  ReadRealtimeData(link, linkdata::kQuinellaSeries, raceKey, all(QStringLiteral("O2")));
}

// Modes 5 and 7: the day's payouts, from the stored data when the current day's data holds
// none of the date.
void DayPayouts(RacingLink& link, DownloadTarget& target, const QString& dateKey,
                const QString& kind) {
  const auto handle = [&](const QByteArray& record) {
    const QString type = RecordType(record);
    if (type == kTypeHr) {
      ShowRecordTexts();
      return target.dispatch(record, kind, dateKey);
    }
    if (type == kTypeSe) ShowRecordTexts();
    return DispatchResult::Continue;
  };
  const int status = ReadRealtimeData(link, linkdata::kRaceDay, dateKey, handle, Step::First);
  if (status == linkcode::kOk && target.dataFound()) return;
  ShowFallbackTexts(25);
  FetchAndRead(link, target, dateKey + QStringLiteral("000000"), linkoption::kStored, kind,
               dateKey, Step::Last);
}

// Mode 6: payouts and race records of the current day.
void CurrentDayPayouts(RacingLink& link, DownloadTarget& target, const QString& dateKey,
                       const QString& raceKey) {
  const auto payouts = Wanted(target, kTypeHr, kTypeHr, raceKey);
  const auto races = Wanted(target, kTypeRa, kTypeRa, raceKey);
  const auto handle = [&](const QByteArray& record) {
    const DispatchResult r = payouts(record);
    return r == DispatchResult::Continue ? races(record) : r;
  };
  ReadRealtimeData(link, linkdata::kRaceDay, dateKey, handle);
  ShowEndTexts();
}

// Mode 8: trio odds, and from race 9 on trifecta odds, of one race.
void TripleOdds(RacingLink& link, DownloadTarget& target, const QString& shortKey) {
  ReadRealtimeData(link, linkdata::kTrioOdds, shortKey,
                   Wanted(target, QStringLiteral("O5"), QStringLiteral("O5"), shortKey));
  if (shortKey.mid(10, 2).toInt() < 9) return;
  ReadRealtimeData(link, linkdata::kTrifectaOdds, shortKey,
                   Wanted(target, QStringLiteral("O6"), QStringLiteral("O6"), shortKey));
}

bool NamesDayFile(const QString& fileName, const QString& dateKey) {
  const QString day = paths::dayFilePath(dateKey);
  return !day.isEmpty() &&
         QFileInfo(fileName).absoluteFilePath() == QFileInfo(day).absoluteFilePath();
}

}  // namespace

void RP9000_DStart(int mode, const QString& fileName, const QString& dateKey,
                   const QString& key) {
  if (RefusedAtStart()) return;
  ShowStartTexts();
  windowHooks().raiseMainWindowForMultiWindow();
  downloadState().lastFileTimestamp.clear();

  RunTables& shell = runTables();
  shell.dayStore.setLineSaveDelay(runState().lineSaveDelay);
  DownloadTarget target(shell.dayStore, shell.weather);
  RacingLink& link = link::current();
  if (mode == 99) {
    DownloadCalendar(link, target, fileName, dateKey);
    return;
  }
  // Every other mode writes the date's day file, which the caller names.
  const QString day = mode == 29 ? key.left(8) : dateKey;
  if (!NamesDayFile(fileName, day)) return;
  switch (mode) {
    case 0:
      DayRaceData(link, target, day);
      break;
    case 79:
      SetupDayRaceData(link, target, day);
      break;
    case 1:
      FetchDay(link, day);
      break;
    case 2:
      target.appendToDay(day);
      RaceOddsSeries(link, target, key);
      break;
    case 5:
    case 7:
      target.appendToDay(day);
      DayPayouts(link, target, day, mode == 5 ? kTypeHr : converter_kind::kHr2);
      break;
    case 6:
      target.appendToDay(day);
      CurrentDayPayouts(link, target, day, key);
      break;
    case 8:
      target.appendToDay(day);
      TripleOdds(link, target, key);
      break;
    case 19:
      DownloadOddsSeriesOfDay(link, target, day);
      break;
    case 29:
      DownloadOddsSeriesOfVenue(link, target, key);
      break;
    default:
      break;
  }
}

}  // namespace bv
