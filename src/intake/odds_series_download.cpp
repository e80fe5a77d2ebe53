/*
 * Downloads the odds series of many races in one run. Each entry point builds a list of race keys
 * and runs one SeriesFetch over them for the two series data ids. The fetch keeps every record
 * with its race key in one list across all its calls, and only after the last fetch does write
 * hand that list to the date's day file. The order of the fetches therefore sets the order in
 * which the lines are added.
 */
#include "intake/odds_series_download.h"

#include <QList>

#include "intake/download_steps.h"
#include "platform/pauser.h"
#include "racedata/race_lines.h"
#include "run/options_state.h"
#include "run/progress_display.h"
#include "run/run_state.h"
#include "run/run_tables.h"

namespace bv {

namespace {

// Day pumps events before each open, shows progress for each record read and pauses before
// writing; Venue does none of these and passes true as OpenRealtime's last argument.
enum class SeriesMode { Day, Venue };

// The race key stays with its record so that the odds converter filters the record by the race it
// was fetched for.
struct SeriesRow {
  QByteArray record;
  QString key;
};

class SeriesFetch {
 public:
  SeriesFetch(RacingLink& link, SeriesMode mode) : link_(link), mode_(mode) {}

  // One race under one data id: its records stored, consecutive repeats dropped.
  void fetch(const QString& dataId, const QString& key) {
    link_.InitialiseLink(QStringLiteral("UNKNOWN"));
    if (mode_ == SeriesMode::Day) pauser::pumpEvents();
    status_ = download::OpenRealtime(link_, dataId, key, mode_ == SeriesMode::Venue);
    if (status_ == linkcode::kOk) {
      QByteArray record;
      QString fileName;
      for (;;) {
        // Any result below 1 ends this race's read.
        if (link_.ReadRecord(record, kLinkReadBufferSize, fileName) < 1) break;
        // Only the row stored just before is compared, across races and data ids alike: records A,
        // A, B, A store A, B, A.
        if (rows_.isEmpty() || rows_.last().record != record) rows_.append({record, key});
        pauser::pumpEvents();
        if (mode_ == SeriesMode::Day)
          ShowProgress(1, QStringLiteral("時系列データを取得しています。"), QString(), -1, -1);
      }
    }
    // Runs whether or not the open succeeded.
    link_.CloseData();
  }

  // Writes the stored records to the date's day file; "読込失敗" when nothing was stored.
  void write(DownloadTarget& target, const QString& dateKey, const QString& failureKey) {
    // status_ holds only the final fetch's result, so the failure shown carries that status, which
    // is kOk when every open succeeded but returned no records.
    if (rows_.isEmpty()) {
      download::TellFailure(QStringLiteral("読込失敗"), status_, failureKey);
      return;
    }
    const int n = static_cast<int>(rows_.size());
    ShowProgress(n, QStringLiteral("件のデータを構築します。"), QString(), -1, -1);
    if (mode_ == SeriesMode::Day) pauser::pause(runState().lineSaveDelay);
    // The day file is chosen before any line is dispatched.
    target.appendToDay(dateKey);
    const QString building = QString::number(n) + QStringLiteral("件のデータを構築中です。");
    for (const SeriesRow& row : rows_) {
      ShowProgress(1, building, QStringLiteral("日毎のデータベースを更新しています。"), -1, -1);
      // Other types are held in the list but never converted.
      const QByteArray type = row.record.left(2);
      if (type == "O1" || type == "O2")
        target.dispatch(row.record, QString::fromLatin1(type), row.key);
    }
    download::ShowEndTexts();
  }

 private:
  RacingLink& link_;
  SeriesMode mode_;
  QList<SeriesRow> rows_;
  int status_ = 0;  // the last open's result (0 when none took place)
};

void ShowListTexts(int keyCount) {
  // Ten progress steps per race key.
  ShowProgress(10 * keyCount, QStringLiteral("時系列データを取得します。"), QString(), -1, -1);
}

// The race keys of every race of the date's venues in the race calendar.
QStringList DayRaceKeys(const QString& dateKey) {
  QStringList keys;
  for (const ScheduleEntry& entry : runTables().schedule.entries()) {
    if (entry.dateKey != dateKey) continue;
    for (const ScheduleVenue& venue : entry.venues) {
      if (venue.isFree()) continue;
      const QString venueDayKey = VenueDayKey(dateKey, venue);
      for (int race = 1; race <= 12; ++race) keys << venueDayKey + TwoDigits(race);
    }
    break;
  }
  return keys;
}

}  // namespace

void DownloadOddsSeriesOfDay(RacingLink& link, DownloadTarget& target, const QString& dateKey) {
  link.InitialiseLink(QStringLiteral("UNKNOWN"));
  const QStringList keys = DayRaceKeys(dateKey);
  ShowListTexts(static_cast<int>(keys.size()));
  SeriesFetch series(link, SeriesMode::Day);
  // Every race's 0B41 fetch runs before any 0B42 fetch, so a race's O2 lines come after all O1
  // lines of the day.
  for (const QString& key : keys) series.fetch(linkdata::kOddsSeries, key);
  for (const QString& key : keys) series.fetch(linkdata::kQuinellaSeries, key);
  // These two calls only advance the progress display; nothing is fetched here.
  ShowProgress(10, QStringLiteral("速報馬体重を取得しています。"), QString(), -1, -1);
  if (liveOptions().P2_Check2_0)
    ShowProgress(10, QStringLiteral("速報３連系データを取得しています。"), QString(), -1, -1);
  series.write(target, dateKey, linkdata::kOddsSeries);
}

void DownloadOddsSeriesOfVenue(RacingLink& link, DownloadTarget& target,
                               const QString& venueDayKey) {
  link.InitialiseLink(QStringLiteral("UNKNOWN"));
  QStringList keys;
  for (int race = 1; race <= 12; ++race) keys << venueDayKey + TwoDigits(race);
  ShowListTexts(static_cast<int>(keys.size()));
  SeriesFetch series(link, SeriesMode::Venue);
  for (const QString& key : keys) {
    series.fetch(linkdata::kOddsSeries, key);
    ShowProgress(10, QStringLiteral("時系列データを取得しています。"), QString(), -1, -1);
    series.fetch(linkdata::kQuinellaSeries, key);
  }
  // The date is the first 8 characters of the venue-day key, and a failure is told under the
  // quinella series id, not the odds series id used by the day mode.
  series.write(target, venueDayKey.left(8), linkdata::kQuinellaSeries);
}

}  // namespace bv
