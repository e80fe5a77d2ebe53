#pragma once
// The colours of the race views, as 0xBBGGRR values (red in the low byte).
#include <QString>

#include "run/bracket_colours.h"

namespace bv {

inline constexpr unsigned kViewWhite = colourValue(255, 255, 255);
inline constexpr unsigned kViewBlack = colourValue(0, 0, 0);
// Heading cells: brown with white text.
inline constexpr unsigned kHeadingBrown = colourValue(157, 123, 29);
// Race card rows of odd and of even horse numbers; the odds display's panels.
inline constexpr unsigned kOddRow = colourValue(247, 239, 222);
inline constexpr unsigned kEvenRow = colourValue(255, 247, 239);

// The bracket colours of the race card and the trio/trifecta axis grids (brackets 1 to 8);
// none for any other bracket text.
bool BracketColour(const QString& bracket, unsigned& colour);
// The fixed colours of the odds display's bracket-quinella table (brackets 1 to 8).
unsigned OddsDisplayBracketColour(int bracket);

}  // namespace bv
