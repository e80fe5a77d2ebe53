#include "views/results_sheet.h"

#include <QDate>
#include <QTime>
#include <algorithm>

#include "platform/number_text.h"
#include "platform/vb_strings.h"
#include "racedata/code_tables.h"

namespace bv {

namespace {

using vb::Mid;

const char* const kRowHeaders[] = {
    "出走時間:ﾊﾟﾀｰﾝ", "単勝 的中:ｵｯｽﾞ", "枠連 的中:ｵｯｽﾞ", "馬連 的中:ｵｯｽﾞ",
    "単勝ｽﾃﾃﾞｨ", "単勝ﾍﾞｰｼｯｸ", "単勝ﾋﾞｸﾄﾘｰ", "単勝ｱﾄﾞﾍﾞﾝﾁｬｰ", "単勝ｼﾞｬｯｸﾎﾟｯﾄ",
    "枠連ｽﾃﾃﾞｨ", "枠連ﾍﾞｰｼｯｸ", "枠連ﾋﾞｸﾄﾘｰ", "枠連ｱﾄﾞﾍﾞﾝﾁｬｰ", "枠連ｼﾞｬｯｸﾎﾟｯﾄ",
    "馬連ｽﾃﾃﾞｨ", "馬連ﾍﾞｰｼｯｸ", "馬連ﾋﾞｸﾄﾘｰ", "馬連ｱﾄﾞﾍﾞﾝﾁｬｰ", "馬連ｼﾞｬｯｸﾎﾟｯﾄ"};

constexpr int kPostTimeRow = 2;
constexpr int kWinRow = 3;
constexpr int kBracketRow = 4;
constexpr int kQuinellaRow = 5;
constexpr int kWinHitRow = 6;
constexpr int kBracketHitRow = 11;
constexpr int kQuinellaHitRow = 16;
constexpr int kCourses = 5;

// The fields of a line cut at its commas: the text after the last comma is no field.
QStringList fieldsOf(const QString& text, int maxFields, bool lastIsField) {
  QStringList f = text.split(QLatin1Char(','));
  if (!lastIsField) f.removeLast();
  if (f.size() > maxFields) f.erase(f.begin() + maxFields, f.end());
  return f;
}

QString field(const QStringList& f, int i) { return i < f.size() ? f[i] : QString(); }

// A race number 1 to 12 from a text, or nothing (such a line has no place on the sheet).
std::optional<int> raceOf(const QString& text) {
  const std::optional<qint32> r = readWholeNumber(text);
  if (!r || *r < 1 || *r > 12) return std::nullopt;
  return *r;
}

// A whole-number text in the picture "00" or "0"; a text that is no number stays as it is.
QString formatted(const QString& text, int digits) {
  const std::optional<qint32> v = readWholeNumber(text);
  return v ? QStringLiteral("%1").arg(*v, digits, 10, QLatin1Char('0')) : text;
}

// A combination without a result: blanks (" - ", "  -  ", "  "), zeros ("0-0", "00") or
// nothing at all (a line cut short).
bool noResult(const QString& combination) {
  QString digits = combination;
  digits.remove(QLatin1Char('-'));
  digits = digits.trimmed();
  for (const QChar c : digits)
    if (c != QLatin1Char('0')) return false;
  return true;
}

// The post time "9:50:00" as "09:50"; a text that is no time stays as it is.
QString postTimeText(const QString& text) {
  for (const char* form : {"h:m:s", "h:m"}) {
    const QTime t = QTime::fromString(text.trimmed(), QString::fromLatin1(form));
    if (t.isValid()) return t.toString(QStringLiteral("hh:mm"));
  }
  return text;
}

// The date item "2008年11月29日" as "11月29日".
QString headerDate(const QString& dateItem) {
  const QDate d = QDate::fromString(dateItem, QStringLiteral("yyyy年MM月dd日"));
  return d.isValid() ? d.toString(QStringLiteral("MM月dd日")) : dateItem;
}

// Text fields of the service are padded with full-width blanks.
QString withoutPadding(const QString& text) {
  qsizetype from = 0, to = text.size();
  auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QChar(0x3000); };
  while (from < to && blank(text[from])) ++from;
  while (to > from && blank(text[to - 1])) --to;
  return text.mid(from, to - from);
}

QString raceTitle(const QStringList& f, const QString& earlier) {
  const QString name = withoutPadding(field(f, 5));
  const QString edition = field(f, 8);
  const QString grade = field(f, 9);
  if (edition != QLatin1String("0"))
    return GetGradeName(grade) + QStringLiteral("第") + edition + QStringLiteral("回") + name;
  if (grade != QLatin1String("0")) return GetGradeName(grade) + QLatin1Char(' ') + name;
  if (!name.isEmpty()) return name;
  return earlier;
}

// A result cell: the first pair and, when the second has a result (a dead heat), the
// separator and the second pair on a line of its own.
QString resultText(const QStringList& f, int first, int digits, const QString& separator) {
  auto pair = [&](int i) {
    const QString combination = field(f, i);
    return (digits > 0 ? formatted(combination, digits) : combination) + QLatin1Char(':') +
           formatted(field(f, i + 1), 1);
  };
  QString text = pair(first);
  if (!noResult(field(f, first + 2))) text += separator + QLatin1Char('\n') + pair(first + 2);
  return text;
}

QStringList linesOf(const QString& text) { return text.split(QLatin1Char('\n')); }

std::optional<SheetColour> kindColour(const QString& header) {
  if (header.contains(QStringLiteral("単"))) return kSheetWinColour;
  if (header.contains(QStringLiteral("枠"))) return kSheetBracketColour;
  if (header.contains(QStringLiteral("馬"))) return kSheetQuinellaColour;
  return std::nullopt;
}

}  // namespace

