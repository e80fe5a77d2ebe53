#pragma once
// RP1700, the comprehensive bracket analysis window "枠連総合分析": the per-bracket table
// painted from the model comprehensiveWindow(), one row per bracket, and beside it the
// bracket graph. Docked under the main window at each set-up; closing it hides it.
#include <QColor>
#include <QFont>
#include <QList>
#include <QRadioButton>
#include <QWidget>

#include "kit/gui/control_array.h"

namespace bv {

class RP1700 : public QWidget {
  Q_OBJECT
 public:
  explicit RP1700(QWidget* parent = nullptr);

  // The graph's order buttons "最小人気順", "枠番順", "指数順".
  ControlArray<QRadioButton> Option1;

  // Where a click designates: GL_Sitei(column) and GL_UmaSitei(h), in window pixels.
  QRect siteiCell(int column) const;
  QRect umaSiteiCell(int h) const;

  QSize sizeHint() const override;

  // A cell of the table or the graph as it is painted: its place, the room its text may take, the text
  // and its font (the window's, or a smaller one for a text that the cell could not hold
  // whole in it), its back and text colours.
  struct TableCell {
    QRect rect;
    QRect textRoom;
    QString text;
    QFont font;
    QColor back;
    QColor pen;
    Qt::Alignment align;  // across; each text stands in the middle of the cell's height
  };
  // The table: the pattern row, the group and column headings and the eight bracket rows.
  QList<TableCell> tableCells() const;
  // The graph's cells beside the bars, by column: above them the bracket, minimum
  // popularity, S, vote share, mark, mark tally and eliminations (判定マーク／指数Ⅱ); below
  // them the guide, designation, same bracket, bracket, and the horses with their odds.
  QList<TableCell> graphCells() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void syncOrder();
  void paintGraph(class QPainter& g);
};

// Registers RP1700 with the form registry (once).
void RegisterComprehensiveWindow();

}  // namespace bv
