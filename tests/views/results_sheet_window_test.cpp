// The results sheet RP4500 on a two-venue day chosen in the main window, its print
// confirmation RP0900 and the pages it prints (to PDF files: the tests have no printer).
#include <QDir>
#include <QCoreApplication>
#include <QApplication>
#include <QKeyEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QScrollBar>
#include <QWheelEvent>

#include "../shell/shell_window_fixture.h"
#include "pdf_pages.h"
#include "platform/printing.h"
#include "results_sheet_day.h"
#include "kit/gui/grid_cell_delegate.h"
#include "kit/gui/twips.h"
#include "support/legible_windows.h"
#include "support/user_input.h"
#include "kit/gui/window_topmost.h"
#include "views/gui/results_print_window.h"
#include "views/gui/results_sheet_window.h"
#include "views/gui/view_grid.h"
#include "views/view_colours.h"

using namespace bv;

namespace {

class ResultsSheetWindowTest : public test::ShellWindows {
 protected:
  void SetUp() override {
    test::ShellWindows::SetUp();
    printing::resetSettings();
    test::writeCp932Lines(home.file(QStringLiteral("Data/20240526.data")), test::twoVenueDay());
  }

  // Chooses 2024-05-26 in the date list and opens the sheet from the menu.
  RP4500& openSheet() {
    RP1010& main = MainWindow();
    LoadMainSchedule(main);
    messages.answer(MsgAnswer::No);  // a short day is no damaged day file
    for (int i = 0; i < main.List1->count(); ++i)
      if (main.List1->item(i)->text() == QStringLiteral("2024年05月26日")) main.List1->setCurrentRow(i);
    messages.clear();
    Y_Keka_Click(main);
    auto* sheet = qobject_cast<RP4500*>(forms::loaded(QStringLiteral("RP4500")));
    EXPECT_NE(sheet, nullptr);
    return *sheet;
  }

  static RP0900* confirmation() { return qobject_cast<RP0900*>(forms::loaded(QStringLiteral("RP0900"))); }

  static void click(QWidget* w) {
    const QPointF at(5, 5);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, at, w->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(w, &event);
    }
  }
  static void unloadPending() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  QStringList printedFiles() const {
    return QDir(home.file(QStringLiteral("Print"))).entryList(QDir::Files, QDir::Name);
  }

  // The day's lines in place of the fixture's; 阪神 as a third venue of the day when asked.
  void useDay(const QStringList& lines, bool thirdVenue = false) {
    test::writeCp932Lines(home.file(QStringLiteral("Data/20240526.data")), lines);
    test::writeCp932Lines(home.file(QStringLiteral("Race.scH")),
                          test::kCalendar + (thirdVenue ? QStringList{QStringLiteral("20240526,09,2,8,")} : QStringList()));
  }
};

// The header's race numbers, each over its column in every block shown: the same left
// edge in the window and the same width.
QStringList headerOffColumns(RP4500& w) {
  QStringList faults;
  QTableWidget* header = w.MSMI(0);
  for (int c = 3; c < kSheetColumns; ++c) {
    const QString race = QStringLiteral("%1R").arg(c - 2);
    if (viewCellText(header, 2, c) != race) faults << QStringLiteral("column %1 headed %2").arg(c).arg(viewCellText(header, 2, c));
    const int left = header->viewport()->mapTo(&w, QPoint(header->columnViewportPosition(c), 0)).x();
    for (QTableWidget* g : w.MSFG.controls()) {
      if (g->isHidden()) continue;
      const int gridLeft = g->viewport()->mapTo(&w, QPoint(g->columnViewportPosition(c), 0)).x();
      if (gridLeft != left || g->columnWidth(c) != header->columnWidth(c))
        faults << QStringLiteral("%1 over %2's column at %3, %4 wide; the column at %5, %6 wide")
                      .arg(race, g->objectName()).arg(left).arg(header->columnWidth(c)).arg(gridLeft).arg(g->columnWidth(c));
    }
  }
  return faults;
}

}  // namespace

