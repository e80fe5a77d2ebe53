// The windows a new user meets in the first hour, opened as the main window and its menu
// open them with a race chosen, and the automatic purchase's windows during a run, each
// looked at as support/legible_windows.h says: every caption fits its control, none lies on
// another, every grid shows what it holds, the progress window of a race's analysis covers
// none of the runner's grids where the screen has room for it under the runner, and every
// window fits a 1600 x 1000 screen with a window manager's frame around it.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>
#include <tuple>
#include <utility>

#include "autorun/auto_race_table.h"
#include "autorun/autorun_session.h"
#include "autorun/auto_runner_controls.h"
#include "autorun/gui/setup_window.h"
#include "analysis/judgement/bracket_graph.h"
#include "analysis/judgement/comprehensive_window.h"
#include "analysis/judgement/gui/bet_judgement_window.h"
#include "analysis/judgement/gui/comprehensive_analysis_window.h"
#include "analysis/patterns/gui/bracket_database_window.h"
#include "autorun/gui/runner_window.h"
#include "betting/purchase_window.h"
#include "kit/gui/grid_cell_delegate.h"
#include "kit/gui/whole_text.h"
#include "planners/course_tables.h"
#include "planners/gui/planner_window.h"
#include "views/gui/bet_list_window.h"
#include "views/gui/race_card_window.h"
#include "views/gui/results_sheet_window.h"
#include "views/gui/trio_window.h"
#include "views/gui/view_grid.h"
#include "views/results_sheet.h"
#include "every_window.h"
#include "race_day_fixture.h"
#include "shell/gui/main_window_handlers.h"
#include "views/gui/screen_print_dialog.h"
#include "kit/gui/twips.h"
#include "support/desktop_font.h"
#include "support/legible_windows.h"
#include "support/painted_texts.h"
#include "support/while_dialog_open.h"

using namespace bv;
using namespace bv::test;

