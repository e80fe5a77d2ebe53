// The difference windows: set-up texts, the header with its consolidated ranking over five
// snapshots, and the display of one snapshot.
#include <gtest/gtest.h>

#include "analysis/patterns/difference_window.h"
#include "support/pattern_rows_fixture.h"

namespace bv {
namespace {

using test::AllInPlay;
using test::SnapshotInOrder;

// Gathers every input the window functions take: five snapshots with brackets in popularity order,
// all eight brackets in play, a caption per bracket for minPop, colours and result pairs, plus the
// five results and the window. A test changes these fields first and then calls setUp or
// ShowDifference.
struct WindowSetUp {
  BracketSnapshotArray snapshots{SnapshotInOrder(), SnapshotInOrder(), SnapshotInOrder(),
                                 SnapshotInOrder(), SnapshotInOrder()};
  BracketPresence present = AllInPlay();
  BracketLabels minPop;
  // Only the first two entries are real colours; the set-up test reads the second back from the
  // second bracket's colour label, so the rest need only differ.
  std::array<unsigned, 8> colours{colourValue(255, 255, 255), colourValue(192, 192, 192), 3, 4,
                                  5, 6, 7, 8};
  ResultPairCaptions pairs;
  PatternDifferenceResultArray results;
  DifferenceWindow w;

