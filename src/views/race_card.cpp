/*
 * Builds the race card. Each "SE" line fills the table row of its horse number. BuildRaceCardGrid
 * lays those rows under the headings with alternating row colours and bracket colours. When the
 * odds tables belong to the selected race, it replaces the odds and popularity columns with those
 * of the chosen time, ranking each horse's odds among all eighteen. WeatherLine turns a venue's
 * codes into names.
 */
#include "views/race_card.h"

#include <algorithm>

#include "platform/vb_strings.h"
#include "racedata/code_tables.h"
#include "views/odds_texts.h"
#include "views/view_colours.h"

namespace bv {

using vb::InStr;
using vb::Mid;

namespace {

// A number as a single-precision value is written: 7 significant digits, shortest form.
QString singleText(float v) { return QString::number(static_cast<double>(v), 'g', 7); }

// A code taken as a number and back to text ("01" gives "1").
QString codeText(const QString& code) { return vb::CStr(vb::CLng(vb::Val(code))); }

}  // namespace

// InStr counts from 1, and the search starts at character 4. Only text between two commas becomes
// a field, and the list is padded with empty fields up to the limit. For example, "AB,CD,1,2,"
// gives "1", "2" and then empty fields.
QStringList RaceLineFields(const QString& line, int limit) {
  QStringList fields;
  int comma = InStr(line, QStringLiteral(","), 4);
  while (comma > 0 && fields.size() < limit) {
    const int next = InStr(line, QStringLiteral(","), comma + 1);
    if (next == 0) break;
    fields << Mid(line, comma + 1, next - comma - 1);
    comma = next;
  }
  while (fields.size() < limit) fields << QString();
  return fields;
}

void ParseRaceCardEntry(RaceCardTable& table, const QString& seLine) {
  const QStringList f = RaceLineFields(seLine, 11);
  const std::optional<long long> horse = DigitsValue(f[1]);
  // The horse field is parsed with DigitsValue, so blanks around the number are accepted. The row
  // index is the horse number itself.
  if (!horse || *horse < 1 || *horse > 18) return;
  RaceCardRow& row = table.rows[static_cast<int>(*horse)];
  row.Bracket = f[0];
  row.HorseNumber = f[1];
  row.HorseName = f[2];
  static const QStringList kSexes = {QStringLiteral("牡"), QStringLiteral("牝"),
                                     QStringLiteral("牡・ｾﾝ"), QStringLiteral("牡・牝")};
  const QString sex = codeText(f[3]);
  // Only a single-digit code from 1 to 4 sets Sex, so "01" becomes "1" and maps. Any other code
  // leaves the row's Sex as it was.
  if (sex >= QLatin1String("1") && sex <= QLatin1String("4") && sex.size() == 1)
    row.Sex = kSexes[sex.toInt() - 1];
  row.Age = f[4] + QStringLiteral("歳");
  row.BodyWeight = f[5];
  row.WeightChange = f[6].isEmpty() ? QString() : singleText(vb::CSng(vb::Val(f[6]))) + QStringLiteral("kg");
  row.Jockey = f[7];
  row.Popularity = f[8];
  // The field holds tenths, so "0023" becomes 2.3.
  if (!f[9].isEmpty()) row.WinOdds = singleText(vb::CSng(vb::Val(f[9])) / 10.0f);
  row.Spare = f[10];
}

int RaceCardOddsTime(const OddsDisplayTables& odds, const QString& selectedRaceKey,
                     int winOddsSnapshotIndex) {
  // Time index 0 is never taken as the snapshot. The fallback scans down from the last row for the
  // latest time with horse 1's win entry, and unheld rows read as empty.
  if (odds.raceKey.isEmpty() || odds.raceKey != selectedRaceKey) return -1;
  if (winOddsSnapshotIndex > 0 && winOddsSnapshotIndex < OddsDisplayTables::kTimes &&
      !odds.OddsTimes[winOddsSnapshotIndex].isEmpty())
    return winOddsSnapshotIndex;
  for (int t = OddsDisplayTables::kTimes - 1; t >= 0; --t)
    if (!odds.win(t, 1).isEmpty()) return t;
  return -1;
}

RaceCardGrid BuildRaceCardGrid(const RaceCardTable& table, const OddsDisplayTables& odds,
                               const QString& selectedRaceKey, int winOddsSnapshotIndex) {
  RaceCardGrid g;
  for (int c = 2; c < RaceCardGrid::kCols; ++c) {
    g.text[2][c] = kRaceCardHeadings[c - 2];
    g.background[2][c] = kHeadingBrown;
  }
  for (int h = 1; h <= 18; ++h) {
    const RaceCardRow& row = table.rows[h];
    auto& cells = g.text[h + 2];
    cells[2] = row.Bracket;
    cells[3] = row.HorseNumber;
    cells[4] = row.HorseName;
    cells[5] = row.Sex;
    cells[6] = row.Age;
    cells[7] = row.BodyWeight;
    cells[8] = row.WeightChange;
    cells[9] = row.Jockey;
    cells[10] = row.Popularity;
    cells[11] = row.WinOdds;
    // Column 1 is coloured too. The bracket cell is then overwritten with the bracket's colour
    // when BracketColour finds one.
    for (int c = 1; c < RaceCardGrid::kCols; ++c) g.background[h + 2][c] = h % 2 ? kOddRow : kEvenRow;
    unsigned colour = 0;
    g.hasBracket[h - 1] = BracketColour(row.Bracket, colour);
    g.bracketColour[h - 1] = g.hasBracket[h - 1] ? colour : kViewWhite;
    if (g.hasBracket[h - 1]) g.background[h + 2][2] = colour;
  }
  const int t = RaceCardOddsTime(odds, selectedRaceKey, winOddsSnapshotIndex);
  // Without a usable time, columns 10 and 11 keep the entry lines' values.
  if (t < 0) return g;
  std::array<float, 18> values{};
  // Empty odds sort first as 0, and the two marks sort last as 999.
  for (int h = 1; h <= 18; ++h) {
    const QString& o = odds.win(t, h);
    if (o.isEmpty()) values[h - 1] = 0.0f;
    else if (o == kNoOddsText || o == kScratchedText) values[h - 1] = 999.0f;
    else values[h - 1] = vb::CSng(vb::Val(o));
  }
  // The exchange sort: each position takes every smaller later value in turn.
  for (int a = 0; a < 17; ++a)
    for (int b = a + 1; b < 18; ++b)
      if (values[b] < values[a]) std::swap(values[a], values[b]);
  // Popularity is one plus the first sorted position whose text equals the cell's odds, so equal
  // odds share a rank. For example, 2.3, 15 and 2.3 rank 1, 3 and 1. A cell with no match, the
  // scratch mark or an empty cell among them, shows the scratch mark. A no-odds cell keeps the
  // entry line's popularity.
  for (int h = 1; h <= 18; ++h) {
    auto& cells = g.text[h + 2];
    cells[11] = odds.win(t, h);
    int p = -1;
    for (int i = 0; i < 18 && p < 0; ++i)
      if (singleText(values[i]) == cells[11]) p = i;
    if (p >= 0) cells[10] = QString::number(p + 1);
    else if (cells[11] != kNoOddsText) cells[10] = kScratchedText;
  }
  return g;
}

// Each code is normalised with codeText before its name is looked up, so "01" is looked up as "1".
QString WeatherLine(const WeatherTable& weather, int venueCode) {
  const QString w = weather.code(venueCode, WeatherTable::Weather);
  if (w.isEmpty() || w == QLatin1String("0")) return QString();
  return QStringLiteral("天気：") + GetWeatherName(codeText(w)) + QStringLiteral("　芝：") +
         GetGoingName(codeText(weather.code(venueCode, WeatherTable::TurfGoing))) +
         QStringLiteral("　ダート：") +
         GetGoingName(codeText(weather.code(venueCode, WeatherTable::DirtGoing)));
}

}  // namespace bv