namespace {

class LegibleWindows : public RaceSelection {
 protected:
  // Date row 0, venue 0 and race 11 chosen, as a user leaves the main window.
  RP1010& withRace(const QStringList& lines = dayLines()) {
    RP1010& main = openVenue(lines);
    ShowMainWindow(main);
    main.List1->setCurrentRow(0);
    main.List2->setCurrentRow(0);
    chooseRace(main, QStringLiteral("11R"));
    messages.clear();
    return main;
  }
  void TearDown() override {
    forms::reset();
    autorun::setDayDownload(nullptr);
    resetAutoRun();
    RaceSelection::TearDown();
  }
  // The windows are placed in openbox's frames unless a test puts them in another's.
  std::optional<DesktopFrame> frame_{std::in_place, kOpenboxFrame};
};

// The desktops whose window managers frame the windows: each tells its frame once a window is
// shown, and the program places its windows by it.
struct Desktop {
  const char* name;
  QMargins frame;
};
const Desktop kDesktops[] = {{"openbox", kOpenboxFrame}, {"GNOME", kGnomeFrame}, {"KDE", kKdeFrame}};
void PrintTo(const Desktop& desktop, std::ostream* out) { *out << desktop.name; }

class LegibleWindowsOnEveryDesktop : public LegibleWindows, public ::testing::WithParamInterface<Desktop> {
 protected:
  void SetUp() override {
    LegibleWindows::SetUp();
    frame_.emplace(GetParam().frame);
  }
};

INSTANTIATE_TEST_SUITE_P(Desktops, LegibleWindowsOnEveryDesktop, ::testing::ValuesIn(kDesktops),
                         [](const ::testing::TestParamInfo<Desktop>& info) { return std::string(info.param.name); });

// Every window, with the frame of each desktop's window manager around it: its captions fit,
// its controls stand inside its client (the frame takes none of its pixels) and it stays on
// the screen, frame included.
TEST_P(LegibleWindowsOnEveryDesktop, EveryCaptionFitsAndEveryWindowFitsTheScreen) {
  OpenEveryWindow(withRace(), [](const char* name) {
    QWidget* window = forms::loaded(QString::fromLatin1(name));
    ASSERT_NE(window, nullptr) << name;
    EXPECT_TRUE(window->isVisible()) << name;
    const QStringList faults = faultsOf(window);
    EXPECT_TRUE(faults.isEmpty()) << name << ":\n" << faults.join(QLatin1Char('\n')).toStdString();
  });
}

// A desktop whose Qt settings set its font once the program's event loop runs (qt6ct), or
// whose font settings change while the program runs, sets it after the windows are shown:
// for the application and for kinds of widgets, at KDE's size and larger. Every window, those
// already shown and those opened after, still draws in the design font, shows its captions
// whole and fits the screen with its frame.
class LegibleWindowsUnderALateDesktopFont : public LegibleWindows,
                                            public ::testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(ThemeFonts, LegibleWindowsUnderALateDesktopFont,
                         ::testing::Values("Noto Sans,10", "Noto Sans,12", "DejaVu Serif,11"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name;
                           for (const char* c = info.param; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

TEST_P(LegibleWindowsUnderALateDesktopFont, EveryWindowKeepsTheDesignFont) {
  RP1010& main = withRace();
  const QString font = QString::fromLatin1(GetParam());
  OpenEveryWindow(main, [&main, &font](const char* name) {
    SetDesktopFontAsAThemeDoes(font);
    QApplication::processEvents();
    QWidget* window = forms::loaded(QString::fromLatin1(name));
    ASSERT_NE(window, nullptr) << name;
    // BV_WINDOW_SHOTS names a folder for a picture of each window, to look at by hand.
    if (const QString shots = qEnvironmentVariable("BV_WINDOW_SHOTS"); !shots.isEmpty())
      window->grab().save(QDir(shots).filePath(QStringLiteral("%1-%2.png").arg(QString::fromLatin1(name), font)));
    QStringList faults = faultsOf(window);
    faults << widgetsOutOfTheDesignFont(window);
    if (window != &main) faults << widgetsOutOfTheDesignFont(&main);
    EXPECT_TRUE(faults.isEmpty()) << name << ":\n" << faults.join(QLatin1Char('\n')).toStdString();
  });
}

// The bet list at its tallest: the most rows its grid shows without scrolling, and the
// eighteen tickets of each kind in every course, which scroll in the tallest grid. The grid
// stands whole in the window, and the window, risen over the main window's foot as far as it
// must, stands wholly on the screen with its frame.
TEST_F(LegibleWindows, TheTallestBetListFitsTheScreen) {
  const struct {
    int tickets[3];  // rows of tickets of win, bracket quinella and quinella
    bool scrolls;
  } cases[] = {{{16, 16, 0}, false}, {{18, 18, 18}, true}};
  RP1010& main = withRace();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scrolls ? "scrolls" : "does not scroll");
    CourseResultTable().fill(QString());
    for (int bet = 0; bet < 3; ++bet)
      for (int course : {2, 6, 1, 0, 4, 7})
        for (int row = 0; row < c.tickets[bet]; ++row)
          CourseResultTable()[static_cast<size_t>(CourseCell(bet, course, row))] =
              bet == 0 ? QStringLiteral("18") : QStringLiteral("17-18");
    main.show();
    K_Click();
    QApplication::processEvents();
    auto* window = qobject_cast<RP4999*>(forms::loaded(QStringLiteral("RP4999")));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->MSFx->verticalScrollBar()->isVisibleTo(window->MSFx), c.scrolls);
    EXPECT_TRUE(window->rect().contains(window->MSFx->geometry())) << window->height();
    const QStringList faults = faultsOf(window);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()))
        << window->frameGeometry().bottom();
  }
}

