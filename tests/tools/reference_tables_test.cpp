// The reference tool on the demo world's history: the tables it writes pass their checks,
// and a race of the demo finds its pattern's rows in every snapshot of the pass.
#include <gtest/gtest.h>

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "analysis/design_constants.h"
#include "analysis/snapshots/bracket_statistics.h"
#include "analysis/snapshots/odds_snapshot_loader.h"
#include "analysis/snapshots/pattern_pass.h"
#include "demo_world/prepare_home.h"
#include "demo_world/world_writer.h"
#include "platform/line_file.h"
#include "racedata/race_lines.h"
#include "reference_tables/demo_history.h"
#include "reference_tables/reference_builder.h"
#include "run/main_database.h"
#include "support/analysis_connection.h"

namespace bv {
namespace {

// Two weekends of the demo world as day files, observed once for every test.
struct History {
  QTemporaryDir dir;
  QString data;
  std::vector<reference::Observation> races;
  History() {
    const QString store = dir.filePath(QStringLiteral("LinkStore"));
    const QString home = dir.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    const QDate first(2025, 3, 1), last(2025, 3, 9);
    demo::writeWorld(store, {first, last, 11, QDateTime(last.addDays(1), QTime(0, 0))});
    demo::prepareHome(home, store, last.toString(QStringLiteral("yyyyMMdd")));
    data = QDir(home).filePath(QStringLiteral("Data"));
    races = reference::ObserveDayFolder(data);
  }
};

const History& history() {
  static const History h;
  return h;
}

// A new analysis database (schema and default reference set) on a connection of its own.
class Database {
 public:
  Database()
      : created_(CreateAnalysisDatabase(dir_.filePath(QStringLiteral("Bv2.dat")))),
        connection_(dir_.filePath(QStringLiteral("Bv2.dat"))) {}
  bool ok() const { return created_ && connection_.ok(); }
  QSqlDatabase& db() { return connection_.db(); }

