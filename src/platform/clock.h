#pragma once
// Every "now", "today" and "the computer's date" of the program comes from here, so that
// tests (and the simulation of past days) can set the time.
#include <QDate>
#include <QDateTime>
#include <QString>

namespace bv::clock {

QDateTime now();
QDate today();
// The computer's date as eight digits yyyymmdd.
QString todayKey();
// Fixes the time (the clock stands still) until reset().
void setFixed(const QDateTime& at);
// Lets the clock run from the given time onward.
void setRunningFrom(const QDateTime& at);
void reset();

}  // namespace bv::clock
