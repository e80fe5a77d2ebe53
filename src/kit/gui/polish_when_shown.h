#pragma once
// While a PolishWhenShown lives, a window is polished (its style and style sheets applied
// to it and its controls) when it is shown, not at the next pass of the event loop after it
// was made: the automatic run drives windows that it never shows, and so applies no style
// sheet to them.
#include <QObject>

namespace bv {

class PolishWhenShown : public QObject {
 public:
  PolishWhenShown();
  ~PolishWhenShown() override;
  PolishWhenShown(const PolishWhenShown&) = delete;
  PolishWhenShown& operator=(const PolishWhenShown&) = delete;

  // Qt posts a polish request for every widget made; showing a widget polishes it anyway.
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace bv
