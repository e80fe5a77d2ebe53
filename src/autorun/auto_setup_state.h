#pragma once
// The live settings of the automatic-purchase setup window RP7100 as plain data. The
// window shows this structure and hands every user action to the procedures of
// auto_setup_procedures.h; the runner reads it while the run goes on (the date, the mode,
// the accounting, the capital, the start amounts and the stop conditions).
//
// Indices: v is the venue 0..2, s the RaceSlot v x 12 + race - 1 (0..35), i = v x 5 + k the
// stop condition k (0..4) of venue v.
#include <QString>
#include <QStringList>
#include <array>

#include "autorun/course_codes.h"

namespace bv {

inline constexpr int kAutoVenues = 3;
inline constexpr int kRacesPerVenue = 12;
inline constexpr int kRaceSlots = kAutoVenues * kRacesPerVenue;
inline constexpr int kStopConditions = 5;

inline int RaceSlot(int venue, int race) { return venue * kRacesPerVenue + race - 1; }

// One venue of the setup: frame Frame3(v) and its controls.
struct SetupVenue {
  bool shown = false;                                    // Frame3(v) visible
  QString caption = QStringLiteral("開催場と購入コース");  // Frame3(v) caption
  bool Check3 = false;                                   // venue chosen
  QString Combo3 = kDesignCourseText;                    // base course
  QString Text2 = QStringLiteral("100");                 // purchase start amount
  bool Check5 = false;                                   // "損金を自動計算しない"
};

// One race slot: frame Frame4(s), Check2(s), Label3(s), Label5(s), Combo2(s).
struct RaceSlotState {
  bool exists = false;   // the race has an RA line on the chosen date (frame and box shown)
  QString PostTime;      // as the line writes it ("9:50", "10:05")
  QString BetTime;       // "hh:nn"
  QString ConfirmTime;   // "hh:nn"
  QString frameCaption;  // "1R:9:50"
  QString Label3;        // "買い目09:35"
  QString Label5;        // "確定10:00"
  bool Check2 = false;   // race chosen
  QString Combo2 = kDesignCourseText;  // course of the race
};

struct AutoSetupState {
  // Window RP7100.
  bool loaded = false;
  bool visible = false;
  // List1: the race dates up to today, newest first; ListIndex -1 when none is chosen.
  QStringList List1;
  int ListIndex = -1;
  // Option1: 0 simulation, 1 purchase; Option1(1) enabled only for today's date.
  int Option1 = 0;
  bool Option1PurchaseEnabled = false;
  // Option2: 0 per-venue accounting, 1 per-date accounting.
  int Option2 = 0;
  QString Text1 = QStringLiteral("100000");  // capital
  bool Check4 = false;                       // deposit on the race day
  bool Check4Enabled = false;
  std::array<SetupVenue, kAutoVenues> venues;
  // Stop conditions Check1(i) and Combo1(i), i = v x 5 + k; Combo1(i) is enabled exactly
  // while Check1(i) is ticked.
  std::array<bool, kAutoVenues * kStopConditions> Check1{};
  std::array<QString, kAutoVenues * kStopConditions> Combo1;
  std::array<bool, kAutoVenues * kStopConditions> Combo1Enabled{};
  std::array<RaceSlotState, kRaceSlots> raceSlots;
  // Per-date mode: the order in which the ticked venue boxes were ticked (1..n), 0 for a
  // venue whose box is not ticked.
  std::array<quint8, kAutoVenues> VenueTickOrder{};
  // True while LoadAutoProgramSettings restores the controls: nothing is saved.
  bool SettingsLoadingFlag = false;

  AutoSetupState();
  bool dateChosen() const { return ListIndex >= 0 && ListIndex < List1.size(); }
  QString dateText() const { return dateChosen() ? List1.at(ListIndex) : QString(); }
};

// The captions of the five stop conditions, the lists of their value boxes and their
// design values.
QString StopConditionCaption(int k);
QStringList StopConditionList(int k);
QString StopConditionDesignValue(int k);

}  // namespace bv