// The comprehensive analysis shows every text whole, the widest its cells can be given among
// them: index II far beyond the graph's scale, ten eliminations (判定マーク／指数Ⅱ), five
// marks. A text that fits keeps the window's font.
TEST_F(LegibleWindows, TheComprehensiveAnalysisShowsItsWidestTextsWhole) {
  RP1010& main = withRace();
  Image1_Click(main, 42);
  QApplication::processEvents();
  auto* window = qobject_cast<RP1700*>(forms::loaded(QStringLiteral("RP1700")));
  ASSERT_NE(window, nullptr);
  ComprehensiveWindow& model = comprehensiveWindow();
  BracketGraphPanel& graph = bracketGraphPanel();
  const auto kept = std::make_tuple(model.L_C_Sisu2, model.L_C_Sisu, graph.GL_KMark, graph.GL_HMark1);
  struct Restore {
    ComprehensiveWindow& model;
    BracketGraphPanel& graph;
    const decltype(kept)& was;
    ~Restore() { std::tie(model.L_C_Sisu2, model.L_C_Sisu, graph.GL_KMark, graph.GL_HMark1) = was; }
  } restore{model, graph, kept};
  const QStringList widest = {QStringLiteral("-32768"), QStringLiteral("10116"), QStringLiteral("435"),
                              QStringLiteral("-9999")};
  for (int b = 0; b < 8; ++b) {
    model.L_C_Sisu2[b].Caption = widest[b % widest.size()];
    model.L_C_Sisu[b].Caption = widest[(b + 1) % widest.size()];
    graph.GL_KMark[b].Caption = QString(10 - b % 3, QChar(0x00D7));
    graph.GL_HMark1[b].Caption = QStringLiteral("△○●●●");
  }
  const QStringList faults = cutPaintedCells(window);
  EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
  int plain = 0;
  for (const RP1700::TableCell& cell : window->tableCells())
    if (cell.text == QStringLiteral("435") && cell.font.pixelSize() == window->font().pixelSize()) ++plain;
  EXPECT_GT(plain, 0);
  if (qEnvironmentVariableIsSet("BV_SHOT")) window->grab().save(qEnvironmentVariable("BV_SHOT"));
}

// ---- Whole texts: every cell, label and heading filled with the widest text it can hold ----

// Every text of the window whole and legible, its captions fitting their controls.
QStringList wholeTextFaults(QWidget* window) {
  return faultsOf(window) + cutPaintedGridTexts(window) + illegibleLabels(window);
}

// The widest texts of a planner: odds and expected odds of 9999.9 (and the bracket
// quinella's 164.1 and 135.4, cut before), stakes of 9,999,900, return percentages of
// 9999.9 and payouts of 100 times the largest stake; totals of the purchase list in nine
// digits; race labels of two-digit races, four-digit receipts and the recorded purchase's
// "確定処理", payouts in a single-precision number's exponent form.
void fillWidest(PlannerWindow& window) {
  PlannerModel& model = window.model();
  for (int e = 0; e < 153; ++e) {
    PlannerCombo& entry = model.Candidates.Entries[static_cast<size_t>(e)];
    entry.Combination = model.config().type == PlannerType::Win ? QStringLiteral("18") : QStringLiteral("17-18");
    entry.Odds = e % 2 ? 9999.9f : 999.9f;
    entry.DbMark = 1;
    entry.Designation1 = 1;
    entry.Designation2 = 2;
  }
  model.Display.VScroll1.Value = 0;
  model.PaintCandidateList();
  PlannerDisplay& d = model.Display;
  const QStringList odds = {QStringLiteral("9999.9"), QStringLiteral("999.9"), QStringLiteral("164.1")};
  for (int p = 0; p < 18; ++p) {
    AccountLine& line = d.Lines[static_cast<size_t>(p)];
    line.Kbn = QStringLiteral("枠");
    line.Kaime = QStringLiteral("17-18");
    line.Odds1 = odds[p % 3];
    line.Odds2 = p % 3 == 2 ? QStringLiteral("135.4") : QStringLiteral("9999.9");
    line.Tousi = QStringLiteral("9999900");
    line.KRitu = QStringLiteral("9999.9");
    line.Odds3 = QStringLiteral("9999.9");
    line.KGaku = QStringLiteral("999990000");
  }
  d.L_TousiT = QStringLiteral("9999900");
  d.L_KRituT = QStringLiteral("9999.9");
  d.L_KGakuT = QStringLiteral("999990000");
  d.L_KRituT2 = QStringLiteral("9999.9");
  d.TL.fill(QStringLiteral("100.0%"));
  d.L_AT_Tousi = QStringLiteral("999999999");
  d.L_AT_Harai = QStringLiteral("999999999");
  d.L_AT_Balance = QStringLiteral("-999999999");
  d.L_AT_KRitu = QStringLiteral("9999.9％");
  d.KList.assign(2, {});
  d.KListBack.assign(2, colour::kWhite);
  const char* const venues[] = {"中京", "阪神", "東京", "函館"};
  for (int i = 0; i < 40; ++i) {
    d.KList.push_back({QString(), QString(), QString::fromUtf8(venues[i % 4]) + QStringLiteral("12R"),
                       QStringLiteral("枠"), QStringLiteral("17-18"), QStringLiteral("9999900"),
                       i % 2 ? QStringLiteral("1.234567E+08") : QStringLiteral("999990000"),
                       i % 3 ? QStringLiteral("9999") : QStringLiteral("確定処理")});
    d.KListBack.push_back(i % 2 ? colour::kWhite : colourValue(132, 255, 132));
  }
  window.Redraw();
}

