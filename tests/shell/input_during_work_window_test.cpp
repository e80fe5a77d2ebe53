// Nothing the user clicks while the program works runs in the middle of the work: 年間データ
// clicked while a date's day file loads (chosen in the date list, or loaded again after its
// results were cleared) does nothing, the load finishes on the calendar it started with, and
// a click after the load reads the calendar as ever.
#include <QTimer>
#include <functional>

#include "platform/work_scope.h"
#include "race_day_fixture.h"
#include "support/user_input.h"

namespace bv::test {
namespace {

// What the click on 年間データ found, right after it, in the middle of the load.
struct DuringTheLoad {
  bool clicked = false;
  bool duringWork = false;
  QStringList downloads;
  int dates = 0;
  const ScheduleEntry* entry = nullptr;
};

class InputDuringWork : public RaceSelection {
 protected:
  RP1010* main = nullptr;
  int datesBefore = 0;
  const ScheduleEntry* entryBefore = nullptr;
  QStringList venuesBefore;

  void SetUp() override {
    RaceSelection::SetUp();
    // The calendar download brings one date more.
    onDownload = [this](int mode, const QString&) {
      if (mode == 99)
        writeCp932Lines(home.file(QStringLiteral("Race.scH")),
                        kCalendar + QStringList{QStringLiteral("20240519,05,3,10,")});
    };
    main = &openVenue(dayLines());
    main->show();
    downloads.clear();
    datesBefore = main->List1->count();
    entryBefore = SelectedScheduleEntry(*main);
    ASSERT_NE(entryBefore, nullptr);
    venuesBefore = entryBefore->venueRows();
  }

  // Runs `load` while the user clicks 年間データ as soon as it lets events through.
  DuringTheLoad clickCalendarDuring(const std::function<void()>& load) {
    DuringTheLoad seen;
    QTimer user;  // lives no longer than the load
    user.setSingleShot(true);
    QObject::connect(&user, &QTimer::timeout, [&] {
      seen.clicked = true;
      seen.duringWork = work::running();
      UserClicks(main->Image1(14));
      seen.downloads = downloads;
      seen.dates = main->List1->count();
      seen.entry = SelectedScheduleEntry(*main);
    });
    user.start(0);
    load();
    return seen;
  }

  void expectTheLoadKeptItsCalendar(const DuringTheLoad& seen) {
    ASSERT_TRUE(seen.clicked);
    EXPECT_TRUE(seen.duringWork);
    EXPECT_FALSE(seen.downloads.contains(QStringLiteral("99 20050105")));
    EXPECT_EQ(seen.dates, datesBefore);
    EXPECT_EQ(seen.entry, entryBefore);
    // The load finished on the entry it started with: the date's venues are listed.
    QStringList venues;
    for (int i = 0; i < main->List2->count(); ++i) venues << main->List2->item(i)->text();
    EXPECT_EQ(venues, venuesBefore);
    EXPECT_EQ(SelectedScheduleEntry(*main), entryBefore);
    EXPECT_FALSE(work::running());
  }

  // After the load the click is the user's again: the calendar is read anew.
  void expectACalendarClickAfterwardsReadsTheCalendar() {
    UserClicks(main->Image1(14));
    EXPECT_TRUE(downloads.contains(QStringLiteral("99 20050105")));
    EXPECT_EQ(main->List1->count(), datesBefore + 1);
  }
};

TEST_F(InputDuringWork, TheCalendarButtonWaitsForTheDateBeingLoaded) {
  {
    const QSignalBlocker quiet(main->List1);
    main->List1->setCurrentRow(-1);
  }
  const DuringTheLoad seen = clickCalendarDuring([&] { main->List1->setCurrentRow(0); });
  expectTheLoadKeptItsCalendar(seen);
  expectACalendarClickAfterwardsReadsTheCalendar();
}

TEST_F(InputDuringWork, TheCalendarButtonWaitsForTheDayLoadedAfterItsResultsWereCleared) {
  messages.answer(MsgAnswer::Yes);  // 保存されている本日の結果情報を全て消去します。よろしいですか？
  const DuringTheLoad seen = clickCalendarDuring([&] { main->Pre_Clear->trigger(); });
  expectTheLoadKeptItsCalendar(seen);
  EXPECT_TRUE(linesStartingWith(QStringLiteral("HR,")).isEmpty());
  expectACalendarClickAfterwardsReadsTheCalendar();
}

}  // namespace
}  // namespace bv::test
