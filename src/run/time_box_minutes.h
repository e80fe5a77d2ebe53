#pragma once
// The minutes of the automatic run's time boxes in the options window: "買目処理"
// (Combo1(0), the minutes before a race's post time at which it is bought) and "結果"
// (Combo1(1), the minutes after it at which its payout is read). A box's number is the one
// in front of "分" ("15分" gives 15, "15.5分" 15). A box moves a post time within the race
// day, so its number means something only below a whole day's minutes: a number of 1440
// or more (2147483648, 1e21, 1e300, typed or stored) is read as the nearest value the box's
// list offers (its largest entry, "20分" or "15分"), and no arithmetic is ever done on it.
#include <QString>
#include <QStringList>
#include <optional>

namespace bv {

inline constexpr int kMinutesOfADay = 1440;

// The minutes a box's text gives; std::nullopt when no number stands in front of "分"
// (the run takes the box's design minutes then).
std::optional<int> TimeBoxMinutes(const QString& text, const QStringList& list);
// What the box keeps of a text typed or stored: the text itself when it gives minutes
// within a day or holds no number, else the list's entry its number is read as.
QString TimeBoxText(const QString& text, const QStringList& list);

}  // namespace bv
