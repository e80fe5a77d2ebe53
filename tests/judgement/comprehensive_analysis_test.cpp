// The comprehensive bracket analysis on small fixtures of the result models it reads (the
// bracket analysis, the three difference windows, the odds matrix), with the rows of
// WK_KaimeBunseki3 read back from the test's database.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

#include "analysis/judgement/comprehensive_analysis.h"
#include "analysis/patterns/difference_window.h"
#include "analysis/snapshots/odds_matrix_window.h"
#include "analysis/snapshots/work_tables.h"

namespace bv {
namespace {

// What one bracket's sources say: its minimum popularity, the rank every rank source
// gives, the marks of the five analyses (bracket analysis first), the favourite mark, the
// maximum vote share, the E popularity.
struct BracketSpec {
  QString minPop = QStringLiteral("1");
  QString rank = QStringLiteral("1");
  std::array<QString, 5> marks{};
  QString tan;
  QString share = QStringLiteral("0.4");
  QString ePty;
  std::array<QString, 5> eliminations{};  // "×" for the bracket analysis, "X"/"XX" else
};

QString s(const char* t) { return QString::fromUtf8(t); }

class Comprehensive : public ::testing::Test {
 protected:
  BracketAnalysis rp1100;
  std::array<DifferenceWindow, 3> differences{};
  OddsMatrixWindow rp1300;
  BracketSnapshotArray snapshots{};
  BracketPresence present{};
  std::array<unsigned, 8> colours{};
  std::array<float, 18> winOdds{};
  ComprehensiveWindow w;
  BracketGraphRecordArray records{};
  QString connection = QUuid::createUuid().toString();
  QSqlDatabase db;

  void SetUp() override {
    for (int b = 0; b < 8; ++b) colours[b] = 0x010101u * static_cast<unsigned>(b + 1);
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(QStringLiteral(":memory:"));
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral(
        "CREATE TABLE WK_KaimeBunseki3 (Waku TEXT, GuideRank INTEGER, MarkCode INTEGER, "
        "Mark TEXT, Kesi INTEGER)")));
  }
  void TearDown() override {
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection);
  }

  void put(int bracket, const BracketSpec& spec) {
    const int b = bracket - 1;
    present[b] = 1;
    rp1100.L_TC_Tan[b].Caption = spec.tan;
    rp1100.L_TC_TrituM[b].Caption = spec.share;
    rp1100.L_TC_Kubun[b].Caption = s("Ｍ");
    rp1100.L_PTYMin[b].Caption = spec.minPop;
    rp1100.L_TC_EPTY[b].Caption = spec.ePty;
    rp1100.L_TC_ADJPTY[b].Caption = spec.minPop;
    rp1100.L_TC_EJun[b].Caption = spec.rank;
    rp1100.L_TC_HJun[b].Caption = spec.rank;
    rp1100.L_TC_HKesi[b].Caption = spec.eliminations[0];
    rp1100.L_TC_Mark[b].Caption = spec.marks[0];
    auto ranking = [&](BracketLabels& hjun, BracketLabels& jun, BracketLabels& mark, int k) {
      hjun[b].Caption = spec.rank;
      hjun[b].Tag = spec.rank;
      jun[b].Caption = spec.eliminations[k];
      mark[b].Caption = spec.marks[k];
    };
    for (int k = 0; k < 3; ++k)
      ranking(differences[k].L_C_HJun, differences[k].L_C_Jun, differences[k].L_C_Mark, k + 1);
    ranking(rp1300.L_C_HJun, rp1300.L_C_Jun, rp1300.L_C_Mark, 4);
  }

  void run() {
    const ComprehensiveInputs in{
        SummaryOf(rp1100),
        {differences[0].ranking(), differences[1].ranking(), differences[2].ranking()},
        rp1300.ranking(),
        snapshots,
        colours,
        GraphRecordInputs{present, 16, 16, winOdds, {}, {}}};
    AnalyseBracketsComprehensively(w, in, records, db);
  }

  struct Row {
    QString waku;
    int guide, code;
    QString mark;
    int kesi;
    bool operator==(const Row&) const = default;
  };
  std::vector<Row> rows() {
    std::vector<Row> out;
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM WK_KaimeBunseki3 ORDER BY Waku")));
    while (q.next())
      out.push_back({q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt(),
                     q.value(3).toString(), q.value(4).toInt()});
    return out;
  }

  static QString cap(const BracketLabels& l, int bracket) { return l[bracket - 1].Caption; }
  static unsigned back(const BracketLabels& l, int bracket) { return l[bracket - 1].BackColor; }
};

