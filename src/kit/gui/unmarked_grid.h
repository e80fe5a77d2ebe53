#pragma once
// A grid that is only read: no cell of it is ever selected or current, so none stands in
// the selection colour or with a focus mark, on the screen or in a printed picture of its
// window (a clicked cell in another colour than its own would read as a hit). A click or the
// Tab key gives it the keyboard focus, and the keys a list is scrolled with move its view as
// kit/list_scroll.h says: Down, Up, PageDown, PageUp, Home, End (Ctrl+Home, Ctrl+End), and
// Left, Right where it scrolls sideways. Every other key does nothing, neither in the grid
// nor in its window (Tab and Shift+Tab move the focus on, as everywhere); what an input
// method commits does not reach it. Its rows and columns scroll whole: the view's top (left
// edge) is a row's top (a column's left) wherever it is scrolled, its end too, where the
// room under the last row (beside the last column) stays blank, as in a list.
//
// The keys count the rows the user sees (kit/gui/seen_part.h): where the grid's window, a
// parent or the screen cuts its view (a window made shorter than its laid-out size, its list's
// foot under the window's foot), a page is the rows whole in the part seen, and the scroll bar
// reaches the top that shows the last row whole at that part's foot, the room under it blank.
#include <QTableWidget>

namespace bv {

class UnmarkedGrid : public QTableWidget {
 public:
  explicit UnmarkedGrid(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  // A cell made current (by a click, the focus coming in) is no longer current when the
  // call returns: nothing draws it apart, and no scroll follows it.
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  // Each place the view takes, by a key, the wheel, the scroll bar or a new size.
  void scrollContentsBy(int dx, int dy) override;
  void updateGeometries() override;
  // The part seen changes as the grid, a parent or the window moves or is resized.
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Qt's view scrolled to its end shows the last row at its foot and the row above it cut;
  // here it shows the rows from the one its scroll bar names.
  void startAtWholeSections();
  // A scroll bar that scrolls reaches the top showing the last row (column) whole in the part
  // seen.
  void reachTheFootSeen();
};

}  // namespace bv
