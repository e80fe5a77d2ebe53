/*
 * Checks the odds converters. Win/place (O1) and quinella (O2) announcements become fixed-width
 * lines, trio (3H) and trifecta (3T) records become lines copying their odds block, and each line
 * is checked against golden text. The tests also cover the status character per data kind, the
 * race-key filter, and that an announcement equal to the previous one gives no second line. Each
 * converter runs on a ConverterFixture, and the lines it hands to the fake output are compared.
 */
#include <gtest/gtest.h>

#include "fake_output.h"
#include "intake/odds_records.h"
#include "intake/record_layouts.h"
#include "record_samples.h"

using namespace bv;
using namespace bv::test;

namespace {

// The builders' default records belong to this race: both odds converters accept them under this
// key. Any other key, including a date alone, is refused.
const QString kRaceKey = QStringLiteral("2024052605021211");

// Blank run for the slots of horses or pairs that have no entry.
QString Blanks(int n) { return QString(n, QLatin1Char(' ')); }

// All records go through one fixture, so whatever the converter keeps between records, such as the
// last announcement, carries over from one record to the next.
QStringList Convert(void (*convert)(ConverterContext&, const RecordReader&, const QString&),
                    const QList<QByteArray>& records, const QString& key) {
  ConverterFixture f;
  for (const QByteArray& r : records) convert(f.ctx, RecordReader(r), key);
  return f.out.fileLines();
}

// A win/place announcement with data kind 1; every other field keeps the builder's default.
WinPlaceOddsFields Announcement() {
  WinPlaceOddsFields o;
  o.odds.head.dataKind = QStringLiteral("1");
  o.odds.head.created = QStringLiteral("20240526");
  return o;
}

// The entry head of the default announcement: race key, runner counts, creation date,
// time with seconds, status.
const QString kEntryHead = kRaceKey + QStringLiteral("1817") + QStringLiteral("20240526") +
                           QStringLiteral("151200") + QStringLiteral("0");

}  // namespace

// Slots are written in horse or pair order, whatever order the record lists them in. Numbers
// outside 1 to 18 (19, blank, 00) and reversed pairs (2-1) are dropped. Win odds of 0000, dashes,
// stars or blanks become "  -3". Place values take three digits each: 1000 is clamped to 999, and
// marks become " -3". Bracket quinella clamps 12345 to 9999 but keeps its marks as "----" and
// "****".
TEST(OddsRecords, WinPlaceLineGoldenWithSlotsAtBothEndsClampsAndMarks) {
  WinPlaceOddsFields o = Announcement();
  o.win = {{"01", "0123"}, {"02", "9999"}, {"03", "0000"}, {"04", "----"}, {"05", "****"},
           {"06", "    "}, {"18", "0052"}, {"19", "0100"}, {"  ", "0200"}, {"00", "0300"}};
  o.place = {{"01", "0012", "0135"}, {"02", "0999", "1000"}, {"03", "----", "****"},
             {"18", "0010", "0020"}, {"19", "0001", "0002"}};
  o.bracketQuinella = {{"11", "00234"}, {"12", "12345"}, {"18", "-----"}, {"22", "*****"},
                       {"21", "00100"}, {"19", "00100"}, {"  ", "00100"}, {"88", "00500"}};
  const QString expected =
      QStringLiteral("O1,") + kRaceKey + QStringLiteral(",") + kEntryHead +
      QStringLiteral("000123456780000234567800000345678") +
      // win: horses 1 to 6, 7 to 17 blank, 18
      QStringLiteral("01239999  -3  -3  -3  -3") + Blanks(11 * 4) + QStringLiteral("0052") +
      // place: horses 1 to 3, 4 to 17 blank, 18
      QStringLiteral("012135999999 -3 -3") + Blanks(14 * 6) + QStringLiteral("010020") +
      // bracket quinella: 1-1, 1-2, 1-3 .. 1-7 blank, 1-8, 2-2, 2-3 .. 7-8 blank, 8-8
      QStringLiteral("02349999") + Blanks(5 * 4) + QStringLiteral("----****") + Blanks(26 * 4) +
      QStringLiteral("0500");
  // A single announcement written under its own key gives exactly one line.
  const QStringList lines = Convert(AddOddsLine, {WinPlaceOddsRecord(o)}, kRaceKey);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(lines[0], expected);
  // The width holds for every announcement: 20 characters of tag and key, the entry head, then
  // fixed slots for 18 win, 18 place and 36 bracket pairs.
  EXPECT_EQ(lines[0].size(), 412);
}

