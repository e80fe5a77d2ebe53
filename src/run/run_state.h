#pragma once
// The run-time state that the start-up sets and every part of the program reads: version,
// the quiet automatic-run flag, the busy flag of the main window, the two pauses, the first
// racing-data error of the run, the bracket colours and the online status of the
// update check. One instance per process (runState()); tests reset it.
#include <QString>
#include <array>

namespace bv {

struct RunState {
  // The program version times 100 (1.72).
  int versionNumber = 172;
  // True during the automatic run of one race ("/A"): the progress display and most
  // message boxes stay silent.
  bool autoRunFlag = false;
  // True while the main window loads, downloads or analyses; its handlers return at once.
  // Set only inside work (platform/work_scope.h), which is what the rest of the program
  // asks when it asks whether work runs.
  bool busyFlag = false;
  // True while the per-race driver sets up the analysis windows: the snapshot options,
  // the bet-judgement list and the odds display do not refresh meanwhile.
  bool noRefreshFlag = false;
  // The program ends: its event loops have been told to quit, so that a message box shown
  // now returns with nobody's answer.
  bool programEnding = false;
  // Pause between the download steps and after each line written to a day file (ms).
  int downloadStepDelay = 800;
  int lineSaveDelay = 2;
  // The first racing-data error text of this run (empty: none), kept by
  // DescribeJVLinkError; the automatic run empties it at its start and records it in an
  // ERR line of the day file.
  QString firstJVLinkError;
  // Colours of brackets 1 to 8 as colour values with red in the low byte
  // (red | green << 8 | blue << 16).
  std::array<unsigned, 8> bracketColours{};
  // Outcome of the update check: "オンライン", "オフライン" or empty before any check.
  QString onlineStatus;
  // True once the user has been told that the login data last only for this run.
  bool secretsNoticeShown = false;
};

RunState& runState();
// Back to the state of a process that has not started (tests).
void resetRunState();

}  // namespace bv
