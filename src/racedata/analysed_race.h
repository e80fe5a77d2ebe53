#pragma once
// The race being analysed, filled by the odds-snapshot loader from the race's first stored
// odds line and read by the per-race driver and the race titles.
#include <QString>
#include <QtGlobal>

namespace bv {

struct AnalysedRace {
  QString Date;        // yyyymmdd
  QString VenueCode;   // two digits
  qint16 MeetingNumber = 0;
  qint16 MeetingDay = 0;
  qint16 RaceNumber = 0;
  qint16 RegisteredCount = 0;
  qint16 StarterCount = 0;
};

}  // namespace bv
