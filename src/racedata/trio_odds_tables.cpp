#include "racedata/trio_odds_tables.h"

#include <algorithm>
#include <charconv>

#include "platform/vb_strings.h"

namespace bv {

namespace {

// A horse number of an entry: 1 to 18, else 0.
int horse(const QString& field) {
  bool ok = false;
  const int n = field.trimmed().toInt(&ok);
  return ok && n >= 1 && n <= 18 ? n : 0;
}

bool allOf(const QString& s, QChar c) {
  return std::all_of(s.cbegin(), s.cend(), [c](QChar x) { return x == c; });
}

// The newest line of the race with the tag ("3H" or "3T"); empty when there is none.
QString newestLine(const QStringList& lines, const QString& tag, const QString& shortRaceKey) {
  const QString head = tag + QLatin1Char(',') + shortRaceKey;
  for (qsizetype i = lines.size() - 1; i >= 0; --i) {
    if (lines[i].startsWith(head)) return lines[i];
  }
  return QString();
}

}  // namespace

QString TrioOddsText(const QString& digits) {
  const float value = static_cast<float>(vb::ValInt(digits)) / 10.0f;
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  return QString::fromLatin1(buffer, static_cast<qsizetype>(end.ptr - buffer));
}

void TrioOddsTables::clear() { std::fill(cells_.begin(), cells_.end(), QString()); }

namespace {

// The usable entries of a "3H" or "3T" line: `count` entries of horses (2 + 2 + 2), odds
// (oddsWidth) and rank, starting right after the comma behind the key; an entry whose
// horses are not all 1 to 18 is passed over; blank or starred odds and ranks come empty.
template <class Use>
void forEachEntry(const QString& line, int count, int oddsWidth, int rankWidth, Use use) {
  const int width = 6 + oddsWidth + rankWidth;
  const QString text = line.mid(15);  // the comma behind the key, then the entries
  for (int n = 1; n <= count; ++n) {
    const QString e = vb::Mid(text, width * n - (width - 2), width);
    if (e.size() < width) break;
    const int a = horse(e.mid(0, 2)), b = horse(e.mid(2, 2)), c = horse(e.mid(4, 2));
    if (!a || !b || !c) continue;
    auto value = [](const QString& s) {
      return allOf(s, QLatin1Char(' ')) || allOf(s, QLatin1Char('*')) ? QString() : s;
    };
    // An odds field that is no number of tenths gives no odds (not 0).
    QString odds = value(e.mid(6, oddsWidth));
    if (!odds.trimmed().isEmpty() &&
        !std::all_of(odds.cbegin(), odds.cend(), [](QChar x) { return x.isDigit() || x == QLatin1Char(' '); }))
      odds.clear();
    use(a, b, c, odds.isEmpty() ? QString() : TrioOddsText(odds), value(e.mid(6 + oddsWidth, rankWidth)));
  }
}

}  // namespace

void TrioOddsTables::fillFromDayLines(const QStringList& lines, const QString& shortRaceKey) {
  clear();
  auto set = [this](int a, int b, int c, Kind kind, const QString& value) {
    if (!value.isEmpty()) setCell(a, b, c, kind, value);
  };
  forEachEntry(newestLine(lines, QStringLiteral("3H"), shortRaceKey), 816, 6, 3,
               [&](int a, int b, int c, const QString& odds, const QString& rank) {
                 const int orders[6][3] = {{a, b, c}, {a, c, b}, {b, c, a},
                                           {b, a, c}, {c, b, a}, {c, a, b}};
                 for (const auto& o : orders) {
                   set(o[0], o[1], o[2], TrioOdds, odds);
                   set(o[0], o[1], o[2], TrioRank, rank);
                 }
               });
  forEachEntry(newestLine(lines, QStringLiteral("3T"), shortRaceKey), 4896, 7, 4,
               [&](int a, int b, int c, const QString& odds, const QString& rank) {
                 set(a, b, c, TrifectaOdds, odds);
                 set(a, b, c, TrifectaRank, rank);
               });
}

}  // namespace bv