// The runner's widest ticket: a two-digit pair at odds 9999.9 for 9,999,900 yen. With the
// twelve races in view a race's column cannot hold it even at the legible size: it shows
// its marks, never a part of it, and whole in its tooltip.
const QString kWidestTicket = QStringLiteral("17-18:9999.9:9999900");

// The runner's table: tickets of a two-digit pair at odds 999.9 for 99,900 yen in every race
// but the last, which holds the widest ticket; results at 9999.99 a yen, the race's stake
// and payout totals, the day's totals in nine digits.
void fillWidest(RP7200& window) {
  AutoRunnerState& runner = autoRun().runner;
  runner.L_AT_Tousi = runner.L_AT_Harai = QStringLiteral("999999999");
  runner.L_AT_Balance = QStringLiteral("-999999999");
  runner.L_AT_KRitu = QStringLiteral("9999.9%");
  for (RunnerVenue& venue : runner.venues) {
    for (int c = kFirstRaceColumn; c <= kLastRaceColumn; ++c) {
      venue.table.setText(kStakeRow, c, QStringLiteral("99999999"));
      venue.table.setText(kPayoutRow, c, QStringLiteral("999990000"));
      for (int row = kFirstTicketRow; row < kRaceStateRow; ++row)
        venue.table.setText(row, c, c == kLastRaceColumn ? kWidestTicket : QStringLiteral("17-18:999.9:99900"));
      for (int row = kCourseCodeRow + 1; row <= kLastRow; ++row)
        venue.table.setText(row, c, QStringLiteral("17-18:9999.99"));
    }
  }
  window.showState();
}

// The trio window's grids and totals: the horses' labels up to 18番, odds of 999999.9, rank
// 4896 of a trifecta, stakes of 9,999,900, a two-digit race and totals in nine digits.
void fillWidest(RP3300& window) {
  window.purchase.Label4 = {QStringLiteral("種類：３連単"), QStringLiteral("買目：16-17-18"),
                            QStringLiteral("オッズ：999999.9")};
  window.purchase.L_AT_Tousi = QStringLiteral("999999999");
  window.purchase.L_AT_Harai = QStringLiteral("999999999");
  window.purchase.L_AT_Balance = QStringLiteral("-999999999");
  window.purchase.L_AT_KRitu = QStringLiteral("9999.9%");
  window.showPurchaseTab();
  for (int i : window.MSFx.indices()) {
    QTableWidget* axis = window.MSFx(i);
    for (int r = 3; r < axis->rowCount(); ++r) {
      setViewCellText(axis, r, 2, QStringLiteral("%1番").arg(r < 12 ? r + 7 : r - 3));
      for (int c = 3; c < axis->columnCount(); ++c) {
        setViewCellText(axis, 2, c, QStringLiteral("18番"));
        setViewCellText(axis, 3, c, QStringLiteral("%1番").arg(c < 12 ? c + 7 : c - 3));
        if (r > 3) setViewCellText(axis, r, c, QStringLiteral("999999.9"));
      }
    }
  }
  QTableWidget* ranks = window.MSFs(1);
  setViewGridRows(ranks, 6);
  for (int r = 2; r < 6; ++r) {
    setViewCellText(ranks, r, 2, QStringLiteral("4896"));
    setViewCellText(ranks, r, 3, QStringLiteral("16-17-18"));
    setViewCellText(ranks, r, 4, QStringLiteral("999999.9"));
  }
  for (int i : {2, 3}) {
    QTableWidget* bets = window.K_MSHF(i);
    QStringList row = {QStringLiteral("３連単"), QStringLiteral("16-17-18"), QStringLiteral("999999.9"),
                       QStringLiteral("9999900"), QStringLiteral("的中")};
    if (i == 3) row.prepend(QStringLiteral("中京12R"));
    setViewGridRows(bets, 6);
    for (int r = 2; r < 6; ++r)
      for (int c = 0; c < row.size(); ++c) setViewCellText(bets, r, 2 + c, row[c]);
  }
}