// Days of dead heats of each kind, with the payouts real race days give, in races of two
// venues and in every race of three: every cell of the sheet shows its whole text at the
// legible size or larger (a dead heat's two pairs on two lines of a taller row), the header's
// race numbers stand over their columns, and the sheet fits a 1600 x 1000 screen in the
// widest of the window managers' frames. A day without a dead heat keeps the design's
// places, its widest payouts of one pair included.
TEST_F(ResultsSheetWindowTest, EveryDeadHeatReadsWholeAndTheSheetFitsTheScreen) {
  const test::DesktopFrame frame(test::kKdeFrame);
  const struct {
    const char* what;
    QStringList lines;
    bool thirdVenue;
    bool designed;  // the design's columns, rows and window
  } days[] = {
      {"dead heats of each kind in two venues", test::deadHeatDay(), false, false},
      {"every race of three venues a dead heat of each kind, seven digits", test::widestDeadHeatDay(), true, false},
      {"no dead heat, seven digits", test::widestDayWithoutDeadHeats(), false, true},
  };
  for (const auto& day : days) {
    SCOPED_TRACE(day.what);
    useDay(day.lines, day.thirdVenue);
    RP4500& w = openSheet();
    QApplication::processEvents();
    QStringList faults = test::faultsOf(&w) + test::cutPaintedGridTexts(&w) + test::illegibleLabels(&w) +
                         headerOffColumns(w);
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(w.MSFG(2)->isHidden(), !day.thirdVenue);
    if (day.designed) {
      EXPECT_EQ(w.size(), QSize(px(15180), px(11145)));
      for (QTableWidget* g : w.MSMI.controls() + w.MSFG.controls())
        for (int c = 3; c < kSheetColumns && !g->isHidden(); ++c) EXPECT_EQ(g->columnWidth(c), px(1150)) << c;
      for (int r = 2; r <= 22; ++r) EXPECT_EQ(w.MSFG(0)->rowHeight(r), px(180)) << r;
    }
    if (qEnvironmentVariableIsSet("BV_SHOT_DIR"))
      w.grab().save(qEnvironmentVariable("BV_SHOT_DIR") + QStringLiteral("/RP4500-%1.png").arg(&day - days));
    w.close();
    unloadPending();
  }
  // The two-venue day: the dead heats on two lines, in rows two rows high; the rows and
  // columns of the other results as designed.
  useDay(test::deadHeatDay());
  RP4500& w = openSheet();
  QTableWidget* tokyo = w.MSFG(0);
  EXPECT_EQ(viewCellText(tokyo, 3, 3), QStringLiteral("02:250 /\n12:200"));
  EXPECT_EQ(viewCellText(tokyo, 4, 7), QStringLiteral("1-3:350/\n1-8:830"));
  EXPECT_EQ(viewCellText(tokyo, 5, 7), QStringLiteral("01-06:420/\n01-16:1170"));
  EXPECT_EQ(viewCellText(w.MSFG(1), 5, 13), QStringLiteral("03-17:8448470/\n06-17:9879830"));
  for (int r = 3; r <= 5; ++r) EXPECT_EQ(tokyo->rowHeight(r), 2 * px(180)) << r;
  EXPECT_EQ(tokyo->rowHeight(2), px(180));
  EXPECT_EQ(tokyo->rowHeight(6), px(180));
  EXPECT_EQ(tokyo->columnWidth(7), px(1150));
  EXPECT_EQ(viewCellText(tokyo, 6, 3), QStringLiteral("02"));  // the hit: the first horse
}

