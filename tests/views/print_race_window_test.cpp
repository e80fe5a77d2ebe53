// The analysis windows printed through the dialog of the menu item 印刷 after a race with
// many runners and then one with fewer: every page shows the race chosen, each window as
// its own menu button shows it, and the odds display holds none of the first race's odds;
// each window of the race with the most runners printed whole at its laid-out size, made
// smaller or larger by the user too;
// every row of the bet list and of the planners' lists whole on the paper, whatever the
// window's size; and a clicked cell printed in its own colour. A demo race day, analysed by
// the program's own analyses; the pages go to PDF files.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QSet>
#include <QMouseEvent>
#include <algorithm>
#include <map>
#include <tuple>

#include "../shell/shell_window_fixture.h"
#include "analysis/snapshots/snapshot_services.h"
#include "kit/gui/twips.h"
#include "demo_world/prepare_home.h"
#include "demo_world/world_writer.h"
#include "pdf_pages.h"
#include "planners/gui/planner_window.h"
#include "platform/printing.h"
#include "printed_rows.h"
#include "racedata/day_store.h"
#include "run/run_tables.h"
#include "racedata/race_titles.h"
#include "run/main_database.h"
#include "shell/download_starter.h"
#include "shell/gui/main_window_handlers.h"
#include "shell/gui/main_window_procedures.h"
#include "shell/race_analysis_outcome.h"
#include "support/day_purchases.h"
#include "support/while_dialog_open.h"
#include "views/gui/bet_list_window.h"
#include "views/gui/odds_display_window.h"
#include "views/gui/screen_print_dialog.h"
#include "views/view_services.h"

using namespace bv;

namespace {

// Each printable window and a menu button that opens it.
const std::map<QString, int> kButtons = {{"RP1200", 35}, {"RP1600", 40}, {"RP1700", 42},
                                         {"RP3100", 44}, {"RP4100", 27}, {"RP4200", 19},
                                         {"RP4300", 28}};

// What a window shows: the texts of its labels, buttons, boxes and grid cells, in order.
QStringList shownTexts(QWidget* window) {
  QStringList out;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window)) continue;
    if (auto* l = qobject_cast<QLabel*>(w)) out << l->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
      out << b->text() + (b->isChecked() ? QStringLiteral(" [x]") : QString());
    else if (auto* c = qobject_cast<QComboBox*>(w)) out << c->currentText();
    else if (auto* e = qobject_cast<QLineEdit*>(w)) out << e->text();
    else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
      const QAbstractItemModel* m = v->model();
      for (int r = 0; m && r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c) out << m->index(r, c).data().toString();
    }
  }
  return out;
}

class PrintRaceTest : public test::ShellWindows {
 protected:
  const QDateTime now{QDate(2024, 5, 26), QTime(18, 0)};

  void SetUp() override {
    test::ShellWindows::SetUp();
    const QString store = home.file(QStringLiteral("LinkStore"));
    ASSERT_TRUE(demo::writeWorld(store, {QDate(2024, 5, 25), QDate(2024, 5, 26), 1, now})
                    .error.isEmpty());
    QFile::remove(home.file(QStringLiteral("Race.scH")));  // the demo's calendar alone
    ASSERT_TRUE(demo::prepareHome(home.path(), store, QStringLiteral("20240526")).error.isEmpty());
    clock::setFixed(now);
    setDownloadStarter([](int, const QString&, const QString&, const QString&) {});
    printing::resetSettings();
    resetViewsState();
    ASSERT_TRUE(EnsureAnalysisDatabase());
    ASSERT_EQ(OpenMainDatabase(), 0);
  }
  void TearDown() override {
    setDownloadStarter(nullptr);
    test::ShellWindows::TearDown();
  }

  static void chooseRow(QListWidget* list, int row) {
    list->setCurrentRow(-1);
    list->setCurrentRow(row);
  }