// The results sheet: every race's post time and pattern, and results of a two-digit pair
// paying six digits; its row titles as they are.
void fillWidest(RP4500& window) {
  for (QTableWidget* g : window.MSFG.controls()) {
    for (int c = 3; c < g->columnCount(); ++c) {
      setViewCellText(g, 2, c, QStringLiteral("15:45/8888"));
      setViewCellText(g, 3, c, QStringLiteral("18:99999"));
      setViewCellText(g, 4, c, QStringLiteral("8-8:99999"));
      setViewCellText(g, 5, c, QStringLiteral("17-18:999999"));
      for (int r = 6; r <= 20; ++r) setViewCellText(g, r, c, QStringLiteral("17-18"));
    }
  }
}

TEST_F(LegibleWindows, EveryNumberLabelAndHeadingShowsWholeAtItsWidest) {
  RP1010& main = withRace();
  const struct {
    const char* window;
    void (*open)(RP1010&);
  } windows[] = {
      {"RP4100", [](RP1010& m) { Image1_Click(m, 27); }},
      {"RP4200", [](RP1010& m) { Image1_Click(m, 19); }},
      {"RP4300", [](RP1010& m) { Image1_Click(m, 28); }},
      {"RP3300", [](RP1010& m) { Image1_Click(m, 18); }},
      {"RP4500", [](RP1010& m) { Y_Keka_Click(m); }},
      {"RP7200", [](RP1010& m) { chooseRunDay(m); startRun(m); }},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(w.window);
    main.show();
    w.open(main);
    QApplication::processEvents();
    QWidget* window = forms::loaded(QString::fromLatin1(w.window));
    ASSERT_NE(window, nullptr);
    QStringList faults;
    if (auto* planner = qobject_cast<PlannerWindow*>(window)) {
      fillWidest(*planner);
      faults = wholeTextFaults(window);
      // The bracket quinella's odds over 100, and the race labels, as they were given.
      EXPECT_EQ(planner->L_Odds1(2)->text(), QStringLiteral("164.1"));
      EXPECT_EQ(planner->L_Odds2(2)->text(), QStringLiteral("135.4"));
      EXPECT_EQ(planner->KList->item(2, 2)->text(), QStringLiteral("中京12R"));
    } else if (auto* trio = qobject_cast<RP3300*>(window)) {
      // Each tab shows its grids anew when chosen: filled once it is.
      for (int t = 0; t < trio->SSTab1->count(); ++t) {
        trio->SSTab1->setCurrentIndex(t);
        QApplication::processEvents();
        fillWidest(*trio);
        faults << wholeTextFaults(window);
        if (qEnvironmentVariableIsSet("BV_SHOT_DIR"))
          window->grab().save(qEnvironmentVariable("BV_SHOT_DIR") + QStringLiteral("/RP3300_%1.png").arg(t));
      }
    } else if (auto* sheet = qobject_cast<RP4500*>(window)) {
      fillWidest(*sheet);
      faults = wholeTextFaults(window);
    } else if (auto* runner = qobject_cast<RP7200*>(window)) {
      fillWidest(*runner);
      faults = wholeTextFaults(window);
      // The deposit's widest statuses.
      for (const QString& status : {QStringLiteral("加入者番号もしくはINET-IDエラー　異常終了"),
                                    QStringLiteral("インターネット接続：時間エラー　異常終了"),
                                    QStringLiteral("999999999円入金依頼 正常終了")}) {
        autoRun().runner.NKLabel = status;
        runner->showState();
        faults << wholeTextFaults(window);
      }
      // The widest ticket shows nothing but its marks (its tooltip: GridCellDelegate's tests).
      faults.removeIf([](const QString& fault) {
        const QString head = QStringLiteral("cell \"%1\" shows \"").arg(kWidestTicket);
        const qsizetype at = fault.indexOf(head);
        if (!fault.startsWith(QLatin1String("not whole: MSHFG_")) || at < 0) return false;
        const QString shown = fault.mid(at + head.size()).chopped(1);
        return !shown.isEmpty() && shown.count(QLatin1Char('#')) == shown.size();
      });
      for (int v : runner->MSHFG.indices()) {
        QTableWidget* grid = runner->MSHFG(v);
        // The twelve races are in view without scrolling across.
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisibleTo(grid)) << v;
        EXPECT_LE(grid->columnViewportPosition(kLastRaceColumn) + grid->columnWidth(kLastRaceColumn),
                  grid->viewport()->width()) << v;
      }
    }
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    if (qEnvironmentVariableIsSet("BV_SHOT_DIR"))
      window->grab().save(qEnvironmentVariable("BV_SHOT_DIR") + QLatin1Char('/') + QLatin1String(w.window) + QStringLiteral(".png"));
  }
}

