// Downloads of a whole day (modes 0 and 79, made anew and merged into place) and the
// fetch of mode 1.
#include "download_fixture.h"
#include "racedata/day_file_merge.h"
#include "scripted_link.h"

using namespace bv;
using namespace bv::test;

namespace {

// Only the race number is set; every other head field keeps its default.
RecordHead head(const QString& race = QStringLiteral("11")) {
  RecordHead h;
  h.raceNumber = race;
  return h;
}

// Builds a race record whose head carries the given race number, "11" by default.
QByteArray race(const QString& number = QStringLiteral("11")) {
  RaceFields f;
  f.head = head(number);
  return RaceRecord(f);
}

// Builds a runner record with only its horse number set.
QByteArray runner(const QString& horse) {
  RunnerFields f;
  f.horseNumber = horse;
  return RunnerRecord(f);
}

// Builds a payout record with a single win entry for horse 13.
QByteArray payout() {
  PayoutFields f;
  f.win = {{{QStringLiteral("13")}, 460, 1}};
  return PayoutRecord(f);
}

class DayDownload : public DownloadTest {
 protected:
  // The day's race data in the stored data of the link, from the day before on.
  QList<QByteArray> storeDay() {
    // Two races and two runners are stamped on the day before kDate, and the payout on kDate
    // itself. All three are stored under data ids the RACE open brings back.
    const QList<QByteArray> ra = {race(QStringLiteral("10")), race()};
    const QList<QByteArray> se = {runner(QStringLiteral("01")), runner(QStringLiteral("13"))};
    const QList<QByteArray> hr = {payout()};
    stored(QStringLiteral("RA"), QStringLiteral("20240525080000"), ra);
    stored(QStringLiteral("SE"), QStringLiteral("20240525080000"), se);
    stored(QStringLiteral("HR"), QStringLiteral("20240526170000"), hr);
    // Returns the records in the order the day file is expected to hold their lines.
    return ra + se + hr;
  }
  // Converts records under RASE for kDate, giving the lines a mode 0 day file must contain.
  static QStringList rase(const QList<QByteArray>& records) {
    return Converted(records, QStringLiteral("RASE"), kDate);
  }
};

// Mode 0 opens once, from 07:30 on the day before kDate (20240526), with option 2. The same lines
// end up in the file and in days(), and the temporary download file at DayDownloadPath is gone
// afterwards.
TEST_F(DayDownload, Mode0InOnePassWritesTheDayAnewWhenTheDataIsInTheLinksStore) {
  const QStringList expected = rase(storeDay());
  // Five records give five lines: two races, two runners and one payout.
  ASSERT_EQ(expected.size(), 5);
  start(0);
  EXPECT_EQ(opens(), QStringList{QStringLiteral("OpenStoredData(RACE,20240525073000,2)")});
  EXPECT_EQ(dayFile(), expected);
  EXPECT_EQ(days().dateKey(), kDate);
  EXPECT_EQ(days().lines(), expected);
  EXPECT_TRUE(closedAfterEveryOpen());
  EXPECT_FALSE(QFileInfo::exists(DayDownloadPath(kDate)));
  EXPECT_TRUE(messages.shown().isEmpty());
}

// When files remain to fetch, a second open from midnight of the day before, with option 1, reads
// the store again. Records seen in both passes are still written once.
TEST_F(DayDownload, Mode0WithFilesToFetchReadsTwiceAndWritesNoLineTwice) {
  const QStringList expected = rase(storeDay());
  link->planOpen({.dataId = QStringLiteral("RACE"), .downloadCount = 3});
  start(0);
  EXPECT_EQ(opens(), (QStringList{QStringLiteral("OpenStoredData(RACE,20240525073000,2)"),
                                  QStringLiteral("OpenStoredData(RACE,20240525000000,1)")}));
  EXPECT_EQ(dayFile(), expected);
  EXPECT_EQ(downloadState().downloadCount, 0);  // the fallback's own open
  EXPECT_TRUE(closedAfterEveryOpen());
}

// On 2024-01-01 both opens start on 2023-12-31. The store holds only a record of that earlier
// date, so no day file is made for 2024-01-01.
TEST_F(DayDownload, Mode0OnTheFirstOfJanuaryOpensFromTheLastDayOfTheYearBefore) {
  stored(QStringLiteral("RA"), QStringLiteral("20231231080000"), {race()});
  link->planOpen({.dataId = QStringLiteral("RACE"), .downloadCount = 1});
  start(0, QString(), QStringLiteral("20240101"));
  EXPECT_EQ(opens(), (QStringList{QStringLiteral("OpenStoredData(RACE,20231231073000,2)"),
                                  QStringLiteral("OpenStoredData(RACE,20231231000000,1)")}));
  // No record of the date: nothing found, no file made.
  EXPECT_FALSE(QFileInfo::exists(dayPath(QStringLiteral("20240101"))));
}

// Old lines whose tags are not brought again keep their order after the new lines, and each is
// kept once. The repeated KL line appears once and the empty line is dropped. The old RA and SE
// lines give way to the downloaded ones.
TEST_F(DayDownload, Mode0KeepsTheOldLinesItDoesNotBringAgainInTheirOrder) {
  const QStringList expected = rase(storeDay());
  const QStringList own = {QStringLiteral("O1,2024052605021211,old odds,"),
                           QStringLiteral("KL,単勝,13,1000,,123456,東京11R,"),
                           QStringLiteral("KT,05,11,1,2,"), QStringLiteral("PAT,receipt,"),
                           QStringLiteral("NK,10000,")};
  writeDayFile({QStringLiteral("RA,05,11,an old race line,"), own[0], own[1],
                QStringLiteral("SE,old runner,"), own[2], own[3], QString(), own[4], own[1]});
  days().load(kDate);
  days().RebuildPurchaseList();
  start(0);
  EXPECT_EQ(dayFile(), expected + own);
  EXPECT_EQ(days().lines(), expected + own);
  EXPECT_EQ(days().purchases().count(), 2);  // the loaded date's purchases stay
}

// For each failure the day file must stay byte for byte as it was, along with days() lines. No
// temporary file may remain, and every open must be closed. Two plans cover the first open and the
// fallback open when both fail.
TEST_F(DayDownload, AFailedOrEmptyMode0LeavesTheOldFileAndDayLines) {
  storeDay();
  const QStringList old = {QStringLiteral("RA,05,11,an old race line,"),
                           QStringLiteral("KL,単勝,13,1000,,123456,東京11R,"),
                           QStringLiteral("PAT,receipt,")};
  struct Case {
    const char* what;
    QList<LinkOpenPlan> plans;
  };
  const QString race = QStringLiteral("RACE");
  const QList<Case> cases = {
      {"open fails", {{.dataId = race, .openError = -502}, {.dataId = race, .openError = -502}}},
      {"poll fails",
       {{.dataId = race, .downloadCount = 2, .pollErrorAt = 1, .pollError = -421},
        {.dataId = race, .downloadCount = 2, .pollErrorAt = 2, .pollError = -421}}},
      {"first read fails", {{.dataId = race, .readErrorAt = 1, .readError = -402}}},
      {"read fails after a record", {{.dataId = race, .readErrorAt = 3, .readError = -403}}},
  };
  for (const Case& c : cases) {
    writeDayFile(old);
    // The raw bytes are taken before the download so that the check covers encoding and line ends,
    // not just the parsed lines.
    const QByteArray before = [] {
      QFile f(dayPath());
      f.open(QIODevice::ReadOnly);
      return f.readAll();
    }();
    days().load(kDate);
    for (const LinkOpenPlan& p : c.plans) link->planOpen(p);
    start(0);
    QFile f(dayPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.what;
    EXPECT_EQ(f.readAll(), before) << c.what;
    EXPECT_EQ(days().lines(), old) << c.what;
    EXPECT_FALSE(QFileInfo::exists(DayDownloadPath(kDate))) << c.what;
    EXPECT_TRUE(closedAfterEveryOpen()) << c.what;
  }
  // A store without a record of the date: nothing found, nothing replaced.
  link->setFolder(storeDir.filePath(QStringLiteral("empty")));
  QDir().mkpath(link->folder());
  start(0);
  EXPECT_EQ(dayFile(), old);
  EXPECT_TRUE(messages.shown().isEmpty());
}

// Mode 79 opens from midnight of the day before with option 2, then, with a file to fetch, with
// option 1. Lines are converted under RASE2, and only two RA lines prove the second pass added no
// repeats.
TEST_F(DayDownload, Mode79WritesEveryLineOnceAfterItsSecondPass) {
  const QList<QByteArray> records = storeDay();
  link->planOpen({.dataId = QStringLiteral("RACE"), .downloadCount = 1});
  start(79);
  EXPECT_EQ(opens(), (QStringList{QStringLiteral("OpenStoredData(RACE,20240525000000,2)"),
                                  QStringLiteral("OpenStoredData(RACE,20240525000000,1)")}));
  const QStringList expected = Converted(records, QStringLiteral("RASE2"), kDate);
  EXPECT_EQ(dayFile(), expected);
  EXPECT_EQ(Tagged(dayFile(), QStringLiteral("RA")).size(), 2);
}

// With nothing planned to fetch, mode 79 stops after its first open.
TEST_F(DayDownload, Mode79InOnePassWhenTheFirstOpenFindsTheDay) {
  const QList<QByteArray> records = storeDay();
  start(79);
  EXPECT_EQ(opens(), QStringList{QStringLiteral("OpenStoredData(RACE,20240525000000,2)")});
  EXPECT_EQ(dayFile(), Converted(records, QStringLiteral("RASE2"), kDate));
}

// Mode 1 uses a fresh InitialiseLink before each open, first the realtime open of 0B12 for kDate
// and then the stored RACE open from kDate's midnight. Each open waits on progress and is closed,
// and no day file is written.
TEST_F(DayDownload, Mode1FetchesIntoTheLinkAndWritesNothing) {
  realtime(QStringLiteral("0B12"), kDate, {race()});
  storeDay();
  auto scripted = std::make_unique<ScriptedProgressLink>(store());
  ScriptedProgressLink* l = scripted.get();
  l->recordCalls(true);
  l->progress = {0};  // the stored wait first sees 0: it ends at once
  link::setCurrent(std::move(scripted));
  l->planOpen({.dataId = QStringLiteral("RACE"), .downloadCount = 5});
  start(1);
  EXPECT_EQ(l->calls(),
            (QStringList{QStringLiteral("InitialiseLink(UNKNOWN)"),
                         QStringLiteral("OpenRealtimeData(0B12,20240526)"),
                         QStringLiteral("GetDownloadProgress"), QStringLiteral("CloseData"),
                         QStringLiteral("InitialiseLink(UNKNOWN)"),
                         QStringLiteral("OpenStoredData(RACE,20240526000000,1)"),
                         QStringLiteral("GetDownloadProgress"), QStringLiteral("CloseData")}));
  EXPECT_FALSE(QFileInfo::exists(dayPath()));
}

// Mode 4 and a mode 0 target other than the day file path both end before any open, and no day
// file is made.
TEST_F(DayDownload, AnUnknownModeOrAWrongTargetWritesNothing) {
  storeDay();
  start(4);
  RP9000_DStart(0, home.file(QStringLiteral("elsewhere.data")), kDate, QString());
  EXPECT_TRUE(opens().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(dayPath()));
}

}  // namespace