std::array<QString, 5> five(const char* mark) {
  std::array<QString, 5> m;
  m.fill(s(mark));
  return m;
}

TEST_F(Comprehensive, MarkScoreOfRowF4) {
  BracketSpec empty;  // five empty marks: 325 / 50 = 6.5 shows as 7
  BracketSpec filled;
  filled.marks = five("●");
  filled.minPop = s("2");
  put(1, empty);
  put(2, filled);
  run();
  EXPECT_EQ(cap(w.F4.Summary, 1), s("7"));
  EXPECT_EQ(back(w.F4.SummaryColor, 1), colour::kWhite);
  EXPECT_EQ(cap(w.F4.Summary, 2), s("1"));
  EXPECT_EQ(back(w.F4.SummaryColor, 2), colour::kYellow);
  EXPECT_EQ(ScoreMark(s(" △ ")), 30);
  EXPECT_EQ(ScoreMark(s("▲")), 0);
}

TEST_F(Comprehensive, VoteShareColourKeepsTheGapBelow29) {
  const struct {
    const char* share;
    unsigned colour;
  } cases[] = {{"28.9", colour::kYellow}, {"29", colour::kRed},   {"29.0", colour::kRed},
               {"19.9", colour::kWhite},  {"20", colour::kYellow}, {"", colour::kWhite},
               {"28.95", colour::kWhite}, {"abc", colour::kWhite}};
  for (const auto& c : cases) {
    BracketSpec spec;
    spec.share = s(c.share);
    put(1, spec);
    run();
    EXPECT_EQ(back(w.L_TrituColor, 1), c.colour) << c.share;
    EXPECT_EQ(cap(w.L_Tritu, 1), s(c.share));
  }
}

TEST_F(Comprehensive, EliminationRowF3) {
  BracketSpec three;
  three.eliminations = {s("×"), s("X"), QString(), s("X"), QString()};
  BracketSpec one;
  one.minPop = s("2");
  one.eliminations = {QString(), QString(), QString(), QString(), s("X")};
  BracketSpec none;
  none.minPop = s("3");
  put(1, three);
  put(2, one);
  put(3, none);
  run();
  EXPECT_EQ(cap(w.F3.Waku, 1), s("X"));
  EXPECT_EQ(cap(w.F3.Summary, 1), s("XX"));
  EXPECT_EQ(cap(w.F3.Summary, 2), s("X"));
  EXPECT_EQ(cap(w.F3.Summary, 3), QString());
}

// Equal composite keys share their L_F5 rank, equal overall scores their L_C_Jun rank; the
// next different key or score takes the next rank.
TEST_F(Comprehensive, SharedRanks) {
  BracketSpec low;  // index 1, minimum assessment 1, F4 1: score 1+1+1+1+1+1 = 6
  low.marks = five("●");
  BracketSpec high;  // ranks 3, F4 7: index 63, score 2+3+3+7+2+63 = 80
  high.minPop = s("2");
  high.rank = s("3");
  put(1, low);
  put(2, low);
  put(5, high);
  run();
  EXPECT_EQ(cap(w.L_F5, 1), s("1"));
  EXPECT_EQ(cap(w.L_F5, 2), s("1"));
  EXPECT_EQ(cap(w.L_F5, 5), s("2"));
  EXPECT_EQ(back(w.L_F5Color, 5), colour::kYellow);
  EXPECT_EQ(cap(w.L_C_Sisu, 5), s("63"));
  EXPECT_EQ(cap(w.L_C_Sisu2, 5), s("80"));
  EXPECT_EQ(cap(w.L_C_Jun, 1), s("1"));
  EXPECT_EQ(cap(w.L_C_Jun, 2), s("1"));
  EXPECT_EQ(cap(w.L_C_Jun, 5), s("2"));
  EXPECT_EQ(cap(w.L_F5, 3), QString());
}

