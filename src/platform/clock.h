#pragma once
// Every "now", "today" and "the computer's date" of the program comes from here, so that
// tests (and the simulation of past days) can set the time. The race day runs on Japan
// time (the zone Asia/Tokyo of the system's time zone database), whatever the zone of the
// machine: every value given here is in that zone, and so is every time the program shows
// or writes from it.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>

namespace bv::clock {

// The zone of the races: Asia/Tokyo.
const QTimeZone& raceZone();
QDateTime now();
QDate today();
// The computer's date as eight digits yyyymmdd.
QString todayKey();
// A date and a time of day on the races' clock.
QDateTime at(const QDate& date, const QTime& time);
// The moment given in Japan time: a value in the machine's local time is read as a Japan
// date and time of day (as tests write it); any other value is the moment it names.
QDateTime inRaceZone(const QDateTime& moment);
// Fixes the time (the clock stands still) until reset().
void setFixed(const QDateTime& at);
// Lets the clock run from the given time onward.
void setRunningFrom(const QDateTime& at);
void reset();
// How far the clock is ahead of the computer's (negative: behind), in milliseconds; nothing
// when it is the computer's clock.
std::optional<qint64> aheadOfComputerMs();

}  // namespace bv::clock
