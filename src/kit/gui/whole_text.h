#pragma once
// Texts shown whole. A cell, a label or a heading shows its whole text: in its own font when
// the text fits its place, else in the largest smaller size that fits, down to the smallest
// size that stays legible (kLegiblePixelSize). A place that the widest text its data can hold
// does not fit even then is widened where its window is laid out (WidthShowingWhole), as far
// as the window still fits the screen. A text wider still shows whole in its place's tooltip,
// and the place shows no part of it that reads as something else: a number is never cut (a
// cut "164.1" reads as "64.1"); a text shows its head and "…", cut outside every number, or,
// where no such head fits, "#" marks.
#include <QFont>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "kit/gui/design_font.h"

class QLabel;

namespace bv {


// The font in which `text` is at most `width` pixels wide: `font` itself when the text fits
// it, else the same font at the largest smaller pixel size that fits, not below
// kLegiblePixelSize; nothing when not even that size fits.
std::optional<QFont> FontShowingWhole(const QFont& font, const QString& text, int width);

// `font` at the legible size, or `font` itself when it is that small already.
QFont LegibleFont(const QFont& font);

// What a place `width` pixels wide shows of a text, its lines one under another: the text in
// the largest font from `font` down to the legible size in which every line fits; else, at
// the legible size, each line too wide by its stand-in (StandInText), and `whole` false: the
// place's tooltip then holds the text.
struct ShownText {
  QFont font;
  QString text;
  bool whole = true;
};
ShownText TextShownWhole(const QFont& font, const QString& text, int width);

// The widest window (pixels) that, framed by a window manager (up to 5 pixels at each side, as
// KDE's kwin frames a window), still fits a screen 1600 pixels wide: as far as places are
// widened.
inline constexpr int kWidestWindowPixels = 1600 - 2 * 5;
// The tallest window (pixels) that, framed by a window manager (a title bar of up to 41
// pixels and a border of 5 below it, as KDE's kwin frames a window), still fits a screen 1000
// pixels high.
inline constexpr int kTallestWindowPixels = 1000 - 41 - 5;

// The widths of places side by side, each widened from its designed width to the width it
// wants (WidthShowingWhole) as far as the places together grow by `room` pixels at most: the
// places that want the least more first, so that as many as the room allows show their
// widest text whole; the first that the room cannot widen wholly takes what is left of it.
// A place never becomes narrower than designed.
std::vector<int> WidthsWithin(const std::vector<int>& designed, const std::vector<int>& wanted, int room);

// How wide (pixels) a text stands in a font, as its place lays it out.
using WidthInFont = std::function<int(const QFont&, const QString&)>;

// The width of a place (pixels) that shows `widest` whole at the legible size, with `margins`
// pixels beside the text; never less than the place's designed width, which a place that
// holds no text (an empty `widest`) keeps. The text is measured by `widthIn` when given (a
// place that lays its text out otherwise), else by its advance.
int WidthShowingWhole(const QFont& font, const QString& widest, int margins, int designWidth,
                      const WidthInFont& widthIn = {});

// What a place `width` pixels wide shows in `font` of a text too wide for it at the legible
// size: the text's head and "…", the head cut where the cut leaves every number whole (a
// sentence such as a log line keeps its time and race and ends in "…"); "#" marks for a text
// holding a digit whose head cannot be cut so (a number, or a sentence whose first number
// does not fit).
QString StandInText(const QFont& font, const QString& text, int width);

// Sets a label's text, in the largest font from the label's own (its font when first shown
// through here) down to the legible size that shows it whole in the label's contents; a
// text that not even the legible size fits is shown by its stand-in and whole in the
// label's tooltip.
void ShowWholeText(QLabel* label, const QString& text);

}  // namespace bv
