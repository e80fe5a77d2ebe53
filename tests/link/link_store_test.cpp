/*
 * Exercises LinkStore, a file-backed link that serves records from a store folder. It serves
 * stored files, named by record type and stamp and picked by data id and a from-time, and
 * real-time files, picked by data id and key. The fixture writes those files with the linkstore
 * helpers, opens one data set, then reads record by record. A read gives the record length,
 * kNextFile between files, kEndOfData (0) once done, or a negative error code. planOpen and a
 * control file inject download counts and errors into opens, polls and reads. The last tests cover
 * call logging, the folder setting and the link of the run.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "intake/record_bytes.h"
#include "platform/link_store.h"
#include "platform/settings_store.h"
#include "support/temp_home.h"

using namespace bv;

namespace {

// A record of the given type with a marker text, so that tests can tell records apart.
QByteArray record(const QString& type, const QString& marker, int length = 40) {
  // The length counts the closing CR LF: a default record reads back as 40 bytes ending in CR LF.
  return RecordBuilder(length).text(1, 2, type).text(3, 10, marker).bytes();
}

// Writes raw bytes without the linkstore helpers, so tests can plant files with odd names or
// contents; the parent folder is made first.
void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// One read: the result, the record and its file name.
struct Read {
  int result;
  QByteArray bytes;
  QString file;
};

// The constructor initialises the link, which every open needs. The outputs start at -9 and "x" so
// a test can see whether an open wrote them; a failed open sets them to zero and empty.
class LinkStoreTest : public ::testing::Test {
 protected:
  LinkStoreTest() : store(home.file("store")) {
    QDir().mkpath(home.file("store"));
    store.InitialiseLink(QStringLiteral("UNKNOWN"));
  }

  void stored(const QString& type, const QString& stamp, const QList<QByteArray>& records,
              const QString& label = {}) {
    ASSERT_TRUE(linkstore::writeStoredFile(store.folder(), type, stamp, records, label));
  }
  void realtime(const QString& dataId, const QString& key, const QList<QByteArray>& records) {
    ASSERT_TRUE(linkstore::writeRealtimeFile(store.folder(), dataId, key, records));
  }

  int openStored(const QString& dataId, const QString& from = QStringLiteral("00000000000000"),
                 int option = 1) {
    return store.OpenStoredData(dataId, from, option, readCount, downloadCount, lastStamp);
  }

  Read read(int buffer = kLinkReadBufferSize) {
    Read r;
    r.result = store.ReadRecord(r.bytes, buffer, r.file);
    return r;
  }
  // Reads to the end (or an error) and gives every result.
  QList<int> readAllResults() {
    QList<int> results;
    for (int guard = 0; guard < 100; ++guard) {
      const int r = read().result;
      results.append(r);
      if (r == 0 || r < -1) break;
    }
    return results;
  }
  // The markers of the records read to the end, "|" where a file boundary came.
  QStringList readMarkers() {
    QStringList out;
    for (int guard = 0; guard < 100; ++guard) {
      const Read r = read();
      // Any result of 0 or below other than a boundary ends the list, errors included.
      if (r.result == linkcode::kNextFile) out << QStringLiteral("|");
      else if (r.result > 0) out << RecordReader(r.bytes).text(3, 10).trimmed();
      else break;
    }
    return out;
  }

  test::TempHome home;
  LinkStore store;
  int readCount = -9;
  int downloadCount = -9;
  QString lastStamp = QStringLiteral("x");
};

// ---- stored data ----

TEST_F(LinkStoreTest, StoredFilesAreServedWithOneBoundaryBetweenFilesAndZeroAtTheEnd) {
  const QByteArray ra1 = record("RA", "ra1"), ra2 = record("RA", "ra2", 1272);
  const QByteArray se1 = record("SE", "se1", 555);
  stored("RA", "20240106080000", {ra1, ra2});
  stored("SE", "20240106090000", {se1});
  ASSERT_EQ(openStored("RACE"), 0);
  // readCount is the number of files selected, and lastStamp is the newest stamp among them.
  EXPECT_EQ(readCount, 2);
  EXPECT_EQ(lastStamp, QStringLiteral("20240106090000"));

  const Read a = read();
  EXPECT_EQ(a.result, 40);
  EXPECT_EQ(a.bytes, ra1);  // the record as served, its CR LF included
  EXPECT_TRUE(a.bytes.endsWith("\r\n"));
  EXPECT_EQ(a.file, QStringLiteral("RA_20240106080000.jvd"));
  const Read b = read();
  EXPECT_EQ(b.result, 1272);
  EXPECT_EQ(b.bytes, ra2);
  const Read boundary = read();
  EXPECT_EQ(boundary.result, linkcode::kNextFile);
  EXPECT_TRUE(boundary.bytes.isEmpty());
  const Read c = read();
  EXPECT_EQ(c.result, 555);
  EXPECT_EQ(c.bytes, se1);
  EXPECT_EQ(c.file, QStringLiteral("SE_20240106090000.jvd"));
  // Reads past the end keep giving kEndOfData.
  EXPECT_EQ(read().result, linkcode::kEndOfData);
  EXPECT_EQ(read().result, linkcode::kEndOfData);
}

TEST_F(LinkStoreTest, FilesWithoutRecordsMakeNoExtraBoundary) {
  stored("HR", "20240106070000", {});  // empty first file: no -1 before the first record
  stored("RA", "20240106080000", {record("RA", "a")});
  // A file holding only blank lines also counts as a file without records.
  writeFile(linkstore::storedFolder(store.folder()) + "/SE_20240106083000.jvd", "\r\n\r\n");
  stored("SE", "20240106090000", {record("SE", "b")});
  ASSERT_EQ(openStored("RACE"), 0);
  // The empty HR file and the blank SE file add no boundaries, so there is one "|" between a and
  // b.
  EXPECT_EQ(readMarkers(), (QStringList{"a", "|", "b"}));
}

TEST_F(LinkStoreTest, RecordsEndedByLfAloneAndBlankLinesAreRead) {
  // Record a ends in LF alone, a CR LF blank line follows, b is whole, and c has no line end.
  QByteArray bytes = record("RA", "a", 20).chopped(2) + "\n" + "\r\n" +
                     record("RA", "b", 20) + record("RA", "c", 20).chopped(2);
  stored("RA", "20240106080000", {bytes});
  ASSERT_EQ(openStored("RACE"), 0);
  const Read a = read();
  // 20 bytes, less CR LF, plus LF gives 19.
  EXPECT_EQ(a.result, 19);
  EXPECT_EQ(a.bytes, record("RA", "a", 20).chopped(2) + "\n");
  EXPECT_EQ(readMarkers(), (QStringList{"b", "c"}));  // the last line needs no line end
}

TEST_F(LinkStoreTest, SkipDropsTheRestOfTheCurrentFileOnly) {
  stored("RA", "20240106080000", {record("RA", "a1"), record("RA", "a2"), record("RA", "a3")});
  stored("SE", "20240106090000", {record("SE", "b1"), record("SE", "b2")});
  stored("HR", "20240106100000", {record("HR", "c1")});
  ASSERT_EQ(openStored("RACE"), 0);
  store.SkipCurrentFile();  // before any record: nothing to drop
  EXPECT_EQ(read().result, 40);  // a1
  // Drops a2 and a3, so the next read meets the boundary to SE.
  store.SkipCurrentFile();
  EXPECT_EQ(read().result, linkcode::kNextFile);
  store.SkipCurrentFile();  // the boundary was met, no record of the new file yet
  EXPECT_EQ(readMarkers(), (QStringList{"b1", "b2", "|", "c1"}));

  store.CloseData();
  // A from-time equal to the last stamp selects the HR file only; a skip in the last file leads
  // straight to the end, with no boundary.
  ASSERT_EQ(openStored("RACE", "20240106100000"), 0);
  EXPECT_GT(read().result, 0);  // c1, the last file's only record
  store.SkipCurrentFile();
  EXPECT_EQ(read().result, linkcode::kEndOfData);
}

TEST_F(LinkStoreTest, FromTimeSelectsFilesAtOrAfterItInStampThenNameOrder) {
  stored("RA", "20240105235959", {record("RA", "old")});
  stored("SE", "20240106073000", {record("SE", "se")});
  stored("HR", "20240106073000", {record("HR", "hr")});
  stored("RA", "20240106073000", {record("RA", "ra")}, "b");
  stored("O1", "20240107000000", {record("O1", "o1")});
  stored("RA", "20240106080000", {record("RA", "ra2")});
  // Neither file has a valid stored name, so neither is served: notes.txt lacks the layout, and
  // the other's stamp has 10 digits.
  writeFile(linkstore::storedFolder(store.folder()) + "/notes.txt", record("RA", "stray"));
  writeFile(linkstore::storedFolder(store.folder()) + "/RA_2024010608.jvd", record("RA", "short"));

  // The three files stamped 073000 sort by name (HR, RA, SE) ahead of the later RA and O1. The
  // file stamped 20240105 falls before the from-time and is left out, so 5 files are read.
  ASSERT_EQ(openStored("RACE", "20240106073000"), 0);
  EXPECT_EQ(readCount, 5);
  EXPECT_EQ(lastStamp, QStringLiteral("20240107000000"));
  EXPECT_EQ(readMarkers(), (QStringList{"hr", "|", "ra", "|", "se", "|", "ra2", "|", "o1"}));
  store.CloseData();

  // A from-time after every stamp fails with kNoData, leaves the outputs zero and empty, and opens
  // nothing.
  EXPECT_EQ(openStored("RACE", "20240107000001"), linkcode::kNoData);
  EXPECT_EQ(readCount, 0);
  EXPECT_EQ(downloadCount, 0);
  EXPECT_TRUE(lastStamp.isEmpty());
  EXPECT_FALSE(store.isOpen());
}

TEST_F(LinkStoreTest, DataIdsServeTheirRecordTypes) {
  stored("RA", "20240106080000", {record("RA", "ra")});
  stored("YS", "20240106090000", {record("YS", "ys")});
  stored("O5", "20240106100000", {record("O5", "o5")});
  const struct {
    const char* dataId;
    QStringList markers;
  } cases[] = {
      {"RACE", {"ra", "|", "o5"}},
      {"YSCH", {"ys"}},
      {"RACEYSCH", {"ra", "|", "ys", "|", "o5"}},
  };
  // RACE takes RA and O5 but not YS, YSCH takes YS alone, and RACEYSCH takes all three, in stamp
  // order.
  for (const auto& c : cases) {
    for (int option : {1, 2, 3}) {  // the option never changes the selection
      SCOPED_TRACE(QStringLiteral("%1 option %2").arg(c.dataId).arg(option).toStdString());
      ASSERT_EQ(openStored(c.dataId, "20240101000000", option), 0);
      EXPECT_EQ(readMarkers(), c.markers);
      store.CloseData();
    }
  }
}

TEST_F(LinkStoreTest, RecordLongerThanTheBufferIsAnErrorAndPassedOver) {
  stored("O6", "20240106080000", {record("O6", "big", 300), record("O6", "small", 100)});
  ASSERT_EQ(openStored("RACE"), 0);
  // The 300-byte record does not fit in 200. The read fails with nothing copied and the record is
  // passed over, so the next read gets the 100-byte one.
  const Read big = read(200);
  EXPECT_EQ(big.result, linkcode::kBadData);
  EXPECT_TRUE(big.bytes.isEmpty());
  EXPECT_EQ(read(200).result, 100);
}

TEST_F(LinkStoreTest, AFileThatVanishedAfterTheOpenIsAnError) {
  stored("RA", "20240106080000", {record("RA", "a")});
  stored("SE", "20240106090000", {record("SE", "b")});
  stored("HR", "20240106100000", {record("HR", "c")});
  ASSERT_EQ(openStored("RACE"), 0);
  QFile::remove(linkstore::storedFolder(store.folder()) + "/SE_20240106090000.jvd");
  // After a, the read meant for the deleted SE file fails. The next call goes on with a boundary
  // and then the HR file, as the second list shows.
  EXPECT_EQ(readAllResults(), (QList<int>{40, linkcode::kBadData}));
  EXPECT_EQ(readAllResults(), (QList<int>{linkcode::kNextFile, 40, 0}));
}


// ---- real-time data ----

TEST_F(LinkStoreTest, RealtimeDataIsOneFileByDataIdAndKey) {
  const QByteArray o1a = record("O1", "first", 962), o1b = record("O1", "second", 962);
  realtime("0B41", "2024010606010211", {o1a, o1b});
  realtime("0B42", "2024010606010211", {record("O2", "q")});
  realtime("0B35", "202401060611", {record("O5", "trio")});
  realtime("0B12", "20240106", {record("RA", "ra"), record("HR", "hr")});

  ASSERT_EQ(store.OpenRealtimeData("0B41", "2024010606010211"), 0);
  const Read a = read();
  EXPECT_EQ(a.result, 962);
  EXPECT_EQ(a.bytes, o1a);
  // The reported name is the key with .jvd, without the data id.
  EXPECT_EQ(a.file, QStringLiteral("2024010606010211.jvd"));
  EXPECT_EQ(read().bytes, o1b);
  EXPECT_EQ(read().result, linkcode::kEndOfData);
  store.CloseData();

  ASSERT_EQ(store.OpenRealtimeData("0B35", "202401060611"), 0);
  EXPECT_EQ(readMarkers(), QStringList{"trio"});
  store.CloseData();
  // A real-time file may hold records of several types; all are served in file order, with no
  // boundary between them.
  ASSERT_EQ(store.OpenRealtimeData("0B12", "20240106"), 0);
  EXPECT_EQ(readMarkers(), (QStringList{"ra", "hr"}));
  store.CloseData();

  // Another key, or the same key under another data id, has nothing to read.
  EXPECT_EQ(store.OpenRealtimeData("0B41", "2024010606010212"), linkcode::kNoData);
  EXPECT_EQ(store.OpenRealtimeData("0B36", "202401060611"), linkcode::kNoData);
  EXPECT_FALSE(store.isOpen());
}

TEST_F(LinkStoreTest, AnEmptyRealtimeFileOpensAndEndsAtOnce) {
  realtime("0B14", "20240106", {});
  ASSERT_EQ(store.OpenRealtimeData("0B14", "20240106"), 0);
  EXPECT_EQ(read().result, linkcode::kEndOfData);
}

TEST_F(LinkStoreTest, RealtimeKeysMustHaveTheDataIdsFormAndNeverLeaveTheStore) {
  // A file that a key climbing out of the store would reach.
  writeFile(home.file("store/realtime/x.jvd"), record("O1", "outside"));
  // An 8-digit key under 0B41, which takes 16 characters, so this file must not be served.
  writeFile(home.file("store/realtime/0B41/20240106.jvd"), record("O1", "short"));
  const struct {
    const char* dataId;
    const char* key;
    int expected;
  } cases[] = {
      {"0B41", "20240106", linkcode::kBadKey},           // a date where a RaceKey belongs
      {"0B41", "202401060601021", linkcode::kBadKey},    // 15 characters
      {"0B35", "2024010606011", linkcode::kBadKey},      // 13 characters
      {"0B12", "2024010", linkcode::kBadKey},
      {"0B41", "../../../../x.jv", linkcode::kBadKey},   // 16 characters, a path
      {"0B12", "../x.jvd", linkcode::kBadKey},
      {"0B12", "2024/106", linkcode::kBadKey},
      {"0B12", "２０２４０１０６", linkcode::kBadKey},   // full-width digits
      {"0B99", "20240106", linkcode::kBadDataId},
      {"RACE", "20240106", linkcode::kBadDataId},
      {"../0B12", "20240106", linkcode::kBadDataId},
  };
  // Wrong lengths, path characters, a slash or full-width digits give kBadKey. An unknown id, a
  // stored id or a path gives kBadDataId. No failure leaves anything open.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.dataId) + " " + c.key);
    EXPECT_EQ(store.OpenRealtimeData(QString::fromUtf8(c.dataId), QString::fromUtf8(c.key)),
              c.expected);
    EXPECT_FALSE(store.isOpen());
  }
}

// ---- opens, closes and reads out of turn ----

TEST_F(LinkStoreTest, ReadsAndPollsWithoutAnOpenAreErrorsAndCloseIsAlwaysHarmless) {
  stored("RA", "20240106080000", {record("RA", "a")});
  // CloseData and SkipCurrentFile with nothing open change nothing; reads and polls answer
  // kNotOpen.
  store.CloseData();  // nothing open
  EXPECT_EQ(read().result, linkcode::kNotOpen);
  EXPECT_EQ(store.GetDownloadProgress(), linkcode::kNotOpen);
  store.SkipCurrentFile();

  // A failed open leaves nothing open, so reads still give kNotOpen.
  EXPECT_EQ(openStored("RACE", "20990101000000"), linkcode::kNoData);  // a failed open
  store.CloseData();
  EXPECT_EQ(read().result, linkcode::kNotOpen);

  ASSERT_EQ(openStored("RACE"), 0);
  EXPECT_EQ(read().result, 40);
  store.CloseData();
  // A second close in a row changes nothing.
  store.CloseData();
  EXPECT_EQ(read().result, linkcode::kNotOpen);
  EXPECT_EQ(store.GetDownloadProgress(), linkcode::kNotOpen);

  ASSERT_EQ(openStored("RACE"), 0);  // a new open starts at the first record again
  EXPECT_EQ(readMarkers(), QStringList{"a"});
}

TEST_F(LinkStoreTest, OpensNeedAnInitialisedLinkAndNoOtherOpen) {
  stored("RA", "20240106080000", {record("RA", "a")});
  realtime("0B12", "20240106", {record("RA", "b")});
  // A store that never had InitialiseLink refuses both kinds of open.
  LinkStore fresh(store.folder());
  int rc = 0, dc = 0;
  QString stamp;
  EXPECT_EQ(fresh.OpenStoredData("RACE", "20240101000000", 1, rc, dc, stamp),
            linkcode::kNotInitialised);
  EXPECT_EQ(fresh.OpenRealtimeData("0B12", "20240106"), linkcode::kNotInitialised);

  ASSERT_EQ(openStored("RACE"), 0);
  // While one open is live, either kind of open is refused and the live one is left as it was.
  EXPECT_EQ(openStored("RACE"), linkcode::kAlreadyOpen);
  EXPECT_EQ(store.OpenRealtimeData("0B12", "20240106"), linkcode::kAlreadyOpen);
  EXPECT_EQ(readMarkers(), QStringList{"a"});  // the first open goes on unharmed
}

TEST_F(LinkStoreTest, StoredOpenChecksItsArguments) {
  stored("RA", "20240106080000", {record("RA", "a")});
  const struct {
    const char* dataId;
    const char* from;
    int option;
    int expected;
  } cases[] = {
      {"RACE", "20240101000000", 1, 0},
      {"race", "20240101000000", 1, linkcode::kBadDataId},
      {"0B12", "20240101000000", 1, linkcode::kBadDataId},
      {"RACE", "20240101", 1, linkcode::kBadFromTime},
      {"RACE", "2024010100000a", 1, linkcode::kBadFromTime},
      {"RACE", "", 1, linkcode::kBadFromTime},
      {"RACE", "20240101000000", 0, linkcode::kBadOption},
      {"RACE", "20240101000000", 4, linkcode::kBadOption},
  };
  // Data ids are case sensitive and real-time ids are refused; the from-time must be 14 digits,
  // and the option must be 1 to 3. The CloseData after each case keeps a successful open from
  // turning the next case into kAlreadyOpen.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.dataId) + " " + c.from + " " + std::to_string(c.option));
    EXPECT_EQ(openStored(c.dataId, c.from, c.option), c.expected);
    store.CloseData();
  }
}

TEST_F(LinkStoreTest, AMissingStoreFolderIsABadSetting) {
  // A folder that does not exist fails both kinds of open with kBadSettings.
  store.setFolder(home.file("nowhere"));
  EXPECT_EQ(openStored("RACE"), linkcode::kBadSettings);
  EXPECT_EQ(store.OpenRealtimeData("0B12", "20240106"), linkcode::kBadSettings);
}

TEST_F(LinkStoreTest, DeleteLinkCacheLeavesTheStoreAlone) {
  stored("RA", "20240106080000", {record("RA", "a")});
  realtime("0B12", "20240106", {record("RA", "b")});
  // Deleting the cache removes none of the store's files, stored or real-time.
  store.DeleteLinkCache(0);
  store.CloseData();
  ASSERT_EQ(openStored("RACE"), 0);
  EXPECT_EQ(readMarkers(), QStringList{"a"});
  store.CloseData();
  ASSERT_EQ(store.OpenRealtimeData("0B12", "20240106"), 0);
  EXPECT_EQ(readMarkers(), QStringList{"b"});
}

// ---- download count, progress and injected errors ----

TEST_F(LinkStoreTest, ProgressRisesOnePerPollToTheDeclaredDownloadCount) {
  stored("RA", "20240106080000", {record("RA", "a")});
  // The plan applies to the next open only. It declares 3 downloads, and each poll adds one up to
  // 3, then stays there.
  store.planOpen({.downloadCount = 3});
  ASSERT_EQ(openStored("RACE"), 0);
  EXPECT_EQ(downloadCount, 3);
  QList<int> polls;
  for (int i = 0; i < 5; ++i) polls << store.GetDownloadProgress();
  EXPECT_EQ(polls, (QList<int>{1, 2, 3, 3, 3}));
  EXPECT_EQ(readMarkers(), QStringList{"a"});
  store.CloseData();

  ASSERT_EQ(openStored("RACE"), 0);  // the plan served one open only
  // With no plan, the download count and the progress are both 0.
  EXPECT_EQ(downloadCount, 0);
  EXPECT_EQ(store.GetDownloadProgress(), 0);
}

TEST_F(LinkStoreTest, ReadsNeedNotWaitForTheFetch) {
  stored("YS", "20240106080000", {record("YS", "a"), record("YS", "b")});
  store.planOpen({.downloadCount = 2});
  ASSERT_EQ(openStored("YSCH"), 0);
  EXPECT_GT(read().result, 0);  // a read before the fetch completes
  EXPECT_EQ(store.GetDownloadProgress(), 1);
  EXPECT_EQ(store.GetDownloadProgress(), 2);
  EXPECT_EQ(readMarkers(), QStringList{"b"});
}

TEST_F(LinkStoreTest, InjectedErrorsComeAtTheOpenAPollOrARead) {
  stored("RA", "20240106080000", {record("RA", "a"), record("RA", "b")});
  realtime("0B41", "2024010606010211", {record("O1", "o1")});
  realtime("0B42", "2024010606010211", {record("O2", "o2")});

  // At the open: nothing is opened, the outputs are empty.
  store.planOpen({.openError = -504});
  EXPECT_EQ(openStored("RACE"), -504);
  EXPECT_FALSE(store.isOpen());
  EXPECT_EQ(readCount, 0);
  store.CloseData();

  // At a poll: that poll only; the progress goes on afterwards.
  store.planOpen({.downloadCount = 3, .pollErrorAt = 2, .pollError = -502});
  ASSERT_EQ(openStored("RACE"), 0);
  QList<int> polls;
  for (int i = 0; i < 4; ++i) polls << store.GetDownloadProgress();
  // The second poll gives the error instead of 2 and does not advance, so the next two polls give
  // 2 and 3.
  EXPECT_EQ(polls, (QList<int>{1, -502, 2, 3}));
  store.CloseData();

  // At a read: that read only, and it takes no record.
  store.planOpen({.readErrorAt = 2, .readError = -403});
  ASSERT_EQ(openStored("RACE"), 0);
  // The second read gives -403 and takes no record, so b is still read afterwards.
  EXPECT_EQ(readAllResults(), (QList<int>{40, -403}));
  EXPECT_EQ(readMarkers(), QStringList{"b"});
  store.CloseData();

  // A plan for one data id waits for an open of that data id.
  store.planOpen({.dataId = "0B42", .openError = -1});
  // The plan waits for 0B42: the 0B41 open is untouched, the next 0B42 open gets -1 and uses up
  // the plan, and the one after that opens.
  ASSERT_EQ(store.OpenRealtimeData("0B41", "2024010606010211"), 0);
  store.CloseData();
  EXPECT_EQ(store.OpenRealtimeData("0B42", "2024010606010211"), -1);
  store.CloseData();
  EXPECT_EQ(store.OpenRealtimeData("0B42", "2024010606010211"), 0);
}

TEST_F(LinkStoreTest, InjectedOpenErrorComesAfterTheArgumentChecks) {
  store.planOpen({.openError = -301});
  // The argument check fails first, and the plan stays queued for the next open.
  EXPECT_EQ(openStored("RACE", "2024"), linkcode::kBadFromTime);
  EXPECT_EQ(openStored("RACE"), -301);  // the plan was kept for the next open
}

TEST_F(LinkStoreTest, ControlFilePlansEveryOpenOfItsDataIdUnlessATestPlanIsQueued) {
  stored("RA", "20240106080000", {record("RA", "a")});
  stored("YS", "20240106080000", {record("YS", "y")});
  // The [RACE] section plans every RACE open with two downloads and -402 at the first read; [Any]
  // plans every other open, stored or real-time, with -504.
  writeFile(linkstore::controlFilePath(store.folder()),
            "[RACE]\r\nDownloadCount=2\r\nReadErrorAt=1\r\nReadError=-402\r\n"
            "[Any]\r\nOpenError=-504\r\n");
  // The control file applies to every open and is not used up, so both passes see the same plan.
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_EQ(openStored("RACE"), 0);
    EXPECT_EQ(downloadCount, 2);
    EXPECT_EQ(store.GetDownloadProgress(), 1);
    // The first read fails with -402, which ends readAllResults.
    EXPECT_EQ(readAllResults(), QList<int>{-402});
    store.CloseData();
  }
  EXPECT_EQ(openStored("YSCH"), -504);
  EXPECT_EQ(store.OpenRealtimeData("0B12", "20240106"), -504);

  // A queued test plan, even an empty one, takes the place of the control file for one open.
  store.planOpen({});
  ASSERT_EQ(openStored("YSCH"), 0);
  EXPECT_EQ(readMarkers(), QStringList{"y"});
}

// ---- calls, settings and the link of the run ----

TEST_F(LinkStoreTest, RecordsTheCallsWhenAsked) {
  realtime("0B41", "2024010606010211", {record("O1", "o1")});
  // Calls are logged only after recordCalls(true), so this poll is missing from the list.
  store.GetDownloadProgress();  // not recorded yet
  store.recordCalls(true);
  store.InitialiseLink("UNKNOWN");
  store.OpenRealtimeData("0B41", "2024010606010211");
  read();
  store.SkipCurrentFile();
  store.CloseData();
  store.OpenStoredData("RACE", "20240105073000", 2, readCount, downloadCount, lastStamp);
  store.GetDownloadProgress();
  store.DeleteLinkCache(0);
  // Each call is logged by name in call order; the opens and the cache call carry their arguments.
  EXPECT_EQ(store.calls(),
            (QStringList{"InitialiseLink(UNKNOWN)", "OpenRealtimeData(0B41,2024010606010211)",
                         "ReadRecord", "SkipCurrentFile", "CloseData",
                         "OpenStoredData(RACE,20240105073000,2)", "GetDownloadProgress",
                         "DeleteLinkCache(0)"}));
}

TEST_F(LinkStoreTest, LinkSettingsLetTheUserChooseTheStoreFolder) {
  stored("RA", "20240106080000", {record("RA", "a")});
  store.ShowLinkSettings();  // no dialog installed: nothing changes
  EXPECT_EQ(store.folder(), home.file("store"));

  const QString other = home.file("other");
  ASSERT_TRUE(linkstore::writeStoredFile(other, "RA", "20240107080000", {record("RA", "b")}));
  QString offered;
  QString answer;
  // The picker is offered the current folder, and an empty answer counts as a cancel.
  linkstore::setFolderPicker([&](const QString& current) {
    offered = current;
    return answer;
  });
  store.ShowLinkSettings();  // cancelled
  EXPECT_EQ(offered, home.file("store"));
  EXPECT_EQ(store.folder(), home.file("store"));

  answer = other;
  store.ShowLinkSettings();
  // Removed again so later tests see no picker.
  linkstore::setFolderPicker(nullptr);
  EXPECT_EQ(store.folder(), other);
  ASSERT_EQ(openStored("RACE"), 0);
  EXPECT_EQ(readMarkers(), QStringList{"b"});
  // The choice is saved: a fresh SettingsStore on the same file reads it back, and
  // configuredFolder gives it too.
  SettingsStore saved(settings::store().fileName());
  EXPECT_EQ(saved.get("BV2", "Link", "StoreFolder"), other);
  EXPECT_EQ(linkstore::configuredFolder(), other);
}

TEST(LinkOfTheRun, DefaultsToAStoreInTheProgramFolderAndCanBeReplaced) {
  test::TempHome home;
  // With no link set, current() makes a LinkStore on the LinkStore folder of the program folder,
  // here under the temporary home. Canonical paths absorb differences in how the two paths are
  // spelt.
  link::setCurrent(nullptr);
  auto* store = dynamic_cast<LinkStore*>(&link::current());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(QDir(store->folder()).canonicalPath(),
            QDir(home.file("LinkStore")).canonicalPath());

  auto replacement = std::make_unique<LinkStore>(home.file("elsewhere"));
  RacingLink* raw = replacement.get();
  // A link handed in replaces the default; passing nullptr clears it again for the next case.
  link::setCurrent(std::move(replacement));
  EXPECT_EQ(&link::current(), raw);
  link::setCurrent(nullptr);

  // Once a folder is configured, the default store uses it.
  linkstore::setConfiguredFolder(home.file("chosen"));
  auto* configured = dynamic_cast<LinkStore*>(&link::current());
  ASSERT_NE(configured, nullptr);
  EXPECT_EQ(configured->folder(), home.file("chosen"));
  link::setCurrent(nullptr);
}

TEST(LinkStoreLayout, StoredFileNamesFollowTheLayout) {
  // The name is the type, the 14-digit stamp and an optional label, joined by underscores and
  // ending in .jvd.
  EXPECT_EQ(linkstore::storedFileName("RA", "20240106080000"), "RA_20240106080000.jvd");
  EXPECT_EQ(linkstore::storedFileName("O1", "20240106080000", "day-1"),
            "O1_20240106080000_day-1.jvd");
  // A lowercase or three-letter type, a 13-digit stamp, or a label holding an underscore or a path
  // gives an empty name.
  for (const auto& [type, stamp, label] : {std::tuple{"ra", "20240106080000", ""},
                                           std::tuple{"RAX", "20240106080000", ""},
                                           std::tuple{"RA", "2024010608000", ""},
                                           std::tuple{"RA", "20240106080000", "a_b"},
                                           std::tuple{"RA", "20240106080000", "../x"}}) {
    SCOPED_TRACE(std::string(type) + " " + stamp + " " + label);
    EXPECT_TRUE(linkstore::storedFileName(type, stamp, label).isEmpty());
  }
  // The writers refuse a bad stamp or key in the same way.
  EXPECT_FALSE(linkstore::writeStoredFile(QDir::tempPath(), "RA", "2024", {}));
  EXPECT_FALSE(linkstore::writeRealtimeFile(QDir::tempPath(), "0B12", "../../x", {}));
  // Parsing accepts an upper-case extension and splits out the label.
  const auto parsed = linkstore::parseStoredFileName("YS_20231215120000_2024.JVD");
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->type, "YS");
  EXPECT_EQ(parsed->stamp, "20231215120000");
  EXPECT_EQ(parsed->label, "2024");
  // A lowercase type, or a further extension after .jvd, is not a stored file name.
  EXPECT_FALSE(linkstore::parseStoredFileName("ys_20231215120000.jvd").has_value());
  EXPECT_FALSE(linkstore::parseStoredFileName("YS_20231215120000.jvd.bak").has_value());
}

}  // namespace
