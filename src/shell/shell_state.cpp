/*
 * Holds the one run-wide ShellState; resetting replaces it by assignment.
 */
#include "shell/shell_state.h"

namespace bv {

ShellState& shellState() {
  static ShellState s;
  return s;
}

void resetShellState() { shellState() = ShellState{}; }

}  // namespace bv
