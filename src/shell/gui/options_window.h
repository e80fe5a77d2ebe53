#pragma once
// The options window HzCom024 (caption "ｵﾌﾟｼｮﾝ"): two tabs, "情報取得設定" and "通信設定",
// and the buttons OK and ｷｬﾝｾﾙ. It shows the live settings (liveOptions()) and writes every
// edit back into them at once; it is loaded once and hidden, never closed. The PIN boxes
// and the P-ARS number show no characters; 加入者番号 and P-ARS番号 take digits only, and a
// character they refuse is explained by the note LoginNote under them, until that box holds
// a value it can use (empty or all its digits) or the window shows the live settings again.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>

#include "kit/gui/control_array.h"

namespace bv {

class HzCom024 : public QWidget {
  Q_OBJECT
 public:
  explicit HzCom024(QWidget* parent = nullptr);

  QTabWidget* F_Tab = nullptr;
  QPushButton* F_Command1 = nullptr;  // OK
  QPushButton* F_Command2 = nullptr;  // ｷｬﾝｾﾙ
  QPushButton* Command1 = nullptr;    // JRA-Van 設定
  QPushButton* Command3 = nullptr;    // JRA過去データ読み込み
  ControlArray<QCheckBox> P2_Check1;
  ControlArray<QComboBox> Combo1;
  QComboBox* Combo2 = nullptr;
  ControlArray<QRadioButton> Option1;
  ControlArray<QRadioButton> P_Opt2;
  ControlArray<QLineEdit> P0_TXT4;
  QLabel* LoginNote = nullptr;
  QLineEdit* P0_TXT1 = nullptr;

  // Shows the live settings in the controls (and clears the note).
  void showLiveOptions();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* buildAcquisitionTab();
  QWidget* buildCommunicationTab();
  void connectEdits();

  int noteBox_ = -1;  // the login box LoginNote speaks of, -1 while it says nothing
};

// The options window (loaded on first use; stays loaded for the run).
HzCom024& OptionsWindow();

// Fills the options window from the store: stops the main window's timer, hides the
// options window and loads the saved settings into its controls.
void HzCom024_Setup();
// OK: on a PIN mismatch the communication tab is shown with both PIN boxes emptied;
// otherwise the settings are saved, the pauses recomputed, the odds-loading picture shown,
// and the options window gives way to the main window with its timer running.
void HzCom024_OK();
// ｷｬﾝｾﾙ: the controls are refilled from the store (the main window's timer stays stopped)
// and the main window comes back.
void HzCom024_Cancel();

}  // namespace bv
