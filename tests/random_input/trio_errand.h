#pragma once
// The errand of a user who means to buy trios on a race of the day, which the driver takes
// a step at a time among its random actions (see window_driver.h): 速報オッズ（3連単・3連複）
// ticked in the options when it is not (設定, the box, OK), the clock's date in the main
// window's date list, a venue and a race drawn, 三連 (the trio window), オッズ読込 (the
// race's trio odds), an axis horse chosen by ↓, an odds cell drawn and clicked (the bet goes
// to the purchase list), the tab ３連　購入ウインドウ and its 購入. Every step is input on
// a control that is there to take it; when the control a step needs is not there (a random
// action closed the window, chose another race, the race has no trio odds), the errand is
// given up.
#include <QString>
#include <random>

class QWidget;

namespace bv::test {

// One step of an errand: the input a user gives a control of a window.
struct ErrandStep {
  enum class Input { Click, ClickCell, Down, Tab };  // Down: the key ↓ on a combo box
  QWidget* window = nullptr;
  QWidget* target = nullptr;  // the button, the list or grid, the combo box, the tab bar
  Input input = Input::Click;
  int row = 0;     // ClickCell: the cell's row, Tab: the tab
  int column = 0;  // ClickCell: the cell's column
  QString what;    // what the step does, or why the errand was given up
};

// Gives the step's input to its control (user_events.h).
void TakeErrandStep(const ErrandStep& step);

class TrioErrand {
 public:
  enum class Next { Step, Wait, GiveUp };
  explicit TrioErrand(std::mt19937_64& generator) : generator_(generator) {}
  bool running() const { return stage_ != Stage::Idle; }
  void begin() {
    stage_ = Stage::Options;
    clickedIntoTrio_ = false;
  }
  // The next step on the windows as they are now, in `step`: Step (the errand goes on past
  // it; its last step ends it), Wait while a modal window other than the step's is open,
  // GiveUp (the errand ends, `step.what` says why) when the control the step needs is not
  // there.
  Next next(ErrandStep& step);

 private:
  enum class Stage { Idle, Options, OptionsBox, OptionsOk, Date, Venue, Race, TrioWindow, TrioOdds, Axis, Bet,
                     PurchaseTab, Buy };
  Next stepOn(ErrandStep& step);
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(generator_); }

  std::mt19937_64& generator_;
  Stage stage_ = Stage::Idle;
  bool clickedIntoTrio_ = false;  // the trio window clicked into for its horses
};

}  // namespace bv::test
