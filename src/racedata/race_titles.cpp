/*
 * Builds race titles from the analysed race's date, venue and race number, adding for the counted
 * title its starter and registered counts and a star mark for odds retries.
 */
#include "racedata/race_titles.h"

#include "platform/vb_strings.h"
#include "racedata/code_tables.h"

namespace bv {

namespace {

// Everything up to and including the race number.
QString titleHead(const AnalysedRace& race) {
  // Date is read as yyyymmdd: "20050105" gives "2005年01月05日 ".
  return vb::Mid(race.Date, 1, 4) + QStringLiteral("年") + vb::Mid(race.Date, 5, 2) +
         QStringLiteral("月") + vb::Mid(race.Date, 7, 2) + QStringLiteral("日 ") +
         GetVenueName(race.VenueCode) + QLatin1Char(' ') + QString::number(race.RaceNumber);
}

QString headCount(qint16 count) {
  // The "0" format adds no padding, so 16 gives "16頭".
  return vb::Format(static_cast<int>(count), QStringLiteral("0")) + QStringLiteral("頭");
}

}  // namespace

QString GetRaceTitle(const AnalysedRace& race) { return titleHead(race) + QStringLiteral(" R"); }

QString GetRaceTitleWithCounts(const AnalysedRace& race, qint16 oddsRetryCount) {
  QString title = titleHead(race) + QStringLiteral(" R (出走頭数:") + headCount(race.StarterCount) +
                  QStringLiteral("/登録頭数:") + headCount(race.RegisteredCount) + QLatin1Char(')');
  if (oddsRetryCount == 1) title += QLatin1Char('*');
  // Any other retry count, 0 or above 2, adds no mark.
  if (oddsRetryCount == 2) title += QStringLiteral("**");
  return title;
}

}  // namespace bv
