/*
 * Maps bracket numbers 1 to 8 to colours from two fixed palettes. One palette serves the race card
 * and the axis grids; the other serves the odds display's bracket-quinella table.
 */
#include "views/view_colours.h"

namespace bv {

bool BracketColour(const QString& bracket, unsigned& colour) {
  static constexpr unsigned kColours[8] = {colourValue(255, 255, 255), colourValue(173, 173, 173),
                                           colourValue(255, 125, 84),  colourValue(127, 127, 255),
                                           colourValue(255, 255, 198), colourValue(59, 240, 59),
                                           colourValue(255, 195, 132), colourValue(255, 130, 255)};
  // Only a single character from 1 to 8 is a bracket; for anything else, colour is left as it was
  // and false is returned.
  if (bracket.size() != 1 || bracket[0] < QLatin1Char('1') || bracket[0] > QLatin1Char('8'))
    return false;
  // The character minus '1' is the palette index, so "3" takes the third entry.
  colour = kColours[bracket[0].unicode() - '1'];
  return true;
}

unsigned OddsDisplayBracketColour(int bracket) {
  static constexpr unsigned kColours[8] = {colourValue(255, 255, 255), colourValue(192, 192, 192),
                                           colourValue(255, 128, 128), colourValue(128, 128, 255),
                                           colourValue(255, 255, 192), colourValue(128, 255, 128),
                                           colourValue(255, 192, 128), colourValue(255, 128, 255)};
  // Brackets outside 1 to 8 get white instead of an index past the palette.
  return bracket >= 1 && bracket <= 8 ? kColours[bracket - 1] : kViewWhite;
}

}  // namespace bv
