#pragma once
// Cuts a race's stored odds announcements (its "O1" and "O2" entries, in day-file order,
// without tag and race key) into the five odds snapshots and the five quinella snapshots,
// and names the race they belong to.
#include <QString>
#include <QStringList>
#include <optional>

#include "analysis/snapshots/odds_snapshots.h"
#include "racedata/analysed_race.h"

namespace bv {

// Results of a load.
inline constexpr int kSnapshotsLoaded = 0;
inline constexpr int kNoCapture = -999;          // no announcement joined from 09:27:30 on
inline constexpr int kQuinellaDateDiffers = -3;  // the first joined quinella entry is of
inline constexpr int kQuinellaVenueDiffers = -4; // another race: the first field that
inline constexpr int kQuinellaMeetingNumberDiffers = -5;  // differs names the code
inline constexpr int kQuinellaMeetingDayDiffers = -6;
inline constexpr int kQuinellaRaceNumberDiffers = -7;

// Length of a stored entry of each kind.
inline constexpr int kOddsEntryLength = 392;
inline constexpr int kQuinellaEntryLength = 811;

// Fills both snapshot arrays (blanked first) from the entries; race is set from the first
// joined win-side entry. cutOff: an entry joins only when its time text is earlier.
// Entries shorter than their layout or with a field that is not a number where one is
// read are passed over.
int LoadOddsSnapshots(const QStringList& oddsLines, const QStringList& quinellaLines,
                      const QString& cutOff, AnalysedRace& race, OddsSnapshotArray& odds,
                      QuinellaOddsSnapshotArray& quinella);

// The odds value of a stored field: a marker of the whole field ("----" -2.0, "****"
// -1.0, blanks -3.0), else the whole number of tenths divided by 10. Empty when the field
// is none of these.
std::optional<float> ReadOddsField(const QString& field);

}  // namespace bv