  // The dialog of 印刷 with one box ticked and 実行 pressed; the boxes it offered.
  static QStringList printThroughTheDialog(RP1010& main, int box) {
    QStringList offered;
    EXPECT_TRUE(test::WhileDialogOpen<RP1020>(
        QStringLiteral("RP1020"),
        [&](RP1020& dialog) {
          for (int k = 1; k <= 7; ++k)
            if (dialog.Check1(k)->isEnabled()) offered << PrintableWindowName(k);
          dialog.Check1(box)->setChecked(true);
          dialog.Command6->click();
        },
        [&] { M_Ins_Click(main); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return offered;
  }

  // The demo day 2024-05-26 and its first venue chosen, then each of its races: the rows of
  // those analysed in full, with their starters.
  std::map<int, int> fullyAnalysedRaces(RP1010& main) {
    main.show();
    LoadMainSchedule(main);
    int dateRow = -1;
    for (int r = 0; r < main.List1->count(); ++r)
      if (runTables().schedule.entryAtRow(r, main.List1->count())->dateKey == QLatin1String("20240526"))
        dateRow = r;
    EXPECT_GE(dateRow, 0);
    messages.answer(MsgAnswer::No);
    main.List1->setCurrentRow(dateRow);
    main.List2->setCurrentRow(0);
    EXPECT_GT(main.List3->count(), 1);
    std::map<int, int> starters;
    for (int r = 0; r < main.List3->count(); ++r) {
      chooseRow(main.List3, r);
      if (AnalysisOutcomeOf(ChosenRaceKey(main)) == RaceAnalysisOutcome::Full) starters[r] = CurrentRace().StarterCount;
    }
    messages.clear();
    return starters;
  }

  // The main window as wide as the start places it (laid out for the widest payouts), with
  // the demo day's race with the most starters chosen.
  RP1010& largestRaceChosen() {
    RP1010& main = MainWindow();
    placeWindowTwips(&main, 0, 0, main.outerWidthTwips(), RP1010::kOuterHeightTwips);
    const int largest = mostStarters(fullyAnalysedRaces(main));
    EXPECT_GE(largest, 0);
    chooseRow(main.List3, largest);
    return main;
  }

  // The race with the most starters (18) chosen, and `purchases` purchases in the day's list.
  RP1010& largestRaceWithPurchases(int purchases) {
    RP1010& main = largestRaceChosen();
    EXPECT_EQ(CurrentRace().StarterCount, 18);
    dayPurchases(purchases);
    return main;
  }

  // The newest PDF file printed for the window, or an empty text.
  QString printedFile(const QString& name) const {
    const QStringList files = QDir(home.file(QStringLiteral("Print")))
                                  .entryList({QStringLiteral("*-") + name + QStringLiteral("*.pdf")}, QDir::Files,
                                             QDir::Name);
    return files.isEmpty() ? QString() : home.file(QStringLiteral("Print/") + files.last());
  }

  // The day's purchases in its purchase list, as the planners show them.
  static void dayPurchases(int count) { test::AddDayPurchases(count, {QStringLiteral("東京"), QStringLiteral("京都")}); }

  // The row of the race with the most starters (the first of them).
  static int mostStarters(const std::map<int, int>& starters) {
    int first = -1;
    for (const auto& [row, count] : starters)
      if (first < 0 || count > starters.at(first)) first = row;
    return first;
  }
};

}  // namespace

TEST_F(PrintRaceTest, EveryPageShowsTheRaceChosenAsItsOwnButtonShowsIt) {
  RP1010& main = MainWindow();
  // The venue's races analysed in full, by their starters: the first race has the most,
  // the second fewer.
  const std::map<int, int> starters = fullyAnalysedRaces(main);
  const int first = mostStarters(starters);
  ASSERT_GE(first, 0);
  const int most = starters.at(first);
  int second = -1;
  for (const auto& [row, count] : starters)
    if (count < most && (second < 0 || count < starters.at(second))) second = row;
  ASSERT_GE(second, 0) << "no two races of different starters in the demo venue";

  // The first race with every window opened by its button (the odds display last).
  chooseRow(main.List3, first);
  for (const auto& [window, button] : kButtons) Image1_Click(main, button);
  Image1_Click(main, kButtons.at(QStringLiteral("RP3100")));
  auto* odds = qobject_cast<RP3100*>(forms::loaded(QStringLiteral("RP3100")));
  ASSERT_NE(odds, nullptr);
  const QStringList firstOdds = shownTexts(odds);

  // The second race, then each window printed through the dialog.
  chooseRow(main.List3, second);
  const QString title = GetRaceTitle(CurrentRace());
  const int registered = CurrentRace().RegisteredCount;
  ASSERT_LT(registered, 18);
  std::map<QString, QStringList> printed;
  for (int box = 1; box <= 7; ++box) {
    const QString name = PrintableWindowName(box);
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(printThroughTheDialog(main, box).size(), 7);
    QWidget* window = forms::loaded(name);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    auto* page = qobject_cast<RP1030*>(forms::loaded(QStringLiteral("RP1030")));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Image1->pixmap().deviceIndependentSize().toSize(), window->size());
    EXPECT_EQ(page->Picture1->pixmap().deviceIndependentSize().toSize(), main.size());
    EXPECT_TRUE(main.Label4->text().startsWith(title)) << main.Label4->text().toStdString();
    const QStringList files = QDir(home.file(QStringLiteral("Print")))
                                  .entryList({QStringLiteral("*-") + name + QStringLiteral(".pdf")});
    ASSERT_EQ(files.size(), 1);
    // One page, or a planner's pages for the runs of its candidates.
    const QList<QSizeF> pages = test::pdfPageSizes(home.file(QStringLiteral("Print/") + files[0]));
    ASSERT_FALSE(pages.isEmpty());
    if (!name.startsWith(QLatin1String("RP4"))) {
      ASSERT_EQ(pages.size(), 1);
    }
    for (const QSizeF& size : pages) EXPECT_TRUE(test::isLandscape(size));
    printed[name] = shownTexts(window);
  }

  // The odds display printed holds the second race's odds: nothing for horses it has not.
  EXPECT_EQ(viewsState().odds.raceKey, CurrentRaceSelection().shortRaceKey());
  EXPECT_NE(printed[QStringLiteral("RP3100")], firstOdds);
  for (int h = registered + 1; h <= 18; ++h) {
    EXPECT_TRUE(odds->L_Umaban(h - 1)->text().isEmpty()) << h;
    EXPECT_TRUE(odds->L_Tan(h - 1)->text().trimmed().isEmpty()) << h;
  }
  // Each window opened by its own button shows what its page showed.
  for (const auto& [window, button] : kButtons) {
    Image1_Click(main, button);
    EXPECT_EQ(shownTexts(forms::loaded(window)), printed[window]) << window.toStdString();
  }
}

// The demo day's race with the most runners (18), every printable window at the size it takes
// for it (the windows lay their places out for the widest values their fields can hold, so no
// race makes them larger), each printed through the dialog to a PDF file. The page's picture
// shows the window whole, at the window's proportions, where its frame holds it; the paper
// shows the whole page at its proportions, so the window's right and bottom edges are on the
// paper too. Made smaller or larger by the user or a window manager, the window prints the
// same pages, and stays as the user left it.
TEST_F(PrintRaceTest, EveryWindowOfTheLargestRaceIsOnItsPageWhole) {
  RP1010& main = largestRaceChosen();
  ASSERT_EQ(CurrentRace().StarterCount, 18);
  for (int box = 1; box <= 7; ++box) {
    const QString name = PrintableWindowName(box);
    SCOPED_TRACE(name.toStdString());
    printThroughTheDialog(main, box);
    QWidget* window = forms::loaded(name);
    auto* page = qobject_cast<RP1030*>(forms::loaded(QStringLiteral("RP1030")));
    ASSERT_TRUE(window && page);
    const QStringList files = QDir(home.file(QStringLiteral("Print")))
                                  .entryList({QStringLiteral("*-") + name + QStringLiteral(".pdf")});
    ASSERT_EQ(files.size(), 1);
    const QString file = home.file(QStringLiteral("Print/") + files[0]);
    // One page each; a planner's candidates and purchases may take more, each the same page
    // with the lists' next rows. The first shows the window as it stands.
    const QList<QImage> images = test::pdfImages(file);
    const QList<QRectF> placements = test::pdfImagePlacements(file);
    const QList<QSizeF> pages = test::pdfPageSizes(file);
    ASSERT_FALSE(images.isEmpty());
    if (!name.startsWith(QLatin1String("RP4"))) {
      ASSERT_EQ(images.size(), 1);
    }
    ASSERT_EQ(placements.size(), images.size());
    ASSERT_EQ(pages.size(), images.size());
    const QImage& printed = images[0];
    for (const QImage& image : images) ASSERT_EQ(image.size(), page->size());

    // The window's picture on the page: its proportions, inside its frame and the page, and
    // showing what the window shows.
    const QRect picture(page->Image1->mapTo(page, QPoint(0, 0)), page->Image1->size());
    const QSize own = window->size();
    EXPECT_NEAR(double(picture.width()) * own.height(), double(picture.height()) * own.width(),
                std::max(own.width(), own.height()));
    EXPECT_TRUE(QRect(page->Picture2->pos(), page->Picture2->size()).contains(picture));
    ASSERT_TRUE(QRect(QPoint(0, 0), printed.size()).contains(picture));
    const QImage drawn = window->grab().toImage().scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The page's compression changes a picture as dense as the database's by about 4 levels;
    // a picture cut or stretched differs by far more.
    EXPECT_LT(test::meanDifference(printed.copy(picture), drawn), 8.0);

    // Each page on the paper: whole, its proportions kept.
    for (qsizetype i = 0; i < images.size(); ++i) {
      const QRectF onPaper = placements[i];
      EXPECT_NEAR(onPaper.width() / printed.width(), onPaper.height() / printed.height(), 1e-3);
      EXPECT_TRUE(QRectF(QPointF(0, 0), pages[i]).contains(onPaper))
          << onPaper.x() << "," << onPaper.y() << " " << onPaper.width() << "x" << onPaper.height();
      EXPECT_TRUE(test::isLandscape(pages[i]));
    }

    QFile::remove(file);
    const QSize laidOut = window->size();
    for (const QSize& size : {laidOut / 2, QSize(1366, 768), laidOut * 3 / 2}) {
      SCOPED_TRACE(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
      window->resize(size);
      const QRect left = window->geometry();
      printThroughTheDialog(main, box);
      const QString resized = printedFile(name);
      const QList<QImage> again = test::pdfImages(resized);
      ASSERT_EQ(again.size(), images.size());
      for (qsizetype i = 0; i < again.size(); ++i) EXPECT_LT(test::meanDifference(again[i], images[i]), 1.0) << i;
      EXPECT_EQ(window->geometry(), left);
      QFile::remove(resized);
    }
    window->resize(laidOut);
  }
}

namespace {

// The area of a grid's cells in columns `first` to `last` in its window, as far as its view shows.
QRect cellArea(const QTableWidget* grid, const QWidget* window, int first, int last) {
  const int left = grid->columnViewportPosition(first);
  const int right = grid->columnViewportPosition(last) + grid->columnWidth(last);
  const QRect inView = QRect(left, 0, right - left, grid->viewport()->height()).intersected(grid->viewport()->rect());
  return QRect(grid->viewport()->mapTo(window, inView.topLeft()), inView.size());
}

// The rows of a grid that hold a text in columns `first` to `last`, from `from` on.
int rowsWithText(const QTableWidget* grid, int from, int first, int last) {
  int rows = 0;
  for (int r = from; r < grid->rowCount(); ++r) {
    bool any = false;
    for (int c = first; c <= last; ++c) any = any || (grid->item(r, c) && !grid->item(r, c)->text().isEmpty());
    rows += any ? 1 : 0;
  }
  return rows;
}

// A cell's own colour as printed: a spot of its back clear of its text.
QColor printedBack(const QImage& page, const QPoint& windowOnPage, const QTableWidget* grid, const QWidget* window,
                   int row, int column) {
  const QRect cell = grid->visualRect(grid->model()->index(row, column));
  const QPoint spot = grid->viewport()->mapTo(window, cell.topLeft() + QPoint(2, 2)) + windowOnPage;
  return page.pixelColor(spot);
}

bool sameColour(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) <= 12 && std::abs(a.green() - b.green()) <= 12 && std::abs(a.blue() - b.blue()) <= 12;
}

QColor ownBack(const QTableWidget* grid, int row, int column) {
  const QTableWidgetItem* item = grid->item(row, column);
  const QBrush back = item ? item->background() : QBrush();
  return back.style() == Qt::NoBrush ? grid->palette().color(QPalette::Base) : back.color();
}

// A click of the left button on the cell, as the window system hands it to the grid.
void clickCell(QTableWidget* grid, int row, int column) {
  const QPointF at = grid->visualRect(grid->model()->index(row, column)).center();
  const QPointF global = grid->viewport()->mapToGlobal(at);
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, global, Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid->viewport(), &event);
  }
}

}  // namespace

