#include "autorun/ticket_step.h"

#include <optional>

#include "autorun/auto_runner_controls.h"
#include "autorun/autorun_session.h"
#include "autorun/race_pass_over.h"
#include "autorun/recovery_stake.h"
#include "autorun/runner_log_texts.h"
#include "handover/purchase_journal.h"
#include "handover/ticket_orders.h"
#include "autorun/runner_boxes.h"
#include "platform/app_paths.h"
#include "platform/clock.h"
#include "platform/line_file.h"
#include "platform/vb_strings.h"
#include "racedata/code_tables.h"
#include "racedata/day_file.h"
#include "racedata/schedule_table.h"
#include "run/options_state.h"
#include "run/run_tables.h"

namespace bv {

namespace {

// The bet type of the orders of a course: "1" win, "3" bracket quinella, "4" quinella; ""
// for a code outside the courses.
QString orderBetType(const QString& courseCode) {
  static const char* const betTypes[] = {"1", "3", "4"};
  const int bet = courseCode.isEmpty() ? -1 : courseCode.at(0).unicode() - '0';
  return bet >= 0 && bet <= 2 ? QString::fromLatin1(betTypes[bet]) : QString();
}

constexpr unsigned kFailedGrey = colourValue(192, 192, 192);
constexpr qsizetype kTicketRows = kLastTicketRow - kFirstTicketRow + 1;

const QString kPurchaseError = QStringLiteral("購入ERR");

void greyRace(AutoRaceTable& table, int column) {
  for (int row = kPostTimeRow; row <= kPayoutRow; ++row) {
    table.paint(row, column, kFailedGrey, table.cells[row][column].painted ? table.cells[row][column].fore : 0);
  }
}

// The key of a race of the run date in the record of bought races; empty without a date.
QString boughtKey(int v, int c) {
  const ScheduleEntry* entry = RunDateEntry();
  if (!entry) return QString();
  return entry->dateKey + QLatin1Char('/') + entry->venues[v].venueCode + QLatin1Char('/') +
         QString::number(c - 2);
}

// A journal that exists but cannot be read names no buyer: the runner books nothing of the
// purchase log then, and says so once in its log.
void noteUnreadableJournal() {
  AutoRunnerState& r = autoRun().runner;
  if (r.unreadableJournalLogged) return;
  r.unreadableJournalLogged = true;
  AddRunnerLogLineOf(kJournalLogSubject, UnreadableJournalLogText());
}

// The tickets of the race's purchases of the bet types that may count as the runner's own,
// bet type by bet type in the order given, and whether one of them may have been made. The
// journal names who bought: when it holds the race's purchases of a bet type, only the
// runner's own that the service took or may have taken count; a bet type of which the
// journal holds no purchase of the race (a day before it was kept, or no journal yet) reads
// the PAT lines of the purchase log, which every buyer writes. With a journal that cannot be
// read, none count. The journal and the purchase log are each read once.
struct RecordedTickets {
  QList<LoggedTicket> tickets;
  bool uncertain = false;
};
RecordedTickets recordedTickets(const TicketOrders& orders, const QString& race, const QStringList& betTypes) {
  RecordedTickets out;
  const std::optional<QList<JournalRecord>> records = journal::raceRecords(orders.dateKey, orders.venueCode, race);
  if (!records) {
    noteUnreadableJournal();
    return out;
  }
  std::optional<QStringList> log;
  for (const QString& betType : betTypes) {
    bool journaled = false;
    for (const JournalRecord& record : *records) {
      QList<LoggedTicket> tickets;
      for (const JournalTicket& t : record.tickets)
        if (t.betType == betType) tickets << LoggedTicket{t.combination, t.amount};
      if (tickets.isEmpty()) continue;
      journaled = true;
      if (record.buyer != PurchaseBuyer::Runner || !record.mayCount()) continue;
      out.tickets << tickets;
      out.uncertain = out.uncertain || record.uncertain();
    }
    if (journaled) continue;
    if (!log) log = linefile::readLines(paths::dayFilePath(ComputerDateKey())).lines;
    out.tickets << LoggedRaceTickets(*log, VoteRaceKey(orders.venueCode, race, orders.weekday, betType));
  }
  return out;
}

// The bet types whose recorded tickets stand for the race's purchase under the course
// chosen: its own, or each of the three when no course is chosen (a course code outside the
// courses).
QStringList recordedBetTypes(const QString& courseCode) {
  if (CourseFirstField(courseCode) >= 0) return {orderBetType(courseCode)};
  return {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")};
}

// The tickets (combination:odds) of the course whose first field is given, in the order of
// the line up to its first empty combination; none for -1.
QStringList courseTickets(const QStringList& kt, const QStringList& ko, int first) {
  QStringList tickets;
  for (int f = first; first >= 0 && f < first + 18; ++f) {
    const QString combination = kt.value(f);
    if (combination.isEmpty()) break;
    tickets << combination + QLatin1Char(':') + ko.value(f);
  }
  return tickets;
}

// The tickets (combination:odds) of the course lines' courses of the bet type of the course
// code, the course's own first; none for a code outside the courses.
QStringList betTypeTickets(const QStringList& kt, const QStringList& ko, const QString& courseCode) {
  const int first = CourseFirstField(courseCode);
  if (first < 0) return {};
  QStringList tickets = courseTickets(kt, ko, first);
  for (const QChar course : QStringLiteral("012345"))
    if (course != courseCode.mid(1, 1))
      tickets << courseTickets(kt, ko, CourseFirstField(courseCode.left(1) + course));
  return tickets;
}

// The tickets (combination:odds) of the course lines' courses that a race's tickets bought
// may stand in: those of the chosen course's bet type (betTypeTickets), or of every bet type
// when no course is chosen (their combinations are written apart: "01", "1-2", "01-02").
QStringList knownTickets(const QStringList& kt, const QStringList& ko, const QString& courseCode) {
  if (CourseFirstField(courseCode) >= 0) return betTypeTickets(kt, ko, courseCode);
  QStringList tickets;
  for (const char* bet : {"00", "10", "20"}) tickets << betTypeTickets(kt, ko, QLatin1String(bet));
  return tickets;
}

// The odds of the combination among the tickets of the course lines (combination:odds), the
// first that holds it; empty when none does.
QString knownOdds(const QStringList& known, const QString& combination) {
  for (const QString& ticket : known)
    if (ticket.section(QLatin1Char(':'), 0, 0) == combination) return ticket.section(QLatin1Char(':'), 1);
  return QString();
}

// The purchase of the race already made: the runs' own record of it in this program
// (whatever its bet type), or else the runner's records of the race in the purchase journal
// or the purchase log, of its course's bet type, or of every bet type when no course is
// chosen. Those are shown and settled by the tickets bought, one row for each ticket (a
// combination bought twice is two rows, two hits when it wins), whatever the course holds
// now, each with the odds that the course lines (kt, ko; none when the analysis gave none,
// or to find only whether the race was bought) give its combination.
std::optional<BoughtRace> recordedPurchase(int v, int c, const QStringList& kt, const QStringList& ko) {
  const QString key = boughtKey(v, c);
  if (key.isEmpty()) return std::nullopt;
  const auto own = autoRun().bought.find(key);
  if (own != autoRun().bought.end()) return own->second;
  const TicketOrders orders = RaceOrders(v, c);
  const QString courseCode = autoRun().runner.venues[v].table.text(kCourseCodeRow, c);
  const RecordedTickets recorded = recordedTickets(orders, QString::number(c - 2), recordedBetTypes(courseCode));
  if (recorded.tickets.isEmpty()) return std::nullopt;
  BoughtRace bought;
  bought.uncertain = recorded.uncertain;
  const QStringList known = knownTickets(kt, ko, courseCode);
  for (const LoggedTicket& t : recorded.tickets) {
    bought.stake += t.amount;
    bought.tickets << t.combination + QLatin1Char(':') + knownOdds(known, t.combination) + QLatin1Char(':') +
                          QString::number(t.amount);
  }
  return bought;
}

// Records the race's purchase as it was sent (before row 6 can change), with its doubt
// (what the purchase reported) when it may have been made.
void rememberPurchase(int v, int c, const PurchaseReport& report) {
  const AutoRaceTable& table = autoRun().runner.venues[v].table;
  BoughtRace bought;
  bought.tickets = table.tickets(c);
  bought.stake = WholeYen(table.text(kStakeRow, c));
  bought.uncertain = report.outcome == PurchaseOutcome::Uncertain;
  if (bought.uncertain) bought.doubt = report.text;
  autoRun().bought[boughtKey(v, c)] = bought;
}

// A race bought before: its tickets and stake as bought, booked once in this run, and on
// to its payout step; nothing is sent again.
void keepBoughtRace(int v, int c, const BoughtRace& bought) {
  AutoRaceTable& table = autoRun().runner.venues[v].table;
  for (int row = kFirstTicketRow; row <= kLastTicketRow; ++row)
    table.setText(row, c, bought.tickets.value(row - kFirstTicketRow));
  // Tickets past the rows are settled with them; the log names them, as no cell shows them.
  table.ticketsBeyondRows[c] = bought.tickets.mid(kTicketRows);
  table.setText(kStakeRow, c, QString::number(bought.stake));
  BookVenueStake(v, bought.stake);
  table.setText(kRaceStateRow, c, QStringLiteral("1"));
  if (!table.ticketsBeyondRows[c].isEmpty())
    AddRunnerLogLine(v, c - 2, TicketsBeyondRowsLogText(table.ticketsBeyondRows[c]));
  if (!bought.uncertain) return;
  // A purchase that may have been made (its process ended before its outcome came, or its
  // answer was lost): shown so, and named in the runner's log as its purchase reported it.
  greyRace(table, c);
  table.setText(kStakeRow, c, kPurchaseError);
  AddRunnerLogLine(v, c - 2, PurchaseLogText(PurchaseOutcome::Uncertain, bought.doubt));
}

// In purchase mode, a race found bought kept as bought (KeepRaceFoundBought), with the
// fields of its course lines.
bool keepFoundBought(int v, int c, const QStringList& kt, const QStringList& ko) {
  if (autoRun().setup.Option1 != 1) return false;
  const std::optional<BoughtRace> bought = recordedPurchase(v, c, kt, ko);
  if (!bought) return false;
  keepBoughtRace(v, c, *bought);
  return true;
}

// Takes a race's booking back: its stake leaves the venue's invested amount and loss, its
// tickets are dropped, and its stake row and state read as given.
void unbookRace(int v, int c, qint64 stake, const QString& stakeText, const QString& state) {
  AutoRaceTable& table = autoRun().runner.venues[v].table;
  BookVenueStake(v, -stake);
  for (int row = kFirstTicketRow; row <= kLastTicketRow; ++row) table.setText(row, c, QString());
  table.ticketsBeyondRows[c].clear();
  table.setText(kStakeRow, c, stakeText);
  table.setText(kRaceStateRow, c, state);
}

// A purchase refused because another purchase or a deposit ran: nothing was sent, so
// nothing stays booked; the race waits again and is bought at the venue's next action
// while its bet time allows.
void retryLater(int v, int c, const PurchaseReport& report) {
  unbookRace(v, c, WholeYen(autoRun().runner.venues[v].table.text(kStakeRow, c)), QString(), QString());
  AddRunnerLogLine(v, c - 2, PurchaseLogText(report.outcome, report.text));
}

// A purchase that may have been made (its answer lost) or was made without its record: it
// stays bought with its stake and tickets, the runner's log names it with what the
// purchase reported, and the run stops so that the user checks the service's history.
void keepDoubtfulPurchase(int v, int c, const PurchaseReport& report) {
  AutoRunnerState& r = autoRun().runner;
  AutoRaceTable& table = r.venues[v].table;
  greyRace(table, c);
  if (report.outcome == PurchaseOutcome::Uncertain) table.setText(kStakeRow, c, kPurchaseError);
  AddRunnerLogLine(v, c - 2, PurchaseLogText(report.outcome, report.text));
  RunnerCommand1Click(1);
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
    orders.dateKey = entry->dateKey;
    orders.label = RunnerRaceName(v, c - 2);
  }
  const QString betType = orderBetType(table.text(kCourseCodeRow, c));
  for (int i = 0; i < 18; ++i) {
    const QString ticket = table.text(kFirstTicketRow + i, c);
    if (ticket.isEmpty() || ticket == QLatin1String(":")) continue;
    ++orders.lastIndex;
    orders.betTypes[i] = betType;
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
  const QString courseCode = table.text(kCourseCodeRow, c);
  const int first = CourseFirstField(courseCode);
  const QStringList chosen = courseTickets(kt, ko, first);  // combination:odds, in the order of the line
  if (keepFoundBought(v, c, kt, ko)) return;
  int row = kFirstTicketRow;
  for (const QString& ticket : chosen) table.setText(row++, c, ticket);
  if (first >= 0) ComputeRecoveryStake(v, row, c);
  table.setText(kRaceStateRow, c, QStringLiteral("1"));
  // A race whose analysis gives no ticket of its course is settled at its confirm time
  // like any other (nothing staked, nothing paid); its stake row and the log say why.
  if (chosen.isEmpty()) {
    PassOverRace(v, c, first < 0 ? PassOverReason::NoCourse : PassOverReason::NoTickets);
    return;
  }

  const QString stake = table.text(kStakeRow, c);
  const qint64 units = stake.isEmpty() ? 0 : static_cast<qint64>(vb::RoundHalfEven(WholeYen(stake) / 100.0));
  if (s.Option1 != 1 || units == 0) return;

  const PurchaseReport report = autorun::buyTickets(RaceOrders(v, c));
  switch (report.outcome) {
    case PurchaseOutcome::Bought:
      rememberPurchase(v, c, report);
      return;
    case PurchaseOutcome::Unrecorded:
    case PurchaseOutcome::Uncertain:
      rememberPurchase(v, c, report);
      keepDoubtfulPurchase(v, c, report);
      return;
    case PurchaseOutcome::Busy:
      retryLater(v, c, report);
      return;
    case PurchaseOutcome::NotBought:
    case PurchaseOutcome::NotSent: break;
  }

  greyRace(table, c);
  int policy = liveOptions().P_Opt2;
  if (report.outcome == PurchaseOutcome::NotSent && policy != 2) policy = 1;  // not bought at all
  if (policy != 1 && policy != 2) return;  // bought as far as the run goes
  // The failed purchase is undone: the stake leaves the venue's invested amount and loss,
  // the tickets are dropped and the race is finished.
  unbookRace(v, c, WholeYen(stake), kPurchaseError, kRaceDone);
  if (policy == 2) {
    RunnerCommand1Click(1);
    greyRace(table, c);
  }
}

bool KeepRaceFoundBought(int venue, int column, const QString& ktLine, const QString& koLine) {
  return keepFoundBought(venue, column, CourseLineFields(ktLine), CourseLineFields(koLine));
}

bool RaceBoughtBefore(int venue, int column) { return recordedPurchase(venue, column, {}, {}).has_value(); }

}  // namespace bv
