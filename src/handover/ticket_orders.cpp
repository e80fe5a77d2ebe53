#include "handover/ticket_orders.h"

#include <QDate>
#include <algorithm>
#include <bitset>
#include <optional>

#include "platform/vb_strings.h"

using bv::vb::Mid;

namespace bv {

void TicketOrderList::clear() {
  OrderBetTypes.fill(QString());
  OrderRaceNumbers.fill(QString());
  OrderCombinations.fill(QString());
  OrderAmounts.fill(0);
  OrderLastIndex = -1;
  OrderDateKey.clear();
  OrderLabel.clear();
  Buyer = PurchaseBuyer::Planner;
  BuyerName.clear();
}

QString OrderVenueCodeOf(int venueCode) {
  return venueCode == 10 ? QStringLiteral("A") : QString::number(venueCode);
}

bool AddTicketOrder(TicketOrderList& orders, const QString& betType, const QString& race,
                    const QString& combination, long long amount) {
  if (orders.OrderLastIndex + 1 >= kMaxOrders) return false;
  const auto k = static_cast<size_t>(++orders.OrderLastIndex);
  orders.OrderBetTypes[k] = betType;
  orders.OrderRaceNumbers[k] = race;
  orders.OrderCombinations[k] = combination;
  orders.OrderAmounts[k] = amount;
  return true;
}

QString OrderWeekdayOf(const QString& dateKey) {
  const QDate date = QDate::fromString(dateKey, QStringLiteral("yyyyMMdd"));
  return date.isValid() ? QString::number(date.dayOfWeek() % 7 + 1) : QString();
}

TicketOrderList& ticketOrders() {
  static TicketOrderList orders;
  return orders;
}

PurchaseResults& purchaseResults() {
  static PurchaseResults results;
  return results;
}

namespace {

constexpr long long kMaxAmount = 409500;

// The number written in the combination at 1-based position `at`, `width` characters
// (blank padding allowed); -1 when they are not digits.
int numberAt(const QString& combination, int at, int width) {
  const QString text = Mid(combination, at, width).trimmed();
  if (text.isEmpty()) return -1;
  int value = 0;
  for (QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
    value = value * 10 + (c.unicode() - '0');
  }
  return value;
}

// The numbers the combination holds for the three flag sets, in set order (empty when the
// bet type fills no set).
QList<int> setNumbers(const QString& betType, const QString& combination) {
  if (betType == QLatin1String("1") || betType == QLatin1String("2"))
    return {numberAt(combination, 1, 2)};
  if (betType == QLatin1String("3"))
    return {numberAt(combination, 1, 1), numberAt(combination, 3, 1)};
  if (betType == QLatin1String("4") || betType == QLatin1String("5") ||
      betType == QLatin1String("6"))
    return {numberAt(combination, 1, 2), numberAt(combination, 4, 2)};
  if (betType == QLatin1String("7") || betType == QLatin1String("8")) {
    QList<int> n{numberAt(combination, 1, 2), numberAt(combination, 4, 2),
                 numberAt(combination, 7, 2)};
    if (betType == QLatin1String("7")) std::sort(n.begin(), n.end());
    return n;
  }
  return {};
}

QString raceLetter(const QString& race) {
  if (race == QLatin1String("10")) return QStringLiteral("A");
  if (race == QLatin1String("11")) return QStringLiteral("B");
  if (race == QLatin1String("12")) return QStringLiteral("C");
  return race;
}

// The 60 horse flags as 15 hexadecimal digits: set s (0..2) and number n (1..18) raise
// flag 18s + n; digit d holds flags 4d-3 .. 4d with the weights 8, 4, 2, 1.
QString horseFlags(const QList<int>& numbers) {
  std::bitset<60> flags;
  for (int s = 0; s < numbers.size() && s < 3; ++s) {
    const int n = numbers[s];
    if (n >= 1 && n <= 18) flags.set(static_cast<size_t>(18 * s + n - 1));
  }
  QString out;
  for (int d = 0; d < 15; ++d) {
    int digit = 0;
    for (int b = 0; b < 4; ++b) digit = digit * 2 + (flags.test(static_cast<size_t>(4 * d + b)) ? 1 : 0);
    out += QString::number(digit, 16).toUpper();
  }
  return out;
}

bool oneOf(const QString& text, const QStringList& allowed) { return allowed.contains(text); }

bool soundOrder(const TicketOrderList& o, int i) {
  static const QStringList kTypes{"1", "2", "3", "4", "5", "6", "7", "8"};
  static const QStringList kRaces{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
  const QString& type = o.OrderBetTypes[i];
  if (!oneOf(type, kTypes) || !oneOf(o.OrderRaceNumbers[i], kRaces)) return false;
  const long long amount = o.OrderAmounts[i];
  if (amount < 100 || amount > kMaxAmount || amount % 100 != 0) return false;
  const QString& combo = o.OrderCombinations[i];
  const int highest = type == QLatin1String("3") ? 8 : 18;
  const QList<int> numbers = setNumbers(type, combo);
  for (int n : numbers)
    if (n < 1 || n > highest) return false;
  // The separators of the combination stand where the layout has them.
  for (int s = 1; s < numbers.size(); ++s) {
    const int at = type == QLatin1String("3") ? 2 : 3 * s;
    if (Mid(combo, at, 1) != QLatin1String("-")) return false;
  }
  return true;
}

// The numbers of the three flag sets of 15 hexadecimal digits (horseFlags read back): the
// number of each set's one raised flag, 0 for a set with none or more than one.
QList<int> flagNumbers(const QString& digits) {
  std::bitset<60> flags;
  for (int d = 0; d < 15 && d < digits.size(); ++d) {
    bool ok = false;
    const int digit = QString(digits[d]).toInt(&ok, 16);
    if (!ok) return {0, 0, 0};
    for (int b = 0; b < 4; ++b) flags.set(static_cast<size_t>(4 * d + b), (digit >> (3 - b)) & 1);
  }
  QList<int> numbers;
  for (int s = 0; s < 3; ++s) {
    int number = 0;
    for (int n = 1; n <= 18; ++n) {
      if (!flags.test(static_cast<size_t>(18 * s + n - 1))) continue;
      number = number == 0 ? n : -1;
    }
    numbers << std::max(number, 0);
  }
  return numbers;
}

// The combination of the bet type holding the numbers of its sets, written as the race data
// write it: a horse in two digits, a bracket in one, joined by "-"; empty when a set the bet
// type fills has no number.
QString combinationText(const QString& betType, const QList<int>& numbers) {
  const qsizetype sets = setNumbers(betType, QString()).size();
  QStringList parts;
  for (qsizetype s = 0; s < sets; ++s) {
    const int n = numbers.value(s);
    if (n <= 0) return QString();
    parts << (betType == QLatin1String("3") ? QString::number(n) : QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
  }
  return parts.join(QLatin1Char('-'));
}

// The amount in yen of a segment of a VoteString without its "&" ("NN=1000", the race key,
// 15 flag digits, 3 amount digits); nothing for a segment of another length.
std::optional<long long> segmentAmount(const QString& segment) {
  if (segment.size() != 30) return std::nullopt;
  bool ok = false;
  const long long units = segment.right(3).toLongLong(&ok, 16);
  if (!ok) return std::nullopt;
  return units * 100;
}

}  // namespace

QString VoteSegment(const TicketOrderList& o, int i) {
  QString s = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
  s += QStringLiteral("=1000");
  s += VoteRaceKey(o.OrderVenueCode, o.OrderRaceNumbers[i], o.OrderWeekday, o.OrderBetTypes[i]);
  s += horseFlags(setNumbers(o.OrderBetTypes[i], o.OrderCombinations[i]));
  s += QStringLiteral("%1").arg(o.OrderAmounts[i] / 100, 3, 16, QLatin1Char('0')).toUpper();
  s += QLatin1Char('&');
  return s;
}

QString VoteRaceKey(const QString& venueCode, const QString& raceNumber, const QString& weekday,
                    const QString& betType) {
  return venueCode + raceLetter(raceNumber) + weekday + QLatin1Char('0') + betType;
}

QList<std::pair<QString, long long>> ReadVoteString(const QString& voteString) {
  QList<std::pair<QString, long long>> orders;
  for (const QString& segment : voteString.split(QLatin1Char('&'), Qt::SkipEmptyParts))
    if (const std::optional<long long> amount = segmentAmount(segment)) orders.append({segment.mid(7, 5), *amount});
  return orders;
}

QString PurchaseLogLine(const QString& text, int receiptNumber) {
  if (text.contains(QLatin1String("Err")))
    return QStringLiteral("ERR,") + text + QStringLiteral("PAT Err");
  return QStringLiteral("PAT,") + text + QStringLiteral(":BUY/") + QString::number(receiptNumber);
}

QList<LoggedTicket> LoggedRaceTickets(const QStringList& lines, const QString& raceKey) {
  QList<LoggedTicket> tickets;
  for (const QString& line : lines) {
    if (!line.startsWith(QLatin1String("PAT,"))) continue;
    const qsizetype end = line.lastIndexOf(QLatin1String(":BUY/"));
    if (end < 4) continue;
    for (const QString& segment : line.mid(4, end - 4).split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
      const std::optional<long long> amount = segmentAmount(segment);
      if (!amount || segment.mid(7, 5) != raceKey) continue;
      const QString betType = raceKey.right(1);
      const QString combination = combinationText(betType, flagNumbers(segment.mid(12, 15)));
      tickets.append({combination.isEmpty() ? QStringLiteral("?") : combination, *amount});
    }
  }
  return tickets;
}

QString BuildVoteString(const TicketOrderList& orders, long long* total) {
  QString out;
  long long sum = 0;
  for (int i = 0; i <= orders.OrderLastIndex && i < kMaxOrders; ++i) {
    out += VoteSegment(orders, i);
    sum += orders.OrderAmounts[i];
  }
  if (total) *total = sum;
  return out;
}

int FindUnsoundOrder(const TicketOrderList& o) {
  static const QStringList kVenues{"1", "2", "3", "4", "5", "6", "7", "8", "9", "A"};
  static const QStringList kWeekdays{"1", "2", "3", "4", "5", "6", "7"};
  if (o.OrderLastIndex >= kMaxOrders) return kMaxOrders + 1;
  for (int i = 0; i <= o.OrderLastIndex; ++i) {
    if (!oneOf(o.OrderVenueCode, kVenues) || !oneOf(o.OrderWeekday, kWeekdays) ||
        !soundOrder(o, i))
      return i + 1;
  }
  return 0;
}

}  // namespace bv
