/*
 * Drives a table view by simulated keys, clicks and input-method text, and reports every way its
 * view, focus or window differs from what is expected, as one text per difference. viewOf takes a
 * snapshot of the wholly visible rows and both scroll bar values. ListKeyFaults compares two
 * snapshots with a check chosen for each key, and after each key it also runs FocusFaults and
 * CutAtTheTopFaults. RowsSeenWhole works in screen coordinates: it clips the viewport by the
 * window, the screen and the window's own scroll bars, and RowsNeverSeenFaults collects its rows
 * while a key is pressed repeatedly. StrayKeyFaults compares ShownState's flat list of visible
 * texts and states before and after each key.
 */
#include "support/grid_keys.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QApplication>
#include <QInputMethodEvent>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <algorithm>
#include <functional>

#include "support/user_input.h"

namespace bv::test {

namespace {

// The rows the view shows whole, the first and the last (-1: none), its places, and whether
// it stands at the list's top or foot (where the view shows the last row whole).
struct View {
  int top = -1;
  int lastWhole = -1;
  // The vertical scroll bar's value; atTop and atFoot come from it and the bar's limits, not from
  // the rows.
  int value = 0;
  int horizontal = 0;
  bool atTop = false;
  bool atFoot = false;
};

// A row counts as shown only if it is inside the model and has a height above zero, so spacer rows
// of zero height are never treated as visible.
bool shown(const QTableView* grid, int row) { return row >= 0 && row < grid->model()->rowCount() && grid->rowHeight(row) > 0; }

bool wholeInView(const QTableView* grid, int row) {
  const int y = grid->rowViewportPosition(row);
  // Whole means the row's top is at or below the viewport's top and its bottom is within the
  // viewport's height: in a 200-pixel viewport, a row at y 180 with height 30 ends at 210 and is
  // not whole.
  return shown(grid, row) && y >= 0 && y + grid->rowHeight(row) <= grid->viewport()->height();
}

// Scans every row, so top becomes the first whole row and lastWhole the last one; both stay -1
// when no row is whole.
View viewOf(const QTableView* grid) {
  View v;
  for (int r = 0; r < grid->model()->rowCount(); ++r) {
    if (!wholeInView(grid, r)) continue;
    if (v.top < 0) v.top = r;
    v.lastWhole = r;
  }
  v.value = grid->verticalScrollBar()->value();
  v.horizontal = grid->horizontalScrollBar()->value();
  // atTop and atFoot compare the scroll value with 0 and the maximum, so they hold even when rows
  // of zero height lie beyond the first or last whole row.
  v.atTop = v.value == 0;
  v.atFoot = v.value == grid->verticalScrollBar()->maximum();
  return v;
}

// The next row the view can show after `row` (before it, `step` -1), or -1.
int nextShown(const QTableView* grid, int row, int step) {
  // Starts one step away, so `row` itself is never returned; from -1 with step 1 the search begins
  // at row 0, and from rowCount with step -1 it begins at the last row.
  for (row += step; row >= 0 && row < grid->model()->rowCount(); row += step)
    if (shown(grid, row)) return row;
  return -1;
}

int firstShownRow(const QTableView* grid) { return nextShown(grid, -1, 1); }
int lastShownRow(const QTableView* grid) { return nextShown(grid, grid->model()->rowCount(), -1); }

QString describe(const View& v) {
  return QStringLiteral("rows %1 to %2 shown whole, scroll %3, sideways %4")
      .arg(v.top)
      .arg(v.lastWhole)
      .arg(v.value)
      .arg(v.horizontal);
}

enum class Start { Top, Middle, Foot };

void scrollTo(QTableView* grid, Start start) {
  QScrollBar* bar = grid->verticalScrollBar();
  // Middle is half the maximum by integer division: a maximum of 7 gives 3. The horizontal bar
  // goes back to 0 so that Left and Right are always judged from the left edge.
  bar->setValue(start == Start::Top ? 0 : start == Start::Foot ? bar->maximum() : bar->maximum() / 2);
  grid->horizontalScrollBar()->setValue(0);
}

QString nameOf(int key, Qt::KeyboardModifiers modifiers) {
  // OR-ing the modifier flags into the key code lets QKeySequence name the combination, for
  // example Ctrl+Home, for the fault texts.
  return QKeySequence(static_cast<int>(modifiers) | key).toString();
}

// The window's own scroll bars shown (not a list's or a box's), on the screen.
QList<QRect> windowScrollBars(const QWidget* window) {
  QList<QRect> bars;
  for (const QScrollBar* bar : window->findChildren<QScrollBar*>()) {
    bool own = bar->isVisible();
    // Walks up from the bar towards the window and drops it as soon as any ancestor is a scroll
    // area, because such a bar scrolls a list or a box, not the window.
    for (const QWidget* w = bar->parentWidget(); own && w && w != window; w = w->parentWidget())
      own = !qobject_cast<const QAbstractScrollArea*>(w);
    // The rectangle is kept in global coordinates so RowsSeenWhole can compare it with rows mapped
    // to the screen.
    if (own) bars << QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
  }
  return bars;
}

}  // namespace

void UserClicksCell(QTableView* grid, int row, int column) {
  // visualRect is in viewport coordinates, so the press and release go to the viewport at the
  // centre of the cell.
  const QPointF at = QRectF(grid->visualRect(grid->model()->index(row, column))).center();
  UserMouseOnWindow(grid->viewport(), Mouse::Press, at);
  UserMouseOnWindow(grid->viewport(), Mouse::Release, at);
}

QStringList FocusFaults(const QTableView* grid, int top) {
  QStringList faults;
  const QWidget* focus = QApplication::focusWidget();
  // Each condition is checked on its own, so one call can report several faults. A valid current
  // index counts as a marked cell even when nothing is selected.
  if (focus != grid)
    faults << QStringLiteral("the focus is on %1").arg(focus ? focus->objectName() : QStringLiteral("nothing"));
  if (grid->currentIndex().isValid())
    faults << QStringLiteral("cell %1,%2 is current").arg(grid->currentIndex().row()).arg(grid->currentIndex().column());
  if (grid->selectionModel() && grid->selectionModel()->hasSelection()) faults << QStringLiteral("cells are selected");
  if (grid->verticalScrollBar()->value() != top)
    faults << QStringLiteral("scrolled to %1, not %2").arg(grid->verticalScrollBar()->value()).arg(top);
  return faults;
}

QStringList ListKeyFaults(QTableView* grid) {
  QStringList faults;
  // With a maximum of at least 2, Middle (maximum/2) differs from both ends: for a maximum of 1,
  // Middle would be 0 and would equal Top.
  if (grid->verticalScrollBar()->maximum() < 2) return {QStringLiteral("the grid scrolls by fewer than two rows")};
  // A grid that scrolls sideways is rejected because the Left and Right entries expect no movement
  // at all.
  if (grid->horizontalScrollBar()->maximum() != 0) return {QStringLiteral("the grid scrolls sideways")};
  // What the view must show after the key, from what it showed before.
  using Check = std::function<bool(const View& before, const View& after)>;
  const Check still = [](const View& b, const View& a) { return a.value == b.value && a.horizontal == b.horizontal; };
  // The new top must be the next shown row after the old top, so Down has to pass over spacer rows
  // of zero height in one press.
  const Check lineDown = [grid](const View& b, const View& a) { return a.top == nextShown(grid, b.top, 1); };
  const Check lineUp = [grid](const View& b, const View& a) { return a.top == nextShown(grid, b.top, -1); };
  const Check pageDown = [grid](const View& b, const View& a) {
    // cut is the first shown row below the last whole one. If no such row exists it is -1, and
    // wholeInView then fails, since shown rejects -1.
    const int cut = b.lastWhole + 1 < grid->model()->rowCount() ? nextShown(grid, b.lastWhole, 1) : -1;
    // Example: rows 0 to 9 are whole and row 10 is next. After PageDown, row 10 must be whole and
    // either be the new top or the view must be at its foot; a.top > b.top requires forward
    // movement.
    return a.top > b.top && wholeInView(grid, cut) && (a.top == cut || a.atFoot);
  };
  const Check pageUp = [grid](const View& b, const View& a) {
    const int above = nextShown(grid, b.top, -1);
    // The mirror of PageDown: the shown row just above the old top must be whole and become the
    // last whole row, unless the view has stopped at the top.
    return a.top < b.top && wholeInView(grid, above) && (a.lastWhole == above || a.atTop);
  };
  // Home and End are judged only by where the view ends up, whatever it showed before.
  const Check first = [grid](const View&, const View& a) { return a.atTop && a.top == firstShownRow(grid); };
  const Check foot = [grid](const View&, const View& a) { return a.atFoot && a.lastWhole == lastShownRow(grid); };
  // Each key appears once from a place where it must move the view and once from the end it moves
  // towards, where `still` is expected.
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    Start start;
    Check check;
  } keys[] = {
      {Qt::Key_Down, Qt::NoModifier, Start::Middle, lineDown},  {Qt::Key_Down, Qt::NoModifier, Start::Top, lineDown},
      {Qt::Key_Down, Qt::NoModifier, Start::Foot, still},
      {Qt::Key_Up, Qt::NoModifier, Start::Middle, lineUp},      {Qt::Key_Up, Qt::NoModifier, Start::Top, still},
      {Qt::Key_PageDown, Qt::NoModifier, Start::Top, pageDown}, {Qt::Key_PageDown, Qt::NoModifier, Start::Middle, pageDown},
      {Qt::Key_PageDown, Qt::NoModifier, Start::Foot, still},   {Qt::Key_PageUp, Qt::NoModifier, Start::Foot, pageUp},
      {Qt::Key_PageUp, Qt::NoModifier, Start::Middle, pageUp},  {Qt::Key_PageUp, Qt::NoModifier, Start::Top, still},
      {Qt::Key_Home, Qt::NoModifier, Start::Middle, first},     {Qt::Key_Home, Qt::ControlModifier, Start::Foot, first},
      {Qt::Key_End, Qt::NoModifier, Start::Middle, foot},       {Qt::Key_End, Qt::ControlModifier, Start::Top, foot},
      {Qt::Key_Left, Qt::NoModifier, Start::Middle, still},     {Qt::Key_Right, Qt::NoModifier, Start::Middle, still},
  };
  for (const auto& k : keys) {
    // Each entry resets the scroll place first, so no entry depends on where the one before it
    // left the view.
    scrollTo(grid, k.start);
    const View before = viewOf(grid);
    UserPressesKey(grid, k.key, k.modifiers);
    const View after = viewOf(grid);
    const QString name = nameOf(k.key, k.modifiers) + QStringLiteral(" from ") + describe(before);
    if (!k.check(before, after)) faults << name + QStringLiteral(": ") + describe(after);
    // The place reached after the key is passed as FocusFaults' top, so only focus and marking are
    // judged there; the movement itself is judged by the check.
    for (const QString& fault : FocusFaults(grid, after.value)) faults << name + QStringLiteral(": ") + fault;
    for (const QString& fault : CutAtTheTopFaults(grid)) faults << name + QStringLiteral(": ") + fault;
  }
  return faults;
}

