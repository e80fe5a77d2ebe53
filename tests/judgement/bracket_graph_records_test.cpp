// The bracket graph records: built from the judgement that RP1700's labels hold and from
// the race's horses (16 registered: bracket b holds horses 2b-1 and 2b).
#include <gtest/gtest.h>

#include "analysis/judgement/bracket_graph_records.h"
#include "analysis/judgement/comprehensive_window.h"

namespace bv {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

class GraphRecords : public ::testing::Test {
 protected:
  ComprehensiveWindow w;
  BracketGraphRecordArray records{};
  BracketPresence present{};
  std::array<float, 18> odds{};
  qint16 starters = 16;
  std::array<QString, 2> brackets{}, horses{};

  // A present bracket as the judgement leaves it: minimum popularity, overall rank,
  // index II.
  void judged(int bracket, int minPop, int rank, int indexII) {
    const int b = bracket - 1;
    present[b] = 1;
    w.L_PTY5[b].Caption = QString::number(minPop);
    w.L_C_Jun[b].Caption = QString::number(rank);
    w.L_C_Sisu2[b].Caption = QString::number(indexII);
    w.F2.Summary[b].Caption = s("9");
    w.L_F5[b].Caption = s("9");
    w.L_Tritu[b].Caption = s("12.5");
    w.L_WakuColor1[b].BackColor = 0x111111u * static_cast<unsigned>(bracket);
  }

