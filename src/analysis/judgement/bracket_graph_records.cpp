/*
 * Builds the eight BracketGraphRecords from the comprehensive window's bracket labels and the
 * race's odds and results. GraphRecordBuilder is used in a fixed order: blank() resets every
 * record and the running state, and fillBracket or absentBracket then runs once per bracket. After
 * that, finish() places the horses, ranks them by odds and sets the same-bracket marks. Those
 * marks read the class counts and the two largest popularity keys gathered along the way.
 */
#include "analysis/judgement/bracket_graph_records.h"

#include <algorithm>

#include "analysis/exchange_order.h"
#include "analysis/judgement/comprehensive_window.h"
#include "analysis/snapshots/bracket_statistics.h"
#include "analysis/snapshots/result_pairs.h"
#include "platform/vb_strings.h"

namespace bv {

namespace {

int numberOr(const ResultLabel& l, int blank) { return LabelNumber(l.Caption).value_or(blank); }

unsigned guideColour(int guide) {
  if (guide == 1 || guide == 2) return colour::kRed;
  if (guide == 3) return colour::kYellow;
  if (guide == 4) return colour::kPink;
  return colour::kWhite;
}

// The first or the last `width` characters of a trimmed result caption, read as a number,
// equal n.
bool resultNames(const std::array<QString, 2>& captions, int width, int n) {
  // With width 1, a caption "3-5" matches n = 3 and n = 5; empty captions never match.
  for (const QString& caption : captions) {
    const QString t = vb::Trim(caption);
    if (t.isEmpty()) continue;
    if (vb::Val(vb::Left(t, width)) == n || vb::Val(vb::Right(t, width)) == n) return true;
  }
  return false;
}

}  // namespace

BracketGraphRecordArray& BracketGraphRecords() {
  static BracketGraphRecordArray records;
  return records;
}

GraphRecordBuilder::GraphRecordBuilder(BracketGraphRecordArray& records,
                                       const GraphRecordInputs& in)
    : records_(records), in_(in) {}

void GraphRecordBuilder::blank() {
  for (BracketGraphRecord& r : records_) {
    r = BracketGraphRecord{};
    // 9 is the worst guide rank, the value that fillBracket lowers from.
    r.GuideRank = 9;
  }
  for (auto& counts : classCounts_) counts.fill(0);
  // -1 means no bracket yet; the empty keys let the first filled bracket's key, whatever it is,
  // become the largest.
  largest_ = second_ = -1;
  largestKey_.clear();
  secondKey_.clear();
}

void GraphRecordBuilder::absentBracket(int b, ComprehensiveWindow& w) {
  w.L_TekicyuColor[b].BackColor = colour::kWhite;
}

qint16 GraphRecordBuilder::fillBracket(int b, ComprehensiveWindow& w) {
  BracketGraphRecord& r = records_[b];
  const int n = b + 1;
  r.BracketNumber = static_cast<quint8>(n);
  r.BracketColour = w.L_WakuColor1[b].BackColor;  // the bracket colour of step 2
  const int minPopularity = numberOr(w.L_PTY5[b], 0);
  r.MinPopularity = static_cast<quint8>(minPopularity);
  // The guide rank, as the work-table row takes it.
  int guide = r.GuideRank;
  // Example: labels "3", blank, "2" and "5" give min(9, 3, 9, 2, 5) = 2, which is shown red.
  for (const BracketLabels* l : {&w.F2.Summary, &w.L_F5, &w.L_C_Jun, &w.L_PTY5})
    guide = std::min(guide, numberOr((*l)[b], 9));
  r.GuideRank = static_cast<qint16>(guide);
  r.GuideColour = guideColour(guide);

  r.MinPopularityColour = w.L_PTY5Color[b].BackColor;
  r.FavouriteMark = w.L_Tan1[b].Caption;
  r.FavouriteMarkColour = w.L_Tan1Color[b].BackColor;
  r.MaxVoteShare = LabelSingle(w.L_Tritu[b].Caption).value_or(0.0f);
  r.MaxVoteShareColour = w.L_TrituColor[b].BackColor;
  r.JudgementMark = w.L_C_Mark[b].Caption;

  qint16 filled = 0, open = 0, triangle = 0;
  for (const BracketLabels* cell : w.F4.cells()) CountMark(vb::Trim((*cell)[b].Caption), filled, open, triangle);
  // One triangle, two open marks and no filled marks give "△○○".
  r.MarkTally = QString(triangle, QChar(0x25B3)) + QString(open, QChar(0x25CB)) +
                QString(filled, QChar(0x25CF));
  int eliminations = 0;
  // Each character of a trimmed F3 caption counts as one elimination.
  for (const BracketLabels* cell : w.F3.cells()) eliminations += vb::Trim((*cell)[b].Caption).size();
  r.EliminationCount = static_cast<quint8>(eliminations);

  // The bar for index II, in 32-bit arithmetic.
  const qint32 v = numberOr(w.L_C_Sisu2[b], 0);
  if (v < 0) {
    // Negative values draw upward from 3540: v = -100 gives Top 2640 and Height 900. Positive
    // values draw downward: v = 400 gives Height min(3600, 2730) = 2730. A zero leaves the bar as
    // blank() set it.
    r.GraphTop = 3540 + 9 * v;
    r.GraphHeight = std::min<qint32>(-9 * v, 7000);
  } else if (v > 0) {
    r.GraphTop = 3540;
    r.GraphHeight = std::min<qint32>(9 * v, 2730);
  }
  // Adding 5000 keeps the four-digit text in numeric order for v from -5000 to 4999: -100 gives
  // "4900" and 200 gives "5200".
  const QString order = vb::Format(v + 5000, QStringLiteral("0000"));
  const QString popularity = vb::Format(minPopularity, QStringLiteral("0"));
  r.PopularityOrderKey = popularity + w.L_C_Jun[b].Caption + order;
  r.IndexOrderKey = order + popularity + w.L_C_Jun[b].Caption;

  // The two brackets with the largest minimum-popularity keys.
  if (r.PopularityOrderKey >= largestKey_) {
    // A key equal to the largest also lands here, so the later bracket takes first place and the
    // earlier one moves to second.
    second_ = largest_;
    secondKey_ = largestKey_;
    largest_ = b;
    largestKey_ = r.PopularityOrderKey;
  } else if (r.PopularityOrderKey >= secondKey_) {
    second_ = b;
    secondKey_ = r.PopularityOrderKey;
  }

  r.Designation = 0;
  r.HitFlag = IsResultHit(n, in_.resultBrackets) ? 1 : 0;
  w.L_TekicyuColor[b].BackColor = r.HitFlag ? colour::kLightGreen : colour::kWhite;
  return r.GuideRank;
}

void GraphRecordBuilder::finish() {
  // Horses in number order; a horse without odds is left out of the ranks.
  struct SortEntry {
    float value = 30000.0f;
    int bracket = -1;
    int slot = -1;
  };
  std::array<SortEntry, 18> sorted{};
  // With more than eight starters, horse numbers are compared with the horse result captions, two
  // digits wide; otherwise they are compared with the bracket captions, one digit wide.
  const bool byHorsePairs = in_.starterCount > 8;
  for (int h = 1; h <= 18; ++h) {
    const float odds = in_.winOdds[h - 1];
    if (!(odds > 0.0f)) continue;
    SortEntry& e = sorted[h - 1];
    // The odds are recorded before the slot checks, so a horse that takes no slot still uses up a
    // popularity rank.
    e.value = odds;
    // A horse without a bracket, or in a bracket that already holds three, takes no slot.
    const int b = GetHorseBracket(in_.registeredCount, static_cast<qint16>(h)) - 1;
    if (b < 0 || b > 7 || records_[b].HorseCount >= 3) continue;
    BracketGraphRecord& r = records_[b];
    const int j = r.HorseCount;
    GraphHorseSlot& slot = r.Horses[j];
    slot = GraphHorseSlot{};
    slot.HorseNumber = static_cast<quint8>(h);
    slot.WinOdds = odds;
    auto& counts = classCounts_[b];
    // The classes are: up to 12.0, from 12.1 to 90.0, and every other value.
    if (odds <= 12.0f) ++counts[0];
    else if (odds >= 12.1f && odds <= 90.0f) ++counts[1];
    else ++counts[2];
    e.bracket = b;
    e.slot = j;
    slot.HitFlag = byHorsePairs ? resultNames(in_.resultHorses, 2, h)
                                : resultNames(in_.resultBrackets, 1, h);
    r.HorseCount = static_cast<quint8>(j + 1);
  }

  // Popularity: equal odds take consecutive ranks in the order the exchanges leave them.
  ExchangeOrder(sorted, [](const SortEntry& a, const SortEntry& c) { return a.value < c.value; });
  // Entries left at 30000 (no odds) are never ranked; odds of 4.0, none and 2.5 give rank 1 to the
  // third horse and rank 2 to the first.
  for (int k = 0; k < 18; ++k)
    if (sorted[k].value < 10000.0f && sorted[k].bracket >= 0)
      records_[sorted[k].bracket].Horses[sorted[k].slot].Popularity = static_cast<quint8>(k + 1);

  // Same-bracket marks, absent brackets too.
  for (int b = 0; b < 8; ++b) {
    const auto& c = classCounts_[b];
    BracketGraphRecord& r = records_[b];
    // Brackets with at most one placed horse get a grey "×"; absent brackets are among them, since
    // their counts stay 0.
    if (c[0] + c[1] + c[2] <= 1) {
      r.SameBracketMark = QStringLiteral("×");
      r.SameBracketColour = colour::kGrey;
      continue;
    }
    r.SameBracketColour = colour::kWhite;
    const bool last = b == largest_ || b == second_;
    // Example: counts {1, 1, 0} in a bracket outside the two largest keys give "○"; counts {0, 2,
    // 1} give "×" for lack of a horse at 12.0 or less.
    r.SameBracketMark = c[0] == 0 || c[0] + c[1] < 2 || last ? QStringLiteral("×")
                                                             : QStringLiteral("○");
  }
}

}  // namespace bv
