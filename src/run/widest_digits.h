#pragma once
// The digits a font draws widest, for laying out a place at the widest number its field can
// hold: fonts whose digits differ in width make a number widest at its widest digits, not at
// its nines.
#include <QChar>
#include <QString>
#include <functional>

namespace bv {

// The width of a text (pixels) in the font a place shows it in.
using TextWidth = std::function<int(const QString&)>;

struct WidestDigits {
  QChar any;   // any place
  QChar lead;  // the first place of a number written without leading zeros

  explicit WidestDigits(const TextWidth& widthOf);

  // A number of `places` digits written without leading zeros.
  QString number(int places) const { return QString(lead) + QString(places - 1, any); }
  // `places` digits as they stand in a field that keeps its leading zeros.
  QString digits(int places) const { return QString(places, any); }
};

}  // namespace bv