TEST_F(ResultsSheetWindowTest, ShowsTheDayOfTheSelectedDate) {
  RP4500& w = openSheet();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.windowTitle(), QStringLiteral("BrevantⅡ　出馬/結果表"));
  QTableWidget* header = w.MSMI(0);
  EXPECT_EQ(viewCellText(header, 2, 2), QStringLiteral("05月26日"));
  EXPECT_EQ(viewCellText(header, 2, 14), QStringLiteral("12R"));
  EXPECT_EQ(header->item(2, 14)->textAlignment(), int(Qt::AlignCenter));
  // Blocks 0 and 1 for the two venues, block 2 hidden.
  EXPECT_FALSE(w.MSFG(0)->isHidden());
  EXPECT_FALSE(w.MSFG(1)->isHidden());
  EXPECT_TRUE(w.MSFG(2)->isHidden());
  EXPECT_TRUE(w.MSL(2)->isHidden());
  EXPECT_TRUE(w.MSL(0)->text().startsWith(QStringLiteral("東京(3回12日)　本日の重賞　： 11R G1第70回東京優駿")));
  EXPECT_EQ(w.MSL(1)->text(), QStringLiteral("京都(2回8日)　本日の重賞なし"));
  QTableWidget* tokyo = w.MSFG(0);
  EXPECT_EQ(tokyo->rowCount(), 25);
  EXPECT_TRUE(tokyo->isRowHidden(1) && tokyo->isColumnHidden(1));
  EXPECT_EQ(viewCellText(tokyo, 3, 13), QStringLiteral("03:250 /\n05:310"));
  EXPECT_EQ(viewCellText(tokyo, 2, 14), QStringLiteral("16:25"));
  EXPECT_EQ(viewCellBack(tokyo, 6, 13), colourValue(128, 255, 128));
  EXPECT_EQ(viewCellBack(tokyo, 3, 5), colourValue(255, 128, 255));
  EXPECT_EQ(tokyo->rowHeight(10), px(180));
  EXPECT_EQ(tokyo->columnWidth(2), px(1200));
  EXPECT_EQ(tokyo->columnWidth(14), px(1150));
  EXPECT_EQ(viewCellText(w.MSFG(1), 4, 13), QStringLiteral("1-1:720"));
  // Choosing a date unloads the sheet.
  RP1010& main = MainWindow();
  for (int i = 0; i < main.List1->count(); ++i)
    if (main.List1->item(i)->text() == QStringLiteral("2024年05月25日")) main.List1->setCurrentRow(i);
  EXPECT_EQ(forms::loaded(QStringLiteral("RP4500")), nullptr);
}

// The print of a day of dead heats: the cells draw every text whole and legible for the
// print's image (each dead heat's two pairs on their two lines), the page holds that image,
// the sheet as drawn, and holds it whole: on the landscape page at 100 % it stands inside the
// printable area.
TEST_F(ResultsSheetWindowTest, ThePrintedPageShowsEveryDeadHeatWhole) {
  useDay(test::deadHeatDay());
  RP4500& w = openSheet();
  QApplication::processEvents();
  ShowPrintConfirmation();
  QList<GridCellDelegate::PaintedText> painted;
  GridCellDelegate::recordPaintedTexts(&painted);
  confirmation()->CY(0)->click();
  GridCellDelegate::recordPaintedTexts(nullptr);
  unloadPending();
  const QStringList faults = test::cutTextsAmong(&w, painted);
  EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
  QStringList texts;
  for (const GridCellDelegate::PaintedText& p : painted) texts << p.text;
  for (const char* deadHeat : {"02:250 /\n12:200", "1-3:350/\n1-8:830", "01-06:420/\n01-16:1170",
                               "11:1234490 /\n14:4567810", "2-8:2811110/\n3-8:6781840",
                               "03-17:8448470/\n06-17:9879830"})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(deadHeat))) << deadHeat;

  const QString file = home.file(QStringLiteral("Print/20240526-120000-RP4500.pdf"));
  const QList<QSizeF> pages = test::pdfPageSizes(file);
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(test::isLandscape(pages[0]));
  const QList<QImage> images = test::pdfImages(file);
  ASSERT_EQ(images.size(), 1);
  const QImage sheet = w.grab().toImage();
  ASSERT_EQ(images[0].size(), sheet.size());
  // The sheet as drawn, as the page's compression keeps it: a small mean difference.
  EXPECT_LT(test::meanDifference(images[0], sheet), 4.0);
  // A screen pixel is 0.75 point at 100 %; the page keeps a margin of 10 points at each side.
  EXPECT_LE(sheet.width() * 0.75, pages[0].width() - 20);
  EXPECT_LE(sheet.height() * 0.75, pages[0].height() - 20);
}

