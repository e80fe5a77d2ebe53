// The candidate lists on a test database whose plain tables stand in for the judgement
// views, their marking, and the course marks they write into a planner's table.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <vector>

#include "analysis/judgement/candidate_lists.h"
#include "analysis/snapshots/work_tables.h"
#include "planners/planner_records.h"

namespace bv {
namespace {

// One row of a judgement view, in the column order of the tables JudgementRows creates. The
// defaults make a row open (Kesi 0) in class 0 with SRITU 10, so a brace list of a pair and odds
// alone gives an open row.
struct Row {
  const char* pair;
  double odds;
  int kesi = 0;
  int kbn = 0;  // THSISU2KBN
  double sritu = 10.0;
};

// An in-memory database with WKQ_KaimeBunseki3 and WKQ_KaimeBunseki3Q as plain tables.
class JudgementRows {
 public:
  // A fresh UUID names the connection, so each JudgementRows has its own ":memory:" database and
  // never sees another instance's rows.
  JudgementRows() : name_(QUuid::createUuid().toString()) {
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db_.setDatabaseName(QStringLiteral(":memory:"));
    EXPECT_TRUE(db_.open());
    // Both views get the same five columns so either twin reads the same shape. fill inserts by
    // position, so this column order must match Row's fields.
    for (const char* view : {"WKQ_KaimeBunseki3", "WKQ_KaimeBunseki3Q"})
      exec(QStringLiteral("Create Table %1 (WakuRen TEXT, Odds REAL, Kesi INTEGER, "
                          "THSISU2KBN INTEGER, SRITU REAL)")
               .arg(QLatin1String(view)));
  }
  // The member handle is reset before removeDatabase because Qt warns and keeps the connection
  // while a QSqlDatabase still refers to it.
  ~JudgementRows() {
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
  }
  // Deleting first leaves exactly the given rows in that one view; the other view keeps whatever
  // it already held.
  void fill(const QString& view, const std::vector<Row>& rows) {
    exec(QStringLiteral("Delete From ") + view);
    for (const Row& r : rows) {
      QSqlQuery q(db_);
      q.prepare(QStringLiteral("Insert Into %1 Values (?, ?, ?, ?, ?)").arg(view));
      q.addBindValue(QLatin1String(r.pair));
      // Passing the odds through float stores, for example, 4.9 as its single-precision value, so
      // threshold checks see the number a single-precision writer would store.
      q.addBindValue(static_cast<double>(static_cast<float>(r.odds)));  // as the pass writes
      q.addBindValue(r.kesi);
      q.addBindValue(r.kbn);
      q.addBindValue(r.sritu);
      EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
  }
  // A failed statement is reported with the driver's text but does not stop the test.
  void exec(const QString& sql) {
    QSqlQuery q(db_);
    EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
  }
  QSqlDatabase& db() { return db_; }

 private:
  QString name_;
  QSqlDatabase db_;
};

// Gives the zero-based place of horse pair i-k (i < k) among the 153 pairs, ordered by first horse
// and then second horse. The first term counts the pairs whose first horse is below i: i = 2, k =
// 3 gives (74 - 4 - 36) / 2 + 0 = 17, and 11-12 gives 125.
int horseIndex(int i, int k) { return (37 * i - i * i - 36) / 2 + (k - i) - 1; }

enum class List { Odds, Pattern, Favourite, LongOdds };

// Only the odds and pattern lists take the upper-cased code; the favourite and long-odds lists are
// called without it, so adj has no effect on them.
QStringList run(JudgementRows& rows, List list, const CandidateTwin& twin, const char* adj) {
  const QString pattern = CandidatePattern(QLatin1String(adj));
  switch (list) {
    case List::Odds: return ListCandidatesByOdds(rows.db(), twin, pattern);
    case List::Pattern: return ListCandidatesByPattern(rows.db(), twin, pattern);
    case List::Favourite: return ListCandidatesByFavourite(rows.db(), twin);
    case List::LongOdds: return ListCandidatesLongOdds(rows.db(), twin);
  }
  // Reached only for a value outside the four enumerators.
  return {};
}

// Rows "11", "12", ... in pair order, every one open with class 0 and falling SRITU.
std::vector<Row> openRows(std::initializer_list<double> odds) {
  // There are sixteen texts, so callers pass at most sixteen odds.
  static const char* const pairs[] = {"11", "12", "13", "14", "15", "16", "17", "18",
                                      "22", "23", "24", "25", "26", "27", "28", "33"};
  std::vector<Row> rows;
  double sritu = 50.0;
  size_t i = 0;
  // SRITU falls from 50 by one per row (the third row gets 48), so ordering by SRITU descending
  // agrees with pair order.
  for (double o : odds) rows.push_back({pairs[i++], o, 0, 0, sritu--});
  return rows;
}

// One expectation: the list to run, whether the quinella twin is used, the raw pattern code, the
// view's rows and the texts wanted, in order.
struct Case {
  const char* name;
  List list;
  bool quinella;
  const char* adj;
  std::vector<Row> rows;
  QStringList want;
};

TEST(CandidateLists, EachListOnItsRows) {
  const std::vector<Row> sixOpen = openRows({6, 7, 8});
  // The cases show the odds list ordered by class, then odds, then text. In the class case, "13"
  // and "14" at 30.0 in class 0 come before "18" at 6.0 in class 1. A quinella twin gives nothing
  // with 7 starters, where a bracket twin already lists with 6.
  const Case cases[] = {
      // The odds list: a known starter count of 6 or more, the first 10 rows only, open rows
      // from odds 5.0.
      {"odds without a pattern", List::Odds, false, "", sixOpen, {}},
      {"odds with 5 starters", List::Odds, false, "05LoNa", sixOpen, {}},
      {"odds with 6 starters", List::Odds, false, "06LoNa", sixOpen, {"11", "12", "13"}},
      {"odds, pattern not two digits", List::Odds, false, "8HiML", sixOpen, {}},
      {"odds, pattern of letters", List::Odds, false, "XXHiML", sixOpen, {}},
      {"odds, lower-case pattern", List::Odds, false, "08himl", sixOpen, {"11", "12", "13"}},
      {"odds 4.9 out, 5.0 in, 10 rows read", List::Odds, false, "08HiML",
       openRows({4.9, 5.0, 5.5, 6, 6.5, 7, 7.5, 8, 8.5, 9, 9.5}),
       {"12", "13", "14", "15", "16", "17", "18", "22", "23"}},
      {"odds: class first, a closed row passed over, equal rows by text", List::Odds, false,
       "08HiML",
       {{"18", 6, 0, 1}, {"11", 50, 1, 0}, {"14", 30, 0, 0}, {"13", 30, 0, 0}, {"22", 7, 2, 1}},
       {"13", "14", "18"}},
      {"quinella odds with 7 starters", List::Odds, true, "07HiNa", {{"110", 6}}, {}},
      {"quinella odds with 8 starters", List::Odds, true, "08HiML", {{"110", 6}, {"1112", 5}},
       {"1112", "110"}},
      // The pattern list: the first open row decides by its expected odds.
      {"pattern without a pattern", List::Pattern, false, "", sixOpen, {}},
      {"pattern 08MeHi", List::Pattern, false, "08MeHi", sixOpen, {}},
      {"pattern 18HiMe", List::Pattern, false, "18HiMe", sixOpen, {}},
      {"pattern 10MeLo", List::Pattern, false, "10MeLo", sixOpen, {}},
      {"pattern 07MeHi", List::Pattern, false, "07MeHi", sixOpen, {"11", "12", "13"}},
      {"pattern 08HiML", List::Pattern, false, "08HiML", sixOpen, {"11", "12", "13"}},
      {"pattern of a small field", List::Pattern, false, "05LoNa", sixOpen, {"11", "12", "13"}},
      {"pattern, first open row 2.1", List::Pattern, false, "08HiML", openRows({2.1, 9, 9}), {}},
      {"pattern, first open row 2.2", List::Pattern, false, "08HiML", openRows({2.2, 1.0, 9}),
       {"11", "12", "13"}},
      {"pattern, closed rows passed over", List::Pattern, false, "08HiML",
       {{"11", 1.0, 1, 0, 90}, {"12", 2.2, 0, 1, 80}, {"13", 1.2, 0, 1, 70}, {"22", 1.0, 3, 1, 99}},
       {"12", "13"}},
      {"pattern, 13 rows read", List::Pattern, false, "08HiML",
       openRows({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}),
       {"11", "12", "13", "14", "15", "16", "17", "18", "22", "23", "24", "25", "26"}},
      // The favourite list: the first row decides whatever its eliminations.
      {"favourite, first row 2.9", List::Favourite, false, "", openRows({2.9, 5, 6}), {}},
      {"favourite, closed first row 2.9", List::Favourite, false, "",
       {{"11", 2.9, 1, 0}, {"12", 5, 0, 1}}, {}},
      {"favourite, closed first row 3.0", List::Favourite, false, "",
       {{"11", 3.0, 1, 0}, {"12", 5, 0, 1}, {"13", 9, 2, 1}}, {"12"}},
      {"favourite, 10 rows read", List::Favourite, false, "",
       openRows({3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}),
       {"11", "12", "13", "14", "15", "16", "17", "18", "22", "23"}},
      {"quinella favourite, first row 2.9", List::Favourite, true, "", {{"1718", 2.9}}, {}},
      {"quinella favourite, first row 3.0", List::Favourite, true, "", {{"1718", 3.0}},
       {"1718"}},
      {"favourite without rows", List::Favourite, false, "", {}, {}},
      // The long-odds list: odds from 10.0, at most one elimination, ordered by class,
      // odds, eliminations and SRITU descending.
      {"long odds", List::LongOdds, false, "",
       {{"11", 9.9}, {"12", 10.0, 2}, {"13", 10.0, 1}, {"14", 10.0, 0, 0, 5}, {"15", 10.0, 0, 0, 9},
        {"16", 12.0, 0, 0}, {"17", 10.0, 1, 1}},
       {"15", "14", "13", "16", "17"}},
  };
  // One database serves every case; fill replaces the rows of the twin's view before each run.
  JudgementRows rows;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The twin decides both which view is filled and which view the list reads.
    const CandidateTwin twin = c.quinella ? QuinellaCandidateTwin() : BracketCandidateTwin();
    rows.fill(twin.view, c.rows);
    // QStringList equality also compares order, so each case checks the ranking as well as
    // membership.
    EXPECT_EQ(run(rows, c.list, twin, c.adj), c.want);
  }
}

// A lower-case code counts as its upper-cased form; only ASCII digits give a starter count.
TEST(CandidateLists, ThePatternIsReadUpperCased) {
  EXPECT_EQ(CandidatePattern(QStringLiteral("08himl")), QStringLiteral("08HIML"));
  EXPECT_EQ(CandidatePattern(QStringLiteral("０８HIML")), QString());
  JudgementRows rows;
  rows.fill(QStringLiteral("WKQ_KaimeBunseki3"), openRows({6}));
  // run upper-cases this to 08MEHI, the same code the table's "08MeHi" case reaches, so the
  // pattern list again gives nothing.
  EXPECT_TRUE(run(rows, List::Pattern, BracketCandidateTwin(), "08mehi").isEmpty());
}

TEST(CandidateLists, ExpectedOddsAreTheUnroundedSingleProduct) {
  // The factor is 0.825 in single precision. The pattern cases put their cut between the two
  // results: a first open row of 2.1 gives 1.7325 and lists nothing, while 2.2 gives 1.815 and
  // lists.
  EXPECT_FLOAT_EQ(CandidateExpectedOdds(2.1f), 1.7325f);
  EXPECT_FLOAT_EQ(CandidateExpectedOdds(2.9f), 2.3925f);
  // Exact equality holds because the result is the float product itself, with no rounding step.
  EXPECT_EQ(CandidateExpectedOdds(2.0f), 0.825f * 2.0f);
}

TEST(CandidateLists, AListTakesNoTextPastItsCapacity) {
  std::vector<Row> many;
  std::vector<QByteArray> texts;
  // All texts are built before any Row takes a pointer, because Row keeps only a const char* into
  // each QByteArray.
  for (int i = 0; i < 40; ++i) texts.push_back(QByteArray::number(100 + i));
  for (const QByteArray& t : texts) many.push_back({t.constData(), 20.0});
  JudgementRows rows;
  rows.fill(QStringLiteral("WKQ_KaimeBunseki3"), many);
  const QStringList list = ListCandidatesLongOdds(rows.db(), BracketCandidateTwin());
  // All forty open rows at odds 20 qualify, but the list stops at 36. They come out in text order,
  // so the last is the 36th text, 100 + 35 = 135.
  ASSERT_EQ(list.size(), 36);
  EXPECT_EQ(list.last(), QStringLiteral("135"));
}

TEST(CandidateLists, AMissingViewRaises) {
  JudgementRows rows;
  // Without the quinella view the long-odds query fails, and the failure comes back as
  // AnalysisDatabaseError rather than as an empty list.
  rows.exec(QStringLiteral("Drop Table WKQ_KaimeBunseki3Q"));
  EXPECT_THROW(ListCandidatesLongOdds(rows.db(), QuinellaCandidateTwin()),
               AnalysisDatabaseError);
}

TEST(CandidateMarking, PairTextsAndPlaces) {
  const auto brackets = BracketCandidateCombinations();
  // The 36 bracket pairs are i <= j over brackets 1..8 (8·9/2), ordered 11..18, then 22..28 and so
  // on, which puts "22" at place 8.
  ASSERT_EQ(brackets.size(), 36u);
  EXPECT_EQ(brackets[1].PairText, "12");
  EXPECT_EQ(brackets[8].PairText, "22");
  EXPECT_EQ(brackets[35].PairText, "88");
  auto horses = QuinellaCandidateCombinations();
  // The 153 horse pairs are i < k over horses 1..18 (18·17/2). The texts join the two numbers
  // without a separator, so "110" is 1-10, "111" is 1-11 and "1112" is 11-12.
  ASSERT_EQ(horses.size(), 153u);
  EXPECT_EQ(horses[0].PairText, "12");
  EXPECT_EQ(horses[8].PairText, "110");
  EXPECT_EQ(horses[16].PairText, "118");
  EXPECT_EQ(horses[17].PairText, "23");
  EXPECT_EQ(horses[horseIndex(11, 12)].PairText, "1112");
  EXPECT_EQ(horses[152].PairText, "1718");

  // Whole texts only; a text twice takes its later place; a course outside 0..7 marks
  // nothing.
  MarkCandidates(horses, {"1112", "1", "110", "1112"}, 4);
  MarkCandidates(horses, {"12"}, 8);
  MarkCandidates(horses, {"12"}, -1);
  EXPECT_EQ(horses[horseIndex(11, 12)].CourseRank[4], 4);
  EXPECT_EQ(horses[8].CourseRank[4], 3);
  EXPECT_EQ(horses[0].CourseRank, (std::array<quint8, 8>{}));
  EXPECT_EQ(horses[9].CourseRank, (std::array<quint8, 8>{}));  // "111"
}

// A planner's table whose view-1 cells carry marks of an earlier race on every course.
PlannerComboTable markedTable(quint8 earlier) {
  PlannerComboTable table{};
  for (auto& view : table)
    for (PlannerCombo& cell : view) {
      cell.CourseMarks.fill(earlier);
      cell.Odds = 3.5f;
    }
  return table;
}

TEST(CandidateSelection, CourseMarksInThePlannersTableLeaveCourse5) {
  JudgementRows rows;
  // "13" is 3rd in the odds list and 1st in the long-odds list; "11" leads the pattern and
  // favourite lists.
  rows.fill(QStringLiteral("WKQ_KaimeBunseki3"),
            {{"11", 3.0, 0, 0, 90}, {"12", 5.0, 0, 0, 80}, {"13", 12.0, 1, 1, 70},
             {"14", 6.0, 0, 0, 60}, {"22", 9.0, 0, 0, 50}});
  PlannerComboTable table = markedTable(7);
  // Course 0 comes from the odds list (open rows from 5.0: "12", "14", "22"). Courses 1 and 2 come
  // from two lists that both give "11", "12", "14", "22". Course 4 comes from the long-odds list
  // ("13" at 12.0 with one elimination). Courses 3, 6 and 7 end at 0, and course 5 keeps the
  // earlier 7.
  SelectCandidatesOn(rows.db(), BracketCandidateTwin(), QStringLiteral("10HiML"), table);
  const auto& marks13 = table[1][2].CourseMarks;
  EXPECT_EQ(marks13, (std::array<quint8, 8>{0, 0, 0, 0, 1, 7, 0, 0}));
  EXPECT_EQ(table[1][0].CourseMarks, (std::array<quint8, 8>{0, 1, 1, 0, 0, 7, 0, 0}));
  EXPECT_EQ(table[1][1].CourseMarks, (std::array<quint8, 8>{1, 2, 2, 0, 0, 7, 0, 0}));
  EXPECT_EQ(table[1][3].CourseMarks, (std::array<quint8, 8>{2, 3, 3, 0, 0, 7, 0, 0}));
  EXPECT_EQ(table[1][8].CourseMarks, (std::array<quint8, 8>{3, 4, 4, 0, 0, 7, 0, 0}));
  // Rows past the 36 bracket pairs, the other views and every other field stay.
  EXPECT_EQ(table[1][36].CourseMarks[0], 7);
  EXPECT_EQ(table[0][2].CourseMarks[0], 7);
  EXPECT_EQ(table[2][2].CourseMarks[0], 7);
  // Only CourseMarks are written; the cell's odds stay 3.5.
  EXPECT_EQ(table[1][2].Odds, 3.5f);

  // The long-odds list from the example: a pair 3rd in the odds list and 1st in the
  // long-odds list.
  rows.fill(QStringLiteral("WKQ_KaimeBunseki3"),
            {{"11", 5.0, 0, 0}, {"12", 6.0, 0, 0}, {"13", 10.0, 0, 0}, {"22", 30.0, 2, 0}});
  // Here "22" at 30.0 carries two eliminations, so the odds list is "11", "12", "13" and the
  // long-odds list holds "13" alone.
  table = markedTable(9);
  SelectCandidatesOn(rows.db(), BracketCandidateTwin(), QStringLiteral("10HiML"), table);
  EXPECT_EQ(table[1][2].CourseMarks, (std::array<quint8, 8>{3, 3, 3, 0, 1, 9, 0, 0}));
}

TEST(CandidateSelection, HorsePairsAboveEightAreRankedOnTheirOwnOdds) {
  JudgementRows rows;
  // The odds list is "110" at 5.0, then "1112" at 11.0, with the closed rows passed over. The
  // long-odds list puts "1112" (11.0, no elimination) before "12" (40.0, one), and "1718" drops
  // out with two eliminations.
  rows.fill(QStringLiteral("WKQ_KaimeBunseki3Q"),
            {{"110", 5.0}, {"1112", 11.0}, {"12", 40.0, 1}, {"1718", 15.0, 2}});
  rows.fill(QStringLiteral("WKQ_KaimeBunseki3"), {{"12", 6.0}});  // never read here
  PlannerComboTable table = markedTable(5);
  SelectCandidatesOn(rows.db(), QuinellaCandidateTwin(), QStringLiteral("12MeML"), table);
  EXPECT_EQ(table[1][horseIndex(1, 10)].CourseMarks, (std::array<quint8, 8>{1, 1, 1, 0, 0, 5, 0, 0}));
  EXPECT_EQ(table[1][horseIndex(11, 12)].CourseMarks,
            (std::array<quint8, 8>{2, 2, 2, 0, 1, 5, 0, 0}));
  EXPECT_EQ(table[1][horseIndex(1, 2)].CourseMarks, (std::array<quint8, 8>{0, 0, 0, 0, 2, 5, 0, 0}));
  EXPECT_EQ(table[1][horseIndex(17, 18)].CourseMarks,
            (std::array<quint8, 8>{0, 0, 0, 0, 0, 5, 0, 0}));
  // horseIndex(1, 11) is the "111" cell: it is cleared like every pair but marked by no list.
  EXPECT_EQ(table[1][horseIndex(1, 11)].CourseMarks[0], 0);  // "111" is not "1112"
}

// With the bracket view dropped, the selection's first query fails.
TEST(CandidateSelection, AFailingStatementLeavesNoMarkOfTheEarlierRace) {
  JudgementRows rows;
  rows.exec(QStringLiteral("Drop Table WKQ_KaimeBunseki3"));
  PlannerComboTable table = markedTable(4);
  EXPECT_THROW(
      SelectCandidatesOn(rows.db(), BracketCandidateTwin(), QStringLiteral("10HiML"), table),
      AnalysisDatabaseError);
  // The earlier marks were cleared before the failing query, so the courses other than 5 read 0
  // while course 5 keeps 4.
  EXPECT_EQ(table[1][0].CourseMarks, (std::array<quint8, 8>{0, 0, 0, 0, 0, 4, 0, 0}));
}

}  // namespace
}  // namespace bv
