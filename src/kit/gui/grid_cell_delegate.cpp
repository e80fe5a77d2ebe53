#include "kit/gui/grid_cell_delegate.h"

#include <QApplication>
#include <QHelpEvent>
#include <QAbstractItemView>
#include <QFontInfo>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "kit/gui/whole_text.h"

namespace bv {

namespace {

QList<GridCellDelegate::PaintedText>* recorded = nullptr;

// The margin the style leaves on each side of a cell's text.
int textMargin(const QStyle* style, const QWidget* widget) {
  return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

// The room of a cell's text: the style's text rectangle less its margin on each side.
QRect textRoom(const QStyleOptionViewItem& opt) {
  const QWidget* widget = opt.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  const int margin = textMargin(style, widget);
  return style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget).adjusted(margin, 0, -margin, 0);
}

// A text without a line break: the delegate fits it to one line of its cell.
bool oneLineText(const QString& text) {
  return !text.contains(QLatin1Char('\n')) && !text.contains(QChar::LineSeparator);
}

// A cell the delegate draws itself: a text beside (not above or below) no icon and no check
// box, not being edited.
bool drawnHere(const QStyleOptionViewItem& opt) {
  using F = QStyleOptionViewItem;
  return (opt.features & F::HasDisplay) && !(opt.features & (F::HasDecoration | F::HasCheckIndicator)) &&
         !(opt.state & QStyle::State_Editing) &&
         (opt.decorationPosition == F::Left || opt.decorationPosition == F::Right);
}

// The text laid out as the style lays it out within the text rectangle; nothing when it does
// not fit on one line of it (the style then wraps or elides it).
std::optional<QPointF> layOutOneLine(QTextLayout& layout, const QStyleOptionViewItem& opt,
                                     const QRect& textRect) {
  QTextOption textOption;
  textOption.setWrapMode((opt.features & QStyleOptionViewItem::WrapText) ? QTextOption::WordWrap
                                                                         : QTextOption::ManualWrap);
  textOption.setTextDirection(opt.direction);
  textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
  layout.setTextOption(textOption);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) {
    line.setLineWidth(textRect.width());
    line.setPosition(QPointF(0, 0));
  }
  const bool oneLine = line.isValid() && !layout.createLine().isValid();
  layout.endLayout();
  if (!oneLine || line.naturalTextWidth() > textRect.width()) return std::nullopt;
  const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment,
                                           layout.boundingRect().size().toSize(), textRect);
  return QPointF(textRect.x(), placed.top());
}

// A text as its lines joined by "\n" (the item views hand a text's line breaks over as line
// separators).
QString withLineBreaks(QString text) { return text.replace(QChar::LineSeparator, QLatin1Char('\n')); }

// A text of several lines as its cell shows it: in the largest font from the cell's own
// down to the legible size in which its lines stand whole in the room as the style lays them
// out (each on one line of its width, all in its height); else at the legible size, each
// line too wide by its stand-in, and `whole` false.
ShownText linesShown(const QStyleOptionViewItem& opt, const QString& text, const QRect& room) {
  for (QFont font = opt.font;;) {
    const QSize needed = LaidOutLines(font, text);
    if (needed.width() <= room.width() && needed.height() <= room.height()) return {font, text, true};
    const int smaller = QFontInfo(font).pixelSize() - 1;
    if (smaller < kLegiblePixelSize) break;
    font.setPixelSize(smaller);
  }
  const QFont legible = LegibleFont(opt.font);
  QStringList lines = text.split(QLatin1Char('\n'));
  for (QString& line : lines)
    if (LaidOutLines(legible, line).width() > room.width()) line = StandInText(legible, line, room.width());
  return {legible, lines.join(QLatin1Char('\n')), false};
}

// A cell of several lines: drawn by the style, in the font and with the lines they are shown in.
void paintLines(QPainter* painter, QStyleOptionViewItem& opt) {
  const QWidget* widget = opt.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  const QRect room = textRoom(opt);
  const ShownText shown = linesShown(opt, withLineBreaks(opt.text), room);
  opt.font = shown.font;
  opt.fontMetrics = QFontMetrics(shown.font);
  opt.text = QString(shown.text).replace(QLatin1Char('\n'), QChar::LineSeparator);
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
  if (recorded) recorded->append({widget, shown.text, shown.font, room, opt.rect});
}

}  // namespace

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  if (!drawnHere(opt)) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  if (!oneLineText(opt.text)) {
    paintLines(painter, opt);
    return;
  }
  const QWidget* widget = opt.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  QString text = std::exchange(opt.text, QString());
  opt.features &= ~QStyleOptionViewItem::HasDisplay;
  const QRect textRect = textRoom(opt);
  QFont font = opt.font;
  QTextLayout layout(text, font);
  layout.setCacheEnabled(true);  // drawn with the glyphs of its layout, not shaped again
  std::optional<QPointF> at = layOutOneLine(layout, opt, textRect);
  // Too wide for the cell's font: a smaller one down to the legible size, else the text's
  // stand-in. A size whose advance fits may still lay its line out a fraction wider (a grid
  // that wraps words then breaks it at a hyphen): the next smaller size is taken.
  for (int room = textRect.width(); !at; --room) {
    const std::optional<QFont> fitting = FontShowingWhole(opt.font, text, room);
    font = fitting ? *fitting : LegibleFont(opt.font);
    const QString shown = fitting ? text : StandInText(font, text, textRect.width());
    layout.clearLayout();
    layout.setText(shown);
    layout.setFont(font);
    at = layOutOneLine(layout, opt, textRect);
    if (at || !fitting) {
      text = shown;
      break;
    }
  }
  if (!at) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);  // back, selection, focus
  QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
  if (group == QPalette::Normal && !(opt.state & QStyle::State_Active)) group = QPalette::Inactive;
  painter->save();
  painter->setClipRect(opt.rect);
  painter->setPen(opt.palette.color(
      group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
  layout.draw(painter, *at);
  painter->restore();
  if (recorded) recorded->append({widget, text, font, textRect, opt.rect});
}

bool GridCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                 const QStyleOptionViewItem& option, const QModelIndex& index) {
  if (event && event->type() == QEvent::ToolTip && index.isValid()) {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    const bool ownTip = index.data(Qt::ToolTipRole).isValid();
    const bool whole = oneLineText(text) ? FontShowingWhole(opt.font, text, textRoom(opt).width()).has_value()
                                         : linesShown(opt, withLineBreaks(text), textRoom(opt)).whole;
    if (!ownTip && drawnHere(opt) && !whole) {
      QToolTip::showText(event->globalPos(), withLineBreaks(text), view);
      return true;
    }
  }
  return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void GridCellDelegate::recordPaintedTexts(QList<PaintedText>* into) { recorded = into; }

QSize LaidOutLines(const QFont& font, const QString& text) {
  QTextLayout layout(QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator), font);
  qreal width = 0, height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(1e6);
    width = std::max(width, line.naturalTextWidth());
    height += line.height();
  }
  layout.endLayout();
  return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

int ColumnShowingWhole(const QWidget* view, const QFont& font, const QString& widest, int designWidth) {
  return WidthShowingWhole(font, widest, 2 * textMargin(view->style(), view) + 1, designWidth,
                           [](const QFont& f, const QString& text) { return LaidOutLines(f, text).width(); });
}

}  // namespace bv