QString GetHitMark(const QString& flag) {
  return flag == QLatin1String("1") ? QStringLiteral("的中") : QString();
}

ResultsSheetBlock BuildResultsSheetBlock(const QString& venueItem, const QStringList& dayLines) {
  ResultsSheetBlock b;
  auto& cells = b.cells;
  for (int i = 0; i < static_cast<int>(std::size(kRowHeaders)); ++i)
    cells[kPostTimeRow + i][2] = QString::fromUtf8(kRowHeaders[i]);
  const QString venue = GetVenueCode(venueItem.left(2));

  // Race lines: the title and the post time; a later line of a race overwrites both.
  for (const QString& line : dayLines) {
    if (!line.startsWith(QLatin1String("RA,")) || Mid(line, 4, 2) != venue) continue;
    const QStringList f = fieldsOf(line, 41, false);
    const std::optional<int> race = raceOf(field(f, 2));
    if (!race) continue;
    b.titles[*race] = raceTitle(f, b.titles[*race]);
    cells[kPostTimeRow][SheetColumnOfRace(*race)] = postTimeText(field(f, 28));
  }
  // Payout lines: a cell whose first combination has no result keeps its earlier text.
  for (const QString& line : dayLines) {
    if (!line.startsWith(QLatin1String("HR,")) || Mid(line, 12, 2) != venue) continue;
    const std::optional<int> race = raceOf(Mid(line, 18, 2));
    if (!race) continue;
    const int comma = vb::InStr(line, QStringLiteral(","), 7);
    if (comma == 0) continue;
    const QStringList f = fieldsOf(Mid(line, comma + 1), 101, true);
    const int col = SheetColumnOfRace(*race);
    if (!noResult(field(f, 0))) cells[kWinRow][col] = resultText(f, 0, 2, QStringLiteral(" /"));
    if (!noResult(field(f, 12))) cells[kBracketRow][col] = resultText(f, 12, 0, QStringLiteral("/"));
    if (!noResult(field(f, 16))) cells[kQuinellaRow][col] = resultText(f, 16, 0, QStringLiteral("/"));
  }
  // Bet-list summaries: the first pattern code of a race, and the hits of every summary.
  for (const QString& line : dayLines) {
    if (!line.startsWith(QLatin1String("DD,")) || Mid(line, 12, 2) != venue) continue;
    const std::optional<int> race = raceOf(Mid(line, 14, 2));
    if (!race) continue;
    const QStringList d = fieldsOf(line, 101, true);
    const int col = SheetColumnOfRace(*race);
    QString& postTime = cells[kPostTimeRow][col];
    if (!field(d, 2).isEmpty() && !postTime.contains(QLatin1Char('/')))
      postTime += QLatin1Char('/') + field(d, 2);
    const struct {
      int resultRow, hitRow, firstFlag;
    } kinds[] = {{kWinRow, kWinHitRow, 5},
                 {kBracketRow, kBracketHitRow, 11},
                 {kQuinellaRow, kQuinellaHitRow, 17}};
    for (const auto& k : kinds) {
      const QString& result = cells[k.resultRow][col];
      if (result.isEmpty()) continue;
      for (int i = 0; i < kCourses; ++i) {
        if (!GetHitMark(field(d, k.firstFlag + i)).isEmpty())
          cells[k.hitRow + i][col] = result.section(QLatin1Char(':'), 0, 0);
      }
    }
  }

  // Colours: the result rows across and every row header by its bet kind; hits green.
  for (int row = kPostTimeRow; row <= kSheetFormattedLastRow; ++row) {
    const std::optional<SheetColour> kind = kindColour(cells[row][2]);
    for (int col = 2; col < kSheetColumns; ++col) {
      if ((row <= kQuinellaRow || col == 2) && kind) b.backs[row][col] = *kind;
      else if (row >= kWinHitRow && col >= 3 && !cells[row][col].isEmpty())
        b.backs[row][col] = kSheetHitColour;
    }
  }

  b.label = venueItem + QStringLiteral("　本日の重賞");
  for (int r = 1; r <= 12; ++r) {
    if (b.titles[r].size() > 1)
      b.label += QStringLiteral("　： ") + QString::number(r) + QStringLiteral("R ") + b.titles[r];
  }
  if (!b.label.contains(QStringLiteral("："))) b.label += QStringLiteral("なし");
  return b;
}