// A sheet the user made smaller than it lays itself out (shorter, narrower, both, down to a
// strip) prints whole all the same, and one made larger (maximised, dragged) without the room
// it stands larger by: the page is the sheet as drawn at its laid-out size, every block and
// column on it, and the window keeps the size the user gave it.
TEST_F(ResultsSheetWindowTest, ASheetOfAnySizePrintsWholeAtItsLaidOutSizeAndKeepsItsSize) {
  useDay(test::deadHeatDay(), true);
  RP4500& w = openSheet();
  QApplication::processEvents();
  const QSize laidOut = w.size();
  const QImage whole = w.grab().toImage();
  const struct {
    const char* what;
    QSize size;
  } sizes[] = {
      {"a row shorter", {laidOut.width(), laidOut.height() - px(300)}},
      {"half as high", {laidOut.width(), laidOut.height() / 2}},
      {"half as wide", {laidOut.width() / 2, laidOut.height()}},
      {"a strip", {laidOut.width() / 3, px(600)}},
      {"wider", {laidOut.width() * 3 / 2, laidOut.height()}},
      {"maximised on a screen of 1366 x 768", {1366, 768}},
      {"twice as wide and high", laidOut * 2},
  };
  int printed = 0;
  for (const auto& c : sizes) {
    SCOPED_TRACE(c.what);
    w.resize(c.size);
    QApplication::processEvents();
    ShowPrintConfirmation();
    confirmation()->CY(0)->click();
    unloadPending();
    const QString file = home.file(printed++ == 0 ? QStringLiteral("Print/20240526-120000-RP4500.pdf")
                                                  : QStringLiteral("Print/20240526-120000-RP4500-%1.pdf").arg(printed));
    const QList<QImage> images = test::pdfImages(file);
    ASSERT_EQ(images.size(), 1) << file.toStdString();
    ASSERT_EQ(images[0].size(), whole.size());
    EXPECT_LT(test::meanDifference(images[0], whole), 4.0);
    EXPECT_EQ(w.size(), c.size);
  }
}

// The user's clicks on the sheet (a result cell in its kind's colour, an empty cell of a hit
// row) open the confirmation and select nothing: the printed page shows each clicked cell in
// its own colour, none in the colour of a selection, which would read as a result's or a
// hit's.
TEST_F(ResultsSheetWindowTest, ThePrintedSheetShowsNoCellSelected) {
  RP4500& w = openSheet();
  QApplication::processEvents();
  QTableWidget* tokyo = w.MSFG(0);
  const QPoint cells[] = {{5, 3}, {8, 13}, {22, 5}};  // (row, column)
  for (const QPoint& cell : cells) {
    const QRect at = tokyo->visualRect(tokyo->model()->index(cell.x(), cell.y()));
    test::UserMouseOnWindow(tokyo->viewport(), test::Mouse::Press, at.center());
    test::UserMouseOnWindow(tokyo->viewport(), test::Mouse::Release, at.center());
  }
  ASSERT_NE(confirmation(), nullptr);
  EXPECT_TRUE(tokyo->selectedItems().isEmpty());
  confirmation()->CY(0)->click();
  unloadPending();
  const QList<QImage> images = test::pdfImages(home.file(QStringLiteral("Print/20240526-120000-RP4500.pdf")));
  ASSERT_EQ(images.size(), 1);
  ASSERT_EQ(images[0].size(), w.size());
  for (const QPoint& cell : cells) {
    // A corner of the cell, clear of its text and of the grid's lines.
    const QRect at = tokyo->visualRect(tokyo->model()->index(cell.x(), cell.y()));
    const QRect corner(tokyo->viewport()->mapTo(&w, at.topLeft() + QPoint(2, 2)), QSize(4, 4));
    QImage own(corner.size(), QImage::Format_RGB888);
    own.fill(ColourOf(viewCellBack(tokyo, cell.x(), cell.y())));
    EXPECT_LT(test::meanDifference(images[0].copy(corner), own), 12.0) << cell.x() << "," << cell.y();
  }
}

