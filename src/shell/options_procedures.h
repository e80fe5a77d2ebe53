#pragma once
// What the options window's set-up and its OK button do with the live settings, the
// settings store and the pauses. The window itself adds only what concerns windows
// (hiding itself, the main window's timer and visibility).
#include "run/options_state.h"

namespace bv {

// Fills the controls from the store: the delay list with the text "1.0秒", then the
// saved settings (LoadSettings). Values that match no option leave the option groups as
// they are; empty saved texts leave the combo boxes' texts as they are.
void FillOptionsFromStore(OptionsState& options);

enum class OptionsAcceptResult {
  // The PIN and its confirmation differ: the message is shown, both boxes are emptied,
  // the communication tab is chosen and nothing is saved.
  PinMismatch,
  // The controls were copied into the settings, saved, and the pauses recomputed.
  Saved,
};

// The OK button: checks the PIN boxes, copies the controls into the settings (a group
// without a selection and an empty combo text keep their saved values), saves them and
// derives the two pauses from the delay box (s x 1000 and s x 5). Tells the user when the
// settings could not be written, and once per run when the login data cannot outlast the
// run because no keyring answered.
OptionsAcceptResult AcceptOptions(OptionsState& options);

}  // namespace bv
