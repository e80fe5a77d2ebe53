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

// The login boxes that take digits only: 加入者番号 (box 1) eight and P-ARS番号 (box 3) four;
// 0 for any other box.
int LoginBoxDigits(int box);
// What the box needs, as said to the user ("加入者番号は半角数字8桁で入力して下さい。"); empty
// for a box without a rule.
QString LoginBoxNeeds(int box);
// The first digit box whose text the betting service cannot use (neither empty nor exactly
// its digits), or -1.
int UnusableLoginBox(const OptionsState& options);
// True when the text of login box `box` can be used: empty, or exactly its digits
// (always for a box without a digit count).
bool LoginBoxUsable(int box, const QString& text);

enum class OptionsAcceptResult {
  // The PIN and its confirmation differ: the message is shown, both boxes are emptied,
  // the communication tab is chosen and nothing is saved.
  PinMismatch,
  // A digit box (加入者番号, P-ARS番号) holds what the service cannot use: the message says
  // what it needs, the communication tab is chosen, the box keeps its text for mending and
  // nothing is saved.
  LoginUnusable,
  // The controls were copied into the settings, saved, and the pauses recomputed.
  Saved,
};

// The OK button: checks the PIN boxes and the digit boxes, copies the controls into the settings (a group
// without a selection and an empty combo text keep their saved values), saves them and
// derives the two pauses from the delay box (s x 1000 and s x 5). Tells the user when the
// settings could not be written, and once per run when the login data cannot outlast the
// run because no keyring answered.
OptionsAcceptResult AcceptOptions(OptionsState& options);

}  // namespace bv
