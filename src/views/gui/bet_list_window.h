#pragma once
// The bet list window RP4999 (caption "買目リスト"): the title Label1, the grid MSFx and
// the button Command1 "印刷", which prints the window's image through the program's printer
// (platform/gui/printing_service.h). It shows the bet list model
// (betting/bet_list) and holds no logic.
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include "views/bet_list.h"

namespace bv {

class RP4999 : public QWidget {
  Q_OBJECT
 public:
  explicit RP4999(QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;
  QTableWidget* MSFx = nullptr;
  QPushButton* Command1 = nullptr;

  // Fills the title and the grid, sizes grid and window by the size rule.
  void showModel(const BetListModel& model);

 private:
  void Command1_Click();
};

// Registers RP4999 and makes the main window and RP4999 the bet list's windows.
void RegisterBetListForms();

}  // namespace bv
