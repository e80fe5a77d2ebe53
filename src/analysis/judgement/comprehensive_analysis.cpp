/*
 * Fills the comprehensive window bracket by bracket from the bracket summary, the three difference
 * windows and the odds matrix, then derives the composite rank, the overall rank and the
 * judgement. The steps must run in order, because each later step reads captions written by an
 * earlier one: the key reads L_C_Sisu, the overall score reads L_F5, and the judgement reads
 * L_C_Jun. In the same pass, the graph records are built and, when the database is open,
 * WK_KaimeBunseki3 is refilled inside one transaction. The no-argument entry gathers the run's
 * inputs, draws graph 0 on success, and notifies the window on either outcome.
 */
#include "analysis/judgement/comprehensive_analysis.h"

#include <algorithm>

#include "analysis/exchange_order.h"
#include "analysis/judgement/bracket_graph.h"
#include "analysis/patterns/difference_window.h"
#include "analysis/snapshots/odds_matrix_window.h"
#include "analysis/snapshots/snapshot_services.h"
#include "analysis/snapshots/work_tables.h"
#include "platform/vb_strings.h"
#include "racedata/result_panel.h"
#include "run/main_database.h"
#include "run/run_state.h"

namespace bv {

namespace {

const QString kOne = QStringLiteral("1");

QString trimmed(const ResultLabel& l) { return vb::Trim(l.Caption); }

// Yellow when the label's trimmed caption is exactly "1", white otherwise.
void highlight(const ResultLabel& l, ResultLabel& colourCell) {
  colourCell.BackColor = trimmed(l) == kOne ? colour::kYellow : colour::kWhite;
}

// A caption that does not parse as a number yields `blank`.
int numberOr(const ResultLabel& l, int blank) { return LabelNumber(l.Caption).value_or(blank); }

QString whole(long long v) { return vb::CStr(v); }

// ---- step 2: the input table ----

void blankAbsentBracket(ComprehensiveWindow& w, int b) {
  // Absent brackets get empty captions and white colours, so nothing from an earlier race stays
  // visible.
  for (BracketLabels* l : {&w.L_Tan1, &w.L_Tan2, &w.L_Tritu, &w.L_Kubun, &w.L_PTY2, &w.L_PTY3,
                           &w.L_PTY4, &w.L_PTY5, &w.L_C_Kesi, &w.L_C_Saisyo, &w.L_C_Sisu})
    (*l)[b].Caption.clear();
  for (BracketLabels* l : {&w.L_Tan1Color, &w.L_Tan2Color, &w.L_TrituColor, &w.L_PTY1Color,
                           &w.L_PTY2Color, &w.L_PTY3Color, &w.L_PTY4Color, &w.L_PTY5Color,
                           &w.L_C_SaisyoColor, &w.L_C_SisuColor})
    (*l)[b].BackColor = colour::kWhite;
  for (ComprehensiveInputRow* row : {&w.F1, &w.F2, &w.F3, &w.F4}) {
    for (BracketLabels* cell : row->cells()) (*cell)[b].Caption.clear();
    for (BracketLabels* cell : row->colourCells()) (*cell)[b].BackColor = colour::kWhite;
    row->Summary[b].Caption.clear();
    row->SummaryColor[b].BackColor = colour::kWhite;
  }
}

// The five sources of a row for bracket b, in the order Waku, Ren, MN, Kairi, Mat.
using RowTexts = std::array<QString, 5>;

// F1 takes the Tag of each ranking label and F2 takes its Caption. The first source is the bracket
// summary's own text in both rows.
RowTexts rankTexts(const ComprehensiveInputs& in, int b, const QString& waku, bool tag) {
  RowTexts t;
  t[0] = waku;
  for (int k = 0; k < 3; ++k) {
    const ResultLabel& l = in.differences[k].L_C_HJun[b];
    t[k + 1] = tag ? l.Tag : l.Caption;
  }
  const ResultLabel& m = in.oddsMatrix.L_C_HJun[b];
  t[4] = tag ? m.Tag : m.Caption;
  return t;
}

// Rows F1 and F2: the cells highlighted, the summary the smallest of 9 and their numbers.
void fillRankRow(ComprehensiveInputRow& row, int b, const RowTexts& texts) {
  const auto cells = row.cells();
  const auto colours = row.colourCells();
  int smallest = 9;
  for (int c = 0; c < 5; ++c) {
    ResultLabel& cell = (*cells[c])[b];
    cell.Caption = texts[c];
    highlight(cell, (*colours[c])[b]);
    // A cell that does not parse counts as 9. Cells "3", "", "1", "5", "2" give a summary of 1,
    // shown in yellow.
    smallest = std::min(smallest, numberOr(cell, 9));
  }
  row.Summary[b].Caption = whole(smallest);
  row.SummaryColor[b].BackColor = smallest == 1 ? colour::kYellow : colour::kWhite;
}

void fillPresentBracket(ComprehensiveWindow& w, const ComprehensiveInputs& in, int b) {
  const BracketAnalysisSummary& s = in.bracketAnalysis;
  // 2.1 favourite mark.
  const QString tan = s.L_TC_Tan[b].Caption;
  w.L_Tan1[b].Caption = w.L_Tan2[b].Caption = tan;
  const QString tanTrim = vb::Trim(tan);
  // The trimmed caption decides the colour, while the caption itself is copied untrimmed.
  const unsigned tanColour = tanTrim == QStringLiteral("**") ? colour::kRed
                             : tanTrim == QStringLiteral("*") ? colour::kYellow
                                                              : colour::kWhite;
  w.L_Tan1Color[b].BackColor = w.L_Tan2Color[b].BackColor = tanColour;
  // 2.2 maximum vote share: the white gap between 28.9 and 29 is kept.
  w.L_Tritu[b].Caption = s.L_TC_TrituM[b].Caption;
  unsigned share = colour::kWhite;
  if (const std::optional<float> v = LabelSingle(w.L_Tritu[b].Caption)) {
    // A value such as 28.95 matches neither branch and stays white.
    if (*v >= 29.0f) share = colour::kRed;
    else if (*v >= 20.0f && *v <= 28.9f) share = colour::kYellow;
  }
  w.L_TrituColor[b].BackColor = share;
  // 2.3 to 2.5 category and popularities.
  w.L_Kubun[b].Caption = s.L_TC_Kubun[b].Caption;
  w.L_PTY2[b].Caption = s.L_PTYMin[b].Caption;
  // L_PTY5 takes the same L_PTYMin caption below, so both cells share one colour. The comparison
  // is on the untrimmed caption.
  w.L_PTY2Color[b].BackColor = w.L_PTY5Color[b].BackColor =
      w.L_PTY2[b].Caption == kOne ? colour::kYellow : colour::kWhite;
  w.L_PTY3[b].Caption = s.L_TC_EPTY[b].Caption;
  highlight(w.L_PTY3[b], w.L_PTY3Color[b]);
  w.L_PTY4[b].Caption = s.L_TC_ADJPTY[b].Caption;
  highlight(w.L_PTY4[b], w.L_PTY4Color[b]);
  w.L_PTY5[b].Caption = s.L_PTYMin[b].Caption;
  // 2.6, 2.7 the rank rows.
  fillRankRow(w.F1, b, rankTexts(in, b, s.L_TC_EJun[b].Caption, true));
  fillRankRow(w.F2, b, rankTexts(in, b, s.L_TC_HJun[b].Caption, false));
  // 2.8 eliminations.
  {
    RowTexts t;
    // Only an exact "×" in the trimmed summary mark becomes "X".
    t[0] = trimmed(s.L_TC_HKesi[b]) == QStringLiteral("×") ? QStringLiteral("X") : QString();
    for (int k = 0; k < 3; ++k) t[k + 1] = in.differences[k].L_C_Jun[b].Caption;
    t[4] = in.oddsMatrix.L_C_Jun[b].Caption;
    const auto cells = w.F3.cells();
    QString joined;
    for (int c = 0; c < 5; ++c) {
      (*cells[c])[b].Caption = t[c];
      joined += t[c];
    }
    // Only the first two characters of the joined texts are kept: "X" followed by "XX" gives "XX".
    w.F3.Summary[b].Caption = vb::Left(joined, 2);
  }
  // 2.9 marks: the score sum / 50 as a whole number, 1 (five "●") to 7 (five empty).
  {
    RowTexts t;
    t[0] = s.L_TC_Mark[b].Caption;
    for (int k = 0; k < 3; ++k) t[k + 1] = in.differences[k].L_C_Mark[b].Caption;
    t[4] = in.oddsMatrix.L_C_Mark[b].Caption;
    const auto cells = w.F4.cells();
    int sum = 0;
    for (int c = 0; c < 5; ++c) {
      (*cells[c])[b].Caption = t[c];
      sum += ScoreMark(t[c]);
    }
    w.F4.Summary[b].Caption = vb::Format(sum / 50.0, QStringLiteral("0"));
    highlight(w.F4.Summary[b], w.F4.SummaryColor[b]);
  }
  // 2.10 minimum assessment.
  const int saisyo = std::min({9, numberOr(w.F1.Summary[b], 9), numberOr(w.F2.Summary[b], 9),
                               numberOr(w.F4.Summary[b], 9)});
  w.L_C_Saisyo[b].Caption = whole(saisyo);
  highlight(w.L_C_Saisyo[b], w.L_C_SaisyoColor[b]);
  // 2.11 index, in double precision.
  const int p = numberOr(w.L_PTY3[b], 0);
  const int f1 = numberOr(w.F1.Summary[b], 0);
  const int f2 = numberOr(w.F2.Summary[b], 0);
  const float f4 = LabelSingle(w.F4.Summary[b].Caption).value_or(0.0f);
  const int t = numberOr(w.L_Tritu[b], 0);
  // Example: p 2, f1 1, f2 3, f4 4, t 20 gives 1.2 x 1 x 3 x 4 - 24 = -9.6. That is shown as a
  // whole number, and the cell turns yellow only at -30 or below.
  const double index = (p / 10.0 + 1.0) * f1 * f2 * static_cast<double>(f4) - t * 1.2;
  w.L_C_Sisu[b].Caption = vb::Format(index, QStringLiteral("0"));
  w.L_C_SisuColor[b].BackColor =
      numberOr(w.L_C_Sisu[b], 0) <= -30 ? colour::kYellow : colour::kWhite;
}

// ---- steps 3 to 7 ----

// The composite key: index, then minimum assessment, then F4 score, then L_PTY3.
qint32 compositeKey(const ComprehensiveWindow& w, int b) {
  const std::optional<int> sisu = LabelNumber(w.L_C_Sisu[b].Caption);
  // The index dominates the key as long as the minimum assessment stays below 10. Index -16,
  // assessment 1, F4 4 and PTY3 2 give 98,400,000 + 10,000 + 400 + 2 = 98,410,402. A missing index
  // gives 199,900,000, which sorts after every parsed one but before the 999,999,999 of absent
  // brackets.
  qint32 key = sisu ? (*sisu + 1000) * 100000 : 199900000;
  const std::optional<float> saisyo = LabelSingle(w.L_C_Saisyo[b].Caption);
  key = static_cast<qint32>(
      vb::CLng(key + (saisyo ? static_cast<double>(*saisyo * 10000.0f) : 99000.0)));
  const std::optional<float> f4 = LabelSingle(w.F4.Summary[b].Caption);
  key = static_cast<qint32>(vb::CLng(key + (f4 ? static_cast<double>(*f4 * 100.0f) : 990.0)));
  return key + numberOr(w.L_PTY3[b], 9);
}

// The brackets in ascending order of their keys (by exchange), each with its dense rank:
// the first place 1, rising by 1 at every key that differs from the one before it.
struct Place {
  int bracket;
  int rank;
};
std::array<Place, 8> denseOrder(const std::array<qint32, 8>& keys) {
  struct Ordered {
    qint32 key;
    int bracket;
  };
  std::array<Ordered, 8> order;
  for (int b = 0; b < 8; ++b) order[b] = {keys[b], b};
  ExchangeOrder(order, [](const Ordered& a, const Ordered& c) { return a.key < c.key; });
  std::array<Place, 8> places;
  int rank = 1;
  for (int i = 0; i < 8; ++i) {
    // Equal keys share a rank and the next distinct key adds only 1: keys 5, 5, 7 get ranks 1, 1,
    // 2.
    if (i > 0 && order[i].key != order[i - 1].key) ++rank;
    places[i] = {order[i].bracket, rank};
  }
  return places;
}

// L_F5: absent brackets (the largest keys, last) stay empty and white.
void compositeRanks(ComprehensiveWindow& w, const BracketPresence& present,
                    const std::array<qint32, 8>& keys) {
  for (const Place& p : denseOrder(keys)) {
    const bool in = present[p.bracket] == 1;
    // Absent brackets still take a rank, so present ranks are unaffected as long as absent keys
    // sort last.
    w.L_F5[p.bracket].Caption = in ? whole(p.rank) : QString();
    w.L_F5Color[p.bracket].BackColor = in && p.rank <= 4 ? colour::kYellow : colour::kWhite;
  }
}

qint16 overallScore(const ComprehensiveWindow& w, int b) {
  // The score starts from the minimum popularity, or from 9999 when that does not parse. It adds
  // each of the five labels that parse. Example: 1 + 1 + 2 + 4 + 1 - 16 = -7, and -22 with "*".
  qint16 score = static_cast<qint16>(LabelNumber(w.L_PTY2[b].Caption).value_or(9999));
  for (const BracketLabels* l : {&w.L_C_Saisyo, &w.F2.Summary, &w.F4.Summary, &w.L_F5, &w.L_C_Sisu})
    if (const std::optional<int> n = LabelNumber((*l)[b].Caption)) score += *n;
  const QString tan = trimmed(w.L_Tan1[b]);
  if (tan == QStringLiteral("**")) score -= 30;
  else if (tan == QStringLiteral("*")) score -= 15;
  return score;
}

// L_C_Jun: the colour follows the running rank for absent brackets too.
void overallRanks(ComprehensiveWindow& w, const BracketPresence& present,
                  const std::array<qint32, 8>& scores) {
  for (const Place& p : denseOrder(scores)) {
    w.L_C_Jun[p.bracket].Caption = present[p.bracket] == 1 ? whole(p.rank) : QString();
    w.L_C_JunColor[p.bracket].BackColor = p.rank <= 4 ? colour::kYellow : colour::kWhite;
  }
}

struct Judgement {
  // Code 5 selects the empty mark, as in kMarks.
  quint8 markCode = 5;
  QString mark;
  qint16 eliminations = -1;  // -1: not judged (absent)
};

// Step 7 for a present bracket: index II, the overall rank against the minimum popularity,
// the elimination and the mark.
Judgement judge(ComprehensiveWindow& w, int b, qint16 score) {
  int r = numberOr(w.L_C_Jun[b], 9);
  // The gap is the overall rank minus the minimum popularity. When the rank is worse than the
  // popularity, index II comes from the index rather than the score, and the rank is replaced by
  // the popularity. Example: rank 5, popularity 2 and index -16 give -16 - 6 = -22. That is code 2
  // "○", with the rank shown as 2 in yellow.
  const int gap = r - numberOr(w.L_PTY5[b], 9);
  const int sisu = numberOr(w.L_C_Sisu[b], 0);
  int indexII = score;
  if (gap >= 1) {
    indexII = sisu - 2 * gap;
    w.L_C_Jun[b].Caption = w.L_PTY5[b].Caption;
    r = numberOr(w.L_C_Jun[b], 9);
    w.L_C_JunColor[b].BackColor = r <= 4 ? colour::kYellow : colour::kWhite;
  }
  w.L_C_Sisu2[b].Caption = whole(indexII);
  w.L_C_Sisu2Color[b].BackColor = colour::kWhite;

  Judgement j;
  j.eliminations = 0;
  // Eliminations need both a high index II and a rank worse than 4. From 21 up, no mark is set.
  // From 1 to 20 the mark is "△"; from -19 to 0 it is "△" or "▲" depending on the sign of the
  // index; from -23 to -20 it is "○"; and below that it is "●".
  if (indexII >= 100) {
    if (r > 4) j.eliminations = 2;
  } else if (indexII >= 85) {
    if (r > 4) j.eliminations = 1;
  } else if (indexII >= 21) {
  } else if (indexII >= 1) {
    j.markCode = 4;
  } else if (indexII >= -19) {
    j.markCode = sisu > 0 ? 4 : 3;
  } else if (indexII >= -23) {
    j.markCode = 2;
  } else {
    j.markCode = 1;
  }
  static const char* const kMarks[] = {"", "●", "○", "▲", "△", ""};
  j.mark = QString::fromUtf8(kMarks[j.markCode]);
  w.L_C_Kesi[b].Caption = j.eliminations == 2   ? QStringLiteral("XX")
                          : j.eliminations == 1 ? QStringLiteral("X")
                                                : QString();
  w.L_C_Mark[b].Caption = j.mark;
  return j;
}

}  // namespace

void AnalyseBracketsComprehensively(ComprehensiveWindow& w, const ComprehensiveInputs& in,
                                    BracketGraphRecordArray& records, QSqlDatabase& db) {
  const BracketPresence& present = in.graph.present;
  // 1. Pattern row.
  ResultLabel* ptn[] = {&w.L_PTN1, &w.L_PTN2, &w.L_PTN3, &w.L_PTN4};
  for (int k = 0; k < 4; ++k) ptn[k]->Caption = in.snapshots[k + 1].RacePatternCode;
  w.L_PTN5.Caption = in.snapshots[0].RacePatternCode;
  w.L_PTNC.Caption = in.snapshots[0].AdjPatternCode;

  // 2. Input table, index and minimum assessment.
  for (int b = 0; b < 8; ++b) {
    w.L_WakuColor1[b].BackColor = w.L_WakuColor2[b].BackColor = in.bracketColours[b];
    if (present[b] == 1) fillPresentBracket(w, in, b);
    else blankAbsentBracket(w, b);
  }

  // 3. Composite keys; the work table is emptied in the transaction that refills it.
  std::array<qint32, 8> keys;
  for (int b = 0; b < 8; ++b) keys[b] = present[b] == 1 ? compositeKey(w, b) : 999999999;
  // Without an open database, the window and the graph records are still filled; only the work
  // table is left untouched.
  const bool writeTable = db.isOpen();
  std::optional<WorkTransaction> transaction;
  if (writeTable) {
    transaction.emplace(db);
    // The delete runs inside the transaction, and the commit comes only after every row has been
    // inserted.
    ExecuteWork(db, QStringLiteral("Delete From WK_KaimeBunseki3"));
  }

  // 4. Composite rank.
  compositeRanks(w, present, keys);

  // 5., 6. Overall score and rank.
  std::array<qint32, 8> scores;
  // 999 places absent brackets after every present score in the ranking.
  for (int b = 0; b < 8; ++b) scores[b] = present[b] == 1 ? overallScore(w, b) : 999;
  overallRanks(w, present, scores);

  // 7. Index II, mark and elimination.
  std::array<Judgement, 8> judgements;
  for (int b = 0; b < 8; ++b) {
    if (present[b] == 1) {
      judgements[b] = judge(w, b, static_cast<qint16>(scores[b]));
    } else {
      w.L_C_Sisu2[b].Caption.clear();
      w.L_C_Kesi[b].Caption.clear();
      w.L_C_Mark[b].Caption.clear();
      w.L_C_Sisu2Color[b].BackColor = colour::kWhite;
    }
  }

  // 8., 9. Guide ranks and work-table rows, in the pass that fills the graph records.
  GraphRecordBuilder builder(records, in.graph);
  // Every record is blanked before any bracket is filled, so absent brackets keep blank records.
  builder.blank();
  std::optional<WorkQuery> insert;
  if (writeTable)
    insert.emplace(PrepareWork(db, QStringLiteral("Insert into WK_KaimeBunseki3 Values(?,?,?,?,?)")));
  for (int b = 0; b < 8; ++b) {
    if (present[b] != 1) {
      builder.absentBracket(b, w);
      continue;
    }
    const qint16 guide = builder.fillBracket(b, w);
    if (!insert) continue;
    const Judgement& j = judgements[b];
    insert->addBindValue(QString::number(b + 1));
    insert->addBindValue(int(guide));
    insert->addBindValue(int(j.markCode));
    insert->addBindValue(j.mark);
    insert->addBindValue(int(j.eliminations));
    ExecutePrepared(*insert);
  }
  // Run after the loop, because the horses, popularity ranks and same-bracket marks need every
  // bracket's record.
  builder.finish();
  if (transaction) transaction->commit();
}

void ShowComprehensiveSnapshot(ComprehensiveWindow& w, int snapshot,
                               const BracketSnapshotArray& snapshots,
                               const BracketPresence& present) {
  // An out-of-range snapshot leaves the window unchanged.
  if (snapshot < 0 || snapshot >= kSnapshotCount) return;
  w.Label2_97.Caption = SnapshotName(snapshot);
  for (int b = 0; b < 8; ++b) {
    ResultLabel &label = w.L_PTY1[b], &cell = w.L_PTY1Color[b];
    if (present[b] == 1) {
      // A popularity of exactly 1 shows yellow.
      label.Caption = QString::number(snapshots[snapshot].Brackets[b].Popularity);
      highlight(label, cell);
    } else {
      label.Caption.clear();
      cell.BackColor = colour::kWhite;
    }
  }
}

void AnalyseBracketsComprehensively() {
  const std::array<DifferenceWindow, 3>& d = DifferenceWindows();
  const ResultPanel& panel = resultPanel();
  const ComprehensiveInputs in{
      SummaryOf(bracketAnalysis()),
      {d[0].ranking(), d[1].ranking(), d[2].ranking()},
      oddsMatrixWindow().ranking(),
      BracketSnapshots(),
      runState().bracketColours,
      GraphRecordInputs{BracketPresent(), CurrentRace().RegisteredCount,
                        CurrentRace().StarterCount, OddsSnapshots()[0].WinOdds, panel.L_Waku,
                        panel.L_Uma}};
  QSqlDatabase db = mainDatabase();
  ComprehensiveWindow& w = comprehensiveWindow();
  try {
    AnalyseBracketsComprehensively(w, in, BracketGraphRecords(), db);
  } catch (...) {
    w.notifyChanged();
    throw;
  }
  // Graph 0 is drawn only after the records and the work table have been completed.
  DrawBracketGraph(0);
  w.notifyChanged();
}

}  // namespace bv
