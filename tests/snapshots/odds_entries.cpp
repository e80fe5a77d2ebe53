/*
 * Builds fixed-width entry lines for the loader tests: a 35-character head (race key, data date,
 * time, a literal "7"), then zero-padded 11-digit vote totals, then the odds fields. An empty odds
 * field is written as zeros of its width, and the Uniform builders put one tenths value in every
 * slot.
 */
#include "snapshots/odds_entries.h"

namespace bv::test {

namespace {

QString Head(const RaceHead& h, const QString& dataDate, const QString& time) {
  return h.date + h.venue + h.meeting + h.day + h.race + h.registered + h.starters +
         dataDate + time + QStringLiteral("7");
}

// Vote totals therefore start at column 35, and on the win side the win odds start at column 68.
QString Votes(qint64 v) { return QStringLiteral("%1").arg(v, 11, 10, QLatin1Char('0')); }

// Non-empty text is kept as given, with no padding or cutting, so a value of the wrong width
// shifts every later column.
QString Field(const QString& text, int width) {
  return text.isEmpty() ? QString(width, QLatin1Char('0')) : text;
}

}  // namespace

QString Tenths(int tenths, int width) {
  return QStringLiteral("%1").arg(tenths, width, 10, QLatin1Char('0'));
}

QString OddsEntry::text() const {
  QString s = Head(head, dataDate, time) + Votes(winVotes) + Votes(placeVotes) +
              Votes(bracketVotes);
  for (const QString& w : win) s += Field(w, 4);
  for (int k = 0; k < 18; ++k) s += Field(placeLow[k], 3) + Field(placeHigh[k], 3);
  for (const QString& b : bracket) s += Field(b, 4);
  return s;
}

QString QuinellaEntry::text() const {
  QString s = Head(head, dataDate, time) + Votes(votes);
  for (const QString& o : odds) s += Field(o, 5);
  return s;
}

OddsEntry UniformEntry(const QString& time, int tenths) {
  OddsEntry e;
  e.time = time;
  e.win.fill(Tenths(tenths));
  // Place fields hold a tenth of the value in three digits: 100 gives "010".
  e.placeLow.fill(Tenths(tenths / 10, 3));
  e.placeHigh.fill(Tenths(tenths / 10, 3));
  e.bracket.fill(Tenths(tenths));
  return e;
}

QuinellaEntry UniformQuinella(const QString& time, int tenths) {
  QuinellaEntry e;
  e.time = time;
  e.odds.fill(Tenths(tenths, 5));
  return e;
}

}  // namespace bv::test
