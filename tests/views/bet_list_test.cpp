/*
 * Tests turn a table of course results into a bet list model and check the model's labels,
 * colours, alignments and hit flags. They also check the summary line written to the day's data
 * file and the window's layout rule. The fixture resets the run state, run tables, course tables
 * and pattern labels, and gives a fake window source a selected race. It installs the fake through
 * bet_list::setWindows so that BuildBetList reaches it, and uninstalls it on teardown. Tests fill
 * cells with put, then build either with BuildBetListModel alone or through BuildBetList, which
 * shows the fake and appends to the day store.
 */
#include <gtest/gtest.h>

#include "analysis/snapshots/pattern_labels.h"
#include "views/bet_list.h"
#include "planners/course_tables.h"
#include "platform/clock.h"
#include "run/run_state.h"
#include "run/run_tables.h"
#include "support/qt_printers.h"
#include "support/temp_home.h"

using namespace bv;

namespace {

constexpr int kWin = 0, kBracket = 1, kQuinella = 2;
// Course numbers by grid column 3 .. 8.
constexpr int kManagement = 2, kSteady = 6, kBasic = 1, kVictory = 0, kAdventure = 4, kJackpot = 7;

// Counts each show and keeps the last model. source returns src by value, so a test can change
// windows.src between builds and the next build sees the change.
class FakeWindows : public BetListWindows {
 public:
  BetListSource src;
  int shown = 0;
  BetListModel last;
  BetListSource source() override { return src; }
  void show(const BetListModel& model) override {
    ++shown;
    last = model;
  }
};

class BetList : public ::testing::Test {
 protected:
  // The adjusted pattern caption and the race header's weather line supply the summary's fields 2
  // to 4 in the BuildBetList tests. Loading the day store for the race date points its writes at
  // Data/20260510.data under the temporary home.
  BetList() {
    resetRunState();
    resetRunTables();
    BlankCourseTables();
    patternLabels().reset();
    patternLabels().setCaption(PatternLabels::kAdjusted, QStringLiteral("出走パターン 12AB"));
    runTables().raceHeader.weather = QStringLiteral("天候：晴　芝：良　ダート：稍重");
    windows.src.raceSelected = true;
    windows.src.dateKey = QStringLiteral("20260510");
    windows.src.dateText = QStringLiteral("2026年05月10日");
    windows.src.venueCode = QStringLiteral("05");
    windows.src.raceItem = QStringLiteral("9R");
    bet_list::setWindows(&windows);
    runTables().dayStore.load(QStringLiteral("20260510"));
  }
  // Uninstalls the fake before the member it points to is destroyed.
  ~BetList() override {
    bet_list::setWindows(nullptr);
    BlankCourseTables();
    patternLabels().reset();
  }
  static void put(int bet, int course, int row, const QString& combo) {
    CourseResultTable()[static_cast<size_t>(CourseCell(bet, course, row))] = combo;
  }
  // Builds from the source and the shared table only, so nothing is shown and nothing is written
  // to the day store.
  BetListModel model() const {
    const auto& table = CourseResultTable();
    return BuildBetListModel(windows.src, [&](int b, int c, int r) {
      return table[static_cast<size_t>(CourseCell(b, c, r))];
    });
  }
  // The day file is read back as CP932 lines.
  QStringList dayFile() const { return test::readCp932Lines(home.file("Data/20260510.data")); }

  test::TempHome home;
  FakeWindows windows;
};

// Column 2 holds the row labels. Starting at row 2 skips the grid's two leading rows.
QStringList labels(const BetListModel& m) {
  QStringList out;
  for (int i = 2; i < m.rows.size(); ++i) out << m.rows[i][2].text;
  return out;
}

}  // namespace

