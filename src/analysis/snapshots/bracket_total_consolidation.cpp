// Stage 2 of the bracket consolidation: the orders over the eight brackets, the ADJ
// popularity, pattern code and category, the net marks and the "Total Consolidation".
#include <functional>

#include "analysis/exchange_order.h"
#include "analysis/snapshots/bracket_consolidation.h"
#include "analysis/snapshots/race_pattern.h"
#include "platform/vb_strings.h"

namespace bv {

namespace {

// The ranks (1 to 8) of the brackets in an order by exchange; comesFirst(a, b) compares
// two brackets (0 to 7).
std::array<int, kBracketCount> Ranks(const std::function<bool(int, int)>& comesFirst) {
  std::array<int, kBracketCount> order{};
  for (int k = 0; k < kBracketCount; ++k) order[k] = k;
  ExchangeOrder(order, comesFirst);
  std::array<int, kBracketCount> rank{};
  for (int p = 0; p < kBracketCount; ++p) rank[order[p]] = p + 1;
  return rank;
}

// Brackets in play before those out of play; among either, by the order's keys.
std::function<bool(int, int)> InPlayFirst(const BracketPresence& present,
                                          std::function<bool(int, int)> keys) {
  return [&present, keys](int a, int b) {
    const bool inA = present[a] == 1, inB = present[b] == 1;
    if (inA != inB) return inA;
    return keys(a, b);
  };
}

// A rank caption and its colour cell: the rank in play (colour for ranks 1 to 4), blank
// and white out of play.
void ShowRank(BracketLabels& caption, BracketLabels* cell, const std::array<int, 8>& rank,
              const BracketPresence& present, unsigned topFourColour) {
  for (int k = 0; k < kBracketCount; ++k) {
    const bool inPlay = present[k] == 1;
    caption[k].Caption = inPlay ? QString::number(rank[k]) : QString();
    if (cell)
      (*cell)[k].BackColor = inPlay && rank[k] <= 4 ? topFourColour : colour::kWhite;
  }
}

// The smallest of the trimmed, non-empty captions, compared as text, starting from "9".
QString SmallestCaption(std::initializer_list<const ResultLabel*> labels) {
  QString held = QStringLiteral("9");
  for (const ResultLabel* l : labels) {
    const QString t = vb::Trim(l->Caption);
    if (!t.isEmpty() && t < held) held = t;
  }
  return held;
}

}  // namespace

void ConsolidateTotals(BracketAnalysis& a, BracketSnapshotArray& snapshots,
                       const ConsolidationInputs& in, const ConsolidationFigures& f,
                       PatternLabels& labels) {
  const BracketPresence& present = in.present;
  const auto fourth = [&snapshots](int k) { return snapshots[4].Brackets[k].Popularity; };

  // A: Consolid.B rank.
  const auto consolidB = Ranks([&f](int j, int i) {
    if (f[j].ConsolidBValue != f[i].ConsolidBValue)
      return f[j].ConsolidBValue < f[i].ConsolidBValue;
    if (f[j].MinimumPopularity != f[i].MinimumPopularity)
      return f[j].MinimumPopularity < f[i].MinimumPopularity;
    return f[j].MaximumShare > f[i].MaximumShare;
  });
  ShowRank(a.L_JuniS, &a.L_JColorS, consolidB, present, colour::kLightOrange);

  // B: ADJ popularity.
  std::array<int, kBracketCount> adjOrder{};
  for (int k = 0; k < kBracketCount; ++k) adjOrder[k] = k;
  ExchangeOrder(adjOrder, [&](int j, int i) {
    if (f[j].InPlayMaximumShare != f[i].InPlayMaximumShare)
      return f[j].InPlayMaximumShare > f[i].InPlayMaximumShare;
    return fourth(j) < fourth(i);
  });
  std::array<int, kBracketCount> adjPopularity{};
  for (int p = 0; p < kBracketCount; ++p) adjPopularity[adjOrder[p]] = p + 1;
  ShowRank(a.L_CA_AdjPTY, nullptr, adjPopularity, present, colour::kWhite);
  ShowRank(a.L_TC_ADJPTY, nullptr, adjPopularity, present, colour::kWhite);

  // C: ADJ pattern code.
  const QString adj =
      PickHighestPatternCode(snapshots[1].RacePatternCode, snapshots[2].RacePatternCode,
                             snapshots[3].RacePatternCode, snapshots[4].RacePatternCode,
                             snapshots[0].RacePatternCode);
  snapshots[0].AdjPatternCode = adj;
  a.L_CA_PTN.Caption = adj;
  labels.setCaption(PatternLabels::kAdjusted, QStringLiteral("出走パターン ") + adj);
  labels.setVisible(PatternLabels::kAdjusted, true);

  // D: category by the standards of the ADJ popularity; without a standard, blank.
  for (int p = 0; p < kBracketCount; ++p) {
    const int b = adjOrder[p];
    QString category;
    if (present[b] == 1) {
      if (const auto st = in.tables.standardShares(in.starters, p + 1)) {
        const float m = f[b].InPlayMaximumShare;
        category = m >= st->Hi ? QStringLiteral("Ｈ")
                   : m >= st->Me ? QStringLiteral("Ｍ")
                                 : QStringLiteral("Ｌ");
      }
    }
    a.L_CA_AdjKbn[b].Caption = category;
    a.L_TC_Kubun[b].Caption = category;
  }

  // E: net marks.
  int best = 0, leader = 0;
  for (int k = 0; k < kBracketCount; ++k) {
    if (f[k].LevelTotalNet > best) {
      best = f[k].LevelTotalNet;
      leader = k;
    }
  }
  for (int k = 0; k < kBracketCount; ++k) {
    QString mark;
    if (present[k] == 1)
      mark = k == leader               ? QStringLiteral("○")
             : f[k].LevelTotalMax < 0 ? QStringLiteral("×")
                                      : QString();
    a.L_CA_Asu4[k].Caption = mark;
  }

  // F: net rank; G: Consolid.A rank.
  const auto netRank = Ranks(InPlayFirst(present, [&](int j, int i) {
    if (f[j].LevelTotalNet != f[i].LevelTotalNet) return f[j].LevelTotalNet > f[i].LevelTotalNet;
    return fourth(j) < fourth(i);
  }));
  ShowRank(a.L_CA_Asu5, &a.L_CA_Asu5Color, netRank, present, colour::kYellow);
  const auto consolidA = Ranks(InPlayFirst(present, [&](int j, int i) {
    if (f[j].ConsolidAValue != f[i].ConsolidAValue)
      return f[j].ConsolidAValue < f[i].ConsolidAValue;
    return fourth(j) < fourth(i);
  }));
  ShowRank(a.L_CA_HanteiJun, &a.L_CA_HanteiJunColor, consolidA, present, colour::kYellow);

  // H: final popularity and final rank, from the captions that now stand.
  std::array<QString, kBracketCount> finalRank;
  for (int k = 0; k < kBracketCount; ++k) {
    if (present[k] != 1) {
      a.L_TC_EPTY[k].Caption.clear();
      a.L_TC_EJun[k].Caption.clear();
      continue;
    }
    const QString popularity = SmallestCaption({&a.L_PTYMin[k], &a.L_PTY4[k], &a.L_CA_AdjPTY[k]});
    const QString rankMinimum = SmallestCaption(
        {&a.L_Juni1[k], &a.L_Juni2[k], &a.L_Juni3[k], &a.L_Juni5[k], &a.L_JuniS[k]});
    finalRank[k] = std::min(popularity, rankMinimum);
    const QString nine = QStringLiteral("9");
    a.L_TC_EPTY[k].Caption = popularity == nine ? QString() : popularity;
    a.L_TC_EJun[k].Caption = finalRank[k] == nine ? QString() : finalRank[k];
  }

  // I: comparison rank and mark.
  const auto comparison = Ranks(InPlayFirst(present, [&](int j, int i) {
    if (finalRank[j] != finalRank[i]) return finalRank[j] < finalRank[i];
    return fourth(j) < fourth(i);
  }));
  for (int k = 0; k < kBracketCount; ++k) {
    QString rank, mark;
    if (present[k] == 1) {
      rank = QString::number(comparison[k]);
      const int r = comparison[k];
      mark = r == 1 ? QStringLiteral("●")
             : r == 2 ? QStringLiteral("○")
             : r <= 4 ? QStringLiteral("△")
                      : QString();
    }
    a.L_TC_HJun[k].Caption = rank;
    a.L_TC_Mark[k].Caption = mark;
  }

  // J: elimination.
  for (int k = 0; k < kBracketCount; ++k) {
    const bool struck = present[k] == 1 &&
                        (vb::Trim(a.L_CA_Asu4[k].Caption) == QStringLiteral("×") ||
                         vb::Trim(a.L_HanteiMarkS[k].Caption) == QStringLiteral("×"));
    a.L_TC_HKesi[k].Caption = struck ? QStringLiteral("×") : QString();
  }
}

}  // namespace bv
