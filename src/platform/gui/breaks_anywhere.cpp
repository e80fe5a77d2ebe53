#include "platform/gui/breaks_anywhere.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace bv {

namespace {

constexpr QChar kZeroWidthSpace(0x200B);

// What a run takes on its line: the blanks and the line end after it take no room there.
QString inked(const QString& run) {
  qsizetype length = run.size();
  while (length > 0 && run.at(length - 1).isSpace()) --length;
  return run.left(length);
}

}  // namespace

TextBrokenAnywhere::TextBrokenAnywhere(const QString& text, const QFontMetrics& metrics, int widest)
    : text_(text) {
  QTextBoundaryFinder runs(QTextBoundaryFinder::Line, text);
  qsizetype start = 0;
  for (qsizetype end = runs.toNextBoundary(); end > 0; end = runs.toNextBoundary()) {
    const QString run = text.mid(start, end - start);
    const QString ink = inked(run);
    if (metrics.horizontalAdvance(ink) <= widest) {
      shown_ += run;
    } else {
      // A break between every two characters (a character and the marks that go with it, or
      // a surrogate pair, staying together), the blanks after the run as they were.
      QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, ink);
      qsizetype from = 0;
      for (qsizetype to = characters.toNextBoundary(); to > 0; to = characters.toNextBoundary()) {
        if (from > 0) {
          breaks_.push_back(shown_.size());
          shown_ += kZeroWidthSpace;
        }
        shown_ += QStringView(ink).mid(from, to - from);
        from = to;
      }
      shown_ += QStringView(run).mid(ink.size());
    }
    start = end;
  }
}

qsizetype TextBrokenAnywhere::placeInText(qsizetype shownPlace) const {
  const qsizetype place = std::clamp<qsizetype>(shownPlace, 0, shown_.size());
  const auto before = std::lower_bound(breaks_.begin(), breaks_.end(), place) - breaks_.begin();
  return place - before;
}

QString TextBrokenAnywhere::textOf(qsizetype from, qsizetype to) const {
  const qsizetype start = placeInText(from);
  return text_.mid(start, std::max<qsizetype>(placeInText(to) - start, 0));
}

}  // namespace bv