QList<int> RowsSeenWhole(const QTableView* grid) {
  const QWidget* window = grid->window();
  const QWidget* view = grid->viewport();
  // Only the part of the viewport inside the window and, when the window has a screen, inside that
  // screen's available area can be seen.
  QRect seen = QRect(window->mapToGlobal(QPoint(0, 0)), window->size()) &
               QRect(view->mapToGlobal(QPoint(0, 0)), view->size());
  if (window->screen()) seen &= window->screen()->availableGeometry();
  const QList<QRect> bars = windowScrollBars(window);
  QList<int> rows;
  if (seen.isEmpty()) return rows;
  for (int r = 0; r < grid->model()->rowCount(); ++r) {
    if (!shown(grid, r)) continue;
    const int top = view->mapToGlobal(QPoint(0, grid->rowViewportPosition(r))).y();
    // The row's rectangle takes seen's full width, so only its vertical extent decides. It counts
    // only if it lies wholly inside seen and touches none of the window's own scroll bars.
    const QRect row(seen.left(), top, seen.width(), grid->rowHeight(r));
    if (!seen.contains(row)) continue;
    if (std::none_of(bars.begin(), bars.end(), [&row](const QRect& bar) { return bar.intersects(row); })) rows << r;
  }
  return rows;
}

QStringList RowsNeverSeenFaults(QTableView* grid, int key) {
  // Keys that scroll up start from the end of the list; every other key starts from Home, pressed
  // without modifiers.
  const bool up = key == Qt::Key_Up || key == Qt::Key_PageUp;
  UserPressesKey(grid, up ? Qt::Key_End : Qt::Key_Home);
  QSet<int> seen;
  // At most rowCount+1 presses, so a key that keeps moving the view still ends the loop. The rows
  // at each place are recorded before the press, and the loop stops at the first press that leaves
  // the scroll value unchanged.
  for (int presses = 0; presses <= grid->model()->rowCount(); ++presses) {
    for (const int row : RowsSeenWhole(grid)) seen.insert(row);
    const int before = grid->verticalScrollBar()->value();
    UserPressesKey(grid, key);
    if (grid->verticalScrollBar()->value() == before) break;
  }
  QStringList faults;
  for (int r = 0; r < grid->model()->rowCount(); ++r) {
    QStringList texts;
    for (int c = 0; c < grid->model()->columnCount(); ++c) texts << grid->model()->index(r, c).data().toString();
    // A row is required only if it is shown and its cells joined together are not blank; the
    // message lists its texts separated by spaces.
    if (shown(grid, r) && !texts.join(QString()).trimmed().isEmpty() && !seen.contains(r))
      faults << QStringLiteral("row %1 (%2) never seen whole by %3")
                    .arg(r)
                    .arg(texts.join(QLatin1Char(' ')).simplified())
                    .arg(nameOf(key, Qt::NoModifier));
  }
  return faults;
}

