/*
 * Fills one race's odds tables from the day's lines. The newest "3H" line gives each trio's odds
 * and popularity rank, which are stored under all six orders of its horses. The newest "3T" line
 * gives each trifecta's odds in finishing order. Fields are cut at fixed widths with Mid, and an
 * entry whose horses are not all 1 to 18, or whose odds are blank or starred, leaves its cells
 * empty.
 */
#include "views/trio_odds_tables.h"

#include "platform/vb_strings.h"
#include "views/odds_texts.h"

namespace bv {

using vb::Mid;

// Numbers above 99 keep all their digits, so only 0 to 99 give exactly two characters.
QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString ShortRaceKeyOf(const QString& dateKey, int venueCode, int raceNumber) {
  // Venue 5 and race 11 append 0511 to the date, so an eight-character date gives a
  // twelve-character key.
  return dateKey + TwoDigits(venueCode) + TwoDigits(raceNumber);
}

namespace {

const QString* newestLine(const QStringList& dayLines, const QString& head) {
  // Searching from the end finds the line nearest the end. Only a head of 15 characters ("3H," or
  // "3T," and a twelve-character key) can match; a key of any other length finds no line.
  for (qsizetype i = dayLines.size() - 1; i >= 0; --i)
    if (dayLines[i].startsWith(head) && head.size() == 15) return &dayLines[i];
  return nullptr;
}

// A horse field 1 to 18, else 0.
int horseOf(const QString& field) {
  const std::optional<long long> v = DigitsValue(field);
  // A field of 00, of 19 or more, or one that is no number gives 0, which makes the caller skip
  // the entry.
  return v && *v >= 1 && *v <= 18 ? static_cast<int>(*v) : 0;
}

// The odds text of a field of tenths; empty for the skip forms and for a field that is
// no number.
QString oddsOf(const QString& field, int width) {
  if (field == QString(width, QLatin1Char(' ')) || field == QString(width, QLatin1Char('*')))
    return QString();
  const std::optional<long long> v = DigitsValue(field);
  return v ? TenthsText(*v) : QString();
}

}  // namespace

void LoadTrioOddsTables(TrioOddsTables& tables, const QStringList& dayLines,
                        const QString& shortRaceKey) {
  tables.clear();
  if (const QString* line = newestLine(dayLines, QStringLiteral("3H,") + shortRaceKey)) {
    // There are 816 entries, one per set of three of 18 horses (18·17·16/6), each 15 characters
    // wide, starting at position 17.
    for (int n = 0; n < 816; ++n) {
      const QString e = Mid(*line, 17 + 15 * n, 15);
      const int a = horseOf(Mid(e, 1, 2)), b = horseOf(Mid(e, 3, 2)), c = horseOf(Mid(e, 5, 2));
      if (a == 0 || b == 0 || c == 0) continue;
      const QString odds = oddsOf(Mid(e, 7, 6), 6);
      const QString rank = Mid(e, 13, 3);
      const bool hasRank = rank.size() == 3 && rank != QLatin1String("   ") && rank != QLatin1String("***");
      // All six orders are written, so a lookup finds the trio in whatever order its horses are
      // given.
      const int orders[6][3] = {{a, b, c}, {a, c, b}, {b, c, a}, {b, a, c}, {c, b, a}, {c, a, b}};
      for (const auto& o : orders) {
        if (!odds.isEmpty()) tables.at(o[0], o[1], o[2], 0) = odds;
        if (hasRank) tables.at(o[0], o[1], o[2], 2) = rank;
      }
    }
  }
  if (const QString* line = newestLine(dayLines, QStringLiteral("3T,") + shortRaceKey)) {
    // There are 4896 entries, one per ordered triple of different horses (18·17·16), each 17
    // characters wide; only the order given is written.
    for (int n = 0; n < 4896; ++n) {
      const QString e = Mid(*line, 17 + 17 * n, 17);
      const int a = horseOf(Mid(e, 1, 2)), b = horseOf(Mid(e, 3, 2)), c = horseOf(Mid(e, 5, 2));
      if (a == 0 || b == 0 || c == 0) continue;
      const QString odds = oddsOf(Mid(e, 7, 7), 7);
      if (!odds.isEmpty()) tables.at(a, b, c, 1) = odds;
    }
  }
}

}  // namespace bv