// The bet list of every race of the demo day, printed by its button: every row that holds a
// bet is whole on the paper, on as many pages as the rows need, and the window keeps its
// scroll.
TEST_F(PrintRaceTest, EveryRowOfEveryBetListIsWholeOnThePaper) {
  RP1010& main = MainWindow();
  fullyAnalysedRaces(main);
  int races = 0, paged = 0;
  for (int venue = 0; venue < main.List2->count(); ++venue) {
    chooseRow(main.List2, venue);
    for (int race = 0; race < main.List3->count(); ++race) {
      chooseRow(main.List3, race);
      messages.clear();
      K_Click();
      auto* list = qobject_cast<RP4999*>(forms::loaded(QStringLiteral("RP4999")));
      ASSERT_NE(list, nullptr);
      const QString title = list->Label1->text();
      SCOPED_TRACE(title.toStdString());
      const int bets = rowsWithText(list->MSFx, 3, 3, 8);
      if (bets == 0) continue;
      ++races;
      list->MSFx->verticalScrollBar()->setValue(list->MSFx->verticalScrollBar()->maximum() / 2);
      const int scroll = list->MSFx->verticalScrollBar()->value();
      list->Command1->click();
      const QString file = printedFile(QStringLiteral("RP4999"));
      ASSERT_FALSE(file.isEmpty());
      const QList<QImage> pages = test::pdfImages(file);
      ASSERT_EQ(test::pdfPageSizes(file).size(), pages.size());
      paged += pages.size() > 1 ? 1 : 0;
      for (const QImage& page : pages) ASSERT_EQ(page.size(), list->size());
      const test::PrintedRows rows = test::RowsOfPrintedPages(pages, cellArea(list->MSFx, list, 3, 8));
      EXPECT_EQ(rows.cut, 0);
      EXPECT_EQ(rows.whole.size(), bets);
      EXPECT_EQ(list->MSFx->verticalScrollBar()->value(), scroll);
      QFile::remove(file);
    }
  }
  EXPECT_GT(races, 12);
  // The day holds lists too long for one page.
  EXPECT_GT(paged, 0);
}

