// The screen print dialog RP1020 and its sample page RP1030: one landscape page per ticked
// window in the order of the boxes, the main window above each (its command buttons left
// out), the clipboard untouched; nothing ticked, the automatic run and cancel; the page's
// layout for pictures of every size. Pages go to PDF files (the tests have no printer).
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "../shell/shell_window_fixture.h"
#include "kit/gui/on_screen.h"
#include "kit/gui/twips.h"
#include "pdf_pages.h"
#include "platform/pauser.h"
#include "platform/printing.h"
#include "platform/work_scope.h"
#include "shell/gui/main_window_handlers.h"
#include "support/program_end.h"
#include "views/gui/sample_page_layout.h"
#include "views/gui/screen_print_dialog.h"

using namespace bv;

namespace {

class ScreenPrintTest : public test::ShellWindows {
 protected:
  RP1010* main = nullptr;

  void SetUp() override {
    test::ShellWindows::SetUp();
    printing::resetSettings();
    main = &MainWindow();
    // As wide as the start places it: laid out for the widest payouts.
    placeWindowTwips(main, 0, 0, main->outerWidthTwips(), RP1010::kOuterHeightTwips);
    main->show();
  }

  static RP1020* dialog() { return qobject_cast<RP1020*>(forms::load(QStringLiteral("RP1020"))); }
  static void unloadPending() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  QStringList printedFiles() const {
    return QDir(home.file(QStringLiteral("Print"))).entryList(QDir::Files, QDir::Name);
  }
};

}  // namespace

TEST_F(ScreenPrintTest, DialogOffersTheSevenWindows) {
  RP1020* d = dialog();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Label1->text(), QStringLiteral("印刷する画面を選択して下さい。"));
  EXPECT_EQ(d->Check1.indices().size(), 8);
  EXPECT_TRUE(d->Check1(0)->isHidden());
  EXPECT_EQ(d->Command6->text(), QStringLiteral("実行"));
  EXPECT_EQ(d->Command2->text(), QStringLiteral("ｷｬﾝｾﾙ"));
  const QStringList names = {"RP1200", "RP1600", "RP1700", "RP3100", "RP4100", "RP4200", "RP4300"};
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(PrintableWindowName(k), names[k - 1]);
}

TEST_F(ScreenPrintTest, TwoTickedWindowsGiveTwoLandscapePagesInOrder) {
  QWidget* odds = forms::load(QStringLiteral("RP3100"));
  QWidget* win = forms::load(QStringLiteral("RP4300"));
  ASSERT_TRUE(odds && win);
  odds->hide();
  // A command button of the main window, red, left out of the main window's picture.
  auto* button = new QPushButton(main);
  button->setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 0); border: none;"));
  button->setGeometry(4, 4, 40, 20);
  button->show();
  QGuiApplication::clipboard()->setText(QStringLiteral("the user's text"));
  printing::settings().zoomPercent = 80;
  pauser::resetRequested();

  RP1020* d = dialog();
  d->Check1(4)->setChecked(true);
  d->Check1(7)->setChecked(true);
  Command6_Click(*d);
  unloadPending();

  EXPECT_EQ(forms::loaded(QStringLiteral("RP1020")), nullptr);
  const QStringList files = {QStringLiteral("20240526-120000-RP3100.pdf"),
                             QStringLiteral("20240526-120000-RP4300.pdf")};
  ASSERT_EQ(printedFiles(), files);
  ASSERT_EQ(messages.texts().size(), 2);  // one per page, in the order of the boxes
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(messages.texts()[i].endsWith(files[i])) << i;
    const QList<QSizeF> pages = test::pdfPageSizes(home.file(QStringLiteral("Print/") + files[i]));
    ASSERT_EQ(pages.size(), 1) << i;
    EXPECT_TRUE(test::isLandscape(pages[0])) << i;
  }
  EXPECT_EQ(printing::settings().orientation, printing::Orientation::Landscape);
  EXPECT_EQ(printing::settings().zoomPercent, 80);
  EXPECT_EQ(pauser::requestedMs(), 400);
  // The printed windows and the sample page stay shown; the page holds the last pictures.
  EXPECT_TRUE(odds->isVisible());
  EXPECT_TRUE(win->isVisible());
  auto* page = qobject_cast<RP1030*>(forms::loaded(QStringLiteral("RP1030")));
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->isVisible());
  EXPECT_EQ(page->windowTitle(), QStringLiteral("印刷見本"));
  EXPECT_EQ(page->Image1->pixmap().deviceIndependentSize().toSize(), win->size());
  const QImage mainPicture = page->Picture1->pixmap().toImage();
  ASSERT_FALSE(mainPicture.isNull());
  // The main window's picture stands whole on the page, its results panel too.
  EXPECT_TRUE(page->rect().contains(QRect(page->Picture1->pos(), mainPicture.deviceIndependentSize().toSize())));
  EXPECT_NE(mainPicture.pixelColor(20, 12), QColor(255, 0, 0));
  EXPECT_TRUE(button->isVisible());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the user's text"));
}

