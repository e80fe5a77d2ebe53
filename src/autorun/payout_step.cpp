/*
 * Settles a race once its confirm time has come: SettleRace finds the race's payout line by the
 * key from PayoutLineKey in the run date's day file, downloading the day's payouts when the line
 * is missing, then books every matching ticket into the venue's paid-out sum, hit count and table.
 * It then marks the race done and hands over to ApplyStopConditions. ApplyStopConditions reads the
 * setup's stop conditions and the runner's hit and miss counters, and a stop cancels the venue's
 * open later races. All state lives in the session's runner and setup, so the venue and column
 * given must index a venue frame and a race column.
 */
#include "autorun/payout_step.h"

#include <QList>
#include <limits>

#include "autorun/autorun_session.h"
#include "autorun/recovery_stake.h"
#include "autorun/runner_boxes.h"
#include "autorun/runner_log_texts.h"
#include "autorun/runner_services.h"
#include "platform/app_paths.h"
#include "platform/line_file.h"
#include "platform/vb_strings.h"
#include "racedata/race_lines.h"
#include "racedata/schedule_table.h"
#include "run/run_tables.h"

namespace bv {

namespace {

constexpr unsigned kHitGreen = colourValue(128, 255, 128);

struct PayoutPair {
  QString combination;
  QString payout;
};

// Only a line whose first 19 characters equal the key counts, so a key of any other length never
// matches; the file read keeps just the lines holding the key anywhere.
QString findLine(const QString& path, const QString& key) {
  if (!linefile::exists(path)) return QString();
  const linefile::ReadResult file = linefile::readLinesHoldingAny(path, {key});
  if (file.status != linefile::ReadStatus::Ok) return QString();
  for (const QString& line : file.lines) {
    if (line.left(19) == key) return line;
  }
  return QString();
}

// The text after the first 20 characters is read as pairs "combination,payout," with at most 31
// pairs kept; a piece without its closing comma is dropped, e.g. "1-2,350,3,120" gives only (1-2,
// 350).
QList<PayoutPair> payoutPairs(const QString& line) {
  QList<PayoutPair> pairs;
  QString rest = vb::Mid(line, 21);
  while (pairs.size() < 31) {
    const int first = rest.indexOf(QLatin1Char(','));
    if (first < 0) break;
    const int second = rest.indexOf(QLatin1Char(','), first + 1);
    if (second < 0) break;
    pairs.append({rest.left(first), rest.mid(first + 1, second - first - 1)});
    rest = rest.mid(second + 1);
  }
  return pairs;
}

// An empty payout or one of nine spaces means the bet type paid nothing in this race.
bool hasPayout(const QString& payout) { return !payout.isEmpty() && payout != QString(9, QLatin1Char(' ')); }

}  // namespace

QString PayoutLineKey(int v, int c) {
  const ScheduleEntry* entry = RunDateEntry();
  if (!entry) return QString();
  const QString caption = autoRun().runner.venues[v].frameCaption;
  // The caption's "(" … "回" gives kai and "回" … "日" gives nichi; a missing mark leaves that part
  // empty.
  const int open = caption.indexOf(QLatin1Char('('));
  const int kaiMark = caption.indexOf(QStringLiteral("回"));
  const int dayMark = caption.indexOf(QStringLiteral("日"), std::max(kaiMark, 0));
  const QString kai = open >= 0 && kaiMark > open ? caption.mid(open + 1, kaiMark - open - 1) : QString();
  const QString nichi = kaiMark >= 0 && dayMark > kaiMark ? caption.mid(kaiMark + 1, dayMark - kaiMark - 1) : QString();
  // The race number is the column less two, so column 3 is race 1.
  return QStringLiteral("HR,") + entry->dateKey + TwoDigits(entry->venues[v].venueCode) + TwoDigits(kai) +
         TwoDigits(nichi) + TwoDigits(QString::number(c - 2));
}

QString PayoutPerYenText(qint64 payout) {
  const qint64 whole = payout / 100;
  const qint64 cents = std::abs(payout % 100);
  // A result between -1 and 0 yen loses its sign in the division, so it is added back: -50 gives
  // "-0.5".
  QString text = (payout < 0 && whole == 0 ? QStringLiteral("-") : QString()) + QString::number(whole);
  if (cents == 0) return text;
  if (cents % 10 == 0) return text + QLatin1Char('.') + QString::number(cents / 10);
  // Two-digit cents keep their zero: 1205 gives "12.05".
  return text + QStringLiteral(".%1").arg(cents, 2, 10, QLatin1Char('0'));
}

SettleOutcome SettleRace(int v, int c, bool raceDay) {
  AutoRunnerState& r = autoRun().runner;
  RunnerVenue& venue = r.venues[v];
  AutoRaceTable& table = venue.table;
  const ScheduleEntry* entry = RunDateEntry();
  if (!entry) return SettleOutcome::Waiting;
  const QString path = paths::dayFilePath(entry->dateKey);
  const QString key = PayoutLineKey(v, c);

  QString line = findLine(path, key);
  if (line.isEmpty()) {
    // A download that did not start (the program's end asked for) is no try: the race waits.
    if (!autorun::downloadPayouts(path, entry->dateKey)) return SettleOutcome::Waiting;
    line = findLine(path, key);
  }
  // On a past date each missing line counts a try per venue and column: the first two tries wait,
  // and the third closes the race.
  if (line.isEmpty()) {
    if (raceDay) return SettleOutcome::Waiting;
    quint8& tries = r.payoutDownloads[v][c];
    if (++tries < kPastDatePayoutTries) return SettleOutcome::Waiting;
    // A past day's payout that never comes closes the race, so the simulated day ends.
    if (table.text(kPayoutRow, c).isEmpty()) table.setText(kPayoutRow, c, QStringLiteral("0"));
    table.setText(kRaceStateRow, c, kRaceDone);
    return SettleOutcome::Closed;
  }

  const QList<PayoutPair> pairs = payoutPairs(line);
  // Every ticket of the race is settled, those beyond its rows too.
  const QStringList tickets = table.tickets(c);
  // Tickets past this index are not shown in the table rows, so their hits are only reported in
  // the log.
  const qsizetype shownTickets = tickets.size() - table.ticketsBeyondRows[c].size();
  bool raceHit = false;
  // These six pairs are the only ones settled; each one is compared with every ticket, and a
  // ticket reads "combination:odds:amount".
  for (int i : {0, 1, 6, 7, 8, 9}) {
    const PayoutPair pair = pairs.value(i);
    for (qsizetype t = 0; t < tickets.size(); ++t) {
      const QString& ticket = tickets.at(t);
      if (ticket.section(QLatin1Char(':'), 0, 0) != pair.combination) continue;
      const qint64 amount = WholeYen(ticket.section(QLatin1Char(':'), 2, 2));
      // Winnings are in yen, truncated: 500 yen on a payout of 350 per 100 gives 1750.
      const qint64 winnings = amount * WholeYen(pair.payout) / 100;
      if (t >= shownTickets) AddRunnerLogLine(v, c - 2, TicketBeyondRowsHitLogText(pair.combination, amount, winnings));
      WritePaidOut(v, WholeYen(venue.Harai) + winnings);
      // Every row from the post time to row 10 of the hit race turns green, and a cell that was
      // painted keeps its foreground.
      for (int paint = kPostTimeRow; paint <= 10; ++paint) {
        const TableCell& cell = table.cells[paint][c];
        table.paint(paint, c, kHitGreen, cell.painted ? cell.fore : 0);
      }
      // The venue's loss to recover falls by the winnings but never below zero.
      venue.Ruison = QString::number(std::max<qint64>(0, WholeYen(venue.Ruison) - winnings));
      UpdateVenueRecoveryRate(v);
      const QString paid = table.text(kPayoutRow, c);
      table.setText(kPayoutRow, c, QString::number(WholeYen(paid.isEmpty() ? QStringLiteral("0") : paid) + winnings));
      quint8& hits = r.hitMiss.HitCount[v];
      // Each hit ticket counts once, and the count stops at 255 instead of wrapping.
      if (hits < std::numeric_limits<quint8>::max()) ++hits;
      raceHit = true;
    }
    if (hasPayout(pair.payout)) {
      // Pairs 0 and 1 go to rows 28 and 29, and pair 6 through 9 to rows 30 through 33.
      const int resultRow = i < 2 ? 28 + i : 24 + i;
      table.setText(resultRow, c, pair.combination + QLatin1Char(':') + PayoutPerYenText(WholeYen(pair.payout)));
    }
  }
  // A next race already cancelled ("2") means the venue stopped earlier, so the venue is stopped
  // again here.
  if (c < kLastRaceColumn && table.text(kRaceStateRow, c + 1) == QLatin1String("2")) StopVenue(v);
  if (table.text(kPayoutRow, c).isEmpty()) table.setText(kPayoutRow, c, QStringLiteral("0"));
  table.setText(kRaceStateRow, c, kRaceDone);
  ApplyStopConditions(v, c, raceHit);
  return SettleOutcome::Settled;
}

bool ApplyStopConditions(int v, int c, bool raceHit) {
  const AutoSetupState& s = autoRun().setup;
  AutoRunnerState& r = autoRun().runner;
  RunnerVenue& venue = r.venues[v];
  // Each venue owns kStopConditions consecutive entries in Check1 and Combo1; this step uses the
  // first three of them.
  const int base = v * kStopConditions;
  qint64 threshold = 0;
  bool applies = false;
  if (s.Check1[base] && StopConditionValue(s.Combo1[base], QStringLiteral("回"), threshold)) {
    applies = r.hitMiss.HitCount[v] >= threshold;
  }
  // The recovery rate is paid out over invested in percent: 12000 yen paid on 10000 invested is
  // 120 and meets a 120 ％ threshold. Nothing invested counts as met, and nothing paid out skips
  // the test.
  if (!applies && s.Check1[base + 1] && WholeYen(venue.Harai) != 0 &&
      StopConditionValue(s.Combo1[base + 1], QStringLiteral("％"), threshold)) {
    const qint64 invested = WholeYen(venue.TRuison);
    applies = invested == 0 ||
              static_cast<double>(WholeYen(venue.Harai)) / invested * 100 >= static_cast<double>(threshold);
  }
  // The misses-in-a-row counter only moves when neither earlier condition applied, and a hit
  // resets it to 0.
  if (!applies && s.Check1[base + 2]) {
    quint8& misses = r.hitMiss.MissCount[v];
    if (raceHit) misses = 0;
    else if (misses < std::numeric_limits<quint8>::max()) ++misses;
    if (StopConditionValue(s.Combo1[base + 2], QStringLiteral("回"), threshold)) applies = misses >= threshold;
  }
  if (!applies) return false;
  // After the last race there is nothing left to cancel.
  if (c >= kLastRaceColumn) return true;
  // Races not yet chosen are cancelled; a race whose tickets are chosen is settled later.
  AutoRaceTable& table = venue.table;
  // Races that are empty or already cancelled become "2", while a race whose tickets were chosen
  // keeps its state.
  for (int k = c + 1; k <= kLastRaceColumn; ++k) {
    const QString state = table.text(kRaceStateRow, k);
    if (state.isEmpty() || state == QLatin1String("2")) table.setText(kRaceStateRow, k, QStringLiteral("2"));
  }
  StopVenue(v);
  return true;
}

}  // namespace bv