// Twelve purchases in the day's list, each planner printed through the dialog: every purchase
// is whole on the paper, once; and the candidate list's pages hold each candidate once.
TEST_F(PrintRaceTest, EveryPurchaseAndCandidateOfAPrintedPlannerIsWholeOnThePaper) {
  RP1010& main = largestRaceWithPurchases(12);
  for (int box = 5; box <= 7; ++box) {
    const QString name = PrintableWindowName(box);
    SCOPED_TRACE(name.toStdString());
    printThroughTheDialog(main, box);
    auto* planner = qobject_cast<PlannerWindow*>(forms::loaded(name));
    auto* page = qobject_cast<RP1030*>(forms::loaded(QStringLiteral("RP1030")));
    ASSERT_TRUE(planner && page);
    ASSERT_EQ(rowsWithText(planner->KList, 2, 2, 7), 12);
    ASSERT_EQ(page->Image1->pixmap().deviceIndependentSize().toSize(), planner->size());
    const QString file = printedFile(name);
    const QList<QImage> pages = test::pdfImages(file);
    ASSERT_GT(pages.size(), 1);
    ASSERT_EQ(test::pdfPageSizes(file).size(), pages.size());
    const QPoint windowOnPage = page->Image1->mapTo(page, QPoint(0, 0));
    const QRect list = cellArea(planner->KList, planner, 0, planner->KList->columnCount() - 1).translated(windowOnPage);
    for (const QImage& printed : pages) ASSERT_EQ(printed.size(), page->size());
    const test::PrintedRows rows = test::RowsOfPrintedPages(pages, list);
    EXPECT_EQ(rows.cut, 0);
    EXPECT_EQ(rows.whole.size(), 12);

    // The candidate list, page by page: every line it holds once, in order; afterwards the
    // list stands where the user left it.
    const PlannerModel& model = planner->model();
    const int entries = model.Candidates.CandidateCount + 1;
    const QStringList shown = [&] {
      QStringList lines;
      for (int i = 0; i < 18; ++i) lines << planner->L_KaimeMoto(i)->text();
      return lines;
    }();
    QStringList printedLines;
    const QList<QPixmap> pictures = PrintedPictures(planner, [&] {
      for (int i = 0; i < 18; ++i)
        if (!planner->L_KaimeMoto(i)->text().trimmed().isEmpty()) printedLines << planner->L_KaimeMoto(i)->text();
      return planner->grab();
    });
    EXPECT_EQ(pictures.size(), std::max({1, (entries + 17) / 18, static_cast<int>(pages.size())}));
    EXPECT_EQ(printedLines.size(), entries);
    EXPECT_EQ(QSet<QString>(printedLines.begin(), printedLines.end()).size(), entries);
    for (int i = 0; i < 18; ++i) EXPECT_EQ(planner->L_KaimeMoto(i)->text(), shown[i]) << i;
  }
}

