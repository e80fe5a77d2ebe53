#pragma once
// RP1600, the bet-judgement list window: the 36 rows of betJudgementList() painted under
// four rows of uncaptioned sort buttons (Opt_Sort1 .. Opt_Sort4 in Picture2(0..3), each
// button above the column it orders by). A click on a sort button refills the list; a click
// on a row's memo cell (L_Memo) marks its pair; activating or showing the window gives every
// row the look of CheckMemo and the current designation guide. Closing it hides it. Every
// text shows whole (kit/gui/painted_text.h): a column is widened, as far as the window fits
// the screen, to show the widest caption its labels can hold at the legible size; a text
// wider still shows its stand-in and is whole in the tooltip over it.
#include <QList>
#include <QRadioButton>
#include <QWidget>
#include <vector>

#include "analysis/snapshots/gui/result_label_painting.h"
#include "kit/gui/control_array.h"

namespace bv {

class RP1600 : public QWidget {
  Q_OBJECT
 public:
  explicit RP1600(QWidget* parent = nullptr);

  ControlArray<QWidget> Picture2;
  ControlArray<QRadioButton> Opt_Sort1, Opt_Sort2, Opt_Sort3, Opt_Sort4;

  // The sort group g (1 to 4).
  const ControlArray<QRadioButton>& sortGroup(int g) const;
  // The cell of L_Memo(row) in window pixels (where a click marks the row).
  QRect memoCell(int row) const;
  // Every text the window paints in its place: the headings and the rows' captions.
  QList<TextPlace> paintedTexts() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int pxs(int twips) const;  // twips to pixels at the window's font
  int rowTopPx(int row) const;
  int rowHeightPx() const;
  int tableWidth() const;
  QRect cell(int column, int row) const;
  int keyCentre(int k) const;  // the centre of sort key k's button, from the table's left
  void layOutColumns();
  void syncButtons();
  void fitToFont();
  void activate();

  // The columns as laid out for the window's font.
  PaintedColumns columns_;
};

// Registers RP1600 with the form registry and makes CheckMemo the planners' memo.
void RegisterBetJudgementForms();

}  // namespace bv
