#pragma once
// The print confirmation of the results sheet RP0900 "BrevantⅡ印刷確認": the orientation
// Op(0) "横長" (chosen when the window opens) or Op(1) "縦長", the zoom Text1 in percent
// ("100"), and CY(0) "この設定で印刷する" / CY(1) "キャンセル". It stays above the other
// windows while it is open and is not modal; either button (and closing it) unloads it, so
// every opening starts afresh.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "kit/gui/control_array.h"

namespace bv {

class RP0900 : public QWidget {
  Q_OBJECT
 public:
  explicit RP0900(QWidget* parent = nullptr);

  ControlArray<QLabel> ZZZ_Label;
  ControlArray<QRadioButton> Op;
  QLineEdit* Text1 = nullptr;
  ControlArray<QPushButton> CY;
};

// Shows RP0900 (loading it when it is not loaded) and keeps it above the other windows.
void ShowPrintConfirmation();
// CY(0): sets the run's orientation and zoom and prints the results sheet; CY(1): nothing
// more. Both then unload the window. The zoom box takes digits only; a zoom that is no
// whole number from 10 to 400 (a pasted text) is said, and the window stays open.
void CY_Click(RP0900& window, int index);

}  // namespace bv