int SheetRowLines(const ResultsSheetBlock& block, int row) {
  int lines = 1;
  for (const QString& text : block.cells[row]) lines = std::max(lines, static_cast<int>(linesOf(text).size()));
  return lines;
}

QString SheetWidestLine(const ResultsSheet& sheet, int column, const TextWidth& widthOf) {
  QString widest;
  int widestWidth = 0;
  auto take = [&](const QString& text) {
    for (const QString& line : linesOf(text)) {
      const int width = line.isEmpty() ? 0 : widthOf(line);
      if (width > widestWidth) {
        widest = line;
        widestWidth = width;
      }
    }
  };
  take(sheet.header[column]);
  for (const ResultsSheetBlock& b : sheet.blocks)
    for (int row = 2; row < kSheetRows; ++row) take(b.cells[row][column]);
  return widest;
}

ResultsSheet BuildResultsSheet(const QString& dateItem, const QStringList& venueItems,
                               const QStringList& dayLines) {
  ResultsSheet sheet;
  if (dateItem.isEmpty()) return sheet;
  sheet.dateSelected = true;
  sheet.header[2] = headerDate(dateItem);
  for (int r = 1; r <= 12; ++r) sheet.header[SheetColumnOfRace(r)] = QString::number(r) + QLatin1Char('R');
  for (int k = 0; k < venueItems.size() && k < kSheetBlocks; ++k)
    sheet.blocks.append(BuildResultsSheetBlock(venueItems[k], dayLines));
  return sheet;
}

}  // namespace bv