// The overall rank against the minimum popularity: a bracket ranked worse than its
// minimum popularity shows that popularity and takes its index minus twice the gap.
TEST_F(Comprehensive, GapAgainstMinimumPopularity) {
  BracketSpec a;  // score 2+1+1+1+1+1 = 7, rank 1, popularity 2: gap -1
  a.minPop = s("2");
  a.marks = five("●");
  BracketSpec b;  // ranks 3, F4 7, rank 2, popularity 1: gap 1
  b.rank = s("3");
  b.share = s("12.4");  // t = 12: 63 - 14.4 = 48.6, shown 49; score 65
  put(1, a);
  put(2, b);
  run();
  EXPECT_EQ(cap(w.L_C_Sisu, 2), s("49"));
  EXPECT_EQ(cap(w.L_C_Jun, 2), s("1"));
  EXPECT_EQ(back(w.L_C_JunColor, 2), colour::kYellow);
  EXPECT_EQ(cap(w.L_C_Sisu2, 2), s("47"));
  EXPECT_EQ(cap(w.L_C_Jun, 1), s("1"));
  EXPECT_EQ(cap(w.L_C_Sisu2, 1), s("7"));
  // Guide rank: smallest of 9, L_F2, L_F5, L_C_Jun and L_PTY5.
  EXPECT_EQ(rows(), (std::vector<Row>{{s("1"), 1, 4, s("△"), 0}, {s("2"), 1, 5, QString(), 0}}));
}

// Index II 90 gives no elimination with overall rank 3 and "X" with overall rank 5.
class IndexII90 : public Comprehensive, public ::testing::WithParamInterface<int> {};

TEST_P(IndexII90, ByOverallRank) {
  const int lower = GetParam();
  // The lower brackets: scores 5 + popularity, one dense rank each.
  for (int k = 1; k <= lower; ++k) {
    BracketSpec spec;
    spec.minPop = QString::number(k);
    spec.marks = five("●");
    put(k, spec);
  }
  // Ranks 4 and F4 7: index 112 - 1.2t; minimum assessment 4, composite rank 2; score
  // popularity + 4 + 4 + 7 + 2 + index.
  BracketSpec target;
  target.rank = s("4");
  target.minPop = lower == 2 ? s("3") : s("5");
  target.share = lower == 2 ? s("35") : s("37");  // index 70 or 68
  put(8, target);
  run();
  EXPECT_EQ(cap(w.L_C_Sisu2, 8), s("90"));
  EXPECT_EQ(cap(w.L_C_Jun, 8), QString::number(lower + 1));
  EXPECT_EQ(cap(w.L_C_Mark, 8), QString());
  const Row row = rows().back();
  EXPECT_EQ(row.code, 5);
  EXPECT_EQ(cap(w.L_C_Kesi, 8), lower == 2 ? QString() : s("X"));
  EXPECT_EQ(row.kesi, lower == 2 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Ranks3And5, IndexII90, ::testing::Values(2, 4));

// Index II -5: "▲" when the bracket's index is 0 or less, "△" when it is above 0.
TEST_F(Comprehensive, IndexIIMinus5ByIndex) {
  // Ranks 1, F4 1, t 9: index 1 - 10.8 = -10; score 1+1+1+1+1-10 = -5.
  BracketSpec negative;
  negative.marks = five("●");
  negative.share = s("9.0");
  // Ranks 2, F4 245 / 50 = 4.9 shown 5, t 5: index 20 - 6 = 14; "**" takes 30 off the
  // score 1+2+2+5+1+14.
  BracketSpec positive;
  positive.rank = s("2");
  positive.marks = {QString(), QString(), QString(), s("△"), s("○")};
  positive.tan = s("**");
  positive.share = s("5.0");
  const struct {
    const BracketSpec& spec;
    const char* index;
    const char* mark;
    int code;
  } cases[] = {{negative, "-10", "▲", 3}, {positive, "14", "△", 4}};
  for (const auto& c : cases) {
    put(1, c.spec);
    run();
    EXPECT_EQ(cap(w.L_C_Sisu, 1), s(c.index));
    EXPECT_EQ(cap(w.L_C_Sisu2, 1), s("-5"));
    EXPECT_EQ(cap(w.L_C_Mark, 1), s(c.mark));
    EXPECT_EQ(rows(), (std::vector<Row>{{s("1"), 1, c.code, s(c.mark), 0}}));
  }
  EXPECT_EQ(back(w.L_Tan1Color, 1), colour::kRed);
}

TEST_F(Comprehensive, AbsentBracket) {
  // Rows of an earlier race are replaced.
  QSqlQuery(db).exec(QStringLiteral("INSERT INTO WK_KaimeBunseki3 VALUES('4',1,1,'●',0)"));
  BracketSpec low;
  low.marks = five("●");
  BracketSpec high;
  high.minPop = s("2");
  high.rank = s("3");
  put(1, low);
  put(2, high);
  // A bracket absent now keeps nothing of an earlier analysis.
  w.L_C_Mark[3].Caption = s("●");
  w.L_C_Kesi[3].Caption = s("XX");
  run();
  for (const BracketLabels* l : {&w.L_C_Jun, &w.L_C_Sisu2, &w.L_C_Kesi, &w.L_C_Mark, &w.L_F5,
                                 &w.L_PTY2, &w.F1.Summary, &w.L_C_Sisu})
    EXPECT_EQ(cap(*l, 4), QString());
  // Places 3 to 8 hold the absent brackets with the running rank 3: yellow.
  EXPECT_EQ(back(w.L_C_JunColor, 4), colour::kYellow);
  EXPECT_EQ(back(w.L_C_Sisu2Color, 4), colour::kWhite);
  EXPECT_EQ(back(w.L_WakuColor1, 4), colours[3]);
  const std::vector<Row> r = rows();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].waku, s("1"));
  EXPECT_EQ(r[1].waku, s("2"));
}

