#include "kit/gui/whole_text.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QVariant>
#include <algorithm>

namespace bv {

namespace {

// The label's own font, kept when the label first shows a text through ShowWholeText.
constexpr char kOwnFont[] = "bvOwnFont";
// Set while the label's tooltip holds a text that the label cannot show.
constexpr char kWholeInTip[] = "bvWholeInTip";
// The text last shown through ShowWholeText and the room it was fitted to: the same text in
// the same room, still standing in the label, is left as it is without measuring it again.
constexpr char kShownText[] = "bvShownText";
constexpr char kShownRoom[] = "bvShownRoom";
constexpr char kShownAs[] = "bvShownAs";

// A character that belongs to a number where it stands next to a digit: the digits, the
// Latin letters and the signs of a number's forms ("17-18:9999.9", "1.234567E+08", "11R",
// "9,999,900", "100%").
bool inNumber(QChar c) {
  if (c.isDigit()) return true;
  if (c.unicode() < 0x80) return c.isLetter() || QStringLiteral(".,:/-+%#").contains(c);
  return QStringLiteral("．，：／－＋％＃").contains(c);
}

// Whether the number characters from `from` on, toward the text's head (`step` -1) or its end
// (`step` 1), hold a digit before the first other character: where they do, they are part of
// a number.
bool digitInRun(const QString& text, qsizetype from, qsizetype step) {
  for (qsizetype i = from; i >= 0 && i < text.size() && inNumber(text.at(i)); i += step)
    if (text.at(i).isDigit()) return true;
  return false;
}

// Whether cutting `text` before its character `cut` leaves every number of it whole: the cut
// falls outside each run of number characters that holds a digit.
bool cutsNoNumber(const QString& text, qsizetype cut) {
  if (cut <= 0 || cut >= text.size()) return true;
  if (!inNumber(text.at(cut - 1)) || !inNumber(text.at(cut))) return true;
  return !digitInRun(text, cut - 1, -1) && !digitInRun(text, cut, 1);
}

int widthOf(const QFont& font, const QString& text) { return QFontMetrics(font).horizontalAdvance(text); }

int pixelSizeOf(const QFont& font) {
  return font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height();
}

}  // namespace

std::optional<QFont> FontShowingWhole(const QFont& font, const QString& text, int width) {
  if (widthOf(font, text) <= width) return font;
  QFont smaller = font;
  for (int size = pixelSizeOf(font) - 1; size >= kLegiblePixelSize; --size) {
    smaller.setPixelSize(size);
    if (widthOf(smaller, text) <= width) return smaller;
  }
  return std::nullopt;
}

QFont LegibleFont(const QFont& font) {
  if (pixelSizeOf(font) <= kLegiblePixelSize) return font;
  QFont legible = font;
  legible.setPixelSize(kLegiblePixelSize);
  return legible;
}

ShownText TextShownWhole(const QFont& font, const QString& text, int width) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  // A line that fits at a size fits at every smaller one: each line is fitted from the size
  // the lines above it took.
  QFont smallest = font;
  for (const QString& line : lines) {
    const std::optional<QFont> fitting = FontShowingWhole(smallest, line, width);
    if (!fitting) {
      const QFont legible = LegibleFont(font);
      QStringList shown;
      for (const QString& l : lines)
        shown << (widthOf(legible, l) <= width ? l : StandInText(legible, l, width));
      return {legible, shown.join(QLatin1Char('\n')), false};
    }
    smallest = *fitting;
  }
  return {smallest, text, true};
}

std::vector<int> WidthsWithin(const std::vector<int>& designed, const std::vector<int>& wanted, int room) {
  std::vector<int> widths = designed;
  std::vector<size_t> order;
  for (size_t i = 0; i < std::min(designed.size(), wanted.size()); ++i)
    if (wanted[i] > designed[i]) order.push_back(i);
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return wanted[a] - designed[a] < wanted[b] - designed[b]; });
  int left = std::max(0, room);
  for (size_t i : order) {
    const int more = std::min(wanted[i] - designed[i], left);
    widths[i] += more;
    left -= more;
  }
  return widths;
}

int WidthShowingWhole(const QFont& font, const QString& widest, int margins, int designWidth,
                      const WidthInFont& widthIn) {
  if (widest.isEmpty()) return designWidth;  // a place that holds nothing needs no room
  const auto width = [&](const QFont& f) { return widthIn ? widthIn(f, widest) : widthOf(f, widest); };
  const int needed = std::min(width(font), width(LegibleFont(font))) + margins;
  return std::max(designWidth, needed);
}

QString StandInText(const QFont& font, const QString& text, int width) {
  const QFontMetrics fm(font);
  if (std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
    return fm.elidedText(text, Qt::ElideRight, width);
  const QString ellipsis(QChar(0x2026));
  for (qsizetype cut = text.size() - 1; cut > 0; --cut) {
    if (text.at(cut).isLowSurrogate() || !cutsNoNumber(text, cut)) continue;
    const QString head = text.left(cut).trimmed();
    if (head.isEmpty()) break;
    if (fm.horizontalAdvance(head + ellipsis) <= width) return head + ellipsis;
  }
  const int marks = std::max(1, width / std::max(1, fm.horizontalAdvance(QLatin1Char('#'))));
  return QString(marks, QLatin1Char('#'));
}

void ShowWholeText(QLabel* label, const QString& text) {
  QVariant own = label->property(kOwnFont);
  if (!own.isValid()) {
    own = label->font();
    label->setProperty(kOwnFont, own);
  }
  const QFont ownFont = own.value<QFont>();
  const int margin = label->margin() + std::max(0, label->indent());
  const int room = label->contentsRect().width() - 2 * margin;
  const QVariant shownText = label->property(kShownText);
  if (shownText.isValid() && shownText.toString() == text && label->property(kShownRoom).toInt() == room &&
      label->property(kShownAs).toString() == label->text())
    return;
  const ShownText shown = TextShownWhole(ownFont, text, room);
  if (label->font() != shown.font) label->setFont(shown.font);
  if (label->text() != shown.text) label->setText(shown.text);
  label->setProperty(kShownText, text);
  label->setProperty(kShownRoom, room);
  label->setProperty(kShownAs, shown.text);
  const bool inTip = label->property(kWholeInTip).toBool();
  if (!shown.whole) {
    label->setToolTip(text);
    label->setProperty(kWholeInTip, true);
  } else if (inTip) {
    label->setToolTip(QString());
    label->setProperty(kWholeInTip, false);
  }
}

}  // namespace bv
