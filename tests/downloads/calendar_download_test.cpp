// The calendar download (mode 99): the old lines, the schedule records, the corrections
// file of the update server, sorted by date without repeats; and the form a calendar line
// must have.
#include "download_fixture.h"
#include "intake/calendar_lines.h"
#include "platform/settings_store.h"
#include "support/loopback_http_server.h"

using namespace bv;
using namespace bv::test;

namespace {

// Kai and nichi go in with two digits, but the calendar line drops the leading zero. For example,
// ("20240601","08","03","02") ends up as "20240601,08,3,2,".
QByteArray schedule(const QString& date, const QString& venue, const QString& kai,
                    const QString& nichi) {
  return ScheduleRecord(MeetingHead(date, venue, kai, nichi));
}

// Downloads in mode 99 into race.sch under the temporary home, with 20050105 as the from-date. The
// link's open shows this date as 20050105000000.
class CalendarDownload : public DownloadTest {
 protected:
  QString calendar() const { return home.file(QStringLiteral("race.sch")); }
  void download() { RP9000_DStart(99, calendar(), QStringLiteral("20050105"), QString()); }
  // The host is kept under BV2/Config/UpdateHost. When it is not set, no corrections file is
  // requested.
  static void setUpdateHost(const QString& host) {
    settings::store().set(QStringLiteral("BV2"), QStringLiteral("Config"),
                          QStringLiteral("UpdateHost"), host);
  }
};

// A date must be eight ASCII digits forming a real date, and the venue two digits from 01 to 10.
// Kai and nichi carry no leading zero and must not be zero. The line must end with the comma after
// nichi, with nothing following.
TEST(CalendarLines, OnlyLinesOfTheCalendarsFormAreTaken) {
  struct Case {
    const char* line;
    bool taken;
  };
  const Case cases[] = {
      {"20240526,05,2,12,", true},   {"20240526,10,1,1,", true},
      {"20240526,01,12,9,", true},   {"20240526,00,2,12,", false},
      {"20240526,11,2,12,", false},  {"20240230,05,2,12,", false},
      {"20240526,05,02,12,", false}, {"20240526,05,0,12,", false},
      {"20240526,05,2,12", false},   {"20240526,05,2,12,x", false},
      {"../../etc,05,1,1,", false},  {"2024052,05,1,1,", false},
      {"20240526,5,2,12,", false},   {"２０２４0526,05,2,12,", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsCalendarLine(QString::fromUtf8(c.line)), c.taken) << c.line;
}

// The old file's repeat, its empty line and its line without commas all vanish. The two new
// schedule records are added, the one already present is not doubled, and all lines are written in
// ascending date order.
TEST_F(CalendarDownload, OldLinesAndScheduleRecordsAreSortedByDateAndWrittenOnce) {
  writeCp932Lines(calendar(), {QStringLiteral("20240602,05,3,1,"), QStringLiteral("20240526,05,2,12,"),
                               QStringLiteral("20240602,05,3,1,"), QString(),
                               QStringLiteral("no comma")});
  // The first record (the one the test read takes) is a new meeting; the second is
  // already in the file; the third is new.
  stored(QStringLiteral("YS"), QStringLiteral("20240101000000"),
         {schedule(QStringLiteral("20240601"), QStringLiteral("08"), QStringLiteral("03"),
                   QStringLiteral("02")),
          schedule(QStringLiteral("20240526"), QStringLiteral("05"), QStringLiteral("02"),
                   QStringLiteral("12")),
          schedule(QStringLiteral("20240525"), QStringLiteral("08"), QStringLiteral("03"),
                   QStringLiteral("01"))});
  // The plan reports two files to fetch, yet only the one stored open below is expected.
  link->planOpen({.dataId = QStringLiteral("YSCH"), .downloadCount = 2});
  download();
  EXPECT_EQ(readCp932Lines(calendar()),
            (QStringList{QStringLiteral("20240525,08,3,1,"), QStringLiteral("20240526,05,2,12,"),
                         QStringLiteral("20240601,08,3,2,"), QStringLiteral("20240602,05,3,1,")}));
  // Exactly one stored open is made, with the from-date 20050105000000 and the last argument 1.
  EXPECT_EQ(opens(), QStringList{QStringLiteral("OpenStoredData(YSCH,20050105000000,1)")});
  EXPECT_TRUE(closedAfterEveryOpen());
  EXPECT_TRUE(messages.shown().isEmpty());
}

// Each correction names an old line between the o tags and a new line before the closing tag. An
// empty old line adds the new one, and a matching old line is replaced by it. An empty new line is
// skipped. An old line that matches nothing adds nothing, and a new line that fails IsCalendarLine
// is dropped.
TEST_F(CalendarDownload, CorrectionsReplaceAndAddLinesAndHostileLinesAreDropped) {
  writeCp932Lines(calendar(), {QStringLiteral("20240601,05,3,1,"), QStringLiteral("20240526,05,2,12,")});
  stored(QStringLiteral("YS"), QStringLiteral("20240101000000"),
         {schedule(QStringLiteral("20240525"), QStringLiteral("05"), QStringLiteral("02"),
                   QStringLiteral("11"))});
  LoopbackHttpServer server;
  server.answer("/upd/upscr.xml",
                "corrections of the race calendar\r\n"
                "<s><r><c><o>20240601,05,3,1,</o>20240601,05,3,2,</n>\r\n"    // replaces
                "<s><r><c><o></o>20240608,09,2,1,</n>\r\n"                    // adds
                "<s><r><c><o></o>20240526,05,2,12,</n>\r\n"                   // a repeat
                "<s><r><c><o>20240526,05,2,12,</o></n>\r\n"                   // empty: passed over
                "<s><r><c><o>20240101,05,1,1,</o>20240102,05,1,1,</n>\r\n"    // matches nothing
                "<s><r><c><o></o>../../x,05,1,1,</n>\r\n"                     // hostile
                "<s><r><c><o>20240525,05,2,11,</o>20240525,05,2,11,;rm</n>\r\n"  // hostile
                "<s><r><c><o></o>20240631,05,1,1,</n>\r\n");                  // no date
  setUpdateHost(server.hostSetting());
  download();
  EXPECT_EQ(readCp932Lines(calendar()),
            (QStringList{QStringLiteral("20240525,05,2,11,"), QStringLiteral("20240526,05,2,12,"),
                         QStringLiteral("20240601,05,3,2,"), QStringLiteral("20240608,09,2,1,")}));
  // After the corrections are applied, no upscr.xml is left in the home folder.
  EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("upscr.xml"))));
  // The corrections file is requested exactly once, at /upd/upscr.xml.
  ASSERT_EQ(server.seen().size(), 1);
  EXPECT_EQ(server.seen()[0].path, QByteArray("/upd/upscr.xml"));
}

