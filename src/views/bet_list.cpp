/*
 * Builds the selected race's bet list as a grid model and a summary line for the day file.
 * BuildBetList reads the selection through the windows set by bet_list::setWindows and fills the
 * model from the course result table. Outside the automatic run it hands the model to the windows.
 * It then appends the summary line, built from the model's hit flags, unless the day store already
 * holds it.
 */
#include "views/bet_list.h"

#include "analysis/snapshots/pattern_labels.h"
#include "planners/course_tables.h"
#include "platform/vb_strings.h"
#include "racedata/code_tables.h"
#include "run/run_state.h"
#include "run/run_tables.h"

namespace bv {

namespace {

// While null, the default source has no race selected, so BuildBetList stops before building
// anything.
BetListWindows* windowsOfList = nullptr;

// The six course columns 3 .. 8: マネージメント, ステディ, ベーシック, ビクトリー,
// アドベンチャー, ジャックポット.
constexpr std::array<int, 6> kCourses{2, 6, 1, 0, 4, 7};
const std::array<QString, 6> kCourseNames{"ﾏﾈｰｼﾞﾒﾝﾄ", "ｽﾃﾃﾞｨ", "ﾍﾞｰｼｯｸ",
                                          "ﾋﾞｸﾄﾘｰ", "ｱﾄﾞﾍﾞﾝﾁｬｰ", "ｼﾞｬｯｸﾎﾟｯﾄ"};
const std::array<QString, 3> kFirstLabels{"単勝買い目:", "枠連買い目:", "馬連買い目:"};
const std::array<QString, 3> kKindChars{"単", "枠", "馬"};
constexpr std::array<BetListColour, 3> kKindColours{{{255, 128, 255}, {128, 128, 255}, {255, 128, 0}}};
constexpr BetListColour kHeading{157, 123, 29};
constexpr BetListColour kHit{132, 255, 132};
constexpr BetListColour kBlack{0, 0, 0};
constexpr BetListColour kWhite{255, 255, 255};

using Row = std::array<BetListCell, kBetListColumns>;

Row emptyRow() { return Row{}; }

// Gives 0 for win, 1 for bracket quinella and 2 for quinella by the label's first character, and
// -1 for the hidden, heading and blank rows, whose label is empty. The first-row labels start with
// the same characters, so they are classified too.
int kindOf(const Row& row) {
  for (int k = 0; k < 3; ++k)
    if (row[2].text.startsWith(kKindChars[k])) return k;
  return -1;
}

// An empty result or cell ends the search with no hit, so the second result counts only when the
// first is filled. Win results are compared as numbers up to 番, so "5番" hits a cell "05"; the
// other kinds need the exact text.
bool hits(int kind, const QString& cell, const BetListSource& s) {
  const std::array<QString, 2>& results = kind == 0 ? s.L_Tan : kind == 1 ? s.L_Waku : s.L_Uma;
  for (const QString& result : results) {
    if (result.isEmpty() || cell.isEmpty()) return false;
    if (kind == 0) {
      const int at = vb::InStr(result, QStringLiteral("番"));
      if (vb::ValInt(cell) == vb::ValInt(vb::Left(result, at - 1))) return true;
    } else if (cell == result) {
      return true;
    }
  }
  return false;
}

}  // namespace

BetListModel BuildBetListModel(const BetListSource& s,
                               const std::function<QString(int, int, int)>& combination) {
  BetListModel m;
  m.title = s.dateText + QStringLiteral("     ") + GetVenueNameByCode(s.venueCode) +
            QStringLiteral("     ") + s.raceItem.left(s.raceItem.size() - 1) + QStringLiteral("レース");
  m.rows = {emptyRow(), emptyRow()};
  Row heading;
  for (int c = 0; c < 6; ++c) heading[static_cast<size_t>(3 + c)].text = kCourseNames[static_cast<size_t>(c)];
  m.rows << heading;
  for (int kind = 0; kind < 3; ++kind) {
    // The first row whose six courses are all empty is replaced by one blank separator row and
    // ends the kind. A kind that fills all 18 rows gets no separator.
    for (int r = 0; r < 18; ++r) {
      Row row;
      bool any = false;
      for (int c = 0; c < 6; ++c) {
        row[static_cast<size_t>(3 + c)].text = combination(kind, kCourses[static_cast<size_t>(c)], r);
        any = any || !row[static_cast<size_t>(3 + c)].text.isEmpty();
      }
      if (!any) {
        m.rows << emptyRow();
        break;
      }
      row[2].text = (r == 0 ? kFirstLabels[static_cast<size_t>(kind)]
                            : kKindChars[static_cast<size_t>(kind)] + QString(9, QChar(0x3000))) +
                    QString::number(r + 1);
      m.rows << row;
    }
  }
  for (Row& row : m.rows) {
    const int kind = kindOf(row);
    for (int c = 0; c < 3; ++c) {
      if (kind >= 0) {
        row[static_cast<size_t>(c)].background = kKindColours[static_cast<size_t>(kind)];
        row[static_cast<size_t>(c)].foreground = kBlack;
      }
      row[static_cast<size_t>(c)].alignment = Qt::AlignRight | Qt::AlignBottom;
    }
    for (int c = 3; c < kBetListColumns; ++c) row[static_cast<size_t>(c)].alignment = Qt::AlignCenter;
  }
  for (int c = 2; c < kBetListColumns; ++c) {
    m.rows[2][static_cast<size_t>(c)].background = kHeading;
    m.rows[2][static_cast<size_t>(c)].foreground = kWhite;
  }
  for (int i = 3; i < m.rows.size(); ++i) {
    Row& row = m.rows[i];
    const int kind = kindOf(row);
    if (kind < 0) continue;
    for (int c = 3; c < kBetListColumns; ++c) {
      if (!hits(kind, row[static_cast<size_t>(c)].text, s)) continue;
      row[static_cast<size_t>(c)].background = kHit;
      // Columns 4 to 8 fill positions 0 to 4 of the kind's six, so a quinella hit in column 8 sets
      // flag 2 × 6 + 4 = 16.
      if (c >= 4) m.hitFlags[static_cast<size_t>(kind * 6 + c - 4)] = QStringLiteral("1");
    }
  }
  return m;
}

QString BetListSummaryLine(const BetListSource& s, const BetListModel& m) {
  const QString race = s.raceItem.left(s.raceItem.size() - 1);
  // The race number is padded to two digits, so "9R" gives "09".
  QString line = QStringLiteral("DD,") + s.dateKey + s.venueCode +
                 race.rightJustified(2, QLatin1Char('0')) + QLatin1Char(',');
  line += vb::Mid(s.patternCaption, 8) + QLatin1Char(',');
  const QString& w = s.weatherLine;
  // Without a full-width colon, the weather is the line's first character and the going part is
  // empty. Otherwise the weather is the character after the first colon, and the going part is
  // everything after a second colon.
  const int first = vb::InStr(w, QStringLiteral("："));
  line += (first > 0 ? vb::Mid(w, first + 1, 1) : vb::Left(w, 1)) + QLatin1Char(',');
  const int second = first > 0 ? vb::InStr(w, QStringLiteral("："), first + 1) : 0;
  line += (second > 0 ? vb::Mid(w, second + 1) : QString()) + QLatin1Char(',');
  for (const QString& flag : m.hitFlags) line += flag + QLatin1Char(',');
  return line;
}

BetListLayout ComputeBetListLayout(int rowsAdded, int rowHeight, int gridTop, int gridWidth,
                                   int windowWidth, int windowHeight) {
  constexpr int kWideWindow = 7440;
  BetListLayout l;
  // For example, 20 rows of 270 give 20 × 285 + 15 = 5715 twips and a window gridTop + 5715 + 400
  // high. From 37 rows (10560 twips) the grid stays at 10455, scrolls, and keeps the windowHeight
  // argument.
  l.gridHeight = rowsAdded * (rowHeight + 15) + 15;
  l.gridWidth = gridWidth;
  l.windowWidth = windowWidth;
  l.windowHeight = windowHeight;
  l.scrollingGridWidth = gridWidth + kWideWindow - windowWidth;
  l.scrollingWindowWidth = kWideWindow;
  if (l.gridHeight > kBetListTallestGrid) {
    l.gridHeight = kBetListTallestGrid;
    l.verticalScroll = true;
    l.gridWidth = l.scrollingGridWidth;
    l.windowWidth = l.scrollingWindowWidth;
  } else {
    l.windowHeight = gridTop + l.gridHeight + 400;
  }
  return l;
}

void bet_list::setWindows(BetListWindows* windows) { windowsOfList = windows; }

void BuildBetList() {
  const RunState& run = runState();
  BetListSource source = windowsOfList ? windowsOfList->source() : BetListSource{};
  source.patternCaption = patternLabels().caption(PatternLabels::kAdjusted);
  source.weatherLine = runTables().raceHeader.weather;
  // Outside the automatic run, a busy run builds nothing.
  if (!run.autoRunFlag && run.busyFlag) return;
  // Without a chosen race there is no race key for the summary: nothing is built.
  if (!source.raceSelected || source.dateKey.isEmpty()) return;
  const std::array<QString, 864>& table = CourseResultTable();
  const BetListModel model = BuildBetListModel(source, [&table](int bet, int course, int row) {
    return table[static_cast<size_t>(CourseCell(bet, course, row))];
  });
  if (!run.autoRunFlag && windowsOfList) windowsOfList->show(model);

  DayStore& store = runTables().dayStore;
  const QString line = BetListSummaryLine(source, model);
  if (store.holds(line)) return;
  if (store.AppendDayLine(source.dateKey, line, false) != DayAppend::Written) return;
  // These steps run only after a fresh write. Outside the automatic run the file stamp is
  // refreshed; inside it, a recorded firstJVLinkError is written as an ERR line for the same date.
  if (!run.autoRunFlag)
    store.refreshFileStamp();
  else if (!run.firstJVLinkError.isEmpty())
    store.WriteDayLine(source.dateKey, QStringLiteral("ERR,") + run.firstJVLinkError, false);
}

}  // namespace bv
