#pragma once
// The eight bracket colours that the analysis windows paint bracket cells with.
namespace bv {

// A colour value with red in the low byte, green in the middle and blue in the high byte.
constexpr unsigned colourValue(int red, int green, int blue) {
  return static_cast<unsigned>(red) | (static_cast<unsigned>(green) << 8) |
         (static_cast<unsigned>(blue) << 16);
}

namespace colour {
inline constexpr unsigned kWhite = colourValue(255, 255, 255);
inline constexpr unsigned kBlack = colourValue(0, 0, 0);
}  // namespace colour

// Fills runState().bracketColours: white, light grey, light red, light blue, light yellow,
// light green, light orange, light pink for brackets 1 to 8.
void InitBracketColours();

}  // namespace bv
