#pragma once
// The bet list window RP4999 (caption "買目リスト"): the title Label1, the grid MSFx and
// the button Command1 "印刷", which prints the window's image through the program's printer
// (platform/gui/printing_service.h): as many pages as the grid's rows need, every row whole on
// one of them, each the window at its laid-out size however the user sized it
// (kit/gui/printed_pictures.h). It shows the bet list model (views/bet_list) and holds no
// logic. The grid marks no cell (kit/gui/unmarked_grid.h): no cell stands out in another colour
// than its own, on the screen or on paper; a click or Tab gives it the keyboard focus, and the
// keys scroll it as they scroll a list. The grid follows the window's height where the window is
// shorter than laid out, ending above its foot and scrolling to every row; the window is never
// narrower than the grid, nor so short that the title, 印刷, the course names or a row is cut.
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include "kit/gui/printed_pictures.h"
#include "views/bet_list.h"

namespace bv {

class RP4999 : public QWidget, public ListsPrintedWhole {
  Q_OBJECT
 public:
  explicit RP4999(QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;
  QTableWidget* MSFx = nullptr;
  QPushButton* Command1 = nullptr;

  // Fills the title and the grid, sizes grid and window by the size rule.
  void showModel(const BetListModel& model);

  std::vector<std::unique_ptr<PagedList>> printedLists() override;
  // The size the window lays itself out at for its list.
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Command1_Click();
  // The grid's place in the window as laid out for its list.
  QRect laidOutGrid() const;
  // Places the grid for the window's height and sets the window's smallest size.
  void fitGrid();

  BetListLayout layout_;  // the list's layout; the window's size hint is its window
};

// Registers RP4999 and makes the main window and RP4999 the bet list's windows.
void RegisterBetListForms();

}  // namespace bv
