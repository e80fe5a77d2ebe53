/*
 * Keeps the runner's accounting boxes consistent with each other. Writing a venue's invested or
 * paid-out box re-sums that box over all venues into its day total, then recomputes the day's
 * recovery rate and that venue's balance, whose sum over the venues is the day's balance.
 * BookVenueStake adds a stake to the cumulative loss and goes through that same write. StopVenue
 * and StopAllVenues turn timers off and mark the status cells.
 */
#include "autorun/runner_boxes.h"

#include <cmath>

#include "autorun/auto_runner_controls.h"
#include "autorun/autorun_session.h"
#include "platform/vb_strings.h"

namespace bv {

namespace {

QString yenText(qint64 yen) { return QString::number(yen); }

void refreshWindows() {
  if (AutoRunWindows* w = autorun::windows()) w->refresh();
}

// L_AT_Tousi / L_AT_Harai Change: the day's recovery rate unless a total reads "0".
void updateDayRecoveryRate() {
  AutoRunnerState& r = autoRun().runner;
  // The day's rate keeps its last text while either total reads "0"; the zero check below also
  // covers totals such as "0.0".
  if (r.L_AT_Tousi == QLatin1String("0") || r.L_AT_Harai == QLatin1String("0")) return;
  const qint64 invested = WholeYen(r.L_AT_Tousi);
  if (invested == 0) return;
  // Example: invested 2000, paid out 3000 gives 3000 / 2000 x 100, "150.0％".
  r.L_AT_KRitu = vb::Format(static_cast<double>(WholeYen(r.L_AT_Harai)) / invested * 100, QStringLiteral("0.0")) +
                 QStringLiteral("％");
}

// S_Shi(v) = Harai(v) - TRuison(v); S_Shi Change: L_AT_Balance = sum of S_Shi.
void updateBalance(int venue) {
  AutoRunnerState& r = autoRun().runner;
  RunnerVenue& v = r.venues[venue];
  // Example: Harai 1500, TRuison 2000 gives S_Shi "-500"; the day's balance then sums S_Shi of all
  // venues.
  v.S_Shi = yenText(WholeYen(v.Harai) - WholeYen(v.TRuison));
  qint64 sum = 0;
  for (const RunnerVenue& each : r.venues) sum += WholeYen(each.S_Shi);
  r.L_AT_Balance = yenText(sum);
}

}  // namespace

qint64 WholeYen(const QString& text) {
  // Val reads the leading number, so "250.5円" becomes 250.5, which rounds half to even to 250.
  const double v = vb::RoundHalfEven(vb::Val(text));
  if (!std::isfinite(v)) return 0;
  // The clamp to ±9e18 keeps the cast within qint64.
  if (v > 9.0e18) return Q_INT64_C(9000000000000000000);
  if (v < -9.0e18) return -Q_INT64_C(9000000000000000000);
  return static_cast<qint64>(v);
}

bool ReadNumber(const QString& text, double& value) {
  bool ok = false;
  // Unlike WholeYen, the whole trimmed text must be a number: "12a" fails here.
  value = text.trimmed().toDouble(&ok);
  return ok && std::isfinite(value);
}

namespace {

// Writes a venue's amount box and runs its change handling: the box's total, the day's
// recovery rate and the venue's balance.
void writeVenueAmount(int venue, qint64 yen, QString RunnerVenue::*box, QString AutoRunnerState::*total) {
  AutoRunnerState& r = autoRun().runner;
  r.venues[venue].*box = yenText(yen);
  qint64 sum = 0;
  // Each venue's box is read back from its text, so the total follows what the boxes show.
  for (const RunnerVenue& each : r.venues) sum += WholeYen(each.*box);
  r.*total = yenText(sum);
  // The day's rate goes first because it reads the total just written; the balance then reads this
  // venue's boxes.
  updateDayRecoveryRate();
  updateBalance(venue);
}

}  // namespace

void WriteInvested(int venue, qint64 yen) {
  writeVenueAmount(venue, yen, &RunnerVenue::TRuison, &AutoRunnerState::L_AT_Tousi);
}

void WritePaidOut(int venue, qint64 yen) {
  writeVenueAmount(venue, yen, &RunnerVenue::Harai, &AutoRunnerState::L_AT_Harai);
}

void BookVenueStake(int venue, qint64 yen) {
  RunnerVenue& v = autoRun().runner.venues[venue];
  v.Ruison = yenText(WholeYen(v.Ruison) + yen);
  // A negative yen takes the stake back. Example: Ruison 1000 plus a stake of 300 becomes 1300.
  WriteInvested(venue, WholeYen(v.TRuison) + yen);
  // The venue's rate is refreshed only once its paid-out box reads other than "0".
  if (v.Harai != QLatin1String("0")) UpdateVenueRecoveryRate(venue);
}

QString RecoveryRateText(qint64 paid, qint64 invested) {
  if (invested == 0) return QStringLiteral("0.0％");
  return vb::Format(static_cast<double>(paid) / invested * 100, QStringLiteral("###0.0")) + QStringLiteral("％");
}

void UpdateVenueRecoveryRate(int venue) {
  RunnerVenue& v = autoRun().runner.venues[venue];
  v.KRitsu = RecoveryRateText(WholeYen(v.Harai), WholeYen(v.TRuison));
}

void StopVenue(int venue) {
  AutoRunnerState& r = autoRun().runner;
  r.timerOn[venue + 1] = false;
  r.venues[venue].table.setStatus(kStatusStopped);
  StopAllVenues();
  refreshWindows();
}

void StopAllVenues() {
  // Outside per-date accounting this does nothing, so StopVenue stops only its own venue.
  if (autoRun().setup.Option2 != 1) return;
  AutoRunnerState& r = autoRun().runner;
  for (int v = 0; v < 3; ++v) {
    if (!r.venues[v].tableVisible) continue;
    r.venues[v].table.setStatus(kStatusStopped);
    r.timerOn[v + 1] = false;
  }
  // Timer 0, the per-date scan, stops with the venues before the stop button's handling runs.
  r.timerOn[0] = false;
  r.Command1Enabled = {true, false};
  RunnerCommand1Click(1);
}

}  // namespace bv
