#pragma once
// The records of a bet planner: the race's combinations, the candidate list drawn from
// them, and the account of up to 18 bet rows whose stakes are spread over a principal.
#include <QString>
#include <QtGlobal>
#include <array>

namespace bv {

// One combination of the planner's bet type. Kind: 1 win, 2 bracket quinella,
// 3 quinella, 9 an empty record. Odds above 0 mean the combination has odds.
struct PlannerCombo {
  QString Combination;
  quint8 Kind = 9;
  quint8 Number1 = 0;
  quint8 Number2 = 0;
  float Odds = 0.0f;
  quint8 DbMark = 0;
  quint8 Designation1 = 0;  // 0 none, 1 "●", 2 "○"
  quint8 Designation2 = 0;
  std::array<quint8, 8> CourseMarks{};  // 1-based place in the course's candidate list
  quint8 CheckMark = 0;
};

// Views 0 (win), 1 (bracket quinella), 2 (quinella) x combination index 0..152.
using PlannerComboTable = std::array<std::array<PlannerCombo, 153>, 3>;

struct PlannerCandidateList {
  std::array<PlannerCombo, 153> Entries;
  qint16 CandidateCount = -1;  // index of the last entry in use
  qint16 CheckMarkCount = 0;
};

// One bet of an account. Kind 0 marks an empty row.
struct AccountRow {
  quint8 Kind = 0;
  QString Combination;
  quint8 Number1 = 0;
  quint8 Number2 = 0;
  float Odds = 0.0f;
  float ExpectedOdds = 0.0f;
  qint32 Stake = 0;
  float ReturnPercent = 0.0f;
  float FinalOdds = 0.0f;
  qint64 Payout = 0;  // stake x payout per 100 yen can pass the 32-bit range
  qint16 RowTag = 0;  // only in the sorted copy of the display
};

struct PlannerAccount {
  qint32 Principal = 0;
  qint32 TotalStake = 0;
  float CompositePercent = 0.0f;
  quint8 RowCount = 0;
  std::array<AccountRow, 18> Rows;
};

// Int(o x k x 10 + 0.5) / 10, the product formed in double precision from the
// single-precision odds and factor (0.825f gives 1.6 for odds 2.0).
float ExpectedOdds(float odds, float factor);

}  // namespace bv