// EXIT clicked while the first of two pages is taken: that page is printed and its box is
// answered before the end (in the box's own event loop the end waits), no further page is
// printed, and the program ends once the print is done.
TEST_F(ScreenPrintTest, AnEndAskedDuringTheFirstPageWaitsForItsBoxAndPrintsNoFurtherPage) {
  test::AnsweredInTheirOwnLoop boxes;
  RP1020* d = dialog();
  d->Check1(4)->setChecked(true);
  d->Check1(7)->setChecked(true);
  bool duringWork = false;
  QTimer::singleShot(0, main, [&] {  // the first page's picture lets events through
    duringWork = work::running();
    Image1_Click(*main, 15);
  });
  Command6_Click(*d);
  unloadPending();
  EXPECT_TRUE(duringWork);
  EXPECT_EQ(printedFiles(), QStringList{QStringLiteral("20240526-120000-RP3100.pdf")});
  ASSERT_EQ(boxes.texts().size(), 1);
  EXPECT_TRUE(boxes.texts()[0].endsWith(QStringLiteral("20240526-120000-RP3100.pdf")));
  EXPECT_EQ(boxes.endedBeforeAnswer, QList<bool>{false});
  EXPECT_TRUE(test::ProgramEndsInEventLoop());
}

// A window larger than the page's frame (the odds display, wider and taller): the frame and
// the page grow to show it whole at its own size, and the page, which the user had moved, is
// placed under the main window anew, raised as far as its grown foot must to be on the screen.
TEST_F(ScreenPrintTest, ThePageGrowsForALargerWindowAndIsPlacedAnew) {
  PrintScreenByName(QStringLiteral("RP4300"));
  auto* page = qobject_cast<RP1030*>(forms::loaded(QStringLiteral("RP1030")));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->height(), px(11145));
  page->move(0, 300);
  PrintScreenByName(QStringLiteral("RP3100"));
  QWidget* odds = forms::loaded(QStringLiteral("RP3100"));
  ASSERT_NE(odds, nullptr);
  // Wider and taller than the design's frame, 15315 x 7485 twips.
  ASSERT_GT(odds->width(), px(15315));
  ASSERT_GT(odds->height(), px(7485));
  EXPECT_EQ(page->Image1->size(), odds->size());
  EXPECT_EQ(page->Image1->pixmap().deviceIndependentSize().toSize(), odds->size());
  EXPECT_TRUE(page->Picture2->rect().contains(page->Image1->geometry()));
  EXPECT_TRUE(page->rect().contains(page->Picture2->geometry()));
  EXPECT_TRUE(page->rect().contains(page->Picture1->geometry()));
  EXPECT_EQ(page->pos(), KeptOnScreen(QRect(QPoint(0, OuterRect(main).bottom() + 1), OuterRect(page).size()),
                                      {page->screen()->availableGeometry()}));
}

TEST_F(ScreenPrintTest, NothingTickedSaysSoAndPrintsNothing) {
  RP1020* d = dialog();
  Command6_Click(*d);
  unloadPending();
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("印刷する画面が選択されていません。")});
  EXPECT_EQ(forms::loaded(QStringLiteral("RP1020")), d);  // the dialog stays open
  // In the automatic run nothing is shown either.
  messages.clear();
  runState().autoRunFlag = true;
  Command6_Click(*d);
  EXPECT_TRUE(messages.texts().isEmpty());
  EXPECT_TRUE(printedFiles().isEmpty());
  EXPECT_EQ(printing::settings().orientation, printing::Orientation::Portrait);
}

TEST_F(ScreenPrintTest, CancelUnloadsWithoutTouchingTheSettings) {
  RP1020* d = dialog();
  d->Check1(1)->setChecked(true);
  d->show();
  d->Command2->click();
  unloadPending();
  EXPECT_EQ(forms::loaded(QStringLiteral("RP1020")), nullptr);
  EXPECT_EQ(printing::settings().orientation, printing::Orientation::Portrait);
  EXPECT_TRUE(printedFiles().isEmpty());
}

TEST(PrintSettings, ZoomIsThePercentageTyped) {
  printing::resetSettings();
  struct Case {
    const char* text;
    bool accepted;
    int zoom;
  } cases[] = {{"100", true, 100}, {" 150 ", true, 150}, {"abc", false, 150}, {"", false, 150},
               {"9", false, 150},  {"401", false, 150}, {"10", true, 10},    {"1.5", false, 10},
               {"-50", false, 10}, {"400", true, 400},  {"１００", false, 400}};
  for (const Case& c : cases) {
    EXPECT_EQ(printing::setZoomFromText(QString::fromUtf8(c.text)), c.accepted) << c.text;
    EXPECT_EQ(printing::settings().zoomPercent, c.zoom) << c.text;
  }
  printing::resetSettings();
}

