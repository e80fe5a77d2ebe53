// The print dialog as the menu item 印刷 opens it for the race chosen: it offers the
// windows that the race's analysis filled (those whose buttons the main window offers) and
// says why it leaves the others out, also when an earlier race filled them.
#include "analysis/snapshots/work_tables.h"
#include "race_day_fixture.h"
#include "shell/race_analysis_outcome.h"
#include "support/while_dialog_open.h"
#include "views/gui/screen_print_dialog.h"

using namespace bv;
using namespace bv::test;

namespace {

const QStringList kAllWindows = {"RP1200", "RP1600", "RP1700", "RP3100",
                                 "RP4100", "RP4200", "RP4300"};

struct Offer {
  QStringList windows;  // of the boxes that can be ticked
  QString reason;       // under the boxes, empty when all are offered
  QStringList captions; // of the boxes 1 to 7
  bool fits = true;     // the reason and the buttons inside the dialog, not on the boxes
};

class PrintSelection : public RaceSelection {
 protected:
  // What the dialog of 印刷 offers (read while it is open, then cancelled).
  Offer offered(RP1010& main) {
    Offer offer;
    const bool opened = WhileDialogOpen<RP1020>(
        QStringLiteral("RP1020"),
        [&](RP1020& dialog) {
          for (int box = 1; box <= 7; ++box) {
            offer.captions << dialog.Check1(box)->text();
            if (dialog.Check1(box)->isEnabled()) offer.windows << PrintableWindowName(box);
          }
          if (!dialog.Label2->isHidden()) offer.reason = dialog.Label2->text();
          const QRect inside = dialog.rect();
          const QRect reason = dialog.Label2->geometry();
          offer.fits = inside.contains(dialog.Command6->geometry()) &&
                       inside.contains(dialog.Command2->geometry()) &&
                       (dialog.Label2->isHidden() ||
                        (inside.contains(reason) &&
                         reason.top() > dialog.Check1(7)->geometry().bottom() &&
                         reason.bottom() < dialog.Command6->geometry().top() &&
                         reason.height() >= dialog.Label2->heightForWidth(reason.width())));
          dialog.Command2->click();
        },
        [&] { M_Ins_Click(main); });
    EXPECT_TRUE(opened);
    return offer;
  }
};

}  // namespace

TEST_F(PrintSelection, OffersTheWindowsTheRaceWasAnalysedForAndSaysWhyNotTheOthers) {
  const QString leftOut = QStringLiteral("灰色の画面は印刷できません。\n");
  struct Case {
    const char* what;
    int starters;
    int loadResult;
    bool databaseFails;
    QStringList windows;
    QString reason;
  };
  const Case cases[] = {
      {"18 starters", 18, 0, false, kAllWindows, QString()},
      {"8 starters", 8, 0, false, {"RP3100", "RP4200", "RP4300"}, kWinAndQuinellaNotice},
      {"7 starters", 7, 0, false, {"RP3100", "RP4300"}, kWinOnlyNotice},
      {"no snapshots", 18, -3, false, {}, kNotAnalysedNotice},
      {"database failure", 18, 0, true, {}, kNotAnalysedNotice},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    RP1010& main = openVenue(dayLines());
    main.show();
    // An earlier race analysed in full: its windows are filled, and hidden by the next choice.
    chooseRace(main, QStringLiteral("1R"));
    ASSERT_EQ(offered(main).windows, kAllWindows);
    steps.starters = c.starters;
    steps.loadResult = c.loadResult;
    if (c.databaseFails)
      steps.duringSetUp = [] { throw AnalysisDatabaseError(QStringLiteral("disk I/O error")); };
    chooseRace(main, QStringLiteral("11R"));
    messages.clear();
    const Offer offer = offered(main);
    EXPECT_EQ(offer.windows, c.windows);
    EXPECT_EQ(offer.captions[3], QStringLiteral("オッズ表示"));  // also before it is opened
    EXPECT_EQ(offer.reason, c.reason.isEmpty() ? QString() : leftOut + c.reason);
    EXPECT_TRUE(offer.fits);
    EXPECT_TRUE(messages.shown().isEmpty());
    TearDown();
  }
}

TEST_F(PrintSelection, ARaceWithoutOddsOffersNothingOfTheRaceBefore) {
  RP1010& main = openVenue(dayLines());
  main.show();
  chooseRace(main, QStringLiteral("11R"));
  chooseRace(main, QStringLiteral("2R"));  // no odds: not analysed
  messages.clear();
  const Offer offer = offered(main);
  EXPECT_TRUE(offer.windows.isEmpty());
  EXPECT_TRUE(offer.reason.endsWith(kNotAnalysedNotice));
  // Ticking a box left out prints nothing: the dialog says nothing is chosen.
  EXPECT_TRUE(WhileDialogOpen<RP1020>(
      QStringLiteral("RP1020"),
      [](RP1020& dialog) {
        dialog.Check1(4)->click();
        dialog.Command6->click();
        dialog.Command2->click();
      },
      [&] { M_Ins_Click(main); }));
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("印刷する画面が選択されていません。")});
}
