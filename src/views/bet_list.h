#pragma once
// The bet list of the selected race: the bets of six planner courses (the published
// course table) in one grid, the hits against the race's result marked, and the race's
// summary line "DD" in the selected date's day file. BuildBetList does it all; the window
// RP4999 shows the grid model (outside the automatic run only).
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace bv {

// What the bet list reads of the main window (the windows give the selection and the
// results panel), the pattern label L_PTN(5) and the race card's weather line.
struct BetListSource {
  bool raceSelected = false;  // a race is chosen in List3
  QString dateKey;            // the selected date (yyyymmdd)
  QString dateText;           // its DateText ("2026年05月10日")
  QString venueCode;          // the selected venue ("05")
  QString raceItem;           // the List3 item ("11R")
  QString patternCaption;     // L_PTN(5): "出走パターン " and the adjusted pattern code
  QString weatherLine;        // the race card's TenkiB1
  std::array<QString, 2> L_Tan;   // "5番" ...
  std::array<QString, 2> L_Waku;  // "3-6"
  std::array<QString, 2> L_Uma;   // "05-11"
};

struct BetListColour {
  int red = 0, green = 0, blue = 0;
  bool operator==(const BetListColour&) const = default;
};

struct BetListCell {
  QString text;
  std::optional<BetListColour> background;
  std::optional<BetListColour> foreground;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

constexpr int kBetListColumns = 9;
// The grid's row height in twips (the size rule reads it).
constexpr int kBetListRowHeight = 270;
// Column widths in twips: 0 and 1 hidden, 2 the row labels, 3 .. 8 the six courses.
inline constexpr std::array<int, kBetListColumns> kBetListColumnWidths{1, 1, 1200, 1000, 900, 900, 1000, 1000, 1000};

struct BetListModel {
  QString title;  // Label1
  // Rows 0 and 1 are hidden (1 twip high), row 2 is the heading, the rest follow.
  QList<std::array<BetListCell, kBetListColumns>> rows;
  // 18 hit flags: six per bet kind (win, bracket quinella, quinella); positions 0 .. 4 the
  // course columns 4 .. 8, position 5 always empty.
  std::array<QString, 18> hitFlags;
  int rowsAdded() const { return static_cast<int>(rows.size()) - 2; }
};

// courseTable: the published course table (the combination at CourseCell(bet, course, row)).
BetListModel BuildBetListModel(const BetListSource& source,
                               const std::function<QString(int bet, int course, int row)>& combination);

// The summary line: "DD", the short race key, the pattern code, the weather's first
// character, the going part of the weather line and the 18 hit flags, each followed by ",".
QString BetListSummaryLine(const BetListSource& source, const BetListModel& model);

// The tallest the grid grows, twips; a taller list scrolls in it.
constexpr int kBetListTallestGrid = 10455;

// The size rule: n rows of h twips give a grid n × (h + 15) + 15 twips high; above 10455
// the grid keeps 10455 with a vertical scroll bar and the window becomes 7440 wide (the
// grid widened by as much); otherwise the window's height fits the grid plus 400.
struct BetListLayout {
  int gridHeight = 0;
  bool verticalScroll = false;
  int gridWidth = 0;
  int windowWidth = 0;
  int windowHeight = 0;
  // The widths a grid with its vertical scroll bar takes, and its window (7440): the laid-out
  // ones of a list that scrolls, those of a shorter list in a window made too short for it.
  int scrollingGridWidth = 0;
  int scrollingWindowWidth = 0;
};
BetListLayout ComputeBetListLayout(int rowsAdded, int rowHeight, int gridTop, int gridWidth,
                                   int windowWidth, int windowHeight);

// What the bet list asks of the windows: the source texts and the window RP4999.
class BetListWindows {
 public:
  virtual ~BetListWindows() = default;
  virtual BetListSource source() = 0;
  // Fills RP4999 from the model and shows it with the focus.
  virtual void show(const BetListModel& model) = 0;
};
namespace bet_list {
// Not owned; nullptr: no windows (the source then says no race is selected).
void setWindows(BetListWindows* windows);
}  // namespace bet_list

// Fills the bet list of the selected race and records its summary line.
void BuildBetList();

}  // namespace bv