 private:
  QTemporaryDir dir_;
  bool created_;
  test::AnalysisConnection connection_;
};

TEST(ReferenceTool, TablesFromTheDemoHistoryPassTheirChecks) {
  const History& h = history();
  ASSERT_GT(h.races.size(), 50u);
  for (const reference::Observation& o : h.races) {
    EXPECT_GE(o.starters, 9);
    EXPECT_TRUE(o.pattern.startsWith(QStringLiteral("%1").arg(o.starters, 2, 10, QLatin1Char('0'))));
    EXPECT_GT(o.odds, 1.0);
  }
  Database d;
  ASSERT_TRUE(d.ok());
  QString error;
  ASSERT_TRUE(WriteReferenceSet(d.db(), reference::BuildReferenceSet(h.races, QStringLiteral("t")),
                                &error))
      << error.toStdString();
  EXPECT_EQ(reference::CheckReferenceTables(d.db()), QStringList());
  QSqlQuery q(d.db());
  ASSERT_TRUE(q.exec(QStringLiteral("Select value From meta Where key = 'races'")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), static_cast<int>(h.races.size()));
  // The checks see a broken table.
  ASSERT_TRUE(q.exec(QStringLiteral(
      "Update [p-dbase] Set no = 1 Where ptn = '12HiHi' And wninki = 2")));
  ASSERT_TRUE(q.exec(QStringLiteral(
      "Update NewData01 Set TRituLo = TRituHi + 1 Where Tousu = '16' And Ninki = '3'")));
  EXPECT_EQ(reference::CheckReferenceTables(d.db()),
            (QStringList{QStringLiteral("p-dbase 12HiHi: no is not 1 to 36"),
                         QStringLiteral("NewData01 16/3: not Hi >= Me >= Lo > 0")}));
}

TEST(ReferenceTool, DemoHistorySpansWhoseLastWeeksHoldNoRaceDay) {
  // The history is generated two weeks at a time; a last part of weekdays only, or a span
  // in the winter break, adds nothing and is no failure.
  struct Case {
    QDate first, last;
    int days;
  };
  const Case cases[] = {
      {QDate(2025, 3, 10), QDate(2025, 3, 26), 4},  // Monday to a Wednesday two weeks on
      {QDate(2024, 12, 28), QDate(2025, 1, 4), 0},  // the winter break
  };
  for (const Case& c : cases) {
    const reference::DemoHistory h = reference::ObserveDemoHistory(c.first, c.last, 11);
    EXPECT_EQ(h.error, QString()) << c.first.toString().toStdString();
    EXPECT_EQ(h.days, c.days) << c.first.toString().toStdString();
    EXPECT_EQ(h.races.empty(), c.days == 0);
  }
}

TEST(ReferenceTool, TheDefaultReferenceSetPassesItsChecks) {
  Database d;
  ASSERT_TRUE(d.ok());
  EXPECT_EQ(reference::CheckReferenceTables(d.db()), QStringList());
}

TEST(ReferenceTool, ADemoRaceFindsItsPatternRowsInEverySnapshot) {
  const History& h = history();
  Database d;
  ASSERT_TRUE(d.ok());
  ASSERT_TRUE(WriteReferenceSet(d.db(), reference::BuildReferenceSet(h.races, QStringLiteral("t"))));
  // The first race of the first day file with 9 or more starters.
  const QStringList files = QDir(h.data).entryList({QStringLiteral("*.data")}, QDir::Files, QDir::Name);
  ASSERT_FALSE(files.isEmpty());
  const QStringList lines = linefile::readLines(QDir(h.data).filePath(files.first())).lines;
  QMap<QString, QStringList> o1, o2;
  for (const QString& line : lines) {
    const QString head = LineHead(line);
    if (line.startsWith(QLatin1String("O1,"))) o1[head.mid(3)] << line.mid(head.size() + 1);
    if (line.startsWith(QLatin1String("O2,"))) o2[head.mid(3)] << line.mid(head.size() + 1);
  }
  int passes = 0;
  for (auto it = o1.cbegin(); it != o1.cend() && passes < 3; ++it) {
    AnalysedRace race;
    OddsSnapshotArray odds;
    QuinellaOddsSnapshotArray quinella;
    if (LoadOddsSnapshots(it.value(), o2.value(it.key()), QString::fromLatin1(design::kOddsCutOff),
                          race, odds, quinella) != 0 ||
        race.StarterCount < 9)
      continue;
    BracketPresence present;
    present.fill(1);
    BracketSnapshotArray brackets;
    for (int n = 0; n < kSnapshotCount; ++n) ComputeBracketShares(race, odds[n], present);
    MemoryReferenceTables none;
    for (int n = 0; n < kSnapshotCount; ++n)
      AnalyseRacePattern(race, odds[n], present, none, brackets[n]);
    RunBracketPatternPasses(d.db(), {odds, quinella, brackets, present, race.RegisteredCount},
                            [](int, const QString&, int) {}, {});
    SCOPED_TRACE(it.key().toStdString());
    QSqlQuery q(d.db());
    ASSERT_TRUE(q.exec(QStringLiteral(
        "Select count(*), Sum(KOdds = -9999), Sum(pkairi Is Null), Sum(BKairi Is Null) "
        "From WK_KaimeBunseki1")));
    ASSERT_TRUE(q.next());
    EXPECT_GT(q.value(0).toInt(), 0);
    EXPECT_EQ(q.value(1).toInt(), 0);
    EXPECT_EQ(q.value(2).toInt(), 0);
    EXPECT_EQ(q.value(3).toInt(), 0);
    ASSERT_TRUE(q.exec(QStringLiteral(
        "Select count(*) From WKQ_PtnBunseki1 Where [p-dbase.ptn] Is Null Or [b-dbase.ptn] Is Null")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    ++passes;
  }
  EXPECT_EQ(passes, 3);
}

}  // namespace
}  // namespace bv
