#pragma once
// RP1600, the bet-judgement list window: the 36 rows of betJudgementList() painted under
// four rows of uncaptioned sort buttons (Opt_Sort1 .. Opt_Sort4 in Picture2(0..3), each
// button above the column it orders by). A click on a sort button refills the list; a click
// on a row's memo cell (L_Memo) marks its pair; activating or showing the window gives every
// row the look of CheckMemo and the current designation guide. Closing it hides it.
#include <QRadioButton>
#include <QWidget>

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
  void syncButtons();
  void fitToFont();
  void activate();
};

// Registers RP1600 with the form registry and makes CheckMemo the planners' memo.
void RegisterBetJudgementForms();

}  // namespace bv