namespace {

// A window made smaller or larger than it lays itself out, as a user drags its frame or a window
// manager fits or maximises it: its new size, from its own (as laid out) and its list's grid.
struct Resizing {
  const char* how;
  QSize (*size)(const QWidget* window, const QTableWidget* grid);
};

const Resizing kResizings[] = {
    {"its foot a row above the grid's foot",
     [](const QWidget* w, const QTableWidget* g) {
       return QSize(w->width(), g->y() + g->height() - g->rowHeight(g->rowCount() - 1));
     }},
    {"its foot in the middle of the grid",
     [](const QWidget* w, const QTableWidget* g) { return QSize(w->width(), g->y() + g->height() / 2); }},
    {"its foot just under the grid's top",
     [](const QWidget* w, const QTableWidget* g) { return QSize(w->width(), g->y() + g->height() / 8); }},
    {"its foot above the grid", [](const QWidget* w, const QTableWidget* g) { return QSize(w->width(), g->y() / 2); }},
    {"narrower than the grid", [](const QWidget* w, const QTableWidget* g) { return QSize(g->x() + g->width() / 2, w->height()); }},
    {"narrower and shorter",
     [](const QWidget*, const QTableWidget* g) { return QSize(g->x() + g->width() / 3, g->y() + g->height() / 3); }},
    {"wider", [](const QWidget* w, const QTableWidget*) { return QSize(w->width() * 3 / 2, w->height()); }},
    {"taller", [](const QWidget* w, const QTableWidget*) { return QSize(w->width(), w->height() * 3 / 2); }},
    {"twice as wide and high", [](const QWidget* w, const QTableWidget*) { return w->size() * 2; }},
    {"maximised on a screen of 1366 x 768", [](const QWidget*, const QTableWidget*) { return QSize(1366, 768); }},
};

// The window as the user left it: its size, its place and its grid's place and scroll.
struct WindowState {
  QSize size;
  QPoint at;
  QRect grid;
  int scroll = 0;
  bool operator==(const WindowState&) const = default;
};

WindowState stateOf(const QWidget* window, const QTableWidget* grid) {
  return {window->size(), window->pos(), grid->geometry(), grid->verticalScrollBar()->value()};
}

// The window resized, its grid scrolled to the middle; the state it is then in.
WindowState resize(QWidget* window, QTableWidget* grid, const Resizing& resizing) {
  window->resize(resizing.size(window, grid));
  grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum() / 2);
  return stateOf(window, grid);
}

