#pragma once
// The demo world's records in the service's format: fixed length, code page 932, each
// ending in CR LF, every field at its byte position. Names are padded with full-width
// blanks and unused numbers are zeros, as the service leaves them.
#include <QByteArray>
#include <QDate>
#include <QList>

#include "demo_world/payouts.h"
#include "demo_world/pools.h"
#include "demo_world/race_model.h"

namespace bv::demo {

// Data kinds of the race and runner records: the card published the day before the race,
// and the result published on the day.
enum class RaceStage { Card, Result };

QByteArray raceRecord(const Race& race, RaceStage stage, const QDate& created);
// The runner's card, or with the final win odds its result.
QByteArray runnerRecord(const Race& race, const Runner& runner, const QDate& created,
                        const PoolBook* finalWin = nullptr);
QByteArray payoutRecord(const Race& race, const RacePayouts& payouts, const QDate& created);
// Odds of the announcement `step` of the market: win, place and bracket quinella (O1),
// quinella (O2), trio (O5) and trifecta (O6).
QByteArray winPlaceBracketOddsRecord(const Race& race, const RaceMarket& market, int step);
QByteArray quinellaOddsRecord(const Race& race, const RaceMarket& market, int step);
QByteArray trioOddsRecord(const Race& race, const RaceMarket& market, int step);
QByteArray trifectaOddsRecord(const Race& race, const RaceMarket& market, int step);
QByteArray horseWeightRecord(const Race& race);
// The venue's weather and going: the first announcement of the day, or its later change.
QByteArray weatherRecord(const MeetingDay& day, const VenueWeather& weather, bool change);
// One meeting day of the calendar, with the day's graded races among the races given.
QByteArray scheduleRecord(const MeetingDay& day, const QList<Race>& races, const QDate& created);

}  // namespace bv::demo