// There are 153 pair slots of five characters, 1-2 up to 17-18. Here 123456 is clamped to 99999,
// marks shorten to five characters, and the pairs 2-1, 1-19, blank-2 and 1-1 are dropped.
TEST(OddsRecords, QuinellaLineGoldenWithPairsAtBothEnds) {
  QuinellaOddsFields o;
  o.odds = Announcement().odds;
  o.quinella = {{"0102", "000234"}, {"0118", "123456"}, {"1718", "------"}, {"0203", "******"},
                {"0201", "000100"}, {"0119", "000100"}, {"  02", "000100"}, {"0101", "000100"}};
  const QString expected = QStringLiteral("O2,") + kRaceKey + QStringLiteral(",") + kEntryHead +
                           QStringLiteral("00045678901") + QStringLiteral("00234") +
                           Blanks(15 * 5) + QStringLiteral("99999*****") + Blanks(134 * 5) +
                           QStringLiteral("-----");
  const QStringList lines = Convert(AddQuinellaOddsLine, {QuinellaOddsRecord(o)}, kRaceKey);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(lines[0], expected);
  EXPECT_EQ(lines[0].size(), 831);
}

TEST(OddsRecords, StatusCharacterOfEveryDataKind) {
  // Data kinds 1 to 5 and 9 map to their own status character. Every other kind, blank and letters
  // included, gives 9, and the line widths stay the same either way.
  const std::pair<const char*, char> cases[] = {{"1", '0'}, {"2", '1'}, {"3", '4'}, {"4", '2'},
                                                {"5", '7'}, {"9", '8'}, {"0", '9'}, {"6", '9'},
                                                {"7", '9'}, {"8", '9'}, {" ", '9'}, {"A", '9'}};
  for (const auto& [kind, status] : cases) {
    WinPlaceOddsFields o = Announcement();
    o.odds.head.dataKind = QString::fromLatin1(kind);
    QuinellaOddsFields q;
    q.odds = o.odds;
    const QString win = Convert(AddOddsLine, {WinPlaceOddsRecord(o)}, kRaceKey).value(0);
    const QString quinella = Convert(AddQuinellaOddsLine, {QuinellaOddsRecord(q)}, kRaceKey).value(0);
    // 20 characters of tag, key and commas come first. The entry head's race key, counts, date and
    // time take 34 more, so the status is the next character.
    EXPECT_EQ(win.mid(20 + 34, 1), QString(QLatin1Char(status))) << kind;
    EXPECT_EQ(quinella.mid(20 + 34, 1), QString(QLatin1Char(status))) << kind;
    EXPECT_EQ(win.size(), 412) << kind;
    EXPECT_EQ(quinella.size(), 831) << kind;
  }
}

// Every part of the race key must match. dataFoundFlag is set only when a line is written.
TEST(OddsRecords, OnlyTheKeyedRaceIsAccepted) {
  struct Case {
    const char* what;
    QString key;
    bool accepted;
  };
  const Case cases[] = {
      {"the race", kRaceKey, true},
      {"another race number", QStringLiteral("2024052605021210"), false},
      {"another meeting day", QStringLiteral("2024052605021111"), false},
      {"another meeting", QStringLiteral("2024052605031211"), false},
      {"another venue", QStringLiteral("2024052606021211"), false},
      {"another date", QStringLiteral("2024052505021211"), false},
      {"a date only", QStringLiteral("20240526"), false},
  };
  for (const Case& c : cases) {
    for (const bool quinella : {false, true}) {
      ConverterFixture f;
      QuinellaOddsFields q;
      const QByteArray record = quinella ? QuinellaOddsRecord(q) : WinPlaceOddsRecord(Announcement());
      (quinella ? AddQuinellaOddsLine : AddOddsLine)(f.ctx, RecordReader(record), c.key);
      EXPECT_EQ(f.out.file.size(), c.accepted ? 1 : 0) << c.what;
      EXPECT_EQ(f.ctx.dataFoundFlag, c.accepted) << c.what;
    }
  }
  // A record of the other odds type is no announcement of this converter.
  EXPECT_TRUE(Convert(AddOddsLine, {QuinellaOddsRecord({})}, kRaceKey).isEmpty());
}

