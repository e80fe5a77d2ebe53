/*
 * Exercises the day store, which keeps the loaded date's lines in memory and appends to one file
 * per date, together with its purchase list and the day-file helpers. Each test that touches files
 * starts a test::TempHome, seeds the day file in CP932 through loadDay, calls the store, then
 * compares store.lines() with the file read back. The two can differ, because lines sent to
 * another date or through WriteDayLine reach only the file. Pauses are read from the pauser's
 * counters after a reset, and failed writes are caused by putting a folder where the day file
 * goes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/app_paths.h"
#include "platform/clock.h"
#include "platform/line_file.h"
#include "platform/pauser.h"
#include "racedata/day_file.h"
#include "racedata/day_store.h"
#include "support/temp_home.h"

using namespace bv;

namespace {

const QString kDay = QStringLiteral("20240526");
const QString kOther = QStringLiteral("20240527");

// Builds an entry with payout left empty; an empty kind is passed to test an entry that must not
// be written.
PurchaseEntry purchase(const QString& kind, const QString& combination, const QString& stake,
                       const QString& receipt = QString(), const QString& label = QString()) {
  PurchaseEntry e;
  e.kind = kind;
  e.combination = combination;
  e.stake = stake;
  e.receipt = receipt;
  e.raceLabel = label;
  return e;
}

QStringList fileLines(const QString& dateKey) {
  return test::readCp932Lines(paths::dayFilePath(dateKey));
}

// A store with kDay loaded from the given lines.
void loadDay(DayStore& store, const QStringList& lines) {
  test::writeCp932Lines(paths::dayFilePath(kDay), lines);
  // ASSERT in a void helper returns only from the helper, so a failed load shows up as later
  // failures in the calling test.
  ASSERT_EQ(store.load(kDay), DayStore::LoadStatus::Loaded);
}

}  // namespace

TEST(DayStore, AppendDayLineSkipsALineHeldWholeAndWritesEveryOther) {
  test::TempHome home;
  DayStore store;
  loadDay(store, {QStringLiteral("O1,2024052605030811A,"), QStringLiteral("RA,05,11,東京優駿,")});
  struct Case {
    QString line;
    DayAppend outcome;
  };
  // Held is given only for an exact match of a whole held line, so case, a trailing comma and
  // full-width digits each make a new line; the B line is held the second time because the first
  // write added it.
  const Case cases[] = {
      {QStringLiteral("O1,2024052605030811A,"), DayAppend::Held},
      {QStringLiteral("RA,05,11,東京優駿,"), DayAppend::Held},
      {QStringLiteral("o1,2024052605030811A,"), DayAppend::Written},  // case counts
      {QStringLiteral("RA,05,11,東京優駿"), DayAppend::Written},       // no trailing comma
      {QStringLiteral("RA,０５,11,東京優駿,"), DayAppend::Written},     // width counts
      {QStringLiteral("O1,2024052605030811B,"), DayAppend::Written},
      {QStringLiteral("O1,2024052605030811B,"), DayAppend::Held},     // held once written
  };
  // Expected starts from the loaded lines and gains each Written line in call order; memory and
  // file must both match it.
  QStringList expected = store.lines();
  for (const Case& c : cases) {
    EXPECT_EQ(store.AppendDayLine(kDay, c.line, false), c.outcome) << qPrintable(c.line);
    if (c.outcome == DayAppend::Written) expected << c.line;
  }
  EXPECT_EQ(store.lines(), expected);
  EXPECT_EQ(fileLines(kDay), expected);
}

TEST(DayStore, CourseLinesAreSkippedWhenALineWithTheSameKeyIsHeld) {
  test::TempHome home;
  DayStore store;
  loadDay(store, {QStringLiteral("KT,0511,1-2,")});
  // The key is matched against the start of held lines, so KT,0511,3-4, is skipped because
  // KT,0511,1-2, begins with the same key, while the KO key matches nothing and is written.
  const QString key = QStringLiteral("KT,0511,");
  EXPECT_EQ(store.AppendDayLineUnlessKeyHeld(kDay, QStringLiteral("KT,0511,3-4,"), key, false),
            DayAppend::Held);
  EXPECT_EQ(store.AppendDayLineUnlessKeyHeld(kDay, QStringLiteral("KO,0511,9.9,"),
                                             QStringLiteral("KO,0511,"), false),
            DayAppend::Written);
  EXPECT_EQ(fileLines(kDay), (QStringList{"KT,0511,1-2,", "KO,0511,9.9,"}));
}

TEST(DayStore, PausesOnlyAfterALineWrittenWithAPause) {
  test::TempHome home;
  DayStore store;
  // With a delay of 2 the two pauses expected below add up to 4 ms.
  store.setLineSaveDelay(2);
  loadDay(store, {QStringLiteral("SE,0511,1,")});
  pauser::resetRequested();
  store.AppendDayLine(kDay, QStringLiteral("SE,0511,1,"), true);  // held: no pause
  store.AppendDayLine(kDay, QStringLiteral("SE,0511,2,"), false);
  store.AppendDayLine(kDay, QStringLiteral("SE,0511,3,"), true);
  // WriteDayLine writes even a held line, so this call pauses as well; the held AppendDayLine with
  // a pause above did not.
  store.WriteDayLine(kDay, QStringLiteral("SE,0511,3,"), true);
  EXPECT_EQ(pauser::requestedCount(), 2);
  EXPECT_EQ(pauser::requestedMs(), 4);
}

TEST(DayStore, LinesWrittenToAnotherDatesFileNeverEnterDayLines) {
  test::TempHome home;
  DayStore store;
  loadDay(store, {QStringLiteral("RA,05,11,")});
  const QStringList before = store.lines();

  // A deposit of the computer's date, a purchase log line and a converter's line.
  EXPECT_TRUE(store.RecordDayLine(kOther, QStringLiteral("NK,10000")));
  EXPECT_TRUE(store.WriteDayLine(kOther, QStringLiteral("PAT,0511W01234&:BUY/123"), false));
  // Written, because holding for kOther is decided by kOther's file, which lacks this line
  // although kDay holds it.
  EXPECT_EQ(store.AppendDayLine(kOther, QStringLiteral("RA,05,11,"), false), DayAppend::Written);
  // The other file's own lines decide what is held there.
  EXPECT_EQ(store.AppendDayLine(kOther, QStringLiteral("NK,10000"), false), DayAppend::Held);
  EXPECT_EQ(store.lines(), before);
  EXPECT_EQ(fileLines(kOther),
            (QStringList{"NK,10000", "PAT,0511W01234&:BUY/123", "RA,05,11,"}));

  // The same deposit into the loaded date's file is held; the purchase log's never is.
  EXPECT_TRUE(store.RecordDayLine(kDay, QStringLiteral("NK,10000")));
  // WriteDayLine puts the line in the file without holding it, so the ERR line is on disk but
  // absent from lines(), unlike the NK line from RecordDayLine.
  EXPECT_TRUE(store.WriteDayLine(kDay, QStringLiteral("ERR,ConnectErr :7PAT Err"), false));
  EXPECT_EQ(store.lines(), (QStringList{"RA,05,11,", "NK,10000"}));
  EXPECT_EQ(fileLines(kDay), (QStringList{"RA,05,11,", "NK,10000", "ERR,ConnectErr :7PAT Err"}));
}

TEST(DayStore, AFailedWriteIsReportedAndNothingIsHeld) {
  test::TempHome home;
  DayStore store;
  loadDay(store, {QStringLiteral("RA,05,11,")});
  QFile::remove(paths::dayFilePath(kDay));
  ASSERT_TRUE(QDir().mkpath(paths::dayFilePath(kDay)));  // a folder cannot take a line
  EXPECT_EQ(store.AppendDayLine(kDay, QStringLiteral("HR,x,"), false), DayAppend::Failed);
  EXPECT_FALSE(store.RecordDayLine(kDay, QStringLiteral("NK,1000")));
  EXPECT_EQ(store.AppendDayLine(QStringLiteral("../../etc"), QStringLiteral("HR,x,"), false),
            DayAppend::Failed);
  EXPECT_EQ(store.lines(), QStringList{"RA,05,11,"});
}

TEST(DayStore, RewriteKeepsLinesWrittenBehindTheStoresBackAndReloadsDayLines) {
  test::TempHome home;
  DayStore store;
  store.setLineSaveDelay(2);
  loadDay(store, {QStringLiteral("RA,05,11,"), QString(), QStringLiteral("HR,2024052605030811,"),
                  QStringLiteral("KL,枠連,1-2,1000,,123,東京11R,")});
  // The analysis child and the purchase log append after the load.
  ASSERT_TRUE(linefile::appendLines(paths::dayFilePath(kDay),
                                    {QStringLiteral("KT,0511,1-2,"), QStringLiteral("PAT,x&:BUY/5")}));

  pauser::resetRequested();
  // The change is applied to the file as it reads now rather than to lines(), so the two lines
  // appended outside the store survive; the empty line is not written back, the HR line is
  // dropped, lines() is reloaded from the result, and the four pauses match the four lines
  // written.
  ASSERT_TRUE(store.RewriteDayFile(DropLinesStartingWith(QStringLiteral("HR")), true));
  const QStringList expected{"RA,05,11,", "KL,枠連,1-2,1000,,123,東京11R,", "KT,0511,1-2,",
                             "PAT,x&:BUY/5"};
  EXPECT_EQ(fileLines(kDay), expected);  // no empty line written
  EXPECT_EQ(store.lines(), expected);
  EXPECT_EQ(pauser::requestedCount(), 4);

  // A change that replaces one line, as the weather update and the trio save do.
  ASSERT_TRUE(store.RewriteDayFile(
      [](QStringList lines) {
        // replaceInStrings replaces the text inside every line; only the first line contains it
        // here.
        lines.replaceInStrings(QStringLiteral("RA,05,11,"), QStringLiteral("RA,05,11,1,"));
        return lines;
      },
      false));
  EXPECT_EQ(fileLines(kDay).first(), QStringLiteral("RA,05,11,1,"));
}

TEST(DayStore, RewriteWithoutALoadedDateOrOfAMissingFileWritesNothing) {
  test::TempHome home;
  DayStore store;
  EXPECT_FALSE(store.RewriteDayFile(DropLinesStartingWith(QStringLiteral("HR")), false));
  ASSERT_EQ(store.load(kDay), DayStore::LoadStatus::Missing);
  EXPECT_EQ(store.dateKey(), kDay);
  // A Missing load still sets the date; rewriting a file that is not there succeeds without
  // creating it.
  EXPECT_TRUE(store.RewriteDayFile(DropLinesStartingWith(QStringLiteral("KL")), false));
  EXPECT_FALSE(QFile::exists(paths::dayFilePath(kDay)));
}

TEST(DayStore, ARewriteThatCannotReadTheFileLeavesFileAndLinesAsTheyWere) {
  test::TempHome home;
  DayStore store;
  loadDay(store, {QStringLiteral("HR,1,")});
  QFile::remove(paths::dayFilePath(kDay));
  ASSERT_TRUE(QDir().mkpath(paths::dayFilePath(kDay)));
  // Reading fails, so the change is not applied: lines() keeps the loaded line and the folder
  // stays in place.
  EXPECT_FALSE(store.RewriteDayFile(DropLinesStartingWith(QStringLiteral("HR")), false));
  EXPECT_EQ(store.lines(), QStringList{"HR,1,"});
  EXPECT_TRUE(QFileInfo(paths::dayFilePath(kDay)).isDir());
}

TEST(DayStore, StartingTheDayAnewDropsTheServicesLinesAndKeepsTheProgramsRecords) {
  test::TempHome home;
  DayStore store;
  loadDay(store, {QStringLiteral("RA,05,11,"), QStringLiteral("SE,0511,1,"),
                  QStringLiteral("O1,x"), QStringLiteral("KL,枠連,1-2,1000,,123,東京11R,"),
                  QStringLiteral("3H,x"), QStringLiteral("PAT,x&:BUY/5"), QStringLiteral("NK,1000"),
                  QStringLiteral("HR,x,"), QStringLiteral("WE,5111,202405261030,")});
  // Lines whose tag IsServiceTag accepts (RA, SE, O1, 3H and HR here) are dropped from both file
  // and memory; the KL, PAT, NK and WE lines stay in their order.
  ASSERT_TRUE(store.StartDayAnew(kDay));
  const QStringList own{"KL,枠連,1-2,1000,,123,東京11R,", "PAT,x&:BUY/5", "NK,1000",
                        "WE,5111,202405261030,"};
  EXPECT_EQ(fileLines(kDay), own);
  EXPECT_EQ(store.lines(), own);
  // The day's lines come again and are held once.
  EXPECT_EQ(store.AppendDayLine(kDay, QStringLiteral("RA,05,11,"), false), DayAppend::Written);
  EXPECT_EQ(store.AppendDayLine(kDay, QStringLiteral("RA,05,11,"), false), DayAppend::Held);

  // Another date's download makes that date the loaded one.
  ASSERT_TRUE(store.StartDayAnew(kOther));
  EXPECT_EQ(store.dateKey(), kOther);
  EXPECT_TRUE(store.lines().isEmpty());
  EXPECT_TRUE(QFile::exists(paths::dayFilePath(kOther)));
}

TEST(DayStore, PurchaseListIsRebuiltFromTheKlLinesWhereverTheyStand) {
  const QStringList lines{
      QStringLiteral("RA,05,11,"),
      QStringLiteral("KL,枠連,1-2,1000,,123,東京11R,"),
      QString(),
      QStringLiteral("SE,0511,1,"),
      QStringLiteral("KL,単勝,07,500,,確定処理,京都11R,"),
      QStringLiteral("KL,馬連,3-4,200,,77,"),  // cut short: no label field
      QStringLiteral("KL,馬連,3-4,200,5000,78,東京01R,"),
  };
  PurchaseList list;
  list.entries.append(purchase(QStringLiteral("stale"), QString(), QString()));
  list.rebuildFrom(lines);
  // There are four KL lines, but the one cut before its label field is left out, giving three
  // entries.
  ASSERT_EQ(list.count(), 3);
  const PurchaseEntry& first = list.entries[0];
  EXPECT_EQ(first.kind, QStringLiteral("枠連"));
  EXPECT_EQ(first.combination, QStringLiteral("1-2"));
  EXPECT_EQ(first.stake, QStringLiteral("1000"));
  EXPECT_EQ(first.payout, QString());
  EXPECT_EQ(first.receipt, QStringLiteral("123"));
  EXPECT_EQ(first.raceLabel, QStringLiteral("東京11R"));
  EXPECT_EQ(list.entries[1].receipt, QStringLiteral("確定処理"));
  EXPECT_EQ(list.entries[2].payout, QStringLiteral("5000"));
  // A line is rebuilt as read, except for the payout, which a line never carries.
  EXPECT_EQ(list.entries[0].toLine(), lines[1]);
  // The payout 5000 read from the last line is not written back: toLine leaves that field empty.
  EXPECT_EQ(list.entries[2].toLine(), QStringLiteral("KL,馬連,3-4,200,,78,東京01R,"));
}

TEST(DayStore, AppendPurchaseLinesWritesOnlyNewPurchasesAndNothingTheSecondTime) {
  test::TempHome home;
  DayStore store;
  loadDay(store, {QStringLiteral("KL,枠連,1-2,1000,,123,東京11R,")});
  store.RebuildPurchaseList();
  auto& entries = store.purchases().entries;
  const PurchaseEntry bought = purchase(QStringLiteral("馬連"), QStringLiteral("3-4"),
                                        QStringLiteral("200"), QStringLiteral("124"),
                                        QStringLiteral("東京11R"));
  // Both equal entries get a line each, while the entry without a kind gets none.
  entries << bought << bought;  // two equal new entries
  entries << purchase(QString(), QStringLiteral("5-6"), QStringLiteral("100"));  // no kind

  ASSERT_TRUE(store.AppendPurchaseLines());
  const QStringList expected{"KL,枠連,1-2,1000,,123,東京11R,", "KL,馬連,3-4,200,,124,東京11R,",
                             "KL,馬連,3-4,200,,124,東京11R,"};
  EXPECT_EQ(fileLines(kDay), expected);
  EXPECT_EQ(store.lines(), expected);

  // The payout does not enter the line, so the line is already in the file and the second call
  // adds nothing.
  entries[0].payout = QStringLiteral("3500");  // settled: the line stays the same
  ASSERT_TRUE(store.AppendPurchaseLines());
  EXPECT_EQ(fileLines(kDay), expected);
  EXPECT_EQ(store.lines(), expected);
}

TEST(DayStore, AppendPurchaseLinesFailsWithoutADateOrAWritableFile) {
  test::TempHome home;
  DayStore store;
  const PurchaseEntry bought = purchase(QStringLiteral("単勝"), QStringLiteral("07"),
                                        QStringLiteral("500"), QStringLiteral("9"),
                                        QStringLiteral("東京01R"));
  store.purchases().entries << bought;
  EXPECT_FALSE(store.AppendPurchaseLines());
  ASSERT_EQ(store.load(kDay), DayStore::LoadStatus::Missing);
  store.purchases().entries << bought;
  ASSERT_TRUE(QDir().mkpath(paths::dayFilePath(kDay)));
  // A folder at the file's path makes the append fail, and no KL line enters lines().
  EXPECT_FALSE(store.AppendPurchaseLines());
  EXPECT_TRUE(store.lines().isEmpty());
}

TEST(DayFile, TagsDatesAndStamp) {
  test::TempHome home;
  EXPECT_EQ(DayLineTag(QStringLiteral("NG0,10000")), QStringLiteral("NG0"));
  EXPECT_EQ(DayLineTag(QStringLiteral("3K,東京11R 0123")), QStringLiteral("3K"));
  for (const char* t : {"RA", "SE", "HR", "O1", "O2", "3H", "3T"})
    EXPECT_TRUE(IsServiceTag(QString::fromLatin1(t))) << t;
  for (const char* t : {"KL", "KT", "KO", "3K", "DD", "ERR", "PAT", "NK", "NGH", "WE", "RA2"})
    EXPECT_FALSE(IsServiceTag(QString::fromLatin1(t))) << t;

  clock::setFixed(QDateTime(QDate(2024, 5, 26), QTime(10, 0)));
  EXPECT_EQ(ComputerDateKey(), kDay);
  const QString path = paths::dayFilePath(kDay);
  EXPECT_EQ(FileStamp(path), QString());
  test::writeCp932Lines(path, {QStringLiteral("RA,05,11,")});
  const QDateTime t(QDate(2024, 5, 26), QTime(9, 5, 7));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(t, QFileDevice::FileModificationTime));
  f.close();
  // The stamp is the modification time as yyyyMMddHHmmsszzz, a comma and the size in bytes:
  // RA,05,11, is 9 characters plus a 2-byte line end, giving 11.
  EXPECT_EQ(FileStamp(path), QStringLiteral("20240526090507000,11"));
  // A write within the same second changes the stamp by its size.
  ASSERT_TRUE(linefile::appendLine(path, QStringLiteral("SE,0511,")));
  // Setting the same time again leaves only the size to change: SE,0511, adds 8 plus 2, taking it
  // from 11 to 21.
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(t, QFileDevice::FileModificationTime));
  f.close();
  EXPECT_EQ(FileStamp(path), QStringLiteral("20240526090507000,21"));
}