// The line without the full tag sequence stops the run. The addition before it is applied, the one
// after it is not, and upscr.xml stays in home.
TEST_F(CalendarDownload, AMalformedCorrectionEndsTheCorrectionsAndKeepsTheFile) {
  writeCp932Lines(calendar(), {QStringLiteral("20240601,05,3,1,")});
  LoopbackHttpServer server;
  server.answer("/upd/upscr.xml",
                "<s><r><c><o></o>20240608,09,2,1,</n>\r\n"
                "<s><r>short</n>\r\n"
                "<s><r><c><o></o>20240615,09,2,2,</n>\r\n");
  setUpdateHost(server.hostSetting());
  download();
  EXPECT_EQ(readCp932Lines(calendar()),
            (QStringList{QStringLiteral("20240601,05,3,1,"), QStringLiteral("20240608,09,2,1,")}));
  EXPECT_TRUE(QFileInfo::exists(home.file(QStringLiteral("upscr.xml"))));
  // A failed open is told; the old lines are still sorted and written without repeats.
  EXPECT_EQ(messages.texts(),
            QStringList{QStringLiteral("ダウンロードエラー: Err ErrCode:-1 該当データなし Key:YSCH")});
}

// With autoRunFlag set and no update host, no message is shown. The old lines are still
// deduplicated and sorted.
TEST_F(CalendarDownload, WithoutAnUpdateHostNothingIsFetchedAndTheFileIsStillCleaned) {
  writeCp932Lines(calendar(), {QStringLiteral("20240602,05,3,1,"), QStringLiteral("20240526,05,2,12,"),
                               QStringLiteral("20240602,05,3,1,")});
  runState().autoRunFlag = true;
  download();
  EXPECT_EQ(readCp932Lines(calendar()),
            (QStringList{QStringLiteral("20240526,05,2,12,"), QStringLiteral("20240602,05,3,1,")}));
  EXPECT_TRUE(messages.shown().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(home.file(QStringLiteral("upscr.xml"))));
}

// With no race.sch at the start, the written file holds only the schedule record's line.
TEST_F(CalendarDownload, NoOldFileGivesTheScheduleRecordsAlone) {
  stored(QStringLiteral("YS"), QStringLiteral("20240101000000"),
         {schedule(QStringLiteral("20240526"), QStringLiteral("05"), QStringLiteral("02"),
                   QStringLiteral("12"))});
  download();
  EXPECT_EQ(readCp932Lines(calendar()), QStringList{QStringLiteral("20240526,05,2,12,")});
}

}  // namespace
