// The bracket consolidation over five snapshots on hand-made bracket snapshots.
#include <gtest/gtest.h>

#include "analysis/snapshots/bracket_consolidation.h"
#include "analysis/snapshots/bracket_snapshot_display.h"
#include "analysis/snapshots/race_pattern.h"

namespace bv {
namespace {

// One distinct value per bracket, passed in as the bracket colours, so a cell that shows bracket
// k's colour can be checked against kColours[k].
const std::array<unsigned, 8> kColours = {1, 2, 3, 4, 5, 6, 7, 8};

// Five snapshots in which bracket k has popularity and judgement rank k+1, pattern
// 12HiHi, share 10.0 and level total 1.
BracketSnapshotArray Plain() {
  // All five snapshots are filled the same way, so a test changes only the brackets and snapshots
  // it is about.
  BracketSnapshotArray s;
  for (BracketSnapshot& snapshot : s) {
    snapshot.RacePatternCode = QStringLiteral("12HiHi");
    for (int k = 0; k < 8; ++k) {
      BracketStats& b = snapshot.Brackets[k];
      b.BracketNumber = static_cast<qint16>(k + 1);
      b.Popularity = static_cast<qint16>(k + 1);
      b.JudgementRank = static_cast<quint8>(k + 1);
      // Only the first four brackets carry the flag, which fits popularity ranks 1 to 4.
      b.TopFourFlag = k < 4 ? 1 : 0;
      b.VoteShare = 10.0f;
      b.LevelTotal = 1;
    }
  }
  return s;
}

// One consolidation run with its inputs and outputs: by default all eight brackets are in play, no
// result pair is given, and the figures start value-initialised; a test changes present, pairs,
// tables or labels before calling the run.
struct Consolidation {
  BracketAnalysis analysis;
  PatternLabels labels;
  MemoryReferenceTables tables;
  BracketPresence present{1, 1, 1, 1, 1, 1, 1, 1};
  ResultPairCaptions pairs;
  ConsolidationFigures figures{};
  // The array is taken by non-const reference because the run writes back into it (AdjPatternCode
  // of snapshot 0). ConsolidatePerBracket must come first: ConsolidateTotals takes its figures as
  // an input.
  void operator()(BracketSnapshotArray& s) {
    const ConsolidationInputs in{present, kColours, pairs, 12, tables};
    figures = ConsolidatePerBracket(analysis, s, in);
    ConsolidateTotals(analysis, s, in, figures, labels);
  }
  // Collects the captions of one label row in bracket order, so a whole row can be compared with
  // one QStringList.
  QStringList captions(const BracketLabels& l) const {
    QStringList out;
    for (const ResultLabel& r : l) out << r.Caption;
    return out;
  }
};

// Judgement ranks of bracket 1 in the snapshots 0 to 4.
void SetRanks(BracketSnapshotArray& s, int k, std::array<int, 5> ranks) {
  // Sets the judgement rank of the 0-based bracket k in each of the five snapshots, so SetRanks(s,
  // 0, ...) is bracket 1.
  for (int n = 0; n < 5; ++n) s[n].Brackets[k].JudgementRank = static_cast<quint8>(ranks[n]);
}

TEST(ConsolidB, ValueAndMarkOfTheThreeBestRanks) {
  const struct {
    std::array<int, 5> ranks;
    int popularity;  // of bracket 1 in every snapshot
    const char* pattern;
    float value;
    const char* shown;
    const char* mark;
  } cases[] = {
      {{1, 1, 1, 1, 1}, 1, "12HiHi", 1.1f, "1", "●"},
      {{2, 5, 2, 3, 2}, 1, "12HiHi", 9.6f, "10", "○"},
      {{2, 2, 3, 8, 8}, 1, "12HiHi", 14.4f, "14", "△"},
      {{3, 4, 4, 5, 5}, 1, "12HiHi", 62.4f, "62", "△"},
      {{5, 5, 5, 5, 5}, 1, "12HiHi", 187.5f, "188", ""},
      {{6, 6, 6, 7, 7}, 6, "12HiHi", 345.6f, "346", ""},   // popularity 6: always accepted
      {{6, 6, 6, 7, 7}, 7, "12HiHi", 345.6f, "346", "×"},  // 12HIHI is in no list
      {{6, 6, 6, 7, 7}, 7, "12LoLo", 345.6f, "346", ""},
      {{8, 8, 8, 8, 8}, 8, "12HiHi", 921.6f, "922", "×"},
  };
  // A fresh Plain array for each case, so nothing set by an earlier case carries over.
  for (const auto& c : cases) {
    BracketSnapshotArray s = Plain();
    SetRanks(s, 0, c.ranks);
    for (BracketSnapshot& n : s) {
      n.Brackets[0].Popularity = static_cast<qint16>(c.popularity);
      n.RacePatternCode = QLatin1String(c.pattern);
    }
    // A fresh run for each case, so its labels start empty and a mark left blank by the case
    // really is blank.
    Consolidation run;
    run(s);
    // EXPECT_EQ on floats compares exactly, so the expected value must equal the computed float
    // bit for bit, not just to the shown decimals.
    EXPECT_EQ(run.figures[0].ConsolidBValue, c.value) << c.shown;
    EXPECT_EQ(run.analysis.L_HanteiS[0].Caption, QLatin1String(c.shown));
    EXPECT_EQ(run.analysis.L_HanteiMarkS[0].Caption, QString::fromUtf8(c.mark)) << c.shown;
  }
}

TEST(ConsolidA, WinFavouritesShareCountsAndMaximumShare) {
  BracketSnapshotArray s = Plain();
  // Bracket 1's largest share, 41.2, is the one shown as the maximum share; it gets "***" and red.
  const float shares[] = {41.2f, 36.0f, 12.0f, 30.0f, 29.9f};
  for (int n = 0; n < 5; ++n) s[n].Brackets[0].VoteShare = shares[n];
  // Bracket 1 has the win-favourite mark in three snapshots, which is shown as the count "3" with
  // "**" and red.
  for (int n : {0, 2, 4}) s[n].Brackets[0].WinFavouriteMark = QStringLiteral("*");
  // The mark is padded with spaces and still counts: bracket 2 is expected to show one favourite
  // as "*" on yellow.
  s[1].Brackets[1].WinFavouriteMark = QStringLiteral(" * ");
  // Shares strictly between two bands count nowhere.
  s[0].Brackets[2].VoteShare = 34.95f;
  // Bracket 3's largest share of 39.95 is shown rounded to "40.0" but has no level mark, as the
  // check further down expects.
  s[1].Brackets[2].VoteShare = 39.95f;
  Consolidation run;
  run(s);
  const BracketAnalysis& a = run.analysis;
  // Bracket 1 has one share counted in each of the three bands; the total "6" matches 3 + 2 + 1
  // for one share in each band.
  EXPECT_EQ(a.L_CA_Tritu3L[0].Caption, QStringLiteral("1"));
  EXPECT_EQ(a.L_CA_Tritu2L[0].Caption, QStringLiteral("1"));
  EXPECT_EQ(a.L_CA_Tritu1L[0].Caption, QStringLiteral("1"));
  EXPECT_EQ(a.L_CA_Tritu3LColor[0].BackColor, colour::kRed);
  EXPECT_EQ(a.L_CA_Tritu1LColor[0].BackColor, colour::kYellow);
  EXPECT_EQ(a.L_CA_TrituT[0].Caption, QStringLiteral("6"));
  EXPECT_EQ(a.L_CA_TrituTColor[0].BackColor, colour::kRed);
  EXPECT_EQ(a.L_CA_TrituM[0].Caption, QStringLiteral("41.2"));
  EXPECT_EQ(a.L_TC_TrituMAsu[0].Caption, QStringLiteral("***"));
  EXPECT_EQ(a.L_CA_TrituMColor[0].BackColor, colour::kRed);
  EXPECT_EQ(a.L_CA_Tan[0].Caption, QStringLiteral("3"));
  EXPECT_EQ(a.L_TC_Tan[0].Caption, QStringLiteral("**"));
  EXPECT_EQ(a.L_CA_TanColor[0].BackColor, colour::kRed);
  EXPECT_EQ(a.L_TC_Tan[1].Caption, QStringLiteral("*"));
  EXPECT_EQ(a.L_CA_TanColor[1].BackColor, colour::kYellow);
  // Bracket 4 keeps its Plain values, with no favourite mark and shares of 10.0, so its cells stay
  // empty and white.
  EXPECT_EQ(a.L_TC_Tan[3].Caption, QString());
  EXPECT_EQ(a.L_CA_TanColor[3].BackColor, colour::kWhite);
  EXPECT_EQ(a.L_CA_TrituT[2].Caption, QStringLiteral("0"));
  // 39.95 as the largest share has level 0.
  EXPECT_EQ(a.L_CA_TrituM[2].Caption, QStringLiteral("40.0"));
  EXPECT_EQ(a.L_CA_TrituMAsu[2].Caption, QString());
  EXPECT_EQ(a.L_CA_TrituMColor[2].BackColor, colour::kWhite);
  // The per-bracket figure carries the same total as the TrituT caption.
  EXPECT_EQ(run.figures[0].ShareMarkCount, 6);
}

TEST(ConsolidA, LevelTotalsAndTheJudgement) {
  BracketSnapshotArray s = Plain();
  const int totals[] = {2, 3, -1, 4, 0};
  for (int n = 0; n < 5; ++n) s[n].Brackets[0].LevelTotal = static_cast<qint16>(totals[n]);
  // The level totals add up to 2 + 3 - 1 + 4 + 0 = 8; with L = 2 this gives the Asu3 caption of 10
  // checked below.
  s[1].Brackets[0].VoteShare = 36.0f;  // largest share: L = 2, and one 2L
  s[2].Brackets[0].WinFavouriteMark = QStringLiteral("*");
  Consolidation run;
  run(s);
  const BracketAnalysis& a = run.analysis;
  EXPECT_EQ(a.L_CA_Asu1[0].Caption, QStringLiteral("6"));
  EXPECT_EQ(a.L_CA_Asu1Color[0].BackColor, colour::kRed);
  EXPECT_EQ(a.L_CA_Asu2[0].Caption, QStringLiteral("1"));
  EXPECT_EQ(a.L_CA_Asu2Color[0].BackColor, colour::kWhite);
  EXPECT_EQ(a.L_CA_Asu3[0].Caption, QStringLiteral("10"));
  EXPECT_EQ(a.L_CA_Hantei[0].Caption, QStringLiteral("38"));
  EXPECT_EQ(a.L_CA_HanteiColor[0].BackColor, colour::kWhite);
  EXPECT_EQ(a.L_CA_Mark[0].Caption, QString());
  // Values on each side of every boundary: 9 and 10 change only the colour, while 10/11, 20/21 and
  // 39/40 change the mark.
  const struct {
    int value;
    const char* mark;
    unsigned colour;
  } marks[] = {{-1, "●", colour::kRed},   {0, "○", colour::kYellow}, {9, "○", colour::kYellow},
               {10, "○", colour::kWhite}, {11, "△", colour::kWhite}, {20, "△", colour::kWhite},
               {21, "", colour::kWhite},  {39, "", colour::kWhite},  {40, "×", colour::kWhite}};
  // Every share stays 10.0, so L is 0 and the judgement value depends only on the five level
  // totals.
  for (const auto& m : marks) {
    BracketSnapshotArray t = Plain();
    // 50 - 0 - net: net = 5 level totals + L (0) = 50 - value.
    const int net = 50 - m.value;
    // Snapshot 0 takes net - 4 and the other four take 1 each, so the totals add up to net. For
    // value 9: net 41, snapshot 0 gets 37, 37 + 4 = 41, and 50 - 41 = 9.
    for (int n = 0; n < 5; ++n) t[n].Brackets[0].LevelTotal = static_cast<qint16>(n == 0 ? net - 4 * 1 : 1);
    Consolidation r;
    r(t);
    EXPECT_EQ(r.analysis.L_CA_Hantei[0].Caption, QString::number(m.value));
    EXPECT_EQ(r.analysis.L_CA_Mark[0].Caption, QString::fromUtf8(m.mark)) << m.value;
    EXPECT_EQ(r.analysis.L_CA_HanteiColor[0].BackColor, m.colour) << m.value;
  }
}

TEST(TotalConsolidation, HitCellsAndBracketColours) {
  BracketSnapshotArray s = Plain();
  Consolidation run;
  // The first pair has spaces around it and still marks brackets 2 and 7 (indexes 1 and 6); the
  // second pair is empty.
  run.pairs = {QStringLiteral(" 2-7 "), QString()};
  run(s);
  for (int k = 0; k < 8; ++k) {
    const unsigned expected = k == 1 || k == 6 ? colour::kLightGreen : colour::kWhite;
    EXPECT_EQ(run.analysis.L_TekicyuColor1[k].BackColor, expected) << k;
    EXPECT_EQ(run.analysis.L_TekicyuColor4[k].BackColor, expected) << k;
    EXPECT_EQ(run.analysis.L_WakuColor6[k].BackColor, kColours[k]) << k;
  }
  // With the default empty pairs, no hit cell is coloured.
  Consolidation none;
  none(s);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(none.analysis.L_TekicyuColor3[k].BackColor, colour::kWhite);
}

TEST(TotalConsolidation, AdjustedPatternFromTheFiveSnapshots) {
  BracketSnapshotArray s = Plain();
  // The adjusted pattern comes out as "12LoLo", which is snapshot 3's code.
  const char* codes[] = {"12HiHi", "12HiMe", "12MeMe", "12LoLo", "12MeLo"};  // Thru, 1st..4th
  for (int n = 0; n < 5; ++n) s[n].RacePatternCode = QLatin1String(codes[n]);
  Consolidation run;
  // The caption is blanked and hidden first, so the checks show that the run both writes caption 5
  // and makes it visible.
  run.labels.setCaption(5, QString());
  run.labels.setVisible(5, false);
  run(s);
  EXPECT_EQ(s[0].AdjPatternCode, QStringLiteral("12LoLo"));
  EXPECT_EQ(run.analysis.L_CA_PTN.Caption, QStringLiteral("12LoLo"));
  EXPECT_EQ(run.labels.caption(5), QStringLiteral("出走パターン 12LoLo"));
  EXPECT_TRUE(run.labels.visible(5));
  // L_PTN5 shows snapshot 0's code and L_PTN4 shows snapshot 4's code.
  EXPECT_EQ(run.analysis.L_PTN5.Caption, QStringLiteral("12HiHi"));
  EXPECT_EQ(run.analysis.L_PTN4.Caption, QStringLiteral("12MeLo"));
}

TEST(PatternCodeRanks, RankAndHighest) {
  const struct {
    const char* code;
    int rank;
  } ranks[] = {{"08HiHi", 1}, {"12HiMe", 2}, {" 08himl ", 3}, {"06HiNa", 4}, {"12HiLo", 5},
               {"10MeHi", 6}, {"12LoHi", 7}, {"12MeMe", 8}, {"09MeML", 9}, {"07MeNa", 10},
               {"14MeLo", 11}, {"12LoMe", 12}, {"11LoML", 13}, {"05LoNa", 14}, {"16LoLo", 15},
               {"HILO", 5}, {"08MLHi", 99}, {"08HiHiX", 99}, {"", 99}, {"Hi", 99}};
  for (const auto& r : ranks) EXPECT_EQ(RankPatternCode(QLatin1String(r.code)), r.rank) << r.code;
  const struct {
    std::array<const char*, 5> codes;
    int picked;  // 0-based
  } picks[] = {
      {{"08HiML", "09HiML", "08HiHi", "09HiHi", "10HiHi"}, 1},  // ranks 3, 3, 1, 1, 1
      {{"08HiLo", "08HiMe", "09HiLo", "10HiLo", "11HiLo"}, 0},  // 5, 2, 5, 5, 5
      {{"08HiHi", "08HiMe", "xx", "08LoLo", "yy"}, 2},          // 1, 2, 99, 15, 99
      {{"a", "b", "c", "d", "e"}, 1},
  };
  for (const auto& p : picks) {
    // The codes are copied into QStrings, so the pick can be compared by value with the expected
    // element.
    QString c[5];
    for (int i = 0; i < 5; ++i) c[i] = QLatin1String(p.codes[i]);
    EXPECT_EQ(PickHighestPatternCode(c[0], c[1], c[2], c[3], c[4]), c[p.picked]);
  }
}

// Brackets 1 and 2 tie on every key. The captions are ranks indexed by bracket, and the tie puts
// bracket 2 before bracket 1.
TEST(TotalConsolidation, ConsolidBRankTiesFollowTheExchanges) {
  // Brackets 1 and 2 equal in all keys, bracket 3 before both: 3, 2, 1.
  BracketSnapshotArray s = Plain();
  SetRanks(s, 0, {4, 4, 4, 4, 4});
  SetRanks(s, 1, {4, 4, 4, 4, 4});
  SetRanks(s, 2, {1, 1, 1, 1, 1});
  for (BracketSnapshot& n : s) {
    n.Brackets[0].Popularity = 2;
    n.Brackets[1].Popularity = 2;
  }
  Consolidation run;
  run(s);
  EXPECT_EQ(run.captions(run.analysis.L_JuniS).mid(0, 3),
            QStringList({"3", "2", "1"}));
  // Equal maximum shares: the more popular in the 4th capture has the better ADJ rank.
  BracketSnapshotArray t = Plain();
  t[4].Brackets[5].Popularity = 1;
  t[4].Brackets[0].Popularity = 6;
  Consolidation adj;
  adj(t);
  EXPECT_EQ(adj.analysis.L_CA_AdjPTY[5].Caption, QStringLiteral("1"));
}

TEST(TotalConsolidation, NetMarksAndElimination) {
  BracketSnapshotArray s = Plain();
  // Net values 0, 7, 9, 9, 3, 0, 0 for brackets 1 to 7 (level totals of snapshot 0).
  const int nets[] = {0, 7, 9, 9, 3, 0, 0, -2};
  // Every total is cleared first, so only snapshot 0 carries each bracket's net value.
  for (BracketSnapshot& n : s)
    for (BracketStats& b : n.Brackets) b.LevelTotal = 0;
  for (int k = 0; k < 8; ++k) s[0].Brackets[k].LevelTotal = static_cast<qint16>(nets[k]);
  for (BracketSnapshot& n : s) n.Brackets[7].LevelTotal = -2;  // bracket 8: MAX -2
  // Brackets 7 and 8 (popularity 7 and 8, judgement ranks 7 and 8, 12HiHi) have the
  // Consolid.B mark "×"; bracket 6 (popularity 6, always accepted) has none.
  Consolidation run;
  run(s);
  EXPECT_EQ(run.captions(run.analysis.L_HanteiMarkS),
            QStringList({"●", "○", "△", "△", "", "", "×", "×"}));
  // Brackets 3 and 4 tie at net 9, and the "○" goes to bracket 3. Bracket 8, whose totals are
  // negative in every snapshot, takes "×".
  EXPECT_EQ(run.captions(run.analysis.L_CA_Asu4),
            QStringList({"", "", "○", "", "", "", "", "×"}));
  EXPECT_EQ(run.captions(run.analysis.L_TC_HKesi),
            QStringList({"", "", "", "", "", "", "×", "×"}));
  // Every net value 0 or less: the leader stays bracket 1.
  BracketSnapshotArray t = Plain();
  for (BracketSnapshot& n : t)
    for (BracketStats& b : n.Brackets) b.LevelTotal = -1;
  Consolidation low;
  low(t);
  // captions() reads only the row it is given, so calling it on run still shows low's labels.
  EXPECT_EQ(run.captions(low.analysis.L_CA_Asu4),
            QStringList({"○", "×", "×", "×", "×", "×", "×", "×"}));
}

TEST(TotalConsolidation, FinalRankComparedAsText) {
  BracketSnapshotArray s = Plain();
  // Bracket 1: judgement rank 3 in Thru and the 1st to 3rd captures, 1 in the 4th;
  // bracket 2 is the best by every other key.
  SetRanks(s, 0, {3, 3, 3, 3, 1});
  SetRanks(s, 1, {1, 1, 1, 1, 3});
  for (BracketSnapshot& n : s) {
    n.Brackets[0].Popularity = 2;
    n.Brackets[1].Popularity = 1;
    n.Brackets[0].VoteShare = 30.0f;
    n.Brackets[1].VoteShare = 40.0f;
  }
  Consolidation run;
  run(s);
  const BracketAnalysis& a = run.analysis;
  EXPECT_EQ(a.L_JuniS[0].Caption, QStringLiteral("2"));
  EXPECT_EQ(a.L_PTYMin[0].Caption, QStringLiteral("2"));
  EXPECT_EQ(a.L_CA_AdjPTY[0].Caption, QStringLiteral("2"));
  EXPECT_EQ(a.L_TC_EPTY[0].Caption, QStringLiteral("2"));
  EXPECT_EQ(a.L_TC_EJun[0].Caption, QStringLiteral("2"));
  EXPECT_EQ(a.L_TC_EJun[1].Caption, QStringLiteral("1"));
  EXPECT_EQ(a.L_TC_HJun[1].Caption, QStringLiteral("1"));
  EXPECT_EQ(a.L_TC_Mark[1].Caption, QStringLiteral("●"));
  EXPECT_EQ(a.L_TC_HJun[0].Caption, QStringLiteral("2"));
  EXPECT_EQ(a.L_TC_Mark[0].Caption, QStringLiteral("○"));
}

// A bracket out of play takes the last positions of the net, Consolid.A and comparison
// orders: the brackets in play keep ranks 1 to 7, and "●" goes to one of them.
TEST(TotalConsolidation, BracketOutOfPlayStillLeavesTheMarks) {
  BracketSnapshotArray s = Plain();
  Consolidation run;
  // Bracket 4 is out of play.
  run.present = {1, 1, 1, 0, 1, 1, 1, 1};
  run(s);
  const BracketAnalysis& a = run.analysis;
  EXPECT_EQ(run.captions(a.L_TC_HJun), QStringList({"1", "2", "3", "", "4", "5", "6", "7"}));
  EXPECT_EQ(run.captions(a.L_TC_Mark), QStringList({"●", "○", "△", "", "△", "", "", ""}));
  EXPECT_EQ(run.captions(a.L_CA_Asu5), QStringList({"1", "2", "3", "", "4", "5", "6", "7"}));
  EXPECT_EQ(run.captions(a.L_CA_HanteiJun), QStringList({"1", "2", "3", "", "4", "5", "6", "7"}));
  for (const BracketLabels* l : {&a.L_TC_Tan, &a.L_TC_TrituM, &a.L_TC_Kubun, &a.L_PTYMin,
                                 &a.L_TC_EPTY, &a.L_TC_ADJPTY, &a.L_TC_EJun, &a.L_TC_HKesi,
                                 &a.L_HanteiS, &a.L_CA_Asu3, &a.L_TRitu2})
    EXPECT_TRUE((*l)[3].Caption.isEmpty());
  EXPECT_EQ(a.L_JColorS[3].BackColor, colour::kWhite);
  // Figures are still computed for the bracket out of play: its Plain popularity of 4 and share of
  // 10.0 come through.
  EXPECT_EQ(run.figures[3].MinimumPopularity, 4);
  EXPECT_EQ(run.figures[3].MaximumShare, 10.0f);
}

// Without NewData01 rows the categories are blank and the totals are still written.
TEST(TotalConsolidation, MissingStandardsLeaveNoStaleCaption) {
  BracketSnapshotArray s = Plain();
  Consolidation run;
  // Stale captions are planted so the checks show that each of these rows is rewritten even
  // without standards.
  for (BracketLabels* l : {&run.analysis.L_TC_Kubun, &run.analysis.L_CA_AdjKbn,
                           &run.analysis.L_TC_HJun, &run.analysis.L_TC_EJun})
    for (ResultLabel& r : *l) r.Caption = QStringLiteral("stale");
  // Standard shares exist only for position 1, so only bracket 1 gets a category ("Ｈ").
  run.tables.setStandardShares(12, 1, {9.0f, 5.0f, 1.0f});  // position 1 only
  run(s);
  const BracketAnalysis& a = run.analysis;
  EXPECT_EQ(run.captions(a.L_TC_Kubun), QStringList({"Ｈ", "", "", "", "", "", "", ""}));
  EXPECT_EQ(run.captions(a.L_CA_AdjKbn), run.captions(a.L_TC_Kubun));
  EXPECT_EQ(run.captions(a.L_TC_HJun), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
  EXPECT_EQ(run.captions(a.L_TC_EJun), QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
}

TEST(BracketSnapshotPanel, RowsMarksAndTheCategoryMarker) {
  BracketSnapshot s;
  s.RacePatternCode = QStringLiteral("12MeLo");
  s.SD = 1.25f;
  for (int k = 0; k < 8; ++k) s.Brackets[k].Popularity = static_cast<qint16>(k + 1);
  BracketStats& b = s.Brackets[0];
  // Share level 3 shows as "***", ratio level -1 as "x", and ratio level 0 (bracket 3) as blank.
  b.VoteShareLevel = 3;
  b.RatioLevel = -1;
  b.CategoryCode = 2;
  b.VoteShare = 41.25f;
  b.WinFavouriteFlag = 1;
  s.Brackets[1].CategoryCode = 3;
  s.Brackets[2].RatioLevel = 0;
  BracketAnalysis a;
  a.L_TC_HJun[0].Caption = QStringLiteral("kept");
  const BracketPresence present{1, 1, 1, 1, 1, 1, 1, 0};
  ShowBracketSnapshot(a, s, present);
  EXPECT_EQ(a.L_TRituAsu[0].Caption, QStringLiteral("***"));
  EXPECT_EQ(a.L_HRituAsu[0].Caption, QStringLiteral("x"));
  EXPECT_EQ(a.L_HRituAsu[2].Caption, QString());
  // Shares and SD are shown with one decimal: 41.25 becomes "41.3" and 1.25 becomes "1.3".
  EXPECT_EQ(a.L_TRitu[0].Caption, QStringLiteral("41.3"));
  EXPECT_EQ(a.L_SColor[0].BackColor, colour::kYellow);
  EXPECT_TRUE(a.L_KColor[0].Visible);
  // The marker's Left moves 480 from category 2 to category 3, and a bracket with category 0 has
  // no visible marker.
  EXPECT_EQ(a.L_KColor[0].Left, 4260);
  EXPECT_EQ(a.L_KColor[1].Left, 4740);
  EXPECT_FALSE(a.L_KColor[2].Visible);
  EXPECT_EQ(a.L_SD.Caption, QStringLiteral("1.3"));
  EXPECT_EQ(a.L_PTN.Caption, QStringLiteral("12MeLo"));
  // Showing a snapshot leaves the consolidation rows untouched.
  EXPECT_EQ(a.L_TC_HJun[0].Caption, QStringLiteral("kept"));
  // Out of play: a blank row with white cells and no marker, whatever the statistics.
  s.Brackets[7].CategoryCode = 1;
  s.Brackets[7].TopFourFlag = 1;
  a.L_KColor[7].Visible = true;
  a.L_JColor[7].BackColor = colour::kRed;
  ShowBracketSnapshot(a, s, present);
  EXPECT_TRUE(a.L_PTY[7].Caption.isEmpty());
  EXPECT_TRUE(a.L_HanteiMark[7].Caption.isEmpty());
  EXPECT_FALSE(a.L_KColor[7].Visible);
  EXPECT_EQ(a.L_JColor[7].BackColor, colour::kWhite);
  // Showing a snapshot whose bracket has no category hides the marker left before.
  s.Brackets[0].CategoryCode = 0;
  ShowBracketSnapshot(a, s, present);
  EXPECT_FALSE(a.L_KColor[0].Visible);
}

}  // namespace
}  // namespace bv