// The race card's header for races as the service sends them: names padded with full-width
// blanks to their 30 characters (a G3 as the demo's 中山11R, a special race as its 中京11R),
// a name of 30 characters that needs no padding under a three-digit edition, and the longest
// conditions the codes can give. Each header label shows its line whole, as written, in the
// window's own font; the weather line, the 速報 button and the grid stand as designed.
TEST_F(LegibleWindows, TheRaceCardShowsItsWholeHeaderForRacesAsTheServiceSendsThem) {
  const QString blanks8(8, QLatin1Char(' '));
  const struct {
    const char* what;
    QString name;  // as the service sends it
    const char* edition;
    const char* grade;
    const char* type;
    const char* symbols;
    const char* condition;
    QString nameLine;  // Label1(1)
  } cases[] = {
      {"G3, padded", PaddedRaceName(QStringLiteral("中山ステークス")), "40", "C", "13", "A00", "999",
       QStringLiteral("第40回 ") + PaddedRaceName(QStringLiteral("中山ステークス")) + blanks8 + QStringLiteral("G3")},
      {"special race, padded, no edition", PaddedRaceName(QStringLiteral("豊明ステークス")), "0", "E", "13", "A00", "16",
       PaddedRaceName(QStringLiteral("豊明ステークス")) + blanks8 + QStringLiteral("特別競走")},
      {"30 characters, three-digit edition", QString(30, QChar(0x99AC)), "999", "E", "11", "N14", "701",
       QStringLiteral("第999回 ") + QString(30, QChar(0x99AC)) + blanks8 + QStringLiteral("特別競走")},
      {"the longest conditions", PaddedRaceName(QStringLiteral("中山大障害")), "146", "A", "18", "L02", "998",
       QStringLiteral("第146回 ") + PaddedRaceName(QStringLiteral("中山大障害")) + blanks8 + QStringLiteral("G1")},
  };
  const QString designed = raceLine(11, QStringLiteral("15:45:00"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QStringList f = designed.split(QLatin1Char(','));
    f[5] = c.name;
    f[8] = QString::fromLatin1(c.edition);
    f[9] = QString::fromLatin1(c.grade);
    f[10] = QString::fromLatin1(c.type);
    f[11] = QString::fromLatin1(c.symbols);
    f[13] = QString::fromLatin1(c.condition);
    QStringList lines = dayLines();
    lines[lines.indexOf(designed)] = f.join(QLatin1Char(','));
    RP1010& main = withRace(lines);
    Image1_Click(main, 17);
    QApplication::processEvents();
    auto* card = qobject_cast<RP1011*>(forms::loaded(QStringLiteral("RP1011")));
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->isVisible());
    const QStringList faults = faultsOf(card) + illegibleLabels(card);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(card->Label1(1)->text(), c.nameLine);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(card->Label1(i)->font(), card->font()) << i;
    EXPECT_EQ(card->TenkiB1->geometry(), QRect(px(120), px(690), px(8000), px(300)));
    EXPECT_EQ(card->TenkiB2->geometry(), QRect(px(8600), px(660), px(1200), px(360)));
    EXPECT_EQ(card->MSFx->geometry(), QRect(px(120), px(1110), px(9700), px(5200)));
    if (qEnvironmentVariableIsSet("BV_SHOT_DIR"))
      card->grab().save(qEnvironmentVariable("BV_SHOT_DIR") + QStringLiteral("/RP1011_%1.png").arg(&c - cases));
  }
}