TEST(OddsRecords, AnEqualAnnouncementGivesNoSecondLine) {
  // An announcement equal to the previous one is skipped. A new announcement time or one changed
  // odds value makes a new line, so the four records give three lines.
  WinPlaceOddsFields first = Announcement();
  first.win = {{"01", "0123"}};
  WinPlaceOddsFields later = first;
  later.odds.announcedAt = QStringLiteral("05261517");
  WinPlaceOddsFields oneOddsChanged = first;
  oneOddsChanged.win = {{"01", "0124"}};
  const QStringList lines =
      Convert(AddOddsLine,
              {WinPlaceOddsRecord(first), WinPlaceOddsRecord(first), WinPlaceOddsRecord(later),
               WinPlaceOddsRecord(oneOddsChanged)},
              kRaceKey);
  ASSERT_EQ(lines.size(), 3);
  // The line's time comes from the announcement time: 05261517 gives 151700 at character 48, after
  // the tag, key, counts and date.
  EXPECT_EQ(lines[1].mid(20 + 28, 6), QStringLiteral("151700"));
}

TEST(OddsRecords, TrioAndTrifectaLinesCarryTheOddsBlockAsItStands) {
  // These lines hold the record's bytes from 41 up to, but not including, the final CR LF. The
  // text is copied without reading the entries.
  const QString shortKey = QStringLiteral("202405260511");
  struct Case {
    const char* tag;
    void (*convert)(ConverterContext&, const RecordReader&, const QString&);
    QByteArray (*build)(const TripleOddsFields&);
    QStringList entries;
  };
  const Case cases[] = {
      {"3H", AddTrioOddsLine, TrioOddsRecord, {"010203001234005", "010204000567003"}},
      {"3T", AddTrifectaOddsLine, TrifectaOddsRecord, {"01020300123450005", "01020400056780003"}},
  };
  for (const Case& c : cases) {
    TripleOddsFields o;
    o.odds.head.dataKind = QStringLiteral("1");
    o.entries = c.entries;
    const QByteArray record = c.build(o);
    ConverterFixture f;
    c.convert(f.ctx, RecordReader(record), shortKey);
    // One record gives one line, written through the adding rule.
    ASSERT_EQ(f.out.file.size(), 1) << c.tag;
    const QString line = f.out.file[0].line;
    EXPECT_EQ(line.left(16), QString::fromLatin1(c.tag) + QStringLiteral(",") + shortKey +
                                 QStringLiteral(","));
    // The record from byte 41 to its last data byte: no CR LF inside the line.
    EXPECT_EQ(line.mid(16), QString::fromLatin1(record.mid(40, record.size() - 42))) << c.tag;
    EXPECT_TRUE(line.mid(16).startsWith(c.entries.join(QString()))) << c.tag;
    EXPECT_TRUE(line.endsWith(QStringLiteral("00098765432"))) << c.tag;
    EXPECT_TRUE(f.out.file[0].added);
    // Unlike the win/place and quinella converters, a written line here leaves dataFoundFlag
    // false.
    EXPECT_FALSE(f.ctx.dataFoundFlag);
  }
}

TEST(OddsRecords, TrioOddsOfAnotherRaceOrWithoutDataKindGiveNothing) {
  // Trio lines need a known data kind and this race's 12-character key. Kind 0, a blank or a
  // letter, another race, a date alone and even the race's 16-character key all give nothing.
  const std::pair<const char*, const char*> cases[] = {
      {"0", "202405260511"}, {" ", "202405260511"}, {"Z", "202405260511"},
      {"1", "202405260510"}, {"1", "20240526"},     {"1", "2024052605021211"}};
  for (const auto& [kind, key] : cases) {
    TripleOddsFields o;
    o.odds.head.dataKind = QString::fromLatin1(kind);
    EXPECT_TRUE(Convert(AddTrioOddsLine, {TrioOddsRecord(o)}, QString::fromLatin1(key)).isEmpty())
        << kind << " " << key;
  }
}
