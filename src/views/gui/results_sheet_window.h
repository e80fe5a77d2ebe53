#pragma once
// The day's results sheet RP4500 "BrevantⅡ　出馬/結果表": the header grid MSMI(0) with the
// date and 1R to 12R, and per venue of the selected date a label MSL(k) naming its titled
// races and a grid MSFG(k) (k = 0 to 2). The sheet (views/results_sheet.h) is built when
// the window is loaded, for the date and venues selected in the main window; closing the
// window unloads it. A click on a grid or a label opens the print confirmation RP0900; the
// grids never scroll, by a click or the wheel.
//
// Laid out for the day's texts: a row holding a dead heat's result (two lines) is two rows
// high, its block's grid taller and the blocks below it lower; a column whose widest line
// does not fit even at the legible size widens, in the header and in every block, as far as
// the window still fits the screen; the window grows with them. A day without a dead heat
// keeps the design's places. That is its size hint: printed, the sheet shows at least that
// much (kit/gui/printed_pictures.h), however the user sized the window.
#include <QLabel>
#include <QTableWidget>
#include <QWidget>

#include "kit/gui/control_array.h"
#include "views/results_sheet.h"

namespace bv {

class RP4500 : public QWidget {
  Q_OBJECT
 public:
  explicit RP4500(QWidget* parent = nullptr);

  ControlArray<QTableWidget> MSMI;
  ControlArray<QLabel> MSL;
  ControlArray<QTableWidget> MSFG;

  // Shows a sheet: the header, the blocks of its venues, the other blocks hidden.
  void showSheet(const ResultsSheet& sheet);

  // The size the sheet lays itself out at.
  QSize sizeHint() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QSize laidOut_;
};

// The sheet of the date and venues selected in the main window, from DayLines.
ResultsSheet SelectedDayResultsSheet();

}  // namespace bv
