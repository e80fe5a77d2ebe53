#include "views/odds_display_tables.h"

#include <algorithm>

#include "platform/vb_strings.h"
#include "views/odds_texts.h"
#include "views/view_colours.h"

namespace bv {

using vb::Mid;

namespace {

// Empties the time rows from..to (not included) of a table of `width` entries per row, as
// far as the table holds them.
template <class Table>
void emptyRows(Table& table, int width, int from, int to) {
  const auto held = static_cast<int>(table.size()) / width;
  to = std::min(to, held);
  if (from < to)
    std::fill(table.begin() + from * width, table.begin() + to * width, QString());
}

// The same for the rows of the "O1" entries (win, place, bracket) and of the "O2" entries.
void emptyOddsRows(OddsDisplayTables& t, int from, int to) {
  emptyRows(t.OddsTimes, 1, from, to);
  emptyRows(t.WinOddsByTime, OddsDisplayTables::kHorses, from, to);
  emptyRows(t.PlaceOddsByTime, OddsDisplayTables::kHorses * 2, from, to);
  emptyRows(t.BracketOddsByTime, OddsDisplayTables::kBracketPairs, from, to);
}
void emptyQuinellaRows(OddsDisplayTables& t, int from, int to) {
  emptyRows(t.QuinellaOddsTimes, 1, from, to);
  emptyRows(t.QuinellaOddsByTime, OddsDisplayTables::kQuinellaPairs, from, to);
}

// The rows the last load filled.
int filledRows(const OddsDisplayTables& t) {
  return std::clamp(t.filledTimes, 0, OddsDisplayTables::kTimes);
}

}  // namespace

void OddsDisplayTables::clear() {
  raceKey.clear();
  emptyOddsRows(*this, 0, filledRows(*this));
  emptyQuinellaRows(*this, 0, filledRows(*this));
  filledTimes = 0;
}

int OddsDisplayTables::findTime(const std::array<QString, kTimes>& times, const QString& key) {
  for (int t = 0; t < kTimes; ++t)
    if (times[t] == key) return t;
  return -1;
}

QStringList OddsDisplayTables::timeItems(const std::array<QString, kTimes>& times) {
  QStringList items;
  for (const QString& time : times) {
    if (time.isEmpty()) break;
    items << Mid(time, 1, 2) + QLatin1Char(':') + Mid(time, 3, 2);
  }
  return items;
}

namespace {

// The field of a line at a position counted from 1, as Mid takes it, without a copy.
QStringView field(const QString& line, int start, int length) {
  return QStringView(line).mid(start - 1, length);
}

bool retained(const QString& entry, const QString& dateKey) {
  return Mid(entry, 21, 8) == dateKey && Mid(entry, 29, 6) > QStringLiteral("090000");
}

}  // namespace

void LoadOddsDisplayTables(OddsDisplayTables& tables, const QStringList& oddsLines,
                           const QStringList& quinellaOddsLines, const QString& dateKey,
                           const QString& raceKey) {
  // Every entry of a row that the race fills is written below; only the rows the previous
  // load filled beyond this race's are emptied.
  const int before = filledRows(tables);
  tables.raceKey = raceKey;
  int n = 0;
  for (const QString& e : oddsLines) {
    if (n >= OddsDisplayTables::kTimes) break;
    if (!retained(e, dateKey)) continue;
    tables.OddsTimes[n] = Mid(e, 29, 6);
    for (int h = 1; h <= 18; ++h) {
      tables.win(n, h) = OddsFieldText(field(e, 69 + 4 * (h - 1), 4));
      tables.place(n, h, 0) = OddsFieldText(field(e, 141 + 6 * (h - 1), 3));
      tables.place(n, h, 1) = OddsFieldText(field(e, 144 + 6 * (h - 1), 3));
    }
    for (int k = 1; k <= 36; ++k) tables.bracket(n, k) = OddsFieldText(field(e, 249 + 4 * (k - 1), 4));
    ++n;
  }
  const int oddsRows = n;
  emptyOddsRows(tables, oddsRows, before);
  n = 0;
  for (const QString& e : quinellaOddsLines) {
    if (n >= OddsDisplayTables::kTimes) break;
    if (!retained(e, dateKey)) continue;
    tables.QuinellaOddsTimes[n] = Mid(e, 29, 6);
    for (int k = 1; k <= 153; ++k)
      tables.quinella(n, k) = OddsFieldText(field(e, 47 + 5 * (k - 1), 5));
    ++n;
  }
  emptyQuinellaRows(tables, n, before);
  tables.filledTimes = std::max(oddsRows, n);
}

QString TimeKeyOfItem(const QString& item) {
  return Mid(item, 1, 2) + Mid(item, 4, 2) + QStringLiteral("00");
}

std::optional<unsigned> OddsTextColour(const QString& caption) {
  if (caption.isEmpty() || caption == kNoOddsText || caption == kScratchedText) return std::nullopt;
  const float v = vb::CSng(vb::Val(caption));
  if (v < 4.9f) return colourValue(243, 0, 0);
  if (v < 19.9f) return colourValue(29, 5, 214);
  if (v < 99.9f) return colourValue(32, 125, 0);
  return colourValue(0, 0, 0);
}

}  // namespace bv
