#pragma once
// Labels of a hidden result window kept as data: what the analyses write into a label and
// what later analyses read back (caption, Tag, colours, visibility, weight, position).
#include <QString>
#include <array>

#include "run/bracket_colours.h"

namespace bv {

namespace colour {
inline constexpr unsigned kYellow = colourValue(255, 255, 0);
inline constexpr unsigned kRed = colourValue(255, 0, 0);
inline constexpr unsigned kLightOrange = colourValue(255, 192, 128);
inline constexpr unsigned kLightGreen = colourValue(128, 255, 128);
inline constexpr unsigned kSilver = colourValue(192, 192, 192);
inline constexpr unsigned kGrey = colourValue(128, 128, 128);
inline constexpr unsigned kCyan = colourValue(0, 255, 255);
inline constexpr unsigned kPink = colourValue(255, 128, 255);
inline constexpr unsigned kOrange = colourValue(255, 128, 0);
inline constexpr unsigned kPaleYellow = colourValue(255, 255, 128);
}  // namespace colour

struct ResultLabel {
  QString Caption;
  QString Tag;
  unsigned BackColor = colour::kWhite;
  unsigned ForeColor = colour::kBlack;
  bool Visible = true;
  bool Bold = false;
  int Left = 0;  // twips
  int Top = 0;
};

// A label array of one entry per bracket (index 0 to 7 for brackets 1 to 8).
using BracketLabels = std::array<ResultLabel, 8>;

}  // namespace bv