TEST_F(Comprehensive, AbsentBracketsBeyondRankFourAreWhite) {
  for (int k = 1; k <= 5; ++k) {
    BracketSpec spec;
    spec.minPop = QString::number(k);
    spec.marks = five("●");
    put(k, spec);
  }
  run();
  EXPECT_EQ(cap(w.L_C_Jun, 5), s("5"));
  EXPECT_EQ(back(w.L_C_JunColor, 5), colour::kWhite);
  EXPECT_EQ(back(w.L_C_JunColor, 4), colour::kYellow);
  EXPECT_EQ(back(w.L_C_JunColor, 6), colour::kWhite);
}

TEST_F(Comprehensive, PatternRowAndSnapshotColumn) {
  for (int n = 0; n < 5; ++n) {
    snapshots[n].RacePatternCode = QStringLiteral("P%1").arg(n);
    for (int b = 0; b < 8; ++b) snapshots[n].Brackets[b].Popularity = static_cast<qint16>((b + n) % 8 + 1);
  }
  snapshots[0].AdjPatternCode = s("ADJ");
  put(1, {});
  run();
  EXPECT_EQ(w.L_PTN1.Caption, s("P1"));
  EXPECT_EQ(w.L_PTN4.Caption, s("P4"));
  EXPECT_EQ(w.L_PTN5.Caption, s("P0"));
  EXPECT_EQ(w.L_PTNC.Caption, s("ADJ"));

  w.L_PTY1[2].Caption = s("5");
  w.L_PTY1Color[2].BackColor = colour::kYellow;
  ShowComprehensiveSnapshot(w, 0, snapshots, present);
  EXPECT_EQ(w.Label2_97.Caption, s("Thru"));
  EXPECT_EQ(cap(w.L_PTY1, 1), s("1"));
  EXPECT_EQ(back(w.L_PTY1Color, 1), colour::kYellow);
  EXPECT_EQ(cap(w.L_PTY1, 3), QString());
  EXPECT_EQ(back(w.L_PTY1Color, 3), colour::kWhite);
  ShowComprehensiveSnapshot(w, 4, snapshots, present);
  EXPECT_EQ(w.Label2_97.Caption, s("4th"));
  EXPECT_EQ(cap(w.L_PTY1, 1), s("5"));
  EXPECT_EQ(back(w.L_PTY1Color, 1), colour::kWhite);
}

// An input label that does not hold its listed value counts as blank: a rank source "-"
// gives 9 in the row minimum.
TEST_F(Comprehensive, UnreadableInputCountsAsBlank) {
  BracketSpec spec;
  spec.rank = s("-");
  put(1, spec);
  run();
  EXPECT_EQ(cap(w.F1.Summary, 1), s("9"));
  EXPECT_EQ(back(w.F1.WakuColor, 1), colour::kWhite);
}

// A failing statement raises and leaves the work table as it was.
TEST_F(Comprehensive, FailingInsertLeavesTheTable) {
  QSqlQuery q(db);
  ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO WK_KaimeBunseki3 VALUES('7',2,1,'●',0)")));
  ASSERT_TRUE(q.exec(QStringLiteral(
      "CREATE TRIGGER refuse BEFORE INSERT ON WK_KaimeBunseki3 WHEN NEW.Waku = '2' "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
  put(1, {});
  BracketSpec second;
  second.minPop = s("2");
  put(2, second);
  EXPECT_THROW(run(), AnalysisDatabaseError);
  EXPECT_EQ(rows(), (std::vector<Row>{{s("7"), 2, 1, s("●"), 0}}));
}

}  // namespace
}  // namespace bv
