#include "autorun/ticket_step.h"

#include "autorun/auto_runner_controls.h"
#include "autorun/autorun_session.h"
#include "autorun/recovery_stake.h"
#include "handover/ticket_orders.h"
#include "autorun/runner_boxes.h"
#include "platform/vb_strings.h"
#include "racedata/schedule_table.h"
#include "run/options_state.h"
#include "run/run_tables.h"

namespace bv {

namespace {

constexpr unsigned kFailedGrey = colourValue(192, 192, 192);
constexpr int kLastTicketRow = 25;

void greyRace(AutoRaceTable& table, int column) {
  for (int row = kPostTimeRow; row <= kPayoutRow; ++row) {
    table.paint(row, column, kFailedGrey, table.cells[row][column].painted ? table.cells[row][column].fore : 0);
  }
}

}  // namespace

int CourseFirstField(const QString& code) {
  if (code.size() != 2) return -1;
  static const int blockOfBet[] = {2, 0, 1};           // bet digit 0 win, 1 bracket, 2 quinella
  static const int positionOfCourse[] = {2, 4, 1, 0, 3, 5};  // course digits 0..5
  const int bet = code.at(0).unicode() - '0';
  const int course = code.at(1).unicode() - '0';
  if (bet < 0 || bet > 2 || course < 0 || course > 5) return -1;
  return 2 + 108 * blockOfBet[bet] + 18 * positionOfCourse[course];
}

QStringList CourseLineFields(const QString& line) {
  QStringList fields = line.split(QLatin1Char(','));
  fields.removeLast();  // what follows the last comma is not a field
  if (fields.size() > 401) fields = fields.mid(0, 401);
  return fields;
}

TicketOrders RaceOrders(int v, int c) {
  TicketOrders orders;
  const AutoRaceTable& table = autoRun().runner.venues[v].table;
  if (const ScheduleEntry* entry = RunDateEntry()) {
    orders.venueCode = OrderVenueCodeOf(entry->venues[v].venueCode.toInt());
    orders.weekday = OrderWeekdayOf(entry->dateKey);
  }
  static const char* const betTypes[] = {"1", "3", "4"};
  const QString course = table.text(kCourseCodeRow, c);
  const int bet = course.isEmpty() ? -1 : course.at(0).unicode() - '0';
  for (int i = 0; i < 18; ++i) {
    const QString ticket = table.text(kFirstTicketRow + i, c);
    if (ticket.isEmpty() || ticket == QLatin1String(":")) continue;
    ++orders.lastIndex;
    if (bet >= 0 && bet <= 2) orders.betTypes[i] = QString::fromLatin1(betTypes[bet]);
    orders.raceNumbers[i] = QString::number(c - 2);
    orders.combinations[i] = ticket.section(QLatin1Char(':'), 0, 0);
    orders.amounts[i] = WholeYen(ticket.section(QLatin1Char(':'), 2, 2));
  }
  return orders;
}

void ChooseRaceTickets(int v, int c, const QString& ktLine, const QString& koLine) {
  const AutoSetupState& s = autoRun().setup;
  AutoRunnerState& r = autoRun().runner;
  RunnerVenue& venue = r.venues[v];
  AutoRaceTable& table = venue.table;

  const QStringList kt = CourseLineFields(ktLine);
  const QStringList ko = CourseLineFields(koLine);
  int row = kFirstTicketRow;
  const int first = CourseFirstField(table.text(kCourseCodeRow, c));
  if (first >= 0) {
    for (int f = first; f < first + 18; ++f) {
      const QString combination = kt.value(f);
      if (combination.isEmpty()) break;
      table.setText(row++, c, combination + QLatin1Char(':') + ko.value(f));
    }
    ComputeRecoveryStake(v, row, c);
  }
  table.setText(kRaceStateRow, c, QStringLiteral("1"));

  const QString stake = table.text(kStakeRow, c);
  const qint64 units = stake.isEmpty() ? 0 : static_cast<qint64>(vb::RoundHalfEven(WholeYen(stake) / 100.0));
  if (s.Option1 != 1 || units == 0) return;

  if (autorun::buyTickets(RaceOrders(v, c))) return;

  greyRace(table, c);
  const int policy = liveOptions().P_Opt2;
  if (policy != 1 && policy != 2) return;  // bought as far as the run goes
  // The failed purchase is undone: the stake leaves the venue's invested amount and loss,
  // the tickets are dropped and the race is finished.
  const qint64 staked = WholeYen(stake);
  venue.Ruison = QString::number(WholeYen(venue.Ruison) - staked);
  WriteInvested(v, WholeYen(venue.TRuison) - staked);
  if (venue.Harai != QLatin1String("0")) UpdateVenueRecoveryRate(v);
  table.setText(kStakeRow, c, QStringLiteral("購入ERR"));
  for (int t = kFirstTicketRow; t <= kLastTicketRow; ++t) table.setText(t, c, QString());
  table.setText(kRaceStateRow, c, kRaceDone);
  if (policy == 2) {
    RunnerCommand1Click(1);
    greyRace(table, c);
  }
}

}  // namespace bv