  void build() {
    const GraphRecordInputs in{present, 16, starters, odds, brackets, horses};
    GraphRecordBuilder builder(records, in);
    builder.blank();
    for (int b = 0; b < 8; ++b) {
      if (present[b] == 1) builder.fillBracket(b, w);
      else builder.absentBracket(b, w);
    }
    builder.finish();
  }
  const BracketGraphRecord& rec(int bracket) const { return records[bracket - 1]; }
};

TEST_F(GraphRecords, AbsentBracketKeepsABlankRecord) {
  judged(1, 1, 1, -30);
  records[3].Designation = 2;
  w.L_TekicyuColor[3].BackColor = colour::kLightGreen;
  odds[6] = 5.0f;  // horse 7 of absent bracket 4
  build();
  const BracketGraphRecord& r = rec(4);
  EXPECT_EQ(r.BracketNumber, 0);
  EXPECT_EQ(r.GuideRank, 9);
  EXPECT_EQ(r.Designation, 0);
  EXPECT_EQ(r.MaxVoteShare, 0.0f);
  EXPECT_EQ(r.SameBracketMark, s("×"));
  EXPECT_EQ(r.SameBracketColour, colour::kGrey);
  EXPECT_EQ(w.L_TekicyuColor[3].BackColor, colour::kWhite);
  EXPECT_EQ(rec(1).BracketNumber, 1);
  EXPECT_EQ(rec(1).BracketColour, 0x111111u);
  EXPECT_EQ(rec(1).MaxVoteShare, 12.5f);
}

// The bar for index II, in twips: -40, 400, 0 and the fallback 9999 (no overflow).
TEST_F(GraphRecords, BarOfIndexII) {
  const struct {
    int v, top, height;
  } cases[] = {{-40, 3540 - 360, 360}, {400, 3540, 2730}, {0, 0, 0},
               {9999, 3540, 2730},     {-9999, 3540 - 89991, 7000}, {10, 3540, 90}};
  for (const auto& c : cases) {
    judged(2, 2, 2, c.v);
    build();
    EXPECT_EQ(rec(2).GraphTop, c.top) << c.v;
    EXPECT_EQ(rec(2).GraphHeight, c.height) << c.v;
  }
}

TEST_F(GraphRecords, OrderKeysGuideAndTally) {
  judged(3, 2, 4, -25);
  w.F2.Summary[2].Caption = s("3");
  w.F4.Waku[2].Caption = s("●");
  w.F4.Ren[2].Caption = s(" △");
  w.F4.MN[2].Caption = s("△");
  w.F4.Kairi[2].Caption = s("▲");
  w.F3.Waku[2].Caption = s("X");
  w.F3.Mat[2].Caption = s("XX ");
  w.L_C_Mark[2].Caption = s("●");
  w.L_Tan1[2].Caption = s("*");
  w.L_Tan1Color[2].BackColor = colour::kYellow;
  build();
  const BracketGraphRecord& r = rec(3);
  EXPECT_EQ(r.PopularityOrderKey, s("244975"));
  EXPECT_EQ(r.IndexOrderKey, s("497524"));
  EXPECT_EQ(r.MinPopularity, 2);
  EXPECT_EQ(r.GuideRank, 2);
  EXPECT_EQ(r.GuideColour, colour::kRed);
  EXPECT_EQ(r.MarkTally, s("△△●"));
  EXPECT_EQ(r.EliminationCount, 3);
  EXPECT_EQ(r.JudgementMark, s("●"));
  EXPECT_EQ(r.FavouriteMark, s("*"));
  EXPECT_EQ(r.FavouriteMarkColour, colour::kYellow);

  const struct {
    int guide;
    unsigned colour;
  } guides[] = {{1, colour::kRed}, {3, colour::kYellow}, {4, colour::kPink}, {5, colour::kWhite}};
  for (const auto& g : guides) {
    judged(3, 9, 9, 0);
    w.L_F5[2].Caption = QString::number(g.guide);
    build();
    EXPECT_EQ(rec(3).GuideRank, g.guide);
    EXPECT_EQ(rec(3).GuideColour, g.colour) << g.guide;
  }
}

// Same-bracket marks by the odds classes of the bracket's horses; the two brackets with
// the largest minimum-popularity keys get "×".
TEST_F(GraphRecords, SameBracketMarks) {
  for (int n = 1; n <= 8; ++n) judged(n, n, n, 0);
  const struct {
    int bracket;
    float first, second;
    const char* mark;
    unsigned colour;
  } cases[] = {
      {1, 3.5f, 45.0f, "○", colour::kWhite},   {2, 35.0f, 45.0f, "×", colour::kWhite},
      {3, 3.5f, 120.0f, "×", colour::kWhite},  {4, 3.5f, 0.0f, "×", colour::kGrey},
      {5, 12.0f, 90.0f, "○", colour::kWhite},  {6, 12.1f, 90.1f, "×", colour::kWhite},
      {7, 3.5f, 45.0f, "×", colour::kWhite},   {8, 3.5f, 45.0f, "×", colour::kWhite},
  };
  for (const auto& c : cases) {
    odds[2 * c.bracket - 2] = c.first;
    odds[2 * c.bracket - 1] = c.second;
  }
  build();
  for (const auto& c : cases) {
    EXPECT_EQ(rec(c.bracket).SameBracketMark, s(c.mark)) << c.bracket;
    EXPECT_EQ(rec(c.bracket).SameBracketColour, c.colour) << c.bracket;
  }
  EXPECT_EQ(rec(4).HorseCount, 1);
}

// Popularity ranks: equal odds take consecutive ranks; a horse without odds takes no slot
// and the ranks close up.
TEST_F(GraphRecords, HorsesAndPopularity) {
  for (int n = 1; n <= 8; ++n) judged(n, n, n, 0);
  odds = {4.0f, 2.0f, 4.0f, 0.0f, -1.0f, 30.0f, 9.9f, 2.0f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  build();
  EXPECT_EQ(rec(1).HorseCount, 2);
  EXPECT_EQ(rec(2).HorseCount, 1);
  EXPECT_EQ(rec(3).HorseCount, 1);
  EXPECT_EQ(rec(3).Horses[0].HorseNumber, 6);
  EXPECT_EQ(rec(3).Horses[1].WinOdds, 0.0f);
  // 2.0 (horses 2 and 8), 4.0 (1 and 3), 9.9 (7), 30.0 (6); the exchanges leave horse 3
  // before horse 1.
  const std::pair<int, int> ranks[] = {{2, 1}, {8, 2}, {3, 3}, {1, 4}, {7, 5}, {6, 6}};
  for (auto [horse, rank] : ranks) {
    const int b = (horse + 1) / 2;
    const BracketGraphRecord& r = rec(b);
    const int j = r.Horses[0].HorseNumber == horse ? 0 : 1;
    EXPECT_EQ(r.Horses[j].HorseNumber, horse);
    EXPECT_EQ(r.Horses[j].Popularity, rank) << horse;
  }
}

// Hits: the bracket from the bracket-quinella result; the horses from the quinella result
// with more than 8 starters, from the bracket-quinella result with 8 or fewer.
TEST_F(GraphRecords, Hits) {
  for (int n = 1; n <= 8; ++n) judged(n, n, n, 0);
  for (int h = 0; h < 16; ++h) odds[h] = 10.0f + h;
  brackets = {s("2-5"), s(" 7-7 ")};
  horses = {s("03-11"), QString()};
  build();
  for (int n = 1; n <= 8; ++n) {
    const bool hit = n == 2 || n == 5 || n == 7;
    EXPECT_EQ(rec(n).HitFlag, hit ? 1 : 0) << n;
    EXPECT_EQ(w.L_TekicyuColor[n - 1].BackColor, hit ? colour::kLightGreen : colour::kWhite);
  }
  EXPECT_EQ(rec(2).Horses[0].HitFlag, 1);  // horse 3
  EXPECT_EQ(rec(6).Horses[0].HitFlag, 1);  // horse 11
  EXPECT_EQ(rec(1).Horses[1].HitFlag, 0);  // horse 2

  starters = 8;
  build();
  EXPECT_EQ(rec(1).Horses[1].HitFlag, 1);  // horse 2 by bracket text "2-5"
  EXPECT_EQ(rec(3).Horses[0].HitFlag, 1);  // horse 5
  EXPECT_EQ(rec(4).Horses[0].HitFlag, 1);  // horse 7 by " 7-7 "
  EXPECT_EQ(rec(2).Horses[0].HitFlag, 0);  // horse 3
}

}  // namespace
}  // namespace bv
