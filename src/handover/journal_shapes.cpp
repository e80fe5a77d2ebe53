#include "handover/journal_shapes.h"

#include <algorithm>

namespace bv::journal::shapes {

using lines::FieldRule;
using lines::LineShape;
using lines::plain;

const QString kChecksMark = QStringLiteral("C");
const QString kLinesCarryIdMark = QStringLiteral("-L");

namespace {

const QString kBuyerRunner = QStringLiteral("runner");
const QString kBuyerTrio = QStringLiteral("trio");
const QString kBuyerPlanner = QStringLiteral("planner");

constexpr FieldRule kSentFields[] = {FieldRule::Id,      FieldRule::Digits, FieldRule::Venue,
                                     FieldRule::Digits,  FieldRule::Buyer,  FieldRule::Text,
                                     FieldRule::Number,  FieldRule::Tickets, FieldRule::Text};
constexpr FieldRule kOutcomeFields[] = {FieldRule::Text, FieldRule::Outcome, FieldRule::Number};
constexpr FieldRule kMarkFields[] = {FieldRule::Text};
constexpr FieldRule kDepositFields[] = {FieldRule::Id, FieldRule::Digits, FieldRule::Digits};
constexpr size_t kSentFieldsBeforeVoteString = std::size(kSentFields) - 1;

// Whether a vote string is the beginning of the one of the tickets: a 31-character segment per
// ticket, each numbered and ended as BuildVoteString writes it.
bool voteStringBegun(const QString& vote, qsizetype tickets) {
  if (vote.size() > 31 * tickets) return false;
  for (qsizetype i = 0; i < vote.size(); ++i) {
    if ((i % 31 == 2 && vote[i] != QLatin1Char('=')) || (i % 31 == 30 && vote[i] != QLatin1Char('&'))) return false;
  }
  return true;
}

qsizetype ticketCount(const QString& tickets) { return tickets.split(QLatin1Char(' '), Qt::SkipEmptyParts).size(); }

// A SENT line without its check, found after a fragment on its line or whole: its vote string
// must also be the one of its tickets, so that no part of a fragment is read as a part of the
// record.
bool sentWholeAfterFragment(const QStringList& f) {
  const QString vote = plain(f[9]);
  const qsizetype tickets = ticketCount(f[8]);
  return vote.size() == 31 * tickets && voteStringBegun(vote, tickets);
}

// A SENT line cut short in its vote string.
bool sentVoteStringBegun(const QStringList& f) { return voteStringBegun(plain(f[9]), ticketCount(f[8])); }

// A SENT line that ends after its tickets, of a record whose id carries the mark of
// linesCarryId: such a record was written with its vote string, so this is a write cut after
// the tickets' comma, which the versions that closed a fragment with CR LF left as a line.
bool sentCutBeforeVoteString(const QStringList& f) { return plain(f[1]).endsWith(kLinesCarryIdMark); }

// A SENT line's fields that hold all that a SENT line holds as written: its stake and vote
// string those of its tickets.
bool sentWhole(const QStringList& f) { return sentAgrees(readSent(f)); }

// A DEPOSIT line's fields that hold an amount.
bool depositWhole(const QStringList& f) { return !f[3].isEmpty(); }

// The first versions wrote SENT before the vote string was kept, and DONE.
const LineShape kJournalShapes[] = {
    {.head = u"SENT", .fields = kSentFields, .wholeAfterFragment = sentWholeAfterFragment,
     .cutFieldHolds = sentVoteStringBegun, .sentWhole = sentWhole},
    {.head = u"SENT", .fields = std::span(kSentFields).first(kSentFieldsBeforeVoteString),
     .wholeIsCut = sentCutBeforeVoteString, .firstVersions = true, .sentWhole = sentWhole},
    {.head = u"DONE", .fields = kOutcomeFields, .wholeWithoutLineEnd = true, .firstVersions = true},
    {.head = u"KEPT", .fields = kMarkFields, .wholeWithoutLineEnd = true},
    {.head = u"TELL", .fields = kMarkFields, .wholeWithoutLineEnd = true},
    {.head = u"TOLD", .fields = kMarkFields, .wholeWithoutLineEnd = true},
    {.head = u"DEPOSIT", .fields = kDepositFields, .sentWhole = depositWhole},
};

// Its outcome is any name: one that is no answer of its record names it without an answer.
constexpr FieldRule kUnwrittenFields[] = {FieldRule::Id, FieldRule::Text, FieldRule::Number};
const LineShape kUnwrittenShapes[] = {
    {.head = u"UNWRITTEN", .fields = kUnwrittenFields, .wholeWithoutLineEnd = true},
    {.head = u"UNWRITTEN", .fields = std::span(kUnwrittenFields).first(1)},
};

void readBuyer(const QString& text, JournalRecord& r) {
  if (text == kBuyerRunner) {
    r.buyer = PurchaseBuyer::Runner;
  } else if (text == kBuyerTrio) {
    r.buyer = PurchaseBuyer::Trio;
  } else {
    r.buyer = PurchaseBuyer::Planner;
    r.buyerName = plain(text.mid(kBuyerPlanner.size() + 1));
  }
}

// Where a vote string names its race's weekday: after "01=1000", the venue and the race.
constexpr qsizetype kVoteWeekdayAt = 9;

}  // namespace

const LineShape& kSent = kJournalShapes[0];
const LineShape& kSentBeforeVoteString = kJournalShapes[1];
const LineShape& kDone = kJournalShapes[2];
const LineShape& kKept = kJournalShapes[3];
const LineShape& kTell = kJournalShapes[4];
const LineShape& kTold = kJournalShapes[5];
const LineShape& kDeposit = kJournalShapes[6];
const LineShape& kUnwrittenAnswer = kUnwrittenShapes[0];


std::span<const LineShape> journal() { return kJournalShapes; }
std::span<const LineShape> unwritten() { return kUnwrittenShapes; }

QString lineOf(const LineShape& shape, const QStringList& fields) {
  return shape.head.toString() + QLatin1Char(',') + fields.join(QLatin1Char(',')) + QLatin1Char(',');
}

QString buyerText(PurchaseBuyer buyer, const QString& name) {
  switch (buyer) {
    case PurchaseBuyer::Runner: return kBuyerRunner;
    case PurchaseBuyer::Trio: return kBuyerTrio;
    case PurchaseBuyer::Planner: break;
  }
  return name.isEmpty() ? kBuyerPlanner : kBuyerPlanner + QLatin1Char(' ') + lines::escaped(name);
}

QString sentLine(const JournalRecord& r) {
  const auto field = lines::escaped;
  QStringList tickets;
  for (const JournalTicket& t : r.tickets)
    tickets << field(t.betType) + QLatin1Char(':') + field(t.combination) + QLatin1Char(':') + QString::number(t.amount);
  return lineOf(kSent, {field(r.id), field(r.dateKey), field(r.venue), field(r.race), buyerText(r.buyer, r.buyerName),
                        field(r.label), QString::number(r.stake), tickets.join(QLatin1Char(' ')), field(r.voteString)});
}

QString outcomeLine(const LineShape& shape, const QString& id, JournalOutcome outcome, int receipt) {
  return lineOf(shape, {lines::escaped(id), QLatin1String(lines::outcomeName(outcome)), QString::number(receipt)});
}

QString markLine(const LineShape& mark, const QString& id) { return lineOf(mark, {lines::escaped(id)}); }

QString depositLine(const DepositRecord& r) {
  return lineOf(kDeposit, {lines::escaped(r.id), lines::escaped(r.dateKey), lines::escaped(r.amount)});
}

JournalRecord readSent(const QStringList& f) {
  // SENT, id, date, venue, race, buyer, label, stake, tickets, the vote string (not in a
  // record written before it was kept), and the rest after the last comma.
  JournalRecord r;
  r.id = plain(f[1]);
  r.dateKey = plain(f[2]);
  r.venue = plain(f[3]);
  r.race = plain(f[4]);
  readBuyer(f[5], r);
  r.label = plain(f[6]);
  r.stake = f[7].toLongLong();
  for (const QString& t : f[8].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QStringList parts = t.split(QLatin1Char(':'));
    r.tickets << JournalTicket{plain(parts[0]), plain(parts[1]), parts[2].toLongLong()};
  }
  if (f.size() == 11) r.voteString = plain(f[9]);
  return r;
}

// A change of the race, the venue, the date's weekday, a bet type, a combination or a yen
// amount makes them disagree, the orders being ones that the purchase checked as sound before
// it wrote them (FindUnsoundOrder). A record without a vote string was written before it was
// kept, which was before ids carried the mark of linesCarryId: it has only its stake to agree
// with.
bool sentAgrees(const JournalRecord& r) {
  long long sum = 0;
  for (const JournalTicket& t : r.tickets)
    if (__builtin_add_overflow(sum, t.amount, &sum)) return false;
  if (sum != r.stake) return false;
  if (r.voteString.isEmpty()) return !r.linesCarryId();
  TicketOrderList orders = ordersOf(r);
  // Orders handed without a date send the weekday they were given.
  if (r.dateKey.isEmpty()) orders.OrderWeekday = r.voteString.mid(kVoteWeekdayAt, 1);
  return !r.tickets.isEmpty() && orders.OrderLastIndex + 1 == r.tickets.size() && FindUnsoundOrder(orders) == 0 &&
         BuildVoteString(orders, nullptr) == r.voteString;
}

bool idCarriesChecks(const QString& id) {
  // <moment>-<process>-<sequence>-C, then -L for a purchase: the fourth part.
  qsizetype at = -1;
  for (int dashes = 0; dashes < 3; ++dashes)
    if ((at = id.indexOf(QLatin1Char('-'), at + 1)) < 0) return false;
  const QStringView part = QStringView(id).sliced(at + 1);
  return part.startsWith(kChecksMark) &&
         (part.size() == kChecksMark.size() || part[kChecksMark.size()] == QLatin1Char('-'));
}

}  // namespace bv::journal::shapes
