/*
 * Tests StatisticsTable and the statistics file. fromLines reads up to twenty comma-separated
 * lines of 272 fields into line × code × category cells, where field f is code f / 16 and category
 * f % 16. A rejected line stays zero without shifting the lines after it. The tests also cover the
 * code and percentage lookups and the download from the configured update host. That download
 * replaces the kept copy in the program folder only with a body holding a complete line, and the
 * load then reads the kept copy. Helper lines hold a base plus the field index, so any cell shows
 * which line and field it came from.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "platform/app_paths.h"
#include "platform/settings_store.h"
#include "racedata/statistics_table.h"
#include "support/loopback_http_server.h"
#include "support/temp_home.h"

using namespace bv;

namespace {

constexpr int kFields = StatisticsTable::kFieldsPerLine;

// A statistics line whose field f holds base + f.
QString line(int base, int fields = kFields) {
  QStringList out;
  // Fields of line(1000) run from 1000 to 1271, so numbered lines never share a value; passing
  // fewer fields makes the short line the reader rejects.
  for (int f = 0; f < fields; ++f) out << QString::number(base + f);
  return out.join(QLatin1Char(','));
}

// A line with the given field texts put over the fields of line(base).
QString lineWith(int base, std::initializer_list<std::pair<int, const char*>> fields) {
  // Splitting works because line(base) has no commas inside a field; a field replaced by an empty
  // text keeps its place, so the count stays at kFields.
  QStringList out = line(base).split(QLatin1Char(','));
  for (const auto& [f, text] : fields) out[f] = QString::fromUtf8(text);
  return out.join(QLatin1Char(','));
}

// Table line n holds n * 1000 + field.
QStringList numberedLines(int count) {
  QStringList lines;
  for (int n = 0; n < count; ++n) lines << line(n * 1000);
  return lines;
}

bool lineHolds(const StatisticsTable& table, int n, int base) {
  // f / 16 and f % 16 turn the flat field index into code and category: field 21 is code 1,
  // category 5.
  for (int f = 0; f < kFields; ++f)
    if (table.value(n, f / 16, f % 16) != base + f) return false;
  return true;
}

bool lineIsZero(const StatisticsTable& table, int n) {
  for (int f = 0; f < kFields; ++f)
    if (table.value(n, f / 16, f % 16) != 0) return false;
  return true;
}

QByteArray fileBytes(const QStringList& lines) {
  // Every line ends in CR LF, the last one too.
  return lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

}  // namespace

TEST(StatisticsReader, TwentyLinesFillTheTableByCodeAndCategory) {
  QStringList lines = numberedLines(20);
  lines << line(99000);  // a 21st line is ignored
  int read = 0;
  // read counts the lines taken into the table, and the 21st line lies past its twenty lines.
  const StatisticsTable table = StatisticsTable::fromLines(lines, &read);
  EXPECT_EQ(read, 20);
  for (int n = 0; n < 20; ++n) EXPECT_TRUE(lineHolds(table, n, n * 1000)) << n;
  // Field 21 is code 1, category 5; the last field 271 code 16, category 15.
  EXPECT_EQ(table.value(3, 1, 5), 3021);
  EXPECT_EQ(table.value(19, 16, 15), 19271);
  EXPECT_EQ(table.value(20, 0, 0), 0);
  EXPECT_EQ(table.value(0, 17, 0), 0);
  EXPECT_EQ(table.value(0, 0, 16), 0);
}

TEST(StatisticsReader, ABadLineStaysZeroAndLaterLinesKeepTheirIndex) {
  const struct {
    const char* why;
    QString bad;
  } cases[] = {
      {"271 fields", line(1000, kFields - 1)},
      {"not a number", lineWith(1000, {{100, "x"}})},
      {"empty field", lineWith(1000, {{0, ""}})},
      {"blanks only", lineWith(1000, {{5, "   "}})},
      {"past 32 bits", lineWith(1000, {{271, "2147483648"}})},
      {"rounds past 32 bits", lineWith(1000, {{271, "2147483647.5"}})},
      {"below 32 bits", lineWith(1000, {{7, "-2147483649"}})},
      {"empty line", QString()},
  };
  for (const auto& c : cases) {
    int read = 0;
    const StatisticsTable table = StatisticsTable::fromLines({line(0), c.bad, line(2000)}, &read);
    EXPECT_EQ(read, 2) << c.why;
    EXPECT_TRUE(lineHolds(table, 0, 0)) << c.why;
    EXPECT_TRUE(lineIsZero(table, 1)) << c.why;
    EXPECT_TRUE(lineHolds(table, 2, 2000)) << c.why;
  }
  // A short last line leaves its index at zero as well.
  const StatisticsTable table = StatisticsTable::fromLines({line(0), line(1000, kFields - 1)});
  EXPECT_TRUE(lineIsZero(table, 1));
}

TEST(StatisticsReader, FieldsAreTrimmedAndRoundedHalfToEven) {
  // These fields trace the rounding: 12.5 gives 12 but 13.5 gives 14 (half to even), -2.5 gives
  // -2, 0.5 gives 0 and 99.6 gives 100. A leading plus sign and the 1e3 form are read as numbers,
  // and the two qint32 bounds still fit.
  const QString text = lineWith(0, {{0, "12.5"}, {1, "13.5"}, {2, " 7 "}, {3, "-2.5"},
                                    {4, "2147483647"}, {5, "-2147483648"}, {6, "0.5"},
                                    {7, "+4"}, {8, "1e3"}, {9, "99.6"}});
  // Fields after the 272nd are ignored, whatever they hold.
  const StatisticsTable table = StatisticsTable::fromLines({text + QStringLiteral(",junk,")});
  const qint32 expected[] = {12, 14, 7, -2, 2147483647, -2147483647 - 1, 0, 4, 1000, 100};
  for (int f = 0; f < 10; ++f) EXPECT_EQ(table.value(0, 0, f), expected[f]) << "field " << f;
  // Field 10 keeps line(0)'s own value, showing that only the listed fields were replaced.
  EXPECT_EQ(table.value(0, 0, 10), 10);
}

TEST(StatisticsReader, UsableFileNeedsOneCompleteLine) {
  // A file is usable when any one line holds all 272 fields, even after a short first line; an
  // HTML page or no bytes at all is not.
  EXPECT_TRUE(isUsableStatisticsFile(fileBytes({line(0, 3), line(0)})));
  EXPECT_FALSE(isUsableStatisticsFile(fileBytes({line(0, 3), line(0, kFields - 1)})));
  EXPECT_FALSE(isUsableStatisticsFile("<html><body>Not Found</body></html>"));
  EXPECT_FALSE(isUsableStatisticsFile(QByteArray()));
}

TEST(StatisticsLookup, CodeIndexOfTheSixteenPatternCodes) {
  const struct {
    const char* code;
    int index;
  } cases[] = {{"AA", 1}, {"AB", 2}, {"AD", 4}, {"BA", 5}, {"CC", 11}, {"DA", 13}, {"DD", 16},
               {"aa", 0}, {"Ba", 0}, {"AE", 0}, {"EA", 0}, {"A", 0},  {"AAA", 0}, {"", 0},
               {" A", 0}};
  // Only two capitals from A to D form a code, with index 1 + 4 × first + second and A counted as
  // 0. So BA is 1 + 4 + 0 = 5 and DD is 16; anything else, lowercase included, gives 0.
  for (const auto& c : cases) EXPECT_EQ(GetStatisticsCodeIndex(QString::fromUtf8(c.code)), c.index) << c.code;
}

TEST(StatisticsLookup, PercentageOfTheCategoryOverTheTotal) {
  // Line 16, code 5 ("BA"): total 8, categories 1..15 hold 1..15; code 0: total 200.
  QStringList lines = numberedLines(20);
  QStringList fields;
  for (int f = 0; f < kFields; ++f) fields << QStringLiteral("0");
  // Code 0's block is fields 0 to 15: field 0 is its total and field n its category n, so field 11
  // is category 11.
  fields[0] = QStringLiteral("200");
  fields[1] = QStringLiteral("29");   // 14.5 %
  fields[6] = QStringLiteral("-75");  // -37.5 %
  fields[11] = QStringLiteral("200");
  // Code 5's block starts at field 5 × 16 = 80, which holds its total of 8, while fields 81 to 95
  // hold categories 1 to 15.
  fields[5 * 16] = QStringLiteral("8");
  for (int k = 1; k < 16; ++k) fields[5 * 16 + k] = QString::number(k);
  // Code 6 ("BB"): total 0 everywhere.
  lines[16] = fields.join(QLatin1Char(','));
  const StatisticsTable table = StatisticsTable::fromLines(lines);

  const struct {
    // kind and base choose the category: kind 0 gives base + 1, kind 1 gives base + 6 and kind 2
    // gives base + 11. So kind 1 with base 4 is category 10, and 10 of 8 is 125%.
    int kind, line, base;
    const char* code;
    const char* expected;
  } cases[] = {
      {0, 16, 0, "BA", "13% "},   // category 1: 1 of 8 = 12.5
      {0, 16, 2, "BA", "38% "},   // category 3: 3 of 8 = 37.5
      {1, 16, 0, "BA", "75% "},   // category 6
      {1, 16, 4, "BA", "125% "},  // category 10
      {2, 16, 4, "BA", "188% "},  // category 15: 187.5
      {7, 16, 99, "BA", "88% "},  // another kind is the category itself
      {0, 16, 0, "ZZ", "15% "},   // code 0: 29 of 200 = 14.5
      {0, 16, 0, "ba", "15% "},
      {1, 16, 0, "XX", "-38% "},
      {2, 16, 0, "", "100% "},
      {0, 16, 0, "BB", " 0%"},    // a total of 0, category 0 as well
      {0, 20, 0, "BA", " 0%"},    // 20 starters and more
      {0, -1, 0, "BA", " 0%"},
      {2, 16, 5, "BA", " 0%"},    // category 16
      {0, 16, -2, "BA", " 0%"},   // category -1
  };
  for (const auto& c : cases) {
    // Shown percentages round half away from zero (12.5 to 13, -37.5 to -38), unlike the table's
    // half-to-even fields, and end in a blank. A zero total, a line, category or code out of range
    // all give the fixed text with a leading blank instead.
    EXPECT_EQ(GetStatisticsPercentage(table, c.kind, c.line, c.base, QString::fromUtf8(c.code)),
              QString::fromUtf8(c.expected))
        << c.kind << "/" << c.line << "/" << c.base << "/" << c.code;
  }
}

namespace {

// A program folder with an update server on loopback answering "/shkei/ks.xml".
class StatisticsDownload : public ::testing::Test {
 protected:
  // The table is process-wide, so each test clears it before and after, and values loaded by one
  // test never reach the next.
  void SetUp() override { statisticsTable().clear(); }
  void TearDown() override { statisticsTable().clear(); }

  // The host comes from the settings store; a test that skips this call has no host, so the load
  // only reads the kept copy.
  void useServer() {
    settings::store().set(QStringLiteral("BV2"), QStringLiteral("Config"), QStringLiteral("UpdateHost"),
                          server.hostSetting());
  }
  // The kept copy lives at paths::statisticsFilePath() and is written and read as CP932 lines.
  void keep(const QStringList& lines) { test::writeCp932Lines(paths::statisticsFilePath(), lines); }
  QStringList kept() const { return test::readCp932Lines(paths::statisticsFilePath()); }

  test::TempHome home;
  test::LoopbackHttpServer server;
};

// This is the one path the download asks the server for.
const QByteArray kPath = "/shkei/ks.xml";

}  // namespace

TEST_F(StatisticsDownload, ANewFileReplacesTheKeptCopyAndFillsTheTable) {
  keep({line(5000)});
  server.answer(kPath, fileBytes({line(0), line(1000)}));
  useServer();
  // The load downloads before it reads, so the kept line(5000) copy is already replaced when the
  // table is filled.
  LoadStatisticsTable();
  ASSERT_EQ(server.seen().size(), 1);
  EXPECT_EQ(server.seen()[0].path, kPath);
  EXPECT_EQ(kept(), (QStringList{line(0), line(1000)}));
  EXPECT_TRUE(lineHolds(statisticsTable(), 0, 0));
  EXPECT_TRUE(lineHolds(statisticsTable(), 1, 1000));
}

TEST_F(StatisticsDownload, AFailedOrUnusableAnswerKeepsTheOldCopy) {
  const struct {
    const char* why;
    test::LoopbackHttpServer::Answer answer;
  } cases[] = {
      {"not found", {404, fileBytes({line(0)})}},
      {"server error", {500, QByteArray()}},
      {"a page instead of the file", {200, "<html>maintenance</html>"}},
      {"only short lines", {200, fileBytes({line(0, kFields - 1)})}},
      {"empty", {200, QByteArray()}},
  };
  useServer();
  for (const auto& c : cases) {
    keep({line(5000), line(6000)});
    server.answer(kPath, c.answer);
    // Each refused answer leaves the kept file byte for byte, and the load that follows fills the
    // table from that old copy.
    EXPECT_FALSE(downloadStatisticsFile()) << c.why;
    LoadStatisticsTable();
    EXPECT_EQ(kept(), (QStringList{line(5000), line(6000)})) << c.why;
    EXPECT_TRUE(lineHolds(statisticsTable(), 1, 6000)) << c.why;
  }
}

TEST_F(StatisticsDownload, WithoutAHostNothingIsFetchedAndTheKeptCopyIsRead) {
  keep({line(7000)});
  LoadStatisticsTable();
  EXPECT_TRUE(server.seen().isEmpty());
  EXPECT_TRUE(lineHolds(statisticsTable(), 0, 7000));
  // An empty, blank, non-HTTP or host-less setting is refused before any request, so the server
  // sees nothing.
  for (const char* host : {"", "   ", "ftp://127.0.0.1", "http://"}) {
    settings::store().set(QStringLiteral("BV2"), QStringLiteral("Config"), QStringLiteral("UpdateHost"),
                          QString::fromUtf8(host));
    EXPECT_FALSE(downloadStatisticsFile()) << host;
  }
  EXPECT_TRUE(server.seen().isEmpty());
}

TEST_F(StatisticsDownload, NoFileAtAllLeavesTheTableZero) {
  useServer();  // answers 404
  // A table filled beforehand shows that the load zeroes it when there is neither a download nor a
  // kept file.
  statisticsTable() = StatisticsTable::fromLines({line(1)});
  LoadStatisticsTable();
  EXPECT_FALSE(QFile::exists(paths::statisticsFilePath()));
  EXPECT_TRUE(lineIsZero(statisticsTable(), 0));
  // This overload without a table argument reads the process-wide table.
  EXPECT_EQ(GetStatisticsPercentage(0, 0, 0, QStringLiteral("AA")), QStringLiteral(" 0%"));
}

TEST_F(StatisticsDownload, KeptFileWithCarriageReturnLineEnds) {
  QFile f(paths::statisticsFilePath());
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // Lines ended by a lone CR are still split into separate lines.
  f.write(line(0).toLatin1() + "\r" + line(1000).toLatin1() + "\r");
  f.close();
  LoadStatisticsTable();
  EXPECT_TRUE(lineHolds(statisticsTable(), 0, 0));
  EXPECT_TRUE(lineHolds(statisticsTable(), 1, 1000));
}