// Each part printed on the first page as it stands in the window.
void expectPartsAsDrawn(const QImage& page, const QPoint& windowOnPage, const QWidget* window,
                        const QList<QWidget*>& parts) {
  for (QWidget* part : parts) {
    const QRect area(part->mapTo(window, QPoint(0, 0)) + windowOnPage, part->size());
    EXPECT_LT(test::meanDifference(page.copy(area), part->grab().toImage()), 8.0) << part->objectName().toStdString();
  }
}

}  // namespace

// The demo day's longest bet list, its window made smaller or larger than it lays itself out in
// each way, printed by its button: every row that holds a bet is whole on the paper once, each
// page the window at the size it lays itself out at, its grid where it is laid out, and the
// window afterwards as the user left it.
TEST_F(PrintRaceTest, ABetListWindowOfAnySizePrintsEveryRowWholeAtItsLaidOutSize) {
  RP1010& main = MainWindow();
  fullyAnalysedRaces(main);
  int longest = -1, bets = 0;
  for (int race = 0; race < main.List3->count(); ++race) {
    chooseRow(main.List3, race);
    messages.clear();
    K_Click();
    const auto* list = qobject_cast<RP4999*>(forms::loaded(QStringLiteral("RP4999")));
    ASSERT_NE(list, nullptr);
    const int rows = rowsWithText(list->MSFx, 3, 3, 8);
    if (rows > bets) std::tie(longest, bets) = std::pair{race, rows};
  }
  ASSERT_GE(longest, 0);
  chooseRow(main.List3, longest);
  for (const Resizing& resizing : kResizings) {
    SCOPED_TRACE(resizing.how);
    messages.clear();
    K_Click();
    auto* list = qobject_cast<RP4999*>(forms::loaded(QStringLiteral("RP4999")));
    ASSERT_NE(list, nullptr);
    const QSize laidOut = list->size();
    // The bets' columns as the laid-out window shows them: the grid follows the window's size,
    // and is printed where it is laid out.
    const QRect printedBets = cellArea(list->MSFx, list, 3, 8);
    const WindowState left = resize(list, list->MSFx, resizing);
    ASSERT_GT(left.scroll, 0);
    list->Command1->click();
    const QString file = printedFile(QStringLiteral("RP4999"));
    ASSERT_FALSE(file.isEmpty());
    const QList<QImage> pages = test::pdfImages(file);
    ASSERT_GT(pages.size(), 1);
    for (const QImage& page : pages) EXPECT_EQ(page.size(), laidOut);
    const test::PrintedRows rows = test::RowsOfPrintedPages(pages, printedBets);
    EXPECT_EQ(rows.cut, 0);
    EXPECT_EQ(rows.whole.size(), bets);
    expectPartsAsDrawn(pages[0], QPoint(0, 0), list, {list->Label1, list->Command1});
    EXPECT_TRUE(stateOf(list, list->MSFx) == left);
    QFile::remove(file);
  }
}

