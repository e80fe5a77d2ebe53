#pragma once
// What the shell reads of the automatic purchase: the totals of simulated days, which
// the menu resets when the automatic-purchase setup is opened.
#include <QString>
#include <QtGlobal>
#include <array>

namespace bv {

struct MultiDayTotals {
  std::array<qint32, 7> fields{};
};

MultiDayTotals& multiDayTotals();

// What the deposit reads and writes of the automatic purchase: the setup's box "deposit
// from the bank" (RP7100.Check4; while ticked the deposit reports quietly), whether the
// runner window RP7200 is shown, and its deposit status label (RP7200.NKLabel). Unticked
// and hidden until the automatic purchase is built.
struct AutoDepositControls {
  bool Check4 = false;
  bool RunnerVisible = false;
  QString NKLabel = QStringLiteral("未処理");
};

AutoDepositControls& autoDepositControls();

}  // namespace bv