// A race's payout line: every pair of the seven kinds given its winning number or
// combination, each payout nine digits as the record carries it; the trifecta's first pair
// paying `trifecta`.
QString payoutLine(const QString& key, const QString& number, const QString& bracket, const QString& pair,
                   const QString& triple, const QString& payout, const QString& trifecta) {
  QStringList f{QStringLiteral("HR"), key};
  const struct {
    const QString& combination;
    int pairs;
  } kinds[] = {{number, 2}, {number, 4}, {bracket, 2}, {pair, 2}, {pair, 4}, {triple, 2}, {triple, 2}};
  for (const auto& k : kinds)
    for (int i = 0; i < k.pairs; ++i) f << k.combination << payout;
  f[f.size() - 3] = trifecta;
  return f.join(QLatin1Char(',')) + QLatin1Char(',');
}

// The results panel of the main window with a race's payouts at their widest: the nine digits
// of every payout and the widest combinations, and a trifecta the service has paid. Every
// label shows its whole text as written, apart from its neighbours, at the legible size or
// more, and the main window still fits the screen.
TEST_F(LegibleWindows, TheResultsPanelShowsEveryPayoutWhole) {
  const struct {
    const char* what;
    const char* number;
    const char* bracket;
    const char* pair;
    const char* triple;
    const char* payout;
    const char* trifecta;
    const char* trifectaShown;
  } cases[] = {
      {"nine digits everywhere", "18", "8-8", "18-17", "18-17-16", "999999999", "999999999", "999,999,999"},
      {"a record trifecta", "18", "8-8", "18-17", "18-17-16", "000024560", "029832950", "29,832,950"},
      {"zeros for digits", "08", "8-8", "08-08", "08-08-08", "800000000", "800000000", "800,000,000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString line = payoutLine(raceKey(11), QString::fromLatin1(c.number), QString::fromLatin1(c.bracket),
                                    QString::fromLatin1(c.pair), QString::fromLatin1(c.triple),
                                    QString::fromLatin1(c.payout), QString::fromLatin1(c.trifecta));
    RP1010& main = withRace(dayLines({line}));
    QApplication::processEvents();
    ASSERT_TRUE(main.Picture1->isVisible());
    EXPECT_EQ(main.L_3RenT(0)->text(), QString::fromLatin1(c.triple));
    EXPECT_EQ(main.L_3RenTH(0)->text(), QString::fromLatin1(c.trifectaShown));
    EXPECT_EQ(main.L_Tan(1)->text(), QString::number(QString::fromLatin1(c.number).toInt()) + QStringLiteral("番"));
    const QStringList faults = faultsOf(&main) + illegibleLabels(main.Picture1);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    if (qEnvironmentVariableIsSet("BV_SHOT_DIR"))
      main.grab().save(qEnvironmentVariable("BV_SHOT_DIR") + QStringLiteral("/RP1010_%1.png").arg(&c - cases));
  }
}

// The print dialog, modal: looked at while it is open, with every window offered and with
// the reason for those left out under the boxes.
TEST_F(LegibleWindows, ThePrintDialogFitsWithAndWithoutItsReason) {
  for (const int starters : {18, 8}) {
    SCOPED_TRACE(starters);
    steps.starters = starters;
    RP1010& main = withRace();
    QStringList faults;
    EXPECT_TRUE(test::WhileDialogOpen<QDialog>(
        QStringLiteral("RP1020"),
        [&faults](QDialog& dialog) {
          faults = faultsOf(&dialog);
          dialog.reject();
        },
        [&] { M_Ins_Click(main); }));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
  }
}

}  // namespace
