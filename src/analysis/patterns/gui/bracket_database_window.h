#pragma once
// RP1200, the bracket-quinella database window: the check column, the P panel, the GAP
// panel and the B panel painted from the model bracketQuinellaDatabase(), with the order
// choice Opt_Sort above them. A click on a row's check mark (L_Memo) marks its pair;
// activating the window gives every row the look of CheckMemo. Closing it hides it. Every
// text shows whole (kit/gui/painted_text.h): a column is widened, as far as the window fits
// the screen, to show the widest caption its labels can hold at the legible size; a text
// wider still shows its stand-in and is whole in the tooltip over it.
#include <QGroupBox>
#include <QList>
#include <QRadioButton>
#include <QWidget>
#include <functional>
#include <vector>

#include "analysis/snapshots/gui/result_label_painting.h"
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
  // Every text the window paints in its place: the headings, the zone labels and the rows'
  // captions.
  QList<TextPlace> paintedTexts() const;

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
  QRect cell(int column, int row) const;
  // Calls f with each label of the rows in its cell, and how its caption stands.
  void forEachCell(const std::function<void(const QRect&, const ResultLabel&, Qt::Alignment)>& f) const;
  void layOutColumns();
  void syncOrder();
  void fitToFont();

  // The columns as laid out for the window's font: the check column, the P panel's, the GAP
  // panel's and the B panel's.
  PaintedColumns columns_;
};

}  // namespace bv
