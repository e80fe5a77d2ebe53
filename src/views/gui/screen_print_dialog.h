#pragma once
// The screen print dialog RP1020 and its sample page RP1030 "印刷見本". The dialog lists
// the printable analysis windows as check boxes Check1(1) to Check1(7) (Check1(0), the
// hidden bracket analysis, lies out of sight and is never ticked); Command6 "実行" prints
// one landscape page per ticked window: the window is brought up and captured, the main
// window captured above it (its command buttons hidden meanwhile), both laid out on the
// sample page, and the page printed. A window whose lists hold more rows than they show (a
// planner's candidates and purchases) is captured once for each run of rows that fits them,
// and its pages are printed as one document (kit/gui/printed_pictures.h). Command2 "ｷｬﾝｾﾙ" unloads the dialog. Captures are
// taken from the windows themselves; the clipboard is never touched.
//
// The opener says which windows are offered for the race chosen: each offered window is
// made ready (filled for that race) just before it is printed; a window left out cannot be
// ticked, and the reason stands under the boxes (Label2).
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <functional>

#include "kit/gui/control_array.h"

namespace bv {

class RP1020 : public QDialog {
  Q_OBJECT
 public:
  // Makes a window ready to print; false when it cannot be (it is then not printed).
  using Preparation = std::function<bool()>;

  explicit RP1020(QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;
  ControlArray<QCheckBox> Check1;
  QLabel* Label2 = nullptr;
  QPushButton* Command6 = nullptr;
  QPushButton* Command2 = nullptr;

  // Box 1 to 7 offers its window, made ready by prepare before it is printed.
  void offer(int box, Preparation prepare);
  // Box 1 to 7 is left out: unticked, disabled, the reason under the boxes.
  void leaveOut(int box, const QString& reason);
  // Prepares the window of a ticked box; false when it is not to be printed.
  bool prepare(int box) const;

 private:
  void showReasons();

  std::array<Preparation, 8> preparations_;
  QStringList reasons_;
};

// The sample page: the main window's picture in Picture1, the printed window's picture in
// Image1 inside the frame Picture2. Both show whole, at their own size: a picture larger
// than its place widens or heightens the place and the page, as far as the page fits the
// screen (views/gui/sample_page_layout.h). Stays loaded.
class RP1030 : public QWidget {
  Q_OBJECT
 public:
  explicit RP1030(QWidget* parent = nullptr);

  // Shows the two pictures, the page laid out for them.
  void showPictures(const QPixmap& mainWindow, const QPixmap& window);

  QLabel* Picture1 = nullptr;
  QFrame* Picture2 = nullptr;
  QLabel* Image1 = nullptr;
};

// The window of each check box 0 to 7 (0: the hidden bracket analysis RP1100).
QString PrintableWindowName(int checkBox);

// The print run: nothing ticked gives a message and leaves the dialog open. No further page
// begins once the program's end has been asked for.
void Command6_Click(RP1020& dialog);
// Prints the page of the named window, or its pages.
void PrintScreenByName(const QString& name);
// The picture of a window at its printed size (kit/gui/printed_pictures.h), as drawn after it
// is brought to the front and repainted.
QPixmap CaptureWindow(QWidget* window);

}  // namespace bv
