#pragma once
// A text shown by a label that wraps its text at its break points, whose runs without a break
// point may still be too wide for any place on the screen: a path of the program folder with a
// long part, an address. Such a run is given a break point between every two of its
// characters, a zero-width space that shows nothing, so that the label breaks it at the
// character its line is full at, as a path may break anywhere; every other run keeps its own
// break points and goes whole onto a line.
#include <QString>

class QFontMetrics;

namespace bv {

// The text with a zero-width space between every two characters of each run that has no
// break point and is wider than `widest` pixels in the metrics' font.
QString BreaksAnywhere(const QString& text, const QFontMetrics& metrics, int widest);

}  // namespace bv
