#pragma once
// What the windows of the subsystems reach of the main window RP1010: the controls they
// read by their given names and the few procedures they call. The main window hands the
// link over when it is made and withdraws it when it goes, so mainWindowLink() is nullptr
// while no main window is loaded (as forms::loaded("RP1010") is).
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QRadioButton>
#include <functional>

#include "kit/gui/control_array.h"
#include "kit/gui/picture_button.h"

namespace bv {

struct ScheduleEntry;

struct MainWindowLink {
  QMainWindow* window = nullptr;
  // The date, venue and race lists.
  QListWidget* List1 = nullptr;
  QListWidget* List2 = nullptr;
  QListWidget* List3 = nullptr;
  const ControlArray<PictureButton>* Image1 = nullptr;
  // The results panel's win, bracket-quinella and quinella labels.
  const ControlArray<QLabel>* L_Tan = nullptr;
  const ControlArray<QLabel>* L_Waku = nullptr;
  const ControlArray<QLabel>* L_Uma = nullptr;
  // The snapshot options.
  const ControlArray<QRadioButton>* Opt_Kai = nullptr;
  // The calendar entry of the selected date, or nullptr when no date is selected.
  std::function<const ScheduleEntry*()> selectedScheduleEntry;
  // Runs the race list's selection handler again for the selected race.
  std::function<void()> reselectRace;
  // True while the keep-on-top switch is on.
  std::function<bool()> keepOnTop;
};

const MainWindowLink* mainWindowLink();
void setMainWindowLink(const MainWindowLink* link);

// The selected row of a list (-1: none).
int ListIndex(const QListWidget* list);

}  // namespace bv
