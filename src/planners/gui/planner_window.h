#pragma once
// The planner window: one class shown as RP4100 (bracket quinella), RP4200 (quinella) and
// RP4300 (win), each bound to its planner model. It draws the model's display state and
// forwards every event to the model; what differs comes from the planner's configuration.
// Printed, it shows every candidate and every purchase of its lists, each line whole, on as
// many pages as the longer list needs, each the window at its laid-out size however the user
// sized it (kit/gui/printed_pictures.h); its grids mark no line (kit/gui/unmarked_grid.h), and
// a click on the purchase list or its heading gives the list the keyboard focus, whose keys
// scroll it as they scroll a list.
#include <QFrame>
#include <QWidget>
#include <array>

#include "planners/planner_model.h"
#include "kit/gui/control_array.h"
#include "kit/gui/printed_pictures.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QTableWidget;

namespace bv {

class PictureButton;

class PlannerWindow : public QWidget, public ListsPrintedWhole {
  Q_OBJECT
 public:
  explicit PlannerWindow(PlannerModel& model, QWidget* parent = nullptr);
  ~PlannerWindow() override;

  PlannerModel& model() const { return model_; }
  // Draws the model's display state.
  void Redraw();
  // The set-up's window steps: docked under the main window.
  void Dock();
  // The candidate list (while it is shown) and the purchase list, page by page.
  std::vector<std::unique_ptr<PagedList>> printedLists() override;
  // The size the window lays itself out at.
  QSize sizeHint() const override;

  // Account (Picture1(0)).
  ControlArray<QFrame> Picture1;
  ControlArray<QLabel> L_Kbn, L_Kaime, L_Odds1, L_Odds2, L_Tousi, L_KRitu, L_Odds3, L_KGaku;
  ControlArray<QLabel> L_KaimeColor, L_TekicyuColor;
  ControlArray<QLabel> L_TousiT, L_KRituT, L_KGakuT, L_KRituT2;
  ControlArray<QRadioButton> Option4;
  PictureButton* Image1 = nullptr;
  // Candidate list.
  QFrame* Picture2 = nullptr;
  ControlArray<QLabel> L_KaimeMoto, L_KaimeSitei, L_InfoTitle;
  QScrollBar* VScroll1 = nullptr;
  ControlArray<QRadioButton> Option5;
  PictureButton* Command4 = nullptr;
  // Kinds, filters, courses, principal.
  ControlArray<QRadioButton> Option2;
  ControlArray<QLabel> Label4;
  QGroupBox* Frame3 = nullptr;
  ControlArray<QRadioButton> Option3;
  QGroupBox* Frame1 = nullptr;
  ControlArray<QRadioButton> Option1;
  ControlArray<QLabel> TL;
  ControlArray<QLineEdit> T_Tousi;
  // Purchase list.
  QLabel* Label11 = nullptr;
  QTableWidget* KMidashi = nullptr;
  QTableWidget* KList = nullptr;
  QFrame* Picture4 = nullptr;
  QLabel *L_AT_Tousi = nullptr, *L_AT_Harai = nullptr, *L_AT_Balance = nullptr,
         *L_AT_KRitu = nullptr;
  ControlArray<PictureButton> Image;
  // Headings.
  ControlArray<QLabel> Label1, Label2, Label3, Label9, Label10;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Being shown by the program activates the window, as the window manager's focus would:
  // the candidate and purchase lists are filled even where no window manager hands the new
  // window the focus.
  void showEvent(QShowEvent* event) override;
  // Activation from another window of the program runs the model's Activate; the return
  // from one of the window's own message boxes does not.
  bool event(QEvent* event) override;

 private:
  void buildAccount();
  void buildCandidates();
  void buildChoices();
  void buildPurchaseList();
  void applyHeadingColours();
  void connectEvents();
  bool principalKey(QKeyEvent* event);
  void validatePrincipal();
  void drop(QWidget* target);
  void activate();
  // Where the column of courses and the purchase list stands, and its width, twips.
  int rightColumn() const;
  int rightColumnWidth() const;

  PlannerModel& model_;
  int accountExtra_ = 0;  // twips the account widened by for its widest texts (buildAccount)
  std::array<int, 8> listWidths_{};  // twips: the purchase list's columns, widened for theirs
  int listExtra_ = 0;     // twips the purchase list widened by
  QButtonGroup* groups_[5] = {};
  QLabel* pressed_ = nullptr;  // the label a drag started from
  bool validating_ = false;
  bool drawing_ = false;
  // The window's own re-entry guard: the depth of its own handlers running (HandlerScope); its
  // activation handler does not run inside them.
  int ownHandlerReentry_ = 0;
  bool deactivatedInHandler_ = false;  // a handler's message box (or purchase) took the focus
  friend class HandlerScope;
};

// Registers RP4100, RP4200 and RP4300 in the form registry and lets the planners see the
// betting window.
void RegisterPlannerForms();

}  // namespace bv
