#pragma once
// The about window RP0100: the product's title and version on a dark brown ground,
// without border. It serves as the splash screen during a normal start (no buttons,
// modeless) and as the about box of the menu (with its two buttons, modal). A click on
// the window, its title picture, its labels or either button closes it.
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "kit/gui/control_array.h"

namespace bv {

class RP0100 : public QDialog {
  Q_OBJECT
 public:
  explicit RP0100(QWidget* parent = nullptr);

  ControlArray<QPushButton> btnQuit;
  QFrame* Picture1 = nullptr;
  QLabel* BrevantVersionCom = nullptr;
  QLabel* L_Version = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

// Places the about window centred on the screen; with buttons it shows them and runs
// modal, without them it is shown modeless (the splash). Pending events run once before
// the caller goes on, so the window is painted.
void ShowAboutWindow(bool withButtons);
// Closes the splash (when it is open).
void CloseAboutWindow();
// The about window's update check at start (update_check.h): sets the online status and
// offers a newer version; false when the program must end.
bool ICHeck();

}  // namespace bv