TEST(PrintSettings, APixelIsFifteenTwipsTimesTheZoomAndThePageHoldsTheWholeImage) {
  const QSizeF roomy(100000, 100000);
  struct Case {
    QSizeF image;
    int dpi, zoom;
    QSizeF printable;
    QRectF expected;
  } cases[] = {
      // 960 pixels are 10 inches: at 1200 dots per inch 12000 dots at 100 %.
      {{960, 480}, 1200, 100, roomy, {0, 0, 12000, 6000}},
      {{960, 480}, 600, 50, roomy, {0, 0, 3000, 1500}},
      {{96, 96}, 300, 200, roomy, {0, 0, 600, 600}},
      // Exactly the page: as it is.
      {{960, 480}, 1200, 100, {12000, 6000}, {0, 0, 12000, 6000}},
      // Too tall (a results sheet of 1012 x 803 on landscape A4 at 96 dpi): shrunk to the
      // page's height, its proportions kept.
      {{1012, 803}, 96, 100, {1096, 766}, {0, 0, 1012 * 766.0 / 803, 766}},
      // Too wide, then too tall at the width's scale as well.
      {{2000, 100}, 96, 100, {1000, 700}, {0, 0, 1000, 50}},
      {{2000, 2000}, 96, 200, {1000, 700}, {0, 0, 700, 700}},
  };
  for (const Case& c : cases) {
    const QRectF r = printing::PageImageRect(c.image, c.dpi, c.zoom, c.printable);
    EXPECT_NEAR(r.width(), c.expected.width(), 1e-6) << c.image.width() << "x" << c.image.height();
    EXPECT_NEAR(r.height(), c.expected.height(), 1e-6) << c.image.width() << "x" << c.image.height();
    EXPECT_EQ(r.topLeft(), QPointF(0, 0));
    EXPECT_LE(r.width(), c.printable.width() + 1e-6);
    EXPECT_LE(r.height(), c.printable.height() + 1e-6);
  }
}

// The sample page laid out for pictures of the sizes the printable windows take, and larger:
// each picture stands whole on the page at its own proportions (at its own size wherever the
// screen's room allows), inside its place, and the page stays within that room. Pictures
// that fit the design's places keep the design (1027 x 743).
TEST(SamplePage, EveryPictureStandsWholeAtItsProportionsWithinTheScreensRoom) {
  const QSize room(1590, 954);
  const QSize main(1024, 238);
  struct Case {
    const char* what;
    QSize mainPicture, window;
    QSize page;       // expected
    int pictureLeft;  // expected, both pictures
  } cases[] = {
      {"a planner, as designed", main, {914, 447}, {1027, 743}, 2},
      {"the main window wider than designed", {1100, 238}, {914, 447}, {1103, 743}, 2},
      {"the bet-judgement list, taller", main, {915, 692}, {1027, 936}, 2},
      {"the odds display, wider and taller", main, {1227, 683}, {1233, 927}, 2},
      {"the comprehensive analysis", main, {1560, 680}, {1566, 924}, 2},
      {"the right margin given up", main, {1586, 680}, {1590, 924}, 2},
      {"the database at the widest window, the left margin given up", main, {1590, 677}, {1590, 921}, 0},
      {"wider than the screen", main, {2000, 700}, {1590, 800}, 0},
      {"taller than the screen", main, {800, 900}, {1027, 954}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SamplePageLayout l = LayOutSamplePage(c.mainPicture, c.window, room);
    EXPECT_EQ(l.page, c.page);
    EXPECT_EQ(l.mainPicture.left(), c.pictureLeft);
    EXPECT_EQ(l.frame.left(), c.pictureLeft);
    const QRect page(QPoint(0, 0), l.page);
    EXPECT_TRUE(QRect(QPoint(0, 0), room).contains(page));
    EXPECT_TRUE(page.contains(l.mainPicture));
    EXPECT_TRUE(page.contains(l.frame));
    EXPECT_TRUE(QRect(QPoint(0, 0), l.frame.size()).contains(QRect(QPoint(0, 0), l.windowPicture)));
    EXPECT_GE(l.mainPicture.width(), c.mainPicture.width());
    EXPECT_LE(l.mainPicture.bottom(), l.frame.top());
    // Its own size where it fits; else scaled down as a whole, to the pixel.
    const bool fits = c.window.width() <= room.width() && c.window.height() <= room.height() - l.frame.top();
    if (fits) {
      EXPECT_EQ(l.windowPicture, c.window);
    } else {
      EXPECT_TRUE(l.windowPicture.width() == room.width() || l.frame.bottom() + 1 == room.height());
    }
    EXPECT_NEAR(double(l.windowPicture.width()) * c.window.height(), double(l.windowPicture.height()) * c.window.width(),
                std::max(c.window.width(), c.window.height()));
  }
}
