#pragma once
// A text shown by a label that wraps its text at its break points, whose runs without a break
// point may still be too wide for any place on the screen: a path of the program folder with a
// long part, an address. Such a run is given a break point between every two of its
// characters, a zero-width space that shows nothing, so that the label breaks it at the
// character its line is full at, as a path may break anywhere; every other run keeps its own
// break points and goes whole onto a line. The breaks belong to the showing only: a part of
// the text shown reads back as the same part of the text itself, without them.
#include <QString>
#include <vector>

class QFontMetrics;

namespace bv {

class TextBrokenAnywhere {
 public:
  // The text with a zero-width space between every two characters of each run that has no
  // break point and is wider than `widest` pixels in the metrics' font.
  TextBrokenAnywhere(const QString& text, const QFontMetrics& metrics, int widest);

  const QString& text() const { return text_; }
  const QString& shown() const { return shown_; }
  // The part of the text that the shown text from `from` up to `to` shows: its characters,
  // without the breaks given to it (a zero-width space of the text's own stays).
  QString textOf(qsizetype from, qsizetype to) const;

 private:
  // The place in the text of a place in the shown text.
  qsizetype placeInText(qsizetype shownPlace) const;

  QString text_;
  QString shown_;
  std::vector<qsizetype> breaks_;  // the places in shown_ of the breaks given, ascending
};

}  // namespace bv
