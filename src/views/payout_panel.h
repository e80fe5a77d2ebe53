#pragma once
// ShowPayouts: the race-result panel's texts from a race's "HR" line.
#include <QString>

#include "racedata/result_panel.h"
#include "run/widest_digits.h"

namespace bv {

// Writes the winning numbers or combinations and the payouts of the line's pairs into the
// panel (pairs without an entry leave their labels as they are) and marks it shown.
void ShowPayouts(ResultPanel& panel, const QString& hrLine);

// The widest texts ShowPayouts can write into the panel's labels from the fields of a payout
// line, as `widthOf` measures texts: of the winning numbers and combinations (a horse number
// of two digits as "0番", a bracket pair, a pair and a triple of two-digit horse numbers, the
// fields shown as they stand), and of the payouts (nine digits in "#,##0").
struct WidestPayoutTexts {
  QString winning;
  QString payout;
};
WidestPayoutTexts WidestPayouts(const TextWidth& widthOf);

}  // namespace bv
