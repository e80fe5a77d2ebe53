#include "autorun/recovery_stake.h"

#include <QList>
#include <cmath>
#include <optional>

#include "autorun/autorun_session.h"
#include "autorun/runner_boxes.h"
#include "platform/vb_strings.h"

namespace bv {

namespace {

// The odds of a ticket cell: the text after the first ":" (up to a second one).
QString oddsText(const QString& cell) { return cell.section(QLatin1Char(':'), 1, 1); }

// The largest sum of yen the stake is computed with: a hundred times it (a stake in 100-yen
// units written in yen) and the sum of a race's tickets stay well within 64 bits.
constexpr double kLargestYen = 1e15;

// The whole number nearest v, or none for a figure beyond any sum of yen (a number such as
// 1e21 typed into a box) or no number at all.
std::optional<qint64> whole(double v) {
  const double rounded = vb::RoundHalfEven(v);
  if (!(std::fabs(rounded) < kLargestYen)) return std::nullopt;
  return static_cast<qint64>(rounded);
}

}  // namespace

bool StopConditionValue(const QString& text, const QString& unit, qint64& value) {
  const int at = vb::InStr(text, unit, 2);
  if (at == 0) return false;
  QString number = vb::Left(text, at - 1).trimmed();
  for (QChar& ch : number) {
    if (ch.unicode() >= 0xFF10 && ch.unicode() <= 0xFF19) ch = QChar(ch.unicode() - 0xFF10 + '0');
  }
  bool ok = false;
  value = number.toLongLong(&ok);
  return ok;
}

StakeOutcome ComputeRecoveryStake(int v, int endRow, int c) {
  const AutoSetupState& s = autoRun().setup;
  AutoRunnerState& r = autoRun().runner;
  RunnerVenue& venue = r.venues[v];
  AutoRaceTable& table = venue.table;

  double startAmount = 0;
  if (!ReadNumber(s.venues[v].Text2, startAmount)) return StakeOutcome::NotBooked;
  const std::optional<qint64> startYen = whole(startAmount);
  if (!startYen) return StakeOutcome::NotBooked;
  const qint64 start = *startYen;
  const double startStake = static_cast<double>(*whole(start / 100.0));

  QList<double> odds;
  for (int row = kFirstTicketRow; row < endRow; ++row) {
    double value = 0;
    if (!ReadNumber(oddsText(table.text(row, c)), value)) return StakeOutcome::NotBooked;
    odds << value;
  }

  // Base stake x in 100-yen units.
  double x = startStake;
  if (!s.venues[v].Check5) {
    qint64 loss = 0;
    if (s.Option2 == 1) {
      loss = std::max<qint64>(0, WholeYen(r.L_AT_Tousi) - WholeYen(r.L_AT_Harai));
    } else {
      loss = WholeYen(venue.Ruison);
    }
    double inverseSum = 0;
    for (double o : odds) {
      if (static_cast<float>(o) > 0) inverseSum += 1.0 / o;
    }
    if (inverseSum != 0 && loss != 0) {
      double coefficient = 0;
      if (!ReadNumber(r.SK, coefficient)) return StakeOutcome::NotBooked;
      const double target = static_cast<double>(r.Check1 ? start + loss : loss);
      const double margin = 1.0 / inverseSum - 1.0;
      // Composite odds of exactly 1 leave nothing to recover from: the start amount.
      x = margin == 0 ? startStake : vb::RoundHalfEven(coefficient * target / margin);
      if (x < 0 || start / 100.0 > x) x = startStake;
    }
  }
  if (!whole(x)) return StakeOutcome::NotBooked;  // a stake beyond any sum of yen

  // The split over the tickets, computed whole before any cell is written.
  float smallest = 9999.0f;
  for (double o : odds) {
    if (static_cast<float>(o) < smallest) smallest = static_cast<float>(o);
  }
  for (double o : odds) {
    if (static_cast<float>(o) == 0) return StakeOutcome::NotBooked;  // 0 / 0
  }
  float weights = 0;
  for (double o : odds) weights += static_cast<float>(std::trunc(smallest / static_cast<float>(o) * 100.0f));
  if (!odds.isEmpty() && weights == 0) return StakeOutcome::NotBooked;
  QList<qint64> amounts;
  qint64 total = 0;
  for (double o : odds) {
    const double w = std::trunc(static_cast<double>(smallest / static_cast<float>(o) * 100.0f) + 0.9999);
    const double share = std::trunc(static_cast<double>(static_cast<float>(w) / weights * 1000.0f) + 0.9999);
    const qint64 amount = static_cast<qint64>(std::trunc(share / 1000.0 * x + 0.9999));
    amounts << amount;
    total += amount;
  }

  // Balance stop: the capital less the day's net loss and this stake below the stop line.
  qint64 percent = 0;
  if (s.Check1[v * kStopConditions + 3] &&
      !StopConditionValue(s.Combo1[v * kStopConditions + 3], QStringLiteral("％"), percent)) {
    percent = 0;
  }
  qint64 netLoss = 0;
  for (const RunnerVenue& each : r.venues) netLoss += WholeYen(each.TRuison) - WholeYen(each.Harai);
  if (total * 100 + netLoss > 0) {
    double capitalValue = 0;
    if (!ReadNumber(s.Text1, capitalValue)) return StakeOutcome::NotBooked;
    const std::optional<qint64> capital = whole(capitalValue);
    const std::optional<qint64> stopLine =
        capital ? whole(static_cast<double>(*capital) / 100.0 * static_cast<double>(percent)) : std::nullopt;
    if (!stopLine) return StakeOutcome::NotBooked;
    if (total * 100 + netLoss > *capital - *stopLine) {
      for (int row = kPayoutRow; row <= 25; ++row) table.setText(row, c, QString());
      r.timerOn[v + 1] = false;
      table.setStatus(kStatusStopped);
      StopAllVenues();
      return StakeOutcome::BalanceStop;
    }
  }

  for (int i = 0; i < amounts.size(); ++i) {
    const int row = kFirstTicketRow + i;
    table.setText(row, c, table.text(row, c) + QLatin1Char(':') + QString::number(amounts[i] * 100));
  }
  table.setText(kStakeRow, c, QString::number(total * 100));
  BookVenueStake(v, total * 100);
  return StakeOutcome::Booked;
}

}  // namespace bv
