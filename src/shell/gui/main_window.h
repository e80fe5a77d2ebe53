#pragma once
// The main window RP1010: a strip across the top of the screen with the picture-button
// menu (Frame5), the race calendar lists (Frame3: List1 dates, List2 venues, List3 races),
// the snapshot selector with the pattern labels and capture times (Frame1), the results
// panel (Picture1), the status line (Picture2, Label4), the 2-second timer and the menu
// bar. The window only forwards the user's actions to its procedures
// (main_window_procedures.h) and to the list and picture handlers.
#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QRadioButton>
#include <QTimer>
#include <vector>

#include "kit/gui/control_array.h"
#include "kit/gui/main_window_link.h"
#include "kit/gui/picture_button.h"

namespace bv {

struct ResultsPanelLayout;  // where the results panel's labels stand (main_window.cpp)

class RP1010 : public QMainWindow {
  Q_OBJECT
 public:
  explicit RP1010(QWidget* parent = nullptr);
  ~RP1010() override;

  // Frame5 "メインメニュー" and its pictures.
  QGroupBox* Frame5 = nullptr;
  ControlArray<PictureButton> Image1;
  // Frame3 "日程表".
  QGroupBox* Frame3 = nullptr;
  QListWidget* List1 = nullptr;
  QListWidget* List2 = nullptr;
  QListWidget* List3 = nullptr;
  ControlArray<QLabel> Label1;
  ControlArray<QLabel> Label2;
  // Frame1 "データ呼出時間指定".
  QGroupBox* Frame1 = nullptr;
  ControlArray<QRadioButton> Opt_Kai;
  ControlArray<QLabel> L_PTN;
  ControlArray<QLabel> L_Time;
  ControlArray<QLabel> Label3;
  ControlArray<QLabel> Label5;
  ControlArray<QLabel> Label6;
  // Picture1: the results panel.
  QFrame* Picture1 = nullptr;
  ControlArray<QLabel> L_Tan, L_TanH, L_Fuku, L_FukuH, L_Waku, L_WakuH, L_Uma, L_UmaH,
      L_Wide, L_WideH, L_3RenH, L_3RenHH, L_3RenT, L_3RenTH;
  // Picture2: the status line.
  QFrame* Picture2 = nullptr;
  QLabel* Label4 = nullptr;
  // The 2-second timer (stopped until the start-up enables it).
  QTimer* Timer = nullptr;
  // The menu bar's items. The items are made with the window; the bar and its menus when
  // the window is polished (before it is first shown), so a main window that is never shown,
  // as the automatic run's, makes no bar (whose making loads Qt's image plugins).
  QAction* M_DataK = nullptr;
  QAction* M_End = nullptr;
  QAction* M_MenuMae = nullptr;
  QAction* K = nullptr;
  QAction* Shu = nullptr;
  QAction* Y_Keka = nullptr;
  QAction* Pre_Clear = nullptr;
  QAction* M_Ins = nullptr;
  QAction* M_Settei = nullptr;

  // What the other windows reach of this one (handed over while it exists).
  MainWindowLink windowLink;

  // The window's outer size (frame included), twips: as designed, 3570 high and 15360 wide
  // or as wide as its results panel, laid out for the widest payouts, needs. The panel is
  // made at its designed widths and laid out (its texts measured) when the window is
  // polished or its width is first asked for, so that a window never shown (the automatic
  // run's) measures no text.
  int outerWidthTwips();
  static constexpr int kOuterHeightTwips = 3570;

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenuFrame();
  void buildCalendarFrame();
  void buildSnapshotFrame();
  void buildResultsPanel();
  void layOutResultsPanel();
  void placeResultsPanel(const ResultsPanelLayout& layout);
  void buildStatusLine();
  void buildMenuBar();
  void fillMenuBar();
  void setColours();
  QAction* M_Dummy2 = nullptr;  // the separator of the "操作" menu
  QLabel* resultsTitle_ = nullptr;
  std::vector<QLabel*> resultsNames_;  // the bet types' names, one per kind
  bool resultsPanelLaidOut_ = false;
  int outerWidthTwips_ = 0;
};

}  // namespace bv
