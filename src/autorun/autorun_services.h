#pragma once
// What the shell reads of the automatic purchase: the totals of simulated days, which
// the menu resets when the automatic-purchase setup is opened.
#include <QtGlobal>
#include <array>

namespace bv {

struct MultiDayTotals {
  std::array<qint32, 7> fields{};
};

MultiDayTotals& multiDayTotals();

}  // namespace bv
