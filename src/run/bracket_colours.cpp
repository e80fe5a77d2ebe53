/*
 * Stores the eight bracket colours in the shared run state, each packed by colourValue with red in
 * the low byte.
 */
#include "run/bracket_colours.h"

#include "run/run_state.h"

namespace bv {

void InitBracketColours() {
  runState().bracketColours = {
      colourValue(255, 255, 255), colourValue(192, 192, 192), colourValue(255, 128, 128),
      colourValue(128, 128, 255), colourValue(255, 255, 128), colourValue(128, 255, 128),
      colourValue(255, 192, 128), colourValue(255, 128, 255)};
}

}  // namespace bv