  WindowSetUp() {
    for (int b = 0; b < 8; ++b) minPop[b].Caption = QString::number(b + 1);
    // Each snapshot gets its own race pattern code, 12HiH0 to 12HiH4, so a test can tell which
    // snapshot a column shows.
    for (int n = 0; n < 5; ++n) snapshots[n].RacePatternCode = QStringLiteral("12HiH%1").arg(n);
    snapshots[0].AdjPatternCode = QStringLiteral("12HiME");
    // Bracket b at position b, every rank b + 1.
    for (PatternDifferenceResult& r : results)
      for (DifferenceMatrix* m : {&r.PopularityDifference, &r.MoNoDifference, &r.OddsDivergence})
        for (int p = 0; p < 8; ++p) {
          m->BracketLabel[p] = BracketHeading(p + 1);
          // Every member of every result starts with bracket p + 1 ranked p + 1 in all three
          // ranks, so consolidated values follow the bracket number unless a test overrides them.
          m->FrequencyRank[p] = m->QuantityRank[p] = m->CompositeRank[p] = qint16(p + 1);
          // Index 1 gives no cross: the cross test expects column 0 blank where the index stays 1.
          m->FrequencyIndex[p] = 1;
        }
  }
  DifferenceWindowInputs inputs() const {
    return DifferenceWindowInputs{snapshots, present, minPop, colours, pairs};
  }
  // The best of the three ranks of bracket b in snapshot n (all three members).
  void rank(int b, int n, int v) {
    // The same value goes into all three members, so the member a window shows does not change the
    // ranks it reads.
    for (DifferenceMember m : {DifferenceMember::Popularity, DifferenceMember::MoNo,
                               DifferenceMember::OddsDivergence})
    {
      DifferenceMatrix& r = results[n].member(m);
      r.FrequencyRank[b] = r.QuantityRank[b] = r.CompositeRank[b] = qint16(v);
    }
  }
  void ranks(int b, std::array<int, 5> bySnapshot) {
    for (int n = 0; n < 5; ++n) rank(b, n, bySnapshot[n]);
  }
  void setUp(DifferenceMember m) { SetupDifferenceWindow(w, m, results, inputs()); }
};

TEST(DifferenceWindow, SetUpTextsOfTheThreeWindows) {
  const struct {
    DifferenceMember m;
    const char *tag, *caption, *name;
  } cases[] = {{DifferenceMember::Popularity, "0", "枠連人気差異分析", "人気差異"},
               {DifferenceMember::MoNo, "1", "枠連ＭＯ/ＮＯ差異分析", "MO/NO"},
               {DifferenceMember::OddsDivergence, "2", "枠連オッズカイリ分析", "カイリ"}};
  // Each case starts from a fresh set-up, so no caption is left over from the previous member.
  for (const auto& c : cases) {
    WindowSetUp s;
    s.setUp(c.m);
    EXPECT_EQ(s.w.Tag, c.tag);
    EXPECT_EQ(s.w.Caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(s.w.L_GamenName.Caption, QString::fromUtf8(c.name));
    EXPECT_EQ(s.w.L_WakuColor2[1].BackColor, colourValue(192, 192, 192));
    // Columns run 1st to 4th, then Thru: column 3 shows snapshot 4's code and column 4 that of
    // snapshot 0.
    EXPECT_EQ(s.w.L_PTN[3].Caption, "12HiH4");
    EXPECT_EQ(s.w.L_PTN[4].Caption, "12HiH0");
    // Only snapshot 0 carries an adjacent pattern code, and it lands in L_PTNC.
    EXPECT_EQ(s.w.L_PTNC.Caption, "12HiME");
  }
}

TEST(DifferenceWindow, HeaderColumnsAndConsolidatedValue) {
  WindowSetUp s;
  s.ranks(0, {4, 2, 3, 1, 5});  // columns 1st..4th, Thru: 2, 3, 1, 5, 4
  // With all three members ranked alike, MoNo stands for any member here.
  s.setUp(DifferenceMember::MoNo);
  const DifferenceWindow& w = s.w;
  // Column 0 is snapshot 1, whose rank 2 is shown; column 4 is snapshot 0 with rank 4.
  EXPECT_EQ(w.L_Par[0][0].Caption, "2");
  EXPECT_EQ(w.L_Par[4][0].Caption, "4");
  // Rank 2 gives "○", rank 1 "●", rank 5 no mark and rank 4 "△".
  EXPECT_EQ(w.L_Mark[0][0].Caption, "○");
  EXPECT_EQ(w.L_Mark[2][0].Caption, "●");
  EXPECT_EQ(w.L_Mark[3][0].Caption, "");
  EXPECT_EQ(w.L_Mark[4][0].Caption, "△");
  // P = 120, L = 5: V = 24 gives "△"; the best rank 1 in the Tag.
  EXPECT_EQ(w.L_C_Mark[0].Caption, "△");
  // The Tag keeps the smallest of the five ranks: min(4, 2, 3, 1, 5) = 1.
  EXPECT_EQ(w.L_C_HJun[0].Tag, "1");
  // Bracket 2 ranked 2 everywhere: V = 16 "○"; the others V = (b+1)^4: bracket 3 81.
  EXPECT_EQ(w.L_C_Mark[1].Caption, "○");
  EXPECT_EQ(w.L_C_Mark[2].Caption, "");
  // Order by V: bracket 2 (16) D 1, bracket 1 (24) D 2, then 3..8: rank (2 mp + D) / 3.
  EXPECT_EQ(w.L_C_HJun[1].Caption, "2");  // (4 + 1) / 3 = 1.67
  EXPECT_EQ(w.L_C_HJun[0].Caption, "1");  // (2 + 2) / 3 = 1.33
  EXPECT_EQ(w.L_C_HJun[2].Caption, "3");  // (6 + 3) / 3
}

TEST(DifferenceWindow, CrossesAndEliminations) {
  const struct {
    const char* name;
    int position;  // the crossed bracket's position (bracket = position + 1)
    qint16 frequencyIndex;
    std::array<int, 5> ranks;  // V = product of the four smaller
    int minPop;
    const char *cross, *elimination;
  } cases[] = {
      {"index 280 at position 5", 5, 280, {5, 5, 3, 2, 5}, 4, "×", "X"},   // V 150
      {"mp 3 keeps it", 5, 280, {5, 5, 3, 2, 5}, 3, "×", ""},
      {"index 400 at position 4", 4, 400, {5, 5, 3, 2, 5}, 4, "", ""},
      {"V 200 needs mp 5", 5, 280, {5, 5, 2, 4, 5}, 4, "×", ""},
      {"V 200 with mp 5", 5, 280, {5, 5, 2, 4, 5}, 5, "×", "XX"},
      {"V 120 is no elimination", 5, 280, {5, 4, 3, 2, 5}, 6, "×", ""},
  };
  // For these rank sets V is 4 × 5 × 3 × 2... computed as the product over the largest:
  // {5,5,3,2,5} gives 750 / 5 = 150, {5,5,2,4,5} 1000 / 5 = 200, {5,4,3,2,5} 600 / 5 = 120.
  for (const auto& c : cases) {
    WindowSetUp s;
    // ranks() indexes by position, and with the in-order snapshots position p holds bracket p + 1.
    s.ranks(c.position, c.ranks);
    s.minPop[c.position].Caption = QString::number(c.minPop);
    // Cross only in the 2nd capture (column index 1).
    s.results[2].MoNoDifference.FrequencyIndex[c.position] = c.frequencyIndex;
    s.setUp(DifferenceMember::MoNo);
    // The cross shows only in column 1, the column of snapshot 2; whether the consolidated label
    // reads "X", "XX" or nothing depends on V and the minPop caption together, as the cases show.
    EXPECT_EQ(s.w.L_Jun[1][c.position].Caption, QString::fromUtf8(c.cross)) << c.name;
    EXPECT_EQ(s.w.L_Jun[0][c.position].Caption, "") << c.name;
    EXPECT_EQ(s.w.L_C_Jun[c.position].Caption, QString::fromLatin1(c.elimination)) << c.name;
  }
}

TEST(DifferenceWindow, BracketOutOfPlayAndEqualValues) {
  WindowSetUp s;
  // A presence of 0 takes bracket 4 out of play for the whole set-up.
  s.present[3] = 0;
  s.ranks(0, {1, 1, 1, 1, 1});
  s.ranks(1, {1, 1, 1, 1, 1});
  // Equal V of 1 and equal mp of 1 make brackets 1 and 2 a full tie.
  s.minPop[0].Caption = s.minPop[1].Caption = QStringLiteral("1");
  s.setUp(DifferenceMember::Popularity);
  const DifferenceWindow& w = s.w;
  // Equal V and mp share dense rank 1; V = 1 "●".
  EXPECT_EQ(w.L_C_HJun[0].Caption, "1");
  EXPECT_EQ(w.L_C_HJun[1].Caption, "1");
  EXPECT_EQ(w.L_C_Mark[0].Caption, "●");
  // Bracket 3 next: V 81, dense 2, (6 + 2) / 3 = 2.67 -> 3.
  EXPECT_EQ(w.L_C_HJun[2].Caption, "3");
  // Every consolidated label of the absent bracket is blank, as are its Tag and all five rank
  // columns below.
  for (const BracketLabels* l : {&w.L_C_HJun, &w.L_C_Jun, &w.L_C_Mark, &w.L_Saisyo1})
    EXPECT_EQ((*l)[3].Caption, "");
  EXPECT_EQ(w.L_C_HJun[3].Tag, "");
  for (int col = 0; col < 5; ++col) EXPECT_EQ(w.L_Par[col][3].Caption, "");
  // Bracket 5 follows as if bracket 4 were not there: V 625, dense 3, (10 + 3) / 3 -> 4.
  EXPECT_EQ(w.L_C_HJun[4].Caption, "4");
}

TEST(DifferenceWindow, DisplayOfOneSnapshot) {
  WindowSetUp s;
  // Result pair "3-6" with an empty second caption gives hit markers for brackets 3 and 6 only.
  s.pairs = {QStringLiteral("3-6"), QString()};
  s.present[7] = 0;
  s.setUp(DifferenceMember::Popularity);
  // Bracket 2 now leads snapshot 3, so the rows shown below start with bracket 2.
  s.snapshots[3] = SnapshotInOrder({2, 1, 3, 4, 5, 6, 7, 8});
  DifferenceMatrix m;
  // Analyses snapshot 3 on one pair row, 1-2 at odds 5.0, into m; indices and sums are then
  // overwritten to test the display's colouring and formatting.
  AnalysePatternDifference(DifferenceMember::Popularity, 3, s.snapshots[3], s.present,
                           {test::PairRow("12", 5.0f)}, {}, m);
  // Frequency index 100 at position 2 colours that row's frequency cell red, while quantity index
  // 99 leaves the quantity cell white.
  m.FrequencyIndex[2] = 100;
  m.QuantityIndex[2] = 99;
  m.TotalSum[1] = -7.0f;
  m.TotalSum[5] = 12.5f;  // as divergence sums come
  ShowDifference(s.w, DifferenceMember::Popularity, m, 3, s.inputs());
  const DifferenceWindow& w = s.w;
  // Snapshot 3 is labelled "3rd"; snapshot 0 further down is labelled "Thru".
  EXPECT_EQ(w.Label6_1.Caption, "3rd");
  EXPECT_EQ(w.Label6_22.Caption, "3rd");
  EXPECT_EQ(w.L_OWakuNo[0].Caption, "２枠");
  // The first row takes bracket 2's colour, the second entry of the colours array.
  EXPECT_EQ(w.L_WakuColorH[0].BackColor, colourValue(192, 192, 192));
  EXPECT_EQ(w.L_Kai1[0].Caption, "2");
  EXPECT_EQ(w.L_Kai2[7].Caption, "");
  EXPECT_EQ(w.L_HHSC[2].BackColor, colourValue(255, 0, 0));
  EXPECT_EQ(w.L_HSSC[2].BackColor, colour::kWhite);
  EXPECT_EQ(w.L_ST[1].Caption, "-7");
  EXPECT_EQ(w.L_ST[5].Caption, "12.5");
  // Hit markers on the rows of brackets 3 and 6 only.
  for (int k = 0; k < 8; ++k) {
    const bool hit = k == 2 || k == 5;
    EXPECT_EQ(w.L_TekicyuColor1[k].Visible, hit) << k;
    EXPECT_EQ(w.L_TekicyuColor2[k].Visible, hit) << k;
  }
  // Bracket 8 out of play: its row is blank, white and without hit markers.
  EXPECT_EQ(w.L_OWakuNo[7].Caption, "");
  EXPECT_EQ(w.L_HT[7].Caption, "");
  EXPECT_EQ(w.L_HFSC[7].BackColor, colour::kWhite);
  // Pair cells follow positions: cell 0 is position 0 with itself, bracket 2 twice, and cell 1
  // positions 0 and 1, written smaller bracket first as "1-2".
  EXPECT_EQ(w.L_OWaku[0].Caption, "2-2");
  EXPECT_EQ(w.L_OWaku[1].Caption, "1-2");
  // The display copies each cell's first value and second colour from the matrix unchanged.
  EXPECT_EQ(w.L_OOdds[1].Caption, m.FirstValue[1]);
  EXPECT_EQ(w.L_JJuni[1].ForeColor, m.SecondColour[1]);
  // Window 2 formats its sums as whole numbers.
  ShowDifference(s.w, DifferenceMember::OddsDivergence, m, 0, s.inputs());
  // 12.5 shows as "13" in whole numbers; -7 stays "-7".
  EXPECT_EQ(w.L_ST[5].Caption, "13");
  EXPECT_EQ(w.L_ST[1].Caption, "-7");
  EXPECT_EQ(w.Label6_1.Caption, "Thru");
}

TEST(DifferenceWindow, AllRowsBlankBeforeTheFirstRace) {
  WindowSetUp s;
  const DifferenceMatrix empty;
  // The hit Tag is set beforehand, so the test shows that an empty matrix hides the hit markers
  // regardless.
  s.w.L_TekicyuColor3[0].Tag = QStringLiteral("1");
  ShowDifference(s.w, DifferenceMember::MoNo, empty, 4, s.inputs());
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(s.w.L_OWakuNo[k].Caption, "");
    EXPECT_EQ(s.w.L_HHS[k].Caption, "");
    EXPECT_EQ(s.w.L_WakuColorV[k].BackColor, colour::kWhite);
    EXPECT_EQ(s.w.L_HHSC[k].BackColor, colour::kWhite);
    EXPECT_FALSE(s.w.L_TekicyuColor1[k].Visible);
  }
  // 36 cells: one for each pair of eight brackets, repeats included, 8 × 9 / 2.
  for (int c = 0; c < 36; ++c) {
    EXPECT_EQ(s.w.L_OWaku[c].Caption, "");
    EXPECT_EQ(s.w.L_JJuni[c].Caption, "");
  }
}

}  // namespace
}  // namespace bv