TEST_F(BetList, BlocksEndAtTheirFirstEmptyRow) {
  // Zero-padded to two digits, so the Steady column gets "01" to "05".
  for (int r = 0; r < 5; ++r) put(kWin, kSteady, r, QStringLiteral("%1").arg(r + 1, 2, 10, QLatin1Char('0')));
  put(kBracket, kJackpot, 0, "3-6");
  const BetListModel m = model();
  // Rows after a block's first carry the kind mark, nine ideographic spaces, then the row number.
  const QString gap(9, QChar(0x3000));
  // The ten labels are the course-name row, five win rows, one empty row closing the win block,
  // one bracket row, its closing empty row, and one empty row standing for the empty quinella
  // block.
  EXPECT_EQ(labels(m), (QStringList{"", "単勝買い目:1", "単" + gap + "2", "単" + gap + "3",
                                    "単" + gap + "4", "単" + gap + "5", "", "枠連買い目:1", "",
                                    ""}));
  // The title joins dateText, the venue name for code "05" and the race number from "9R",
  // separated by five spaces.
  EXPECT_EQ(m.title, "2026年05月10日     東京     9レース");
  EXPECT_EQ(m.rows[2][3].text, "ﾏﾈｰｼﾞﾒﾝﾄ");
  EXPECT_EQ(m.rows[2][8].text, "ｼﾞｬｯｸﾎﾟｯﾄ");
  EXPECT_EQ(m.rows[3][4].text, "01");
  EXPECT_EQ(m.rows[9][8].text, "3-6");
  // Kind colours on the label columns, the heading's colours, the alignments.
  EXPECT_EQ(m.rows[3][0].background, (BetListColour{255, 128, 255}));
  EXPECT_EQ(m.rows[9][2].background, (BetListColour{128, 128, 255}));
  // Row 8 is the empty row that closes the win block, so it has no background.
  EXPECT_FALSE(m.rows[8][2].background);
  EXPECT_EQ(m.rows[2][5].background, (BetListColour{157, 123, 29}));
  EXPECT_EQ(m.rows[2][5].foreground, (BetListColour{255, 255, 255}));
  EXPECT_EQ(m.rows[3][2].alignment, Qt::AlignRight | Qt::AlignBottom);
  EXPECT_EQ(m.rows[3][5].alignment, Qt::Alignment(Qt::AlignCenter));
}

TEST_F(BetList, AFullBlockGetsNoEmptyRow) {
  for (int r = 0; r < 18; ++r) put(kQuinella, kBasic, r, "01-02");
  const BetListModel m = model();
  // 21 rows: the course-name row, one empty row each for the empty win and bracket blocks, and the
  // 18 quinella rows with no closing row.
  EXPECT_EQ(m.rowsAdded(), 1 + 1 + 1 + 18);
  EXPECT_EQ(labels(m).last(), "馬" + QString(9, QChar(0x3000)) + "18");
}

TEST_F(BetList, HitsAreColouredAndFlaggedByColumn) {
  put(kWin, kManagement, 0, "05");
  put(kWin, kSteady, 0, "05");
  put(kWin, kJackpot, 0, "12");  // the dead heat's second winner
  put(kWin, kBasic, 0, "07");
  put(kBracket, kVictory, 0, "3-6");
  put(kQuinella, kAdventure, 0, "05-12");
  // Winners come as "N番". "5番" matches "05" in the Management and Steady columns and "12番" matches
  // "12" in Jackpot, while Basic's "07" matches neither.
  windows.src.L_Tan = {"5番", "12番"};
  windows.src.L_Waku = {"3-6", ""};
  windows.src.L_Uma = {"05-12", ""};
  const BetListModel m = model();
  const BetListColour hit{132, 255, 132};
  EXPECT_EQ(m.rows[3][3].background, hit);  // マネージメント: coloured, no flag
  EXPECT_EQ(m.rows[3][4].background, hit);
  EXPECT_EQ(m.rows[3][8].background, hit);
  EXPECT_FALSE(m.rows[3][5].background);
  // The four hits outside the Management column set flags 0, 4, 8 and 15.
  const std::array<QString, 18> flags{"1", "", "", "", "1", "", "", "", "1", "", "", "",
                                      "", "", "", "1", "", ""};
  EXPECT_EQ(m.hitFlags, flags);
  // The race key is dateKey, then venueCode, then the race number padded to two digits: 20260510 +
  // 05 + 09. The 18 flags follow the five leading fields, so flag i is field 5 + i.
  EXPECT_EQ(BetListSummaryLine(windows.src, m), "DD,202605100509,,,,1,,,,1,,,,1,,,,,,,1,,,");

  // An empty first winner ends the comparison before the second.
  windows.src.L_Tan = {"", "12番"};
  EXPECT_FALSE(model().rows[3][8].background);
}

