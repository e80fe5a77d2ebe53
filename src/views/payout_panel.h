#pragma once
// ShowPayouts: the race-result panel's texts from a race's "HR" line.
#include <QString>

#include "racedata/result_panel.h"

namespace bv {

// Writes the winning numbers or combinations and the payouts of the line's pairs into the
// panel (pairs without an entry leave their labels as they are) and marks it shown.
void ShowPayouts(ResultPanel& panel, const QString& hrLine);

}  // namespace bv