QStringList CutAtTheTopFaults(const QTableView* grid) {
  QStringList faults;
  // Cut means the item starts above the view's edge and reaches into it: at -5 with size 20 it is
  // cut, while at -20 with size 20 it ends at 0 and is not.
  const auto cut = [](int at, int size) { return size > 0 && at < 0 && at + size > 0; };
  for (int r = 0; r < grid->model()->rowCount(); ++r)
    if (!grid->isRowHidden(r) && cut(grid->rowViewportPosition(r), grid->rowHeight(r)))
      faults << QStringLiteral("row %1 cut at the view's top").arg(r);
  for (int c = 0; c < grid->model()->columnCount(); ++c)
    if (!grid->isColumnHidden(c) && cut(grid->columnViewportPosition(c), grid->columnWidth(c)))
      faults << QStringLiteral("column %1 cut at the view's left edge").arg(c);
  return faults;
}

QStringList StrayKeyFaults(QTableView* grid) {
  QStringList faults;
  QWidget* window = grid->window();
  // The middle place and the window's state are taken once, before any key; every key must leave
  // both unchanged.
  scrollTo(grid, Start::Middle);
  const int top = grid->verticalScrollBar()->value();
  const QStringList state = ShownState(window);
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
  } keys[] = {
      {Qt::Key_A, Qt::NoModifier, QStringLiteral("a")},
      {Qt::Key_Z, Qt::ShiftModifier, QStringLiteral("Z")},
      {Qt::Key_5, Qt::NoModifier, QStringLiteral("5")},
      {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")},
      {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")},
      {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r")},
      {Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f))},
      {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")},
      {Qt::Key_Escape, Qt::NoModifier, QString(QChar(0x1b))},
      {Qt::Key_F2, Qt::NoModifier, QString()},
      {Qt::Key_Insert, Qt::NoModifier, QString()},
      {Qt::Key_A, Qt::ControlModifier, QString(QChar(0x01))},
      {Qt::Key_C, Qt::ControlModifier, QString(QChar(0x03))},
      {Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16))},
      {Qt::Key_Menu, Qt::NoModifier, QString()},
  };
  const auto check = [&](const QString& name) {
    for (const QString& fault : FocusFaults(grid, top)) faults << name + QStringLiteral(": ") + fault;
    if (ShownState(window) != state) faults << name + QStringLiteral(": the window shows something else");
  };
  for (const auto& k : keys) {
    // Each key carries the text the platform would attach to it, so the grid receives events that
    // could type into a cell; F2, Insert and the menu key carry none.
    UserPressesKey(grid, k.key, k.modifiers, k.text);
    check(nameOf(k.key, k.modifiers));
  }
  // Sent straight to the grid with no key press, the way an input method commits text.
  QInputMethodEvent typed;
  typed.setCommitString(QStringLiteral("あ"));
  QApplication::sendEvent(grid, &typed);
  check(QStringLiteral("a text the input method commits"));
  return faults;
}