// Forty purchases in the day's list, each planner made smaller or larger than it lays itself
// out in each way and printed through the dialog: each page the window at its laid-out size,
// every purchase whole on the paper once, the candidate list and the totals whole on the first
// page, and the window afterwards as the user left it.
TEST_F(PrintRaceTest, APlannerOfAnySizePrintsEveryLineWholeAtItsLaidOutSize) {
  RP1010& main = largestRaceWithPurchases(40);
  for (int box = 5; box <= 7; ++box) {
    const QString name = PrintableWindowName(box);
    // Set up by the print at its laid-out size, as its button sets it up.
    printThroughTheDialog(main, box);
    QFile::remove(printedFile(name));
    auto* planner = qobject_cast<PlannerWindow*>(forms::loaded(name));
    ASSERT_NE(planner, nullptr);
    ASSERT_EQ(rowsWithText(planner->KList, 2, 2, 7), 40);
    const QSize laidOut = planner->size();
    for (const Resizing& resizing : kResizings) {
      SCOPED_TRACE(name.toStdString() + " " + resizing.how);
      const WindowState left = resize(planner, planner->KList, resizing);
      ASSERT_GT(left.scroll, 0);
      printThroughTheDialog(main, box);
      auto* page = qobject_cast<RP1030*>(forms::loaded(QStringLiteral("RP1030")));
      ASSERT_NE(page, nullptr);
      EXPECT_EQ(page->Image1->pixmap().deviceIndependentSize().toSize(), laidOut);
      const QString file = printedFile(name);
      const QList<QImage> pages = test::pdfImages(file);
      ASSERT_GT(pages.size(), 1);
      const QPoint windowOnPage = page->Image1->mapTo(page, QPoint(0, 0));
      const QRect list = cellArea(planner->KList, planner, 0, planner->KList->columnCount() - 1).translated(windowOnPage);
      const test::PrintedRows rows = test::RowsOfPrintedPages(pages, list);
      EXPECT_EQ(rows.cut, 0);
      EXPECT_EQ(rows.whole.size(), 40);
      QList<QWidget*> parts = {planner->Picture4};
      if (planner->Picture2->isVisible()) parts << planner->Picture2;
      expectPartsAsDrawn(pages[0], windowOnPage, planner, parts);
      EXPECT_TRUE(stateOf(planner, planner->KList) == left);
      planner->resize(laidOut);
      QFile::remove(file);
    }
  }
}

