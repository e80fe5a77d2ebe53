#include "handover/ticket_orders.h"

#include <QDate>
#include <QVarLengthArray>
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
  // yyyyMMdd, read digit by digit (every purchase's record is read so at each start).
  if (dateKey.size() != 8) return QString();
  int digits[8] = {};
  for (int i = 0; i < 8; ++i) {
    const char16_t c = dateKey[i].unicode();
    if (c < u'0' || c > u'9') return QString();
    digits[i] = c - u'0';
  }
  const QDate date(digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3], digits[4] * 10 + digits[5],
                   digits[6] * 10 + digits[7]);
  return date.isValid() ? QString(QLatin1Char(char('0' + date.dayOfWeek() % 7 + 1))) : QString();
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
  const QStringView text = QStringView(combination).mid(at - 1, width).trimmed();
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
using SetNumbers = QVarLengthArray<int, 3>;
SetNumbers setNumbers(const QString& betType, const QString& combination) {
  if (betType == QLatin1String("1") || betType == QLatin1String("2"))
    return {numberAt(combination, 1, 2)};
  if (betType == QLatin1String("3"))
    return {numberAt(combination, 1, 1), numberAt(combination, 3, 1)};
  if (betType == QLatin1String("4") || betType == QLatin1String("5") ||
      betType == QLatin1String("6"))
    return {numberAt(combination, 1, 2), numberAt(combination, 4, 2)};
  if (betType == QLatin1String("7") || betType == QLatin1String("8")) {
    SetNumbers n{numberAt(combination, 1, 2), numberAt(combination, 4, 2), numberAt(combination, 7, 2)};
    if (betType == QLatin1String("7")) std::sort(n.begin(), n.end());
    return n;
  }
  return {};
}

// The race as a vote string names it: "1".."9", then "A", "B", "C" for 10 to 12.
void appendRaceLetter(QString& out, const QString& race) {
  if (race == QLatin1String("10")) {
    out += QLatin1Char('A');
  } else if (race == QLatin1String("11")) {
    out += QLatin1Char('B');
  } else if (race == QLatin1String("12")) {
    out += QLatin1Char('C');
  } else {
    out += race;
  }
}

void appendRaceKey(QString& out, const QString& venueCode, const QString& raceNumber, const QString& weekday,
                   const QString& betType) {
  out += venueCode;
  appendRaceLetter(out, raceNumber);
  out += weekday;
  out += QLatin1Char('0');
  out += betType;
}

// The value in the base (upper case), padded with zeros to the width, as QString::arg writes
// it; the common case, a value of at most `width` digits, without arg's parsing of its pattern.
constexpr char kDigits[] = "0123456789ABCDEF";

void appendPadded(QString& out, long long value, int width, int base) {
  long long limit = 1;
  for (int i = 0; i < width; ++i) limit *= base;
  if (value < 0 || value >= limit) {
    out += QStringLiteral("%1").arg(value, width, base, QLatin1Char('0')).toUpper();
    return;
  }
  const qsizetype at = out.size();
  out.resize(at + width);
  for (int i = width - 1; i >= 0; --i, value /= base) out[at + i] = QLatin1Char(kDigits[value % base]);
}

// The 60 horse flags as 15 hexadecimal digits: set s (0..2) and number n (1..18) raise
// flag 18s + n; digit d holds flags 4d-3 .. 4d with the weights 8, 4, 2, 1.
void appendHorseFlags(QString& out, const SetNumbers& numbers) {
  std::bitset<60> flags;
  for (int s = 0; s < numbers.size() && s < 3; ++s) {
    const int n = numbers[s];
    if (n >= 1 && n <= 18) flags.set(static_cast<size_t>(18 * s + n - 1));
  }
  for (int d = 0; d < 15; ++d) {
    int digit = 0;
    for (int b = 0; b < 4; ++b) digit = digit * 2 + (flags.test(static_cast<size_t>(4 * d + b)) ? 1 : 0);
    out += QLatin1Char(kDigits[digit]);
  }
}

// Whether the text is one character from `first` to `last`, or (`alsoA`) "A".
bool oneCharacter(const QString& text, char16_t first, char16_t last, bool alsoA = false) {
  if (text.size() != 1) return false;
  const char16_t c = text[0].unicode();
  return (c >= first && c <= last) || (alsoA && c == u'A');
}

// A race number "1" to "12".
bool raceNumber(const QString& text) {
  return oneCharacter(text, u'1', u'9') || text == QLatin1String("10") || text == QLatin1String("11") ||
         text == QLatin1String("12");
}

bool soundOrder(const TicketOrderList& o, int i) {
  const QString& type = o.OrderBetTypes[i];
  if (!oneCharacter(type, u'1', u'8') || !raceNumber(o.OrderRaceNumbers[i])) return false;
  const long long amount = o.OrderAmounts[i];
  if (amount < 100 || amount > kMaxAmount || amount % 100 != 0) return false;
  const QString& combo = o.OrderCombinations[i];
  const int highest = type == QLatin1String("3") ? 8 : 18;
  const SetNumbers numbers = setNumbers(type, combo);
  for (int n : numbers)
    if (n < 1 || n > highest) return false;
  // The separators of the combination stand where the layout has them.
  for (int s = 1; s < numbers.size(); ++s) {
    const int at = type == QLatin1String("3") ? 2 : 3 * s;
    if (Mid(combo, at, 1) != QLatin1String("-")) return false;
  }
  return true;
}

// The numbers of the three flag sets of 15 hexadecimal digits (appendHorseFlags read back): the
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

namespace {

void appendVoteSegment(QString& s, const TicketOrderList& o, int i) {
  appendPadded(s, i + 1, 2, 10);
  s += QLatin1String("=1000");
  appendRaceKey(s, o.OrderVenueCode, o.OrderRaceNumbers[i], o.OrderWeekday, o.OrderBetTypes[i]);
  appendHorseFlags(s, setNumbers(o.OrderBetTypes[i], o.OrderCombinations[i]));
  appendPadded(s, o.OrderAmounts[i] / 100, 3, 16);
  s += QLatin1Char('&');
}

}  // namespace

QString VoteSegment(const TicketOrderList& o, int i) {
  QString s;
  s.reserve(31);
  appendVoteSegment(s, o, i);
  return s;
}

QString VoteRaceKey(const QString& venueCode, const QString& raceNumber, const QString& weekday,
                    const QString& betType) {
  QString key;
  key.reserve(5);
  appendRaceKey(key, venueCode, raceNumber, weekday, betType);
  return key;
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
  out.reserve(31 * std::clamp(orders.OrderLastIndex + 1, 0, kMaxOrders));
  long long sum = 0;
  for (int i = 0; i <= orders.OrderLastIndex && i < kMaxOrders; ++i) {
    appendVoteSegment(out, orders, i);
    sum += orders.OrderAmounts[i];
  }
  if (total) *total = sum;
  return out;
}

int FindUnsoundOrder(const TicketOrderList& o) {
  if (o.OrderLastIndex >= kMaxOrders) return kMaxOrders + 1;
  for (int i = 0; i <= o.OrderLastIndex; ++i) {
    if (!oneCharacter(o.OrderVenueCode, u'1', u'9', true) || !oneCharacter(o.OrderWeekday, u'1', u'7') ||
        !soundOrder(o, i))
      return i + 1;
  }
  return 0;
}

}  // namespace bv
