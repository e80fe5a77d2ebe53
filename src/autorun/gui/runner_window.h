#pragma once
// The runner window RP7200 (caption "BrevantⅡ 自動プログラム"): the control panel Frame2
// (start, stop, end, loss split, the day's totals, the deposit outcome and the stake
// settings) and per venue its frame with the race table MSHFG(v), the course note and the
// money boxes. It shows the session's AutoRunnerState, runs its four 1000 ms timers as the
// state turns them on and off, and hands every user action to the runner's controls.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "kit/gui/control_array.h"

namespace bv {

class RP7200 : public QWidget {
  Q_OBJECT
 public:
  explicit RP7200(QWidget* parent = nullptr);

  ControlArray<QGroupBox> Frame1;
  ControlArray<QTableWidget> MSHFG;
  ControlArray<QLabel> C_D;
  ControlArray<QLineEdit> Text2;
  ControlArray<QLineEdit> TRuison;
  ControlArray<QLineEdit> Ruison;
  ControlArray<QLineEdit> Harai;
  ControlArray<QLineEdit> KRitsu;
  ControlArray<QLineEdit> S_Shi;
  QGroupBox* Frame2 = nullptr;
  ControlArray<QPushButton> Command1;
  QPushButton* Command2 = nullptr;
  QLineEdit* Text1 = nullptr;
  QLabel* L_AT_Tousi = nullptr;
  QLabel* L_AT_Harai = nullptr;
  QLabel* L_AT_Balance = nullptr;
  QLabel* L_AT_KRitu = nullptr;
  QLabel* NKLabel = nullptr;
  QLabel* LogLabel = nullptr;
  QGroupBox* Frame3 = nullptr;
  QCheckBox* Check1 = nullptr;
  QLineEdit* SK = nullptr;
  ControlArray<QTimer> Timer;

  // Shows the session's runner state; the timers follow its on/off state.
  void showState();

  // What a timer's tick runs (the runner's tick, with the timer's index).
  static void setTickHandler(std::function<void(int)> handler);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenu();
  void buildVenue(int v);
  void showTable(int v);
  // Where the course note and the money boxes stand, and the width of the frames, twips.
  int boxesLeft() const;
  int frameWidth() const;
  bool filling_ = false;
  int raceColumnWidth_ = 0;  // pixels: a race's column, wide enough for its widest text
  int gridWidth_ = 0;        // twips: a venue's grid, widened with its columns
};

}  // namespace bv
