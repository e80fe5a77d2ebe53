#pragma once
// A list box whose selected row changes only when the user picks a row (click or arrow
// keys) or code selects one. Taking the keyboard focus, as the window's activation or the
// Tab key gives it, leaves a list without a selected row as it is, so that no selection
// handler runs for a row nobody chose.
#include <QListWidget>

namespace bv {

class SelectionList : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  void focusInEvent(QFocusEvent* event) override;
};

}  // namespace bv
