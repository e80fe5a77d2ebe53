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

void TrioOddsTables::fillFromDayLines(const QStringList& lines, const QString& shortRaceKey) {
  clear();
  const QString trio = newestLine(lines, QStringLiteral("3H"), shortRaceKey);
  if (!trio.isEmpty()) {
    const QString text = trio.mid(15);  // the comma behind the key, then the entries
    for (int n = 1; n <= 816; ++n) {
      const QString e = vb::Mid(text, 15 * n - 13, 15);
      if (e.size() < 15) break;
      const int a = horse(e.mid(0, 2)), b = horse(e.mid(2, 2)), c = horse(e.mid(4, 2));
      if (!a || !b || !c) continue;
      const QString odds = e.mid(6, 6), rank = e.mid(12, 3);
      const int order[6][3] = {{a, b, c}, {a, c, b}, {b, c, a}, {b, a, c}, {c, b, a}, {c, a, b}};
      for (const auto& o : order) {
        if (!allOf(odds, QLatin1Char(' ')) && !allOf(odds, QLatin1Char('*')))
          setCell(o[0], o[1], o[2], TrioOdds, TrioOddsText(odds));
        if (!allOf(rank, QLatin1Char(' ')) && !allOf(rank, QLatin1Char('*')))
          setCell(o[0], o[1], o[2], TrioRank, rank);
      }
    }
  }
  const QString trifecta = newestLine(lines, QStringLiteral("3T"), shortRaceKey);
  if (!trifecta.isEmpty()) {
    const QString text = trifecta.mid(15);
    for (int n = 1; n <= 4896; ++n) {
      const QString e = vb::Mid(text, 17 * n - 15, 17);
      if (e.size() < 17) break;
      const int a = horse(e.mid(0, 2)), b = horse(e.mid(2, 2)), c = horse(e.mid(4, 2));
      if (!a || !b || !c) continue;
      const QString odds = e.mid(6, 7), rank = e.mid(13, 4);
      if (!allOf(odds, QLatin1Char(' ')) && !allOf(odds, QLatin1Char('*')))
        setCell(a, b, c, TrifectaOdds, TrioOddsText(odds));
      if (!allOf(rank, QLatin1Char(' ')) && !allOf(rank, QLatin1Char('*')))
        setCell(a, b, c, TrifectaRank, rank);
    }
  }
}

}  // namespace bv