// The user's clicks on each grid's lowest row, which the viewport or the block below cuts, and
// turns of the wheel over each grid move none of them, also once a view would have scrolled
// to its clicked cell (a moment after the click, when no double click followed): each keeps
// its first rows at its top (it has no scroll bar to bring them back), on the screen and on
// the printed page.
TEST_F(ResultsSheetWindowTest, ClicksAndTheWheelScrollNoGrid) {
  RP4500& w = openSheet();
  QApplication::processEvents();
  const QImage whole = w.grab().toImage();
  QList<QTableWidget*> grids;
  for (QTableWidget* g : w.MSMI.controls() + w.MSFG.controls())
    if (!g->isHidden()) grids << g;
  for (QTableWidget* g : grids) {
    // The lowest point of the grid the user can click, above the block below.
    QPoint foot(g->viewport()->width() / 2, g->viewport()->height() - 1);
    while (foot.y() > 0 && w.childAt(g->viewport()->mapTo(&w, foot)) != g->viewport()) foot.ry() -= 1;
    const int row = g->rowAt(foot.y());
    ASSERT_GT(g->rowViewportPosition(row) + g->rowHeight(row), g->viewport()->height()) << "the row clicked is whole";
    test::UserMouseOnWindow(g->viewport(), test::Mouse::Press, foot);
    test::UserMouseOnWindow(g->viewport(), test::Mouse::Release, foot);
    for (int turn = 0; turn < 3; ++turn) {
      QWheelEvent wheel(foot, g->viewport()->mapToGlobal(QPointF(foot)), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(g->viewport(), &wheel);
    }
  }
  // A view scrolls to a clicked cell once the time of a double click has passed: a timer
  // started after the clicks, and longer, ends after the views' own.
  QEventLoop moment;
  QTimer::singleShot(QApplication::doubleClickInterval() + 200, &moment, &QEventLoop::quit);
  moment.exec();
  for (QTableWidget* g : grids) {
    EXPECT_EQ(g->verticalScrollBar()->value(), 0) << g->objectName().toStdString();
    EXPECT_EQ(g->horizontalScrollBar()->value(), 0) << g->objectName().toStdString();
  }
  ASSERT_NE(confirmation(), nullptr);
  confirmation()->CY(0)->click();
  unloadPending();
  const QList<QImage> images = test::pdfImages(home.file(QStringLiteral("Print/20240526-120000-RP4500.pdf")));
  ASSERT_EQ(images.size(), 1);
  ASSERT_EQ(images[0].size(), whole.size());
  EXPECT_LT(test::meanDifference(images[0], whole), 4.0);
}

TEST_F(ResultsSheetWindowTest, AClickOpensOneConfirmationAboveTheOthers) {
  RP4500& w = openSheet();
  click(w.MSFG(1)->viewport());
  RP0900* first = confirmation();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  EXPECT_TRUE(IsWindowTopmost(first));
  EXPECT_FALSE(first->isModal());
  EXPECT_EQ(first->windowTitle(), QStringLiteral("BrevantⅡ印刷確認"));
  click(w.MSL(0));
  click(w.MSMI(0)->viewport());
  EXPECT_EQ(confirmation(), first);
  EXPECT_TRUE(IsWindowTopmost(first));
  // "縦長" and cancel: nothing printed, no setting changed, and the next opening starts afresh.
  first->Op(1)->setChecked(true);
  first->Text1->setText(QStringLiteral("50"));
  first->CY(1)->click();
  unloadPending();
  EXPECT_EQ(confirmation(), nullptr);
  EXPECT_TRUE(printedFiles().isEmpty());
  EXPECT_EQ(printing::settings().orientation, printing::Orientation::Portrait);
  EXPECT_EQ(printing::settings().zoomPercent, 100);
  ShowPrintConfirmation();
  ASSERT_NE(confirmation(), nullptr);
  EXPECT_TRUE(confirmation()->Op(0)->isChecked());
  EXPECT_EQ(confirmation()->Text1->text(), QStringLiteral("100"));
}

TEST_F(ResultsSheetWindowTest, PrintsOnePagePerPrintWithTheSettingsKept) {
  openSheet();
  // Landscape and 150 %: one landscape page in a file named by the time and the window.
  ShowPrintConfirmation();
  confirmation()->Text1->setText(QStringLiteral("150"));
  confirmation()->CY(0)->click();
  unloadPending();
  EXPECT_EQ(confirmation(), nullptr);
  ASSERT_EQ(printedFiles(), QStringList{QStringLiteral("20240526-120000-RP4500.pdf")});
  const QString first = home.file(QStringLiteral("Print/20240526-120000-RP4500.pdf"));
  QList<QSizeF> pages = test::pdfPageSizes(first);
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(test::isLandscape(pages[0]));
  ASSERT_EQ(messages.texts().size(), 1);
  EXPECT_TRUE(messages.texts()[0].endsWith(QDir::toNativeSeparators(first)));
  EXPECT_EQ(printing::settings().orientation, printing::Orientation::Landscape);
  EXPECT_EQ(printing::settings().zoomPercent, 150);
  // Portrait with a pasted "abc": said, nothing printed and nothing changed until the box
  // holds a zoom; then the page is printed with it.
  ShowPrintConfirmation();
  confirmation()->Op(1)->setChecked(true);
  confirmation()->Text1->setText(QStringLiteral("abc"));
  confirmation()->CY(0)->click();
  unloadPending();
  ASSERT_NE(confirmation(), nullptr);
  EXPECT_TRUE(confirmation()->isVisible());
  EXPECT_EQ(messages.texts().last(), QStringLiteral("拡大縮小には10から400までの数字を入力して下さい。"));
  EXPECT_EQ(confirmation()->Text1->selectedText(), QStringLiteral("abc"));
  EXPECT_EQ(printing::settings().orientation, printing::Orientation::Landscape);
  EXPECT_EQ(printedFiles().size(), 1);
  confirmation()->Text1->setText(QStringLiteral("150"));
  confirmation()->CY(0)->click();
  unloadPending();
  EXPECT_EQ(printing::settings().orientation, printing::Orientation::Portrait);
  EXPECT_EQ(printing::settings().zoomPercent, 150);
  pages = test::pdfPageSizes(home.file(QStringLiteral("Print/20240526-120000-RP4500-2.pdf")));
  ASSERT_EQ(pages.size(), 1);
  EXPECT_FALSE(test::isLandscape(pages[0]));
  // The next print of another window keeps the settings: the bet list's button.
  QWidget* betList = forms::load(QStringLiteral("RP4999"));
  ASSERT_NE(betList, nullptr);
  betList->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  pages = test::pdfPageSizes(home.file(QStringLiteral("Print/20240526-120000-RP4999.pdf")));
  ASSERT_EQ(pages.size(), 1);
  EXPECT_FALSE(test::isLandscape(pages[0]));
  EXPECT_EQ(printedFiles().size(), 3);
}

TEST_F(ResultsSheetWindowTest, TheZoomBoxTakesDigitsAndSaysWhatItCannotUse) {
  openSheet();
  ShowPrintConfirmation();
  QLineEdit* box = confirmation()->Text1;
  box->clear();
  for (const QChar c : QStringLiteral("1a2ｂ5%0")) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &press);
  }
  EXPECT_EQ(box->text(), QStringLiteral("125"));  // the letters refused, three digits at most
  // What cannot be used as a zoom is said and prints nothing; the zoom stays.
  for (const char* text : {"", "5", "401", "0"}) {
    messages.clear();
    box->setText(QString::fromLatin1(text));
    confirmation()->CY(0)->click();
    unloadPending();
    ASSERT_NE(confirmation(), nullptr) << text;
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("拡大縮小には10から400までの数字を入力して下さい。")})
        << text;
    EXPECT_EQ(printing::settings().zoomPercent, 100) << text;
  }
  EXPECT_TRUE(printedFiles().isEmpty());
}

TEST_F(ResultsSheetWindowTest, APrintThatCannotBeMadeSaysSo) {
  openSheet();
  // A file where the folder of the pages should be.
  QFile blocker(home.file(QStringLiteral("Print")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  ShowPrintConfirmation();
  confirmation()->CY(0)->click();
  ASSERT_EQ(messages.texts().size(), 1);
  EXPECT_TRUE(messages.texts()[0].startsWith(QStringLiteral("印刷できませんでした。")));
}
