// The program's end holds back the user's input: EXIT clicked with no work running ends the
// program at once, and a click on another window that the program takes in the same turn of
// the event loop, after EXIT, begins nothing and shows no box (no page printed, no purchase
// asked about, no download asked about).
#include <QDir>
#include <memory>

#include "kit/gui/twips.h"
#include "planners/gui/planner_window.h"
#include "planners/planner_config.h"
#include "planners/planner_inputs.h"
#include "race_day_fixture.h"
#include "support/account_row.h"
#include "support/program_end.h"
#include "support/user_input.h"
#include "views/gui/bet_list_window.h"
#include "views/gui/results_print_window.h"

using namespace bv;
using namespace bv::test;

namespace {

class EndHoldsInput : public RaceSelection {
 protected:
  QStringList printedFiles() const {
    return QDir(home.file(QStringLiteral("Print"))).entryList(QDir::Files, QDir::Name);
  }

  // A quinella planner of the race chosen, shown with one row in its account ready to buy:
  // its 購入.
  QWidget* plannerReadyToBuy() {
    planner = std::make_unique<PlannerModel>(QuinellaPlannerConfig(), &plannerSources());
    planner->Setup();
    AddRow(*planner, QStringLiteral("03-07"), 3, 7, 10.0f);
    planner->ComputeAccountStakes();
    planner->ShowAccountRows();
    plannerWindow = std::make_unique<PlannerWindow>(*planner);
    plannerWindow->show();
    return plannerWindow->Image(0);
  }

  std::unique_ptr<PlannerModel> planner;
  std::unique_ptr<PlannerWindow> plannerWindow;  // goes before its planner
};

}  // namespace

TEST_F(EndHoldsInput, AClickTakenInTheSameTurnAsExitBeginsNothingAndShowsNoBox) {
  const struct {
    const char* name;
    bool raceChosen;  // else only the venue is chosen
    std::function<QWidget*(RP1010&)> control;  // shown, and clicked after EXIT
  } cases[] = {
      {"the results sheet's この設定で印刷する", true,
       [](RP1010& main) {
         Y_Keka_Click(main);
         ShowPrintConfirmation();
         return qobject_cast<RP0900*>(forms::loaded(QStringLiteral("RP0900")))->CY(0);
       }},
      {"the bet list's 印刷", true,
       [](RP1010&) {
         auto* list = forms::loadAs<RP4999>(QStringLiteral("RP4999"));
         list->show();
         return list->Command1;
       }},
      {"the planner's 購入", true, [this](RP1010&) { return plannerReadyToBuy(); }},
      {"26 on a venue", false,
       [](RP1010& main) { return main.Image1(26); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    QDir(home.file(QStringLiteral("Print"))).removeRecursively();  // no page of an earlier case
    RP1010& main = openVenue(dayLines());
    if (c.raceChosen) chooseRace(main, QStringLiteral("11R"));
    placeWindowTwips(&main, 0, 0, main.outerWidthTwips(), RP1010::kOuterHeightTwips);  // EXIT in view
    main.show();
    QWidget* control = c.control(main);
    ASSERT_TRUE(control && control->isVisible() && control->isEnabled());
    messages.clear();
    downloads.clear();
    UserClicksQueued({main.Image1(15), control});
    EXPECT_TRUE(ProgramEndsInEventLoop());
    EXPECT_TRUE(messages.shown().isEmpty()) << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(printedFiles().isEmpty());
    EXPECT_TRUE(downloads.isEmpty());
    plannerWindow.reset();
    TearDown();
  }
}
