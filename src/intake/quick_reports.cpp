#include "intake/quick_reports.h"

#include "intake/download_steps.h"
#include "intake/download_target.h"
#include "platform/pauser.h"
#include "platform/work_scope.h"
#include "racedata/race_lines.h"
#include "run/progress_display.h"
#include "run/run_tables.h"

namespace bv {

namespace {

constexpr int kFieldCount = 41;
constexpr int kWeatherField = 33;

// A weather table entry that holds an announcement: "0" is the service's code for a kind
// not set, and an entry no weather record filled is empty.
bool Announced(const QString& code) { return !code.isEmpty() && code != QLatin1String("0"); }

void ShowFetching(int step) {
  ShowProgress(step, QString(), QStringLiteral("JRA-VANよりデータを取得中です。"), -1, -1);
}

// One real-time open of the date and its read: every record to the converter of the kind;
// the read goes on across the start of a next file. False when the open failed (told).
bool ReadReports(RacingLink& link, DownloadTarget& target, const QString& dataId,
                 const QString& kind, const QString& dateKey) {
  const int status = download::OpenRealtime(link, dataId, dateKey, false);
  if (status != linkcode::kOk) {
    download::TellFailure(QStringLiteral("読み込みに失敗しました。"), status, kind);
    link.CloseData();
    return false;
  }
  ShowFetching(49);
  QByteArray record;
  QString fileName;
  for (;;) {
    const int r = link.ReadRecord(record, kLinkReadBufferSize, fileName);
    if (r < 1 && r != linkcode::kNextFile) break;
    if (r > 0 && target.dispatch(record, kind, dateKey) == DispatchResult::SkipCurrentFile)
      link.SkipCurrentFile();
    pauser::pumpEvents();
  }
  link.CloseData();
  return true;
}

// The index of the race's last "RA" line (its head the race line key), or -1: a later line
// of a race stands for it wherever the race is read (its choice, the results sheet, the
// automatic run's set-up).
qsizetype LastRaceLine(const QStringList& lines, const QString& raceLineKey) {
  for (qsizetype i = lines.size() - 1; i >= 0; --i)
    if (LineHead(lines[i]) == raceLineKey) return i;
  return -1;
}

void UpdateRaceLine(const QuickReportRace& race, DayStore& store, const WeatherTable& weather) {
  if (store.dateKey() != race.dateKey) return;
  const int v = race.venueCode.toInt();
  const std::array<QString, 3> codes = {weather.code(v, WeatherTable::Weather),
                                        weather.code(v, WeatherTable::TurfGoing),
                                        weather.code(v, WeatherTable::DirtGoing)};
  const QString venue = TwoDigits(v);
  const QStringList held = store.lines();
  const qsizetype i = LastRaceLine(held, RaceLineKey(venue, race.raceNumber));
  if (i < 0) return;
  const QString rebuilt = RebuildRaceLineWeather(held[i], venue, race.raceNumber, codes);
  if (rebuilt.isEmpty()) return;
  store.RewriteDayFile(
      [&line = held[i], &rebuilt](QStringList lines) {
        const qsizetype at = lines.lastIndexOf(line);
        if (at >= 0) lines[at] = rebuilt;
        return lines;
      },
      false);
}

}  // namespace

QString RebuildRaceLineWeather(const QString& line, const QString& venue, const QString& raceNumber,
                               const std::array<QString, 3>& codes) {
  if (LineHead(line) != RaceLineKey(venue, raceNumber)) return QString();
  std::array<QString, kFieldCount> fields;
  SplitRaceFields(line, fields);
  std::array<QString, 3> fresh;
  bool changed = false;
  for (int k = 0; k < 3; ++k) {
    const QString& old = fields[kWeatherField + k];
    fresh[k] = Announced(codes[k]) ? codes[k] : old;
    changed = changed || fresh[k] != old;
  }
  if (!changed) return QString();
  QString out = QStringLiteral("RA");
  for (int n = 1; n < kFieldCount; ++n) {
    out += QLatin1Char(',');
    const bool weatherField = n >= kWeatherField && n < kWeatherField + 3;
    out += weatherField ? fresh[n - kWeatherField] : fields[n];
  }
  return out;
}

void ReadQuickReports(const QuickReportRace& race) {
  if (download::RefusedAtStart()) return;
  RunTables& shell = runTables();
  DownloadTarget target(shell.dayStore, shell.weather);
  RacingLink& link = link::current();
  ShowFetching(100);
  ReadReports(link, target, linkdata::kHorseWeights, QStringLiteral("WH"), race.dateKey);
  // The program's end asked for during the horse weights' read: what was read stays, the
  // weather is not read.
  if (!work::endAsked() &&
      ReadReports(link, target, linkdata::kWeather, QStringLiteral("WE"), race.dateKey))
    UpdateRaceLine(race, shell.dayStore, shell.weather);
  download::ShowEndTexts();
}

}  // namespace bv