// A cell of each printable grid clicked, then printed: it takes no selection on the screen,
// and each cell prints in its own colour.
TEST_F(PrintRaceTest, AClickedCellPrintsInItsOwnColour) {
  RP1010& main = largestRaceWithPurchases(12);

  // The bet list: a cell holding a bet and a heading cell clicked.
  K_Click();
  auto* list = qobject_cast<RP4999*>(forms::loaded(QStringLiteral("RP4999")));
  ASSERT_NE(list, nullptr);
  int row = -1;
  for (int r = 3; r < list->MSFx->rowCount() && row < 0; ++r)
    if (list->MSFx->item(r, 4) && !list->MSFx->item(r, 4)->text().isEmpty()) row = r;
  ASSERT_GE(row, 0);
  list->MSFx->verticalScrollBar()->setValue(0);
  clickCell(list->MSFx, row, 4);
  clickCell(list->MSFx, 2, 5);
  EXPECT_TRUE(list->MSFx->selectionModel()->selectedIndexes().isEmpty());
  list->Command1->click();
  const QList<QImage> listPages = test::pdfImages(printedFile(QStringLiteral("RP4999")));
  ASSERT_FALSE(listPages.isEmpty());
  for (const auto& [r, c] : {std::pair{row, 4}, std::pair{2, 5}, std::pair{row, 3}}) {
    const QColor printed = printedBack(listPages[0], QPoint(0, 0), list->MSFx, list, r, c);
    EXPECT_TRUE(sameColour(printed, ownBack(list->MSFx, r, c)))
        << r << "," << c << " " << printed.name().toStdString() << " " << ownBack(list->MSFx, r, c).name().toStdString();
  }

  // A planner: a purchase and a heading clicked.
  Image1_Click(main, 27);
  auto* planner = qobject_cast<PlannerWindow*>(forms::loaded(QStringLiteral("RP4100")));
  ASSERT_NE(planner, nullptr);
  QCoreApplication::processEvents();
  clickCell(planner->KList, 3, 4);
  clickCell(planner->KMidashi, 0, 3);
  EXPECT_TRUE(planner->KList->selectionModel()->selectedIndexes().isEmpty());
  printThroughTheDialog(main, 5);
  auto* page = qobject_cast<RP1030*>(forms::loaded(QStringLiteral("RP1030")));
  ASSERT_NE(page, nullptr);
  const QList<QImage> plannerPages = test::pdfImages(printedFile(QStringLiteral("RP4100")));
  ASSERT_FALSE(plannerPages.isEmpty());
  const QPoint windowOnPage = page->Image1->mapTo(page, QPoint(0, 0));
  for (const auto& [grid, r, c] : {std::tuple{planner->KList, 3, 4}, std::tuple{planner->KMidashi, 0, 3}}) {
    const QColor printed = printedBack(plannerPages[0], windowOnPage, grid, planner, r, c);
    EXPECT_TRUE(sameColour(printed, ownBack(grid, r, c)))
        << grid->objectName().toStdString() << " " << printed.name().toStdString();
  }
}