// Field 3 is the text after the first full-width colon up to the next ideographic space, or the
// whole line when there is no colon. Field 4 is everything after the second colon. Field 2 is the
// pattern caption's text after its space.
TEST_F(BetList, TheWeatherFieldsOfTheSummary) {
  const struct {
    QString weather, field3, field4;
  } cases[] = {
      {"天候：晴　芝：良　ダート：稍重", "晴", "良　ダート：稍重"},
      {"天候：曇", "曇", ""},
      {"晴", "晴", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    BetListSource s = windows.src;
    s.weatherLine = c.weather;
    s.patternCaption = "出走パターン 08HiML";
    // An empty model leaves all 18 flag fields empty.
    const QStringList fields = BetListSummaryLine(s, BetListModel{}).split(',');
    ASSERT_EQ(fields.size(), 24);  // 23 fields and the closing comma
    EXPECT_EQ(fields[2], "08HiML");
    EXPECT_EQ(fields[3], c.field3);
    EXPECT_EQ(fields[4], c.field4);
    EXPECT_EQ(fields[23], "");
  }
}

TEST_F(BetList, ShowsTheWindowAndWritesTheSummaryOncePerChange) {
  put(kWin, kSteady, 0, "05");
  // Each build shows the window, but the second appends nothing because its summary equals the
  // line already stored.
  BuildBetList();
  BuildBetList();
  EXPECT_EQ(windows.shown, 2);
  const QString before = "DD,202605100509,12AB,晴,良　ダート：稍重,,,,,,,,,,,,,,,,,,,";
  EXPECT_EQ(dayFile(), QStringList{before});
  EXPECT_EQ(runTables().dayStore.lines(), QStringList{before});
  EXPECT_FALSE(runTables().dayStore.fileStamp().isEmpty());

  windows.src.L_Tan = {"5番", ""};  // the result arrives
  BuildBetList();
  EXPECT_EQ(dayFile(), (QStringList{before, "DD,202605100509,12AB,晴,良　ダート：稍重,1,,,,,,,,,,,,,,,,,,"}));
}

// With autoRunFlag set, builds neither show the window nor check busyFlag. The first build writes
// the summary, then the first link error as an ERR line to the file only, so the store holds one
// line. The second build, with nothing changed, writes neither.
TEST_F(BetList, QuietBuildsShowNothingAndRepeatTheFirstLinkErrorAfterANewLine) {
  runState().autoRunFlag = true;
  runState().busyFlag = true;  // not tested in quiet builds
  runState().firstJVLinkError = QStringLiteral("-502 ダウンロード失敗");
  BuildBetList();
  BuildBetList();
  EXPECT_EQ(windows.shown, 0);
  EXPECT_EQ(dayFile().size(), 2);
  EXPECT_EQ(dayFile()[1], "ERR,-502 ダウンロード失敗");
  EXPECT_EQ(runTables().dayStore.lines().size(), 1);
}

// Without a selected race, or while busy in a shown build, nothing is shown or written.
TEST_F(BetList, NothingHappensWithoutARaceOrWhileBusy) {
  windows.src.raceSelected = false;
  BuildBetList();
  windows.src.raceSelected = true;
  runState().busyFlag = true;
  BuildBetList();
  EXPECT_EQ(windows.shown, 0);
  EXPECT_TRUE(dayFile().isEmpty());
}

TEST(BetListLayoutRule, FitsTheWindowOrScrollsPast10455Twips) {
  // 21 rows of 270 twips: 21 × 285 + 15 = 6000 fits.
  const BetListLayout fits = ComputeBetListLayout(21, 270, 480, 7080, 7200, 6000);
  EXPECT_EQ(fits.gridHeight, 6000);
  EXPECT_FALSE(fits.verticalScroll);
  // 480 twips above the grid and 400 below it.
  EXPECT_EQ(fits.windowHeight, 480 + 6000 + 400);
  EXPECT_EQ(fits.windowWidth, 7200);
  // The widths it takes where a window too short for it makes it scroll.
  EXPECT_EQ(fits.scrollingGridWidth, 7080 + 240);
  EXPECT_EQ(fits.scrollingWindowWidth, 7440);
  // 37 rows: 37 × 285 + 15 = 10560 does not.
  const BetListLayout scrolls = ComputeBetListLayout(37, 270, 480, 7080, 7200, 6000);
  // The grid is held to 10455 twips and scrolls, which widens both grid and window by 240 for the
  // scroll bar.
  EXPECT_EQ(scrolls.gridHeight, 10455);
  EXPECT_TRUE(scrolls.verticalScroll);
  EXPECT_EQ(scrolls.windowWidth, 7440);
  EXPECT_EQ(scrolls.gridWidth, 7080 + 240);
  // A scrolling layout takes the last argument as the window's height.
  EXPECT_EQ(scrolls.windowHeight, 6000);
}
