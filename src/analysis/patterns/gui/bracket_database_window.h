#pragma once
// RP1200, the bracket-quinella database window: the check column, the P panel, the GAP
// panel and the B panel painted from the model bracketQuinellaDatabase(), with the order
// choice Opt_Sort above them. A click on a row's check mark (L_Memo) marks its pair;
// activating the window gives every row the look of CheckMemo. Closing it hides it.
#include <QGroupBox>
#include <QRadioButton>
#include <QWidget>

#include "kit/gui/control_array.h"

namespace bv {

class RP1200 : public QWidget {
  Q_OBJECT
 public:
  explicit RP1200(QWidget* parent = nullptr);

  QGroupBox* Frame2 = nullptr;
  ControlArray<QRadioButton> Opt_Sort;

  // The cell of L_Memo(row) in window pixels (where a click marks the row).
  QRect memoCell(int row) const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  int pxs(int twips) const;       // twips to pixels at the window's font
  int rowTopPx(int row) const;    // top of a row inside the panels
  int rowHeightPx() const;
  void syncOrder();
  void fitToFont();
};

}  // namespace bv
