// The analysis windows printed through the dialog of the menu item 印刷 after a race with
// many runners and then one with fewer: every page shows the race chosen, each window as
// its own menu button shows it, and the odds display holds none of the first race's odds;
// and each window of the race with the most runners printed whole. A demo race day,
// analysed by the program's own analyses; the pages go to PDF files.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <map>

#include "../shell/shell_window_fixture.h"
#include "analysis/snapshots/snapshot_services.h"
#include "kit/gui/twips.h"
#include "demo_world/prepare_home.h"
#include "demo_world/world_writer.h"
#include "pdf_pages.h"
#include "platform/printing.h"
#include "racedata/race_titles.h"
#include "run/main_database.h"
#include "shell/download_starter.h"
#include "shell/gui/main_window_handlers.h"
#include "shell/race_analysis_outcome.h"
#include "support/while_dialog_open.h"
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
    EXPECT_TRUE(main.Label4->text().startsWith(title)) << main.Label4->text().toStdString();
    const QStringList files = QDir(home.file(QStringLiteral("Print")))
                                  .entryList({QStringLiteral("*-") + name + QStringLiteral(".pdf")});
    ASSERT_EQ(files.size(), 1);
    const QList<QSizeF> pages = test::pdfPageSizes(home.file(QStringLiteral("Print/") + files[0]));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(test::isLandscape(pages[0]));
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
// paper too.
TEST_F(PrintRaceTest, EveryWindowOfTheLargestRaceIsOnItsPageWhole) {
  RP1010& main = MainWindow();
  // As wide as the start places it: laid out for the widest payouts.
  placeWindowTwips(&main, 0, 0, main.outerWidthTwips(), RP1010::kOuterHeightTwips);
  const std::map<int, int> starters = fullyAnalysedRaces(main);
  const int largest = mostStarters(starters);
  ASSERT_GE(largest, 0);
  chooseRow(main.List3, largest);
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
    const QList<QImage> images = test::pdfImages(file);
    const QList<QRectF> placements = test::pdfImagePlacements(file);
    const QList<QSizeF> pages = test::pdfPageSizes(file);
    ASSERT_EQ(images.size(), 1);
    ASSERT_EQ(placements.size(), 1);
    ASSERT_EQ(pages.size(), 1);
    const QImage& printed = images[0];
    ASSERT_EQ(printed.size(), page->size());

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

    // The page on the paper: whole, its proportions kept.
    const QRectF onPaper = placements[0];
    EXPECT_NEAR(onPaper.width() / printed.width(), onPaper.height() / printed.height(), 1e-3);
    EXPECT_TRUE(QRectF(QPointF(0, 0), pages[0]).contains(onPaper))
        << onPaper.x() << "," << onPaper.y() << " " << onPaper.width() << "x" << onPaper.height();
    EXPECT_TRUE(test::isLandscape(pages[0]));
  }
}
