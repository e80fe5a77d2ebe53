#pragma once
// The automatic-purchase setup window RP7100 (caption "BrevantⅡ 自動設定"): the race
// date, the mode and accounting options, the capital and the deposit box, and per venue
// its frame with the venue box, base course, start amount, loss box, five stop conditions
// and its twelve race frames. It shows the session's AutoSetupState and hands every user
// action to the setup procedures.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QWidget>

#include "kit/gui/control_array.h"
#include "kit/gui/selection_list.h"

namespace bv {

class RP7100 : public QWidget {
  Q_OBJECT
 public:
  explicit RP7100(QWidget* parent = nullptr);

  QGroupBox* Frame1 = nullptr;  // 購入方法の設定と購入条件
  QGroupBox* Frame2 = nullptr;  // 購入スケジュール作成
  QGroupBox* Frame5 = nullptr;  // 投資元金額
  SelectionList* List1 = nullptr;
  ControlArray<QRadioButton> Option1;
  ControlArray<QRadioButton> Option2;
  QPushButton* Command2 = nullptr;
  QPushButton* Command3 = nullptr;
  QLineEdit* Text1 = nullptr;
  QCheckBox* Check4 = nullptr;
  QScrollArea* VScroll1 = nullptr;
  QWidget* Picture1 = nullptr;
  ControlArray<QGroupBox> Frame3;
  ControlArray<QCheckBox> Check3;
  ControlArray<QComboBox> Combo3;
  ControlArray<QLineEdit> Text2;
  ControlArray<QCheckBox> Check5;
  ControlArray<QCheckBox> Check1;
  ControlArray<QComboBox> Combo1;
  ControlArray<QGroupBox> Frame4;
  ControlArray<QCheckBox> Check2;
  ControlArray<QLabel> Label3;
  ControlArray<QLabel> Label5;
  ControlArray<QComboBox> Combo2;

  // Shows the session's setup state in the controls.
  void showState();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildTop();
  void buildVenue(int v);
  void connectControls();
  bool filling_ = false;
};

}  // namespace bv
