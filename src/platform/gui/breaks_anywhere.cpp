#include "platform/gui/breaks_anywhere.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>

namespace bv {

namespace {

constexpr QChar kZeroWidthSpace(0x200B);

// What a run takes on its line: the blanks and the line end after it take no room there.
QString inked(const QString& run) {
  qsizetype length = run.size();
  while (length > 0 && run.at(length - 1).isSpace()) --length;
  return run.left(length);
}

// The run with a zero-width space between every two of its characters (a character and the
// marks that go with it, or a surrogate pair, staying together), the blanks after it as
// they were.
QString breakableEverywhere(const QString& run) {
  const QString ink = inked(run);
  QString out;
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, ink);
  qsizetype start = 0;
  for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
    if (start > 0) out += kZeroWidthSpace;
    out += QStringView(ink).mid(start, end - start);
    start = end;
  }
  return out + run.mid(ink.size());
}

}  // namespace

QString BreaksAnywhere(const QString& text, const QFontMetrics& metrics, int widest) {
  QString out;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  qsizetype start = 0;
  for (qsizetype end = breaks.toNextBoundary(); end > 0; end = breaks.toNextBoundary()) {
    const QString run = text.mid(start, end - start);
    out += metrics.horizontalAdvance(inked(run)) > widest ? breakableEverywhere(run) : run;
    start = end;
  }
  return out;
}

}  // namespace bv
