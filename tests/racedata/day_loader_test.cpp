/*
 * Drives LoadDayFile and ClearDayResults inside a temporary home folder, with fake hooks that log
 * each UI call and scripted message boxes that answer the prompts. Each test builds a Day whose
 * store, weather and trio tables start out as another date left them, runs the loader, and then
 * checks the store's lines, date key and file stamp, the hook log and the exact text of any
 * message shown. A damaged file is made from too few RA and SE lines, and an unreadable or
 * unwritable one by putting a folder at the day file's path. A download is played by an onDownload
 * callback that writes through the store.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "fake_hooks.h"
#include "platform/app_paths.h"
#include "platform/line_file.h"
#include "platform/messages.h"
#include "racedata/day_file.h"
#include "racedata/day_loader.h"
#include "support/temp_home.h"

using namespace bv;

namespace {

const QString kDay = QStringLiteral("20240526");
// Compared as the exact message text, CR LF breaks included.
const QString kDamaged = QStringLiteral("データが破損しています。\r\nキャッシュを削除して読み込みなおしますか？\r\n");

// Two venues on the same date; the first, venue 05 in its third meeting and twelfth day, is the
// one loaded.
ScheduleEntry dayEntry() {
  const ScheduleTable t = ScheduleTable::fromLines(
      {QStringLiteral("20240526,05,3,12,"), QStringLiteral("20240526,08,2,8,")});
  return t.entries().first();
}

QString dayPath() { return paths::dayFilePath(kDay); }

void useDayFixture() {
  // QFile::copy does not overwrite an existing file, so the old one goes first.
  QFile::remove(dayPath());
  ASSERT_TRUE(QFile::copy(test::fixture(QStringLiteral("racedata/two_venues.data")), dayPath()));
  // The copy keeps the fixture's permissions; owner read and write let later appends and rewrites
  // succeed.
  QFile(dayPath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

// The day's tables with something in them, as a date left for another leaves them.
struct Day {
  DayStore store;
  WeatherTable weather;
  TrioPurchaseList trio;
  test::FakeHooks hooks;

  Day() {
    // A weather code and five identical trio purchases, so a test can see whether loading cleared
    // them.
    weather.setCode(5, WeatherTable::Weather, QStringLiteral("1"));
    const TrioPurchaseEntry bought{QStringLiteral("1"), QStringLiteral("01-02-13"),
                                   QStringLiteral("123.4"), QStringLiteral("0000200"),
                                   QStringLiteral("東京11R 0123")};
    for (int i = 0; i < 5; ++i) trio.entries.append(bought);
  }
  void load() { LoadDayFile(dayEntry(), store, weather, trio, hooks); }
  bool listsAfterLoad() const {
    // The list state a finished load leaves: date and venue lists on, the race list off, not busy.
    return hooks.dateEnabled && hooks.venueEnabled && !hooks.raceEnabled && !hooks.isBusy;
  }
};

// RA and SE lines in the numbers asked for; each DD line carries both tags without starting with
// either.
QStringList damageFile(int ra, int se, int both = 0) {
  QStringList lines;
  for (int i = 0; i < ra; ++i) lines << QStringLiteral("RA,05,%1,").arg(i + 1);
  for (int i = 0; i < se; ++i) lines << QStringLiteral("SE,051,1,%1,").arg(i + 1);
  for (int i = 0; i < both; ++i) lines << QStringLiteral("DD,RA,SE,%1,").arg(i);
  return lines;
}

}  // namespace

TEST(LoadDayFile, LoadsTheDayFileFillsTheVenuesAndRebuildsThePurchases) {
  test::TempHome home;
  useDayFixture();
  Day day;
  ScriptedMessages msgs;
  day.load();

  EXPECT_TRUE(msgs.shown().isEmpty());
  EXPECT_EQ(day.store.dateKey(), kDay);
  EXPECT_EQ(day.store.lines(), test::readCp932Lines(dayPath()));
  EXPECT_EQ(day.store.lineCount(), 59);
  EXPECT_EQ(day.hooks.venueRows,
            (QStringList{QStringLiteral("東京(3回12日)"), QStringLiteral("京都(2回8日)")}));
  ASSERT_EQ(day.store.purchases().count(), 2);
  // The purchases are rebuilt from the file's lines, not kept from the previous date.
  EXPECT_EQ(day.store.purchases().entries[1].receipt, QStringLiteral("確定処理"));
  EXPECT_EQ(day.store.purchases().entries[1].raceLabel, QStringLiteral("京都11R"));
  EXPECT_EQ(day.store.fileStamp(), FileStamp(dayPath()));
  EXPECT_FALSE(day.store.fileStamp().isEmpty());
  // The previous date's trio purchases and weather are gone.
  EXPECT_EQ(day.trio.count(), 0);
  EXPECT_EQ(day.weather.code(5, WeatherTable::Weather), QString());
  EXPECT_TRUE(day.listsAfterLoad());
  // The hooks must be called in exactly this order, the clearing before the progress steps and the
  // unloading of the day's windows last.
  EXPECT_EQ(day.hooks.log,
            (QStringList{"clearAnalysisState", "clearRaceRows", "clearWeatherCaption",
                         QStringLiteral("progress 50 データ読み込み中"),
                         QStringLiteral("progress 1 開催場情報を登録します。"), "progress 0",
                         "showOddsLoadingButton", "unloadDayWindows"}));
}

TEST(LoadDayFile, FewerThan37RaceAndRunnerLinesAsksToRebuild) {
  struct Case {
    const char* name;
    QStringList lines;
    bool asked;
    bool quiet = false;
  };
  // The third case shows that a line carrying both tags counts once for each: 12 + 23 is 35, which
  // would be asked, and only the 2 added for the DD line reach 37.
  const Case cases[] = {
      {"12 RA + 24 SE = 36", damageFile(12, 24), true},
      {"12 RA + 25 SE = 37", damageFile(12, 25), false},
      {"12 RA + 23 SE + a line with both = 37", damageFile(12, 23, 1), false},
      {"empty file", {}, true},
      // Nobody is there to answer in the automatic run: it goes on with the lines as read.
      {"36 in the automatic run", damageFile(12, 24), false, true},
  };
  for (const Case& c : cases) {
    test::TempHome home;
    test::writeCp932Lines(dayPath(), c.lines);
    Day day;
    day.hooks.quiet = c.quiet;
    ScriptedMessages msgs;
    msgs.answer(MsgAnswer::No);
    day.load();
    EXPECT_EQ(msgs.texts(), c.asked ? QStringList{kDamaged} : QStringList{}) << c.name;
    if (c.asked) {
      EXPECT_EQ(msgs.shown().first().buttons, MsgButtons::YesNo);
      EXPECT_EQ(msgs.shown().first().icon, MsgIcon::Question);
    }
    // Answered No or not asked: the lines as read, the venues listed.
    EXPECT_EQ(day.store.lines(), c.lines) << c.name;
    EXPECT_EQ(day.hooks.venueRows.size(), 2) << c.name;
    EXPECT_TRUE(day.listsAfterLoad()) << c.name;
  }
}

TEST(LoadDayFile, RebuildingADamagedFileHandsOverToTheOddsLoadingAction) {
  {
    test::TempHome home;
    test::writeCp932Lines(dayPath(), damageFile(1, 1));
    Day day;
    ScriptedMessages msgs;
    msgs.answer(MsgAnswer::Yes);
    day.load();
    EXPECT_EQ(msgs.texts(), QStringList{kDamaged});
    // Yes ends the load with the link cache deleted and then the odds loading action run, as the
    // last two hook calls.
    EXPECT_EQ(day.hooks.log.mid(day.hooks.log.size() - 2),
              (QStringList{"deleteLinkCache", "oddsLoadingAction"}));
    EXPECT_TRUE(day.hooks.venueRows.isEmpty());
    EXPECT_FALSE(day.hooks.dateEnabled);  // the action's own load finishes the lists
    // The loader leaves the damaged file itself untouched.
    EXPECT_EQ(test::readCp932Lines(dayPath()), damageFile(1, 1));
  }
}

TEST(LoadDayFile, AMissingFileIsDownloadedOnlyWhenTheWholeDayIsRead) {
  test::TempHome home;
  {
    Day day;
    day.load();
    // Without the whole-day read, a missing file is neither downloaded nor created, yet the store
    // still holds the date with an empty stamp.
    EXPECT_FALSE(day.hooks.log.join(',').contains(QStringLiteral("download")));
    EXPECT_TRUE(day.hooks.venueRows.isEmpty());
    EXPECT_EQ(day.store.fileStamp(), QString());
    EXPECT_EQ(day.store.dateKey(), kDay);
    EXPECT_TRUE(day.listsAfterLoad());
    EXPECT_FALSE(QFile::exists(dayPath()));
  }
  {
    Day day;
    day.hooks.wholeDay = true;
    // Stands in for the downloads: mode 0 starts the file anew with an RA and a KL line, and any
    // other mode appends an O1 line, so the load ends with 3 lines and 1 purchase.
    day.hooks.onDownload = [&](int mode, const QString& date, const QString&) {
      if (mode == 0) {
        ASSERT_TRUE(day.store.StartDayAnew(date));
        day.store.AppendDayLine(date, QStringLiteral("RA,05,11,"), false);
        day.store.AppendDayLine(date, QStringLiteral("KL,枠連,1-2,1000,,123,東京11R,"), false);
      } else {
        day.store.AppendDayLine(date, QStringLiteral("O1,2024052605031211"), false);
      }
    };
    day.load();
    EXPECT_TRUE(day.hooks.log.contains(QStringLiteral("download 0 20240526")));
    EXPECT_LT(day.hooks.log.indexOf(QStringLiteral("download 0 20240526")),
              day.hooks.log.indexOf(QStringLiteral("download 19 20240526 20240526")));
    EXPECT_EQ(day.store.lineCount(), 3);
    EXPECT_EQ(day.store.purchases().count(), 1);
    EXPECT_EQ(day.hooks.venueRows.size(), 2);
    EXPECT_FALSE(day.store.fileStamp().isEmpty());
  }
}

TEST(LoadDayFile, DoesNothingWhileThePurchaseWindowIsOpenOrTheWindowIsBusy) {
  test::TempHome home;
  useDayFixture();
  // Guard 0 opens the purchase window and guard 1 marks the window busy; either stops the load
  // before any hook call, leaving the old date and its five trio purchases.
  for (int guard = 0; guard < 2; ++guard) {
    Day day;
    day.store.load(QStringLiteral("20240101"));
    day.hooks.purchaseWindowOpen = guard == 0;
    day.hooks.isBusy = guard == 1;
    day.load();
    EXPECT_TRUE(day.hooks.log.isEmpty());
    EXPECT_EQ(day.store.dateKey(), QStringLiteral("20240101"));
    EXPECT_EQ(day.trio.count(), 5);
  }
}

TEST(LoadDayFile, AnUnreadableFileIsReportedAndLeftAlone) {
  test::TempHome home;
  ASSERT_TRUE(QDir().mkpath(dayPath()));  // a folder cannot be read as a file
  for (bool quiet : {false, true}) {
    Day day;
    day.hooks.quiet = quiet;
    ScriptedMessages msgs;
    day.load();
    // Quiet runs report nothing; otherwise the read failure is shown.
    EXPECT_EQ(msgs.texts(), quiet ? QStringList{}
                                  : QStringList{QStringLiteral("データファイルを読み込めませんでした。")});
    // Unlike a missing file, which still sets the date key, an unreadable one leaves it empty.
    EXPECT_EQ(day.store.dateKey(), QString());  // nothing is held for the date
    EXPECT_TRUE(day.hooks.venueRows.isEmpty());
    EXPECT_EQ(day.store.fileStamp(), QString());
    EXPECT_TRUE(day.listsAfterLoad());
    EXPECT_TRUE(QFileInfo(dayPath()).isDir());
  }
}

TEST(ClearDayResults, RemovesThePayoutsAndKeepsALineWrittenBehindTheStoresBack) {
  test::TempHome home;
  useDayFixture();
  Day day;
  day.load();
  const QStringList before = test::readCp932Lines(dayPath());
  // The purchase log writes to the file without passing through the store.
  ASSERT_TRUE(linefile::appendLine(dayPath(), QStringLiteral("PAT,0508T07&:BUY/124")));

  {
    ScriptedMessages msgs;
    msgs.answer(MsgAnswer::No);
    ClearDayResults(dayEntry(), day.store, day.weather, day.trio, day.hooks);
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral(
                                "保存されている本日の結果情報を全て消去します。\r\nよろしいですか？")});
    EXPECT_EQ(test::readCp932Lines(dayPath()), before + QStringList{"PAT,0508T07&:BUY/124"});
  }

  ScriptedMessages msgs;
  msgs.answer(MsgAnswer::Yes);
  day.hooks.log.clear();
  // Answered Yes: the HR lines are dropped from the file as it is on disk, so the PAT line the
  // store never saw survives, and the day is then loaded again.
  ClearDayResults(dayEntry(), day.store, day.weather, day.trio, day.hooks);
  QStringList expected;
  for (const QString& l : before)
    if (!l.startsWith(QStringLiteral("HR"))) expected << l;
  expected << QStringLiteral("PAT,0508T07&:BUY/124");
  EXPECT_EQ(before.size() - expected.size(), 3);  // four HR lines out, one PAT line in
  EXPECT_EQ(test::readCp932Lines(dayPath()), expected);
  EXPECT_EQ(day.store.lines(), expected);  // loaded again
  EXPECT_TRUE(day.hooks.log.contains(QStringLiteral("progress 50 データ読み込み中")));
  EXPECT_EQ(day.store.purchases().count(), 2);
}

TEST(ClearDayResults, AFileThatCannotBeRewrittenIsReportedAndLeftAsItWas) {
  test::TempHome home;
  useDayFixture();
  Day day;
  day.load();
  const QStringList before = day.store.lines();
  // Puts a folder where the file was after the load, so the rewrite fails while the store still
  // holds its lines.
  QFile::remove(dayPath());
  ASSERT_TRUE(QDir().mkpath(dayPath()));
  ScriptedMessages msgs;
  msgs.answer(MsgAnswer::Yes);
  ClearDayResults(dayEntry(), day.store, day.weather, day.trio, day.hooks);
  EXPECT_EQ(msgs.texts().last(), QStringLiteral("結果情報を消去できませんでした。"));
  // A failed rewrite leaves the store's lines as they were before the clear.
  EXPECT_EQ(day.store.lines(), before);
}