QStringList TabFaults(QTableView* grid) {
  QStringList faults;
  QWidget* window = grid->window();
  // Round the window's controls: a press for each control that Tab stops at, and one more.
  int stops = 1;
  for (const QWidget* w : window->findChildren<QWidget*>())
    stops += (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled() ? 1 : 0;
  // The backward round starts where the forward round ended, normally with the focus in the grid.
  for (const bool back : {false, true}) {
    const QString key = back ? QStringLiteral("Shift+Tab") : QStringLiteral("Tab");
    // Shift+Tab is delivered as Key_Backtab with Shift, as the platform sends it.
    const auto press = [&] { UserPressesKey(grid, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier); };
    const auto reached = [&] {
      for (int i = 0; i < stops && QApplication::focusWidget() != grid; ++i) press();
      return QApplication::focusWidget() == grid;
    };
    // From the control with the focus (the grid itself after the first round) away and
    // round to the grid.
    if (QApplication::focusWidget() == grid) press();
    // If one press could not move the focus off the grid, the round towards the grid is skipped
    // for this direction.
    if (QApplication::focusWidget() == grid) {
      faults << key + QStringLiteral(" keeps the focus in the grid");
      continue;
    }
    if (!reached()) faults << key + QStringLiteral(" never reaches the grid");
    // The current scroll value is passed, so only focus and marked cells are judged after Tab, not
    // the view's place.
    for (const QString& fault : FocusFaults(grid, grid->verticalScrollBar()->value())) faults << key + QStringLiteral(": ") + fault;
  }
  return faults;
}

// Renders the viewport now into a pixmap and converts it to an image.
QImage CellsPicture(const QTableView* grid) { return grid->viewport()->grab().toImage(); }

QStringList ShownState(const QWidget* window) {
  QStringList out;
  // Visible top-level windows are listed first, so a window that opens or closes changes the
  // result.
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) out << QStringLiteral("window ") + w->objectName() + QLatin1Char(' ') + w->windowTitle();
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    // isVisibleTo(window) skips widgets hidden by an ancestor. The first matching type in the cast
    // chain decides what is recorded, and scroll bars fall under QAbstractSlider, so their places
    // are included.
    if (!w->isVisibleTo(window)) continue;
    const QString name = w->objectName() + QLatin1Char(' ');
    if (const auto* l = qobject_cast<const QLabel*>(w)) out << name + l->text();
    else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
      out << name + b->text() + (b->isChecked() ? QStringLiteral(" [x]") : QString()) +
                 (b->isDown() ? QStringLiteral(" down") : QString());
    else if (const auto* e = qobject_cast<const QLineEdit*>(w)) out << name + e->text();
    else if (const auto* s = qobject_cast<const QAbstractSlider*>(w)) out << name + QString::number(s->value());
    else if (const auto* v = qobject_cast<const QAbstractItemView*>(w)) {
      // Item views record every cell of their model, not only the visible ones; a view with no
      // model adds nothing.
      const QAbstractItemModel* m = v->model();
      for (int r = 0; m && r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c) out << name + m->index(r, c).data().toString();
    }
  }
  return out;
}

}  // namespace bv::test
