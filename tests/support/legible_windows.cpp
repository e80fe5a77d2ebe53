#include "support/legible_windows.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <optional>

#include "analysis/judgement/comprehensive_window.h"
#include "analysis/judgement/gui/bet_judgement_window.h"
#include "analysis/judgement/gui/comprehensive_analysis_window.h"
#include "analysis/patterns/gui/bracket_database_window.h"
#include "kit/gui/design_font.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/grid_cell_delegate.h"
#include "kit/gui/whole_text.h"
#include "kit/gui/window_frame.h"
#include "support/painted_texts.h"

namespace bv::test {

namespace {


const QRect kScreen(0, 0, 1600, 1000);

// The place a window takes on the screen, its window manager's frame included: the tests'
// offscreen windows have no frame of their own, so the frame taken is the desktop's that the
// test set (kOpenboxFrame unless it set another), with which the program placed them.
QRect framedPlace(const QWidget* window) { return OuterRect(window); }

// The text of a control and the room its font needs for it.
struct Caption {
  QWidget* control;
  QString text;
  QRect room;    // where the text may go, in the control
  QSize needed;  // the text's advance and ink height
  Qt::Alignment alignment;
  // Where the text stands, in the coordinates of the control's parent.
  QRect ink() const {
    return QStyle::alignedRect(Qt::LeftToRight, alignment, needed, room)
        .translated(control->pos());
  }
};

QSize textNeeds(const QFont& font, const QString& text) {
  const QFontMetrics fm(font);
  int width = 0, height = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    width = std::max(width, fm.horizontalAdvance(line));
    // The ink of the line, from the glyphs' outlines: the tall line spacing of the CJK
    // fonts is no part of it.
    height += line.isEmpty() ? fm.height() : TextInkHeight(font, line);
  }
  return {width, height};
}

// What a label that wraps its text needs for it in the width of its room: the width of its
// widest line (a word wider than the room runs past it) and the height of its lines, laid out
// as the label lays them out.
QSize wrappedTextNeeds(const QFont& font, const QString& text, int width) {
  QTextDocument document;
  document.setDefaultFont(font);
  document.setDocumentMargin(0);
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::WordWrap);
  document.setDefaultTextOption(option);
  document.setPlainText(text);
  document.setTextWidth(width);
  return {static_cast<int>(std::ceil(document.idealWidth())),
          static_cast<int>(std::ceil(document.size().height()))};
}

// Shown in the window, and not wholly outside its parent (where nothing of it is seen).
bool shown(const QWidget* w, const QWidget* window) {
  const QWidget* parent = w->parentWidget();
  return w->isVisibleTo(window) && w->width() > 0 && w->height() > 0 &&
         (!parent || parent->rect().intersects(w->geometry()));
}

// The captions of labels and option and check buttons with a text, shown in the window.
QList<Caption> captionsOf(QWidget* window) {
  QList<Caption> out;
  for (QLabel* l : window->findChildren<QLabel*>()) {
    if (!shown(l, window) || l->text().trimmed().isEmpty()) continue;
    if (l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text())) continue;
    const int m = l->margin() + (l->indent() > 0 ? l->indent() : 0);
    const QRect room = l->contentsRect().adjusted(m, 0, -m, 0);
    out.append({l, l->text(), room,
                l->wordWrap() ? wrappedTextNeeds(l->font(), l->text(), room.width())
                              : textNeeds(l->font(), l->text()),
                l->alignment()});
  }
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    if (!shown(b, window) || b->text().trimmed().isEmpty()) continue;
    if (!qobject_cast<QRadioButton*>(b) && !qobject_cast<QCheckBox*>(b)) continue;
    // The indicator and its spacing come before the caption.
    QStyleOptionButton option;
    option.initFrom(b);
    const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
    const int indicator =
        b->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, &option, b) +
        b->style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, &option, b);
    out.append({b, b->text(), b->rect().adjusted(indicator, 0, 0, 0), textNeeds(b->font(), b->text()),
                Qt::AlignLeft | Qt::AlignVCenter});
  }
  // A push button keeps the margin around its text that the style's own size gives it.
  for (QPushButton* b : window->findChildren<QPushButton*>()) {
    if (!shown(b, window) || b->text().trimmed().isEmpty()) continue;
    QStyleOptionButton option;
    option.initFrom(b);
    const int margin = (b->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, b) +
                        2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, b) + 1) / 2;
    out.append({b, b->text(), b->rect().adjusted(margin, 0, -margin, 0), textNeeds(b->font(), b->text()),
                Qt::AlignCenter});
  }
  // A course or value box shows each of its items whole (and the text it holds), in its
  // text field less the two pixels a line edit keeps on each side.
  for (QComboBox* box : window->findChildren<QComboBox*>()) {
    if (!shown(box, window)) continue;
    QStringList texts{box->currentText()};
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    const QFontMetrics fm(box->font());
    const QString widest = *std::max_element(texts.begin(), texts.end(), [&](const QString& a, const QString& b) {
      return fm.horizontalAdvance(a) < fm.horizontalAdvance(b);
    });
    if (widest.trimmed().isEmpty()) continue;
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    const QRect field =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    out.append({box, widest, field.adjusted(2, 0, -2, 0), textNeeds(box->font(), widest),
                Qt::AlignLeft | Qt::AlignVCenter});
  }
  return out;
}

// The grids whose last row or column holding a text shows less than half of itself, with no
// scroll bar to reach it.
QStringList unreachableCells(QWidget* window) {
  QStringList faults;
  for (QTableWidget* g : window->findChildren<QTableWidget*>()) {
    if (!shown(g, window)) continue;
    int lastRow = -1, lastColumn = -1;
    for (int r = 0; r < g->rowCount(); ++r) {
      for (int c = 0; c < g->columnCount(); ++c) {
        const QTableWidgetItem* item = g->item(r, c);
        if (!item || item->text().isEmpty() || g->isRowHidden(r) || g->isColumnHidden(c)) continue;
        lastRow = std::max(lastRow, r);
        lastColumn = std::max(lastColumn, c);
      }
    }
    if (lastRow < 0) continue;
    const QSize seen = g->viewport()->size();
    if (g->rowViewportPosition(lastRow) + g->rowHeight(lastRow) / 2 > seen.height() &&
        !g->verticalScrollBar()->isVisibleTo(g))
      faults << QStringLiteral("%1 shows %2 pixels of its rows down to %3 and cannot scroll")
                    .arg(g->objectName()).arg(seen.height()).arg(lastRow);
    if (g->columnViewportPosition(lastColumn) + g->columnWidth(lastColumn) / 2 > seen.width() &&
        !g->horizontalScrollBar()->isVisibleTo(g))
      faults << QStringLiteral("%1 shows %2 pixels of its columns up to %3 and cannot scroll")
                    .arg(g->objectName()).arg(seen.width()).arg(lastColumn);
  }
  return faults;
}

// The grids of the window that the progress window, when shown, stands on while its screen
// has room for it (the tests' screen is 800 pixels high: under a tall title bar the progress
// window rises over the runner's foot, ending on the screen's foot).
QStringList gridsUnderProgress(QWidget* window) {
  QStringList faults;
  const QWidget* progressWindow = forms::loaded(QStringLiteral("RP9000"));
  if (!progressWindow || progressWindow == window || !progressWindow->isVisible()) return faults;
  const QRect progress = framedPlace(progressWindow);
  if (progress.bottom() == progressWindow->screen()->availableGeometry().bottom()) return faults;
  const QRect place = framedPlace(window);
  for (QTableWidget* g : window->findChildren<QTableWidget*>()) {
    if (!shown(g, window)) continue;
    const QMargins frame = WindowFrame(window);
    const QRect grid(place.topLeft() + QPoint(frame.left(), frame.top()) + g->mapTo(window, QPoint(0, 0)), g->size());
    if (grid.intersects(progress))
      faults << QStringLiteral("the progress window covers %1").arg(g->objectName());
  }
  return faults;
}

QString describe(const Caption& c) {
  return QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
      .arg(c.control->objectName(), c.text)
      .arg(c.needed.width()).arg(c.needed.height())
      .arg(c.room.width()).arg(c.room.height());
}

// The captions that stand partly on a painted panel (a label without a text, with a back of
// its own) and on no panel whole, and whose text reaches that panel's edge.
QStringList captionsAtPanelEdges(const QList<Caption>& captions) {
  QStringList faults;
  for (const Caption& c : captions) {
    const QWidget* parent = c.control->parentWidget();
    if (!parent) continue;
    QList<const QLabel*> panels;
    for (const QLabel* l : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (l != c.control && l->text().isEmpty() && l->isVisibleTo(parent) &&
          (l->autoFillBackground() || !l->styleSheet().isEmpty()))
        panels << l;
    }
    const QRect place = c.control->geometry();
    if (std::any_of(panels.begin(), panels.end(), [&](const QLabel* p) { return p->geometry().contains(place); }))
      continue;
    const QRect ink = c.ink();
    for (const QLabel* panel : panels) {
      if (panel->geometry().intersects(ink) && !panel->geometry().adjusted(1, 1, -1, -1).contains(ink))
        faults << QStringLiteral("at the edge of %1: %2").arg(panel->objectName(), describe(c));
    }
  }
  return faults;
}

// The titles of frames whose text a control inside the frame covers.
QStringList coveredTitles(QWidget* window) {
  QStringList faults;
  for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
    if (!shown(box, window) || box->title().isEmpty()) continue;
    for (const QWidget* c : ControlsOnFrameTitle(box))
      faults << QStringLiteral("title \"%1\" of %2 covered by %3")
                    .arg(box->title(), box->objectName(), c->objectName());
  }
  return faults;
}

}  // namespace

DesktopFrame::DesktopFrame(const QMargins& frame) { SetDesktopWindowFrame(frame); }
DesktopFrame::~DesktopFrame() { SetDesktopWindowFrame(QMargins()); }

namespace {

// How a text a grid's cell painted shows the cell's text: the faults of what it shows (another
// text, a font below the legible size), and where it is cut, if it is: a line wider than the
// room its cell gives it, lines taller than it, a room outside the cell or outside the grid's
// view (clear of its scroll bars).
struct PaintedJudgement {
  QStringList faults;
  std::optional<QString> cut;
};

PaintedJudgement judge(const QTableWidget* g, const QTableWidgetItem* item, const GridCellDelegate::PaintedText& p) {
  PaintedJudgement j;
  // A text of several lines as the style lays it out, one line under another; one line by
  // its advance.
  const bool severalLines = p.text.contains(QLatin1Char('\n'));
  const QSize lines = severalLines ? LaidOutLines(p.font, p.text)
                                   : QSize(QFontMetrics(p.font).horizontalAdvance(p.text), 0);
  const int needed = lines.width();
  const int height = lines.height();
  const int pixels = QFontInfo(p.font).pixelSize();
  if (p.text != item->text())
    j.faults << QStringLiteral("not whole: %1 cell \"%2\" shows \"%3\"").arg(g->objectName(), item->text(), p.text);
  if (pixels < kLegiblePixelSize)
    j.faults << QStringLiteral("illegible: %1 cell \"%2\" in %3 pixels").arg(g->objectName(), item->text()).arg(pixels);
  const QRect ink(p.room.left(), p.room.top(), needed, p.room.height());
  if (needed > p.room.width() || height > p.room.height() || !p.cell.contains(p.room) ||
      !g->viewport()->rect().contains(ink))
    j.cut = QStringLiteral("cut: %1 cell \"%2\": needs %3x%4, has %5x%6 in a view %7 wide, at %8")
                .arg(g->objectName(), p.text).arg(needed).arg(height).arg(p.room.width()).arg(p.room.height())
                .arg(g->viewport()->width()).arg(p.room.left());
  return j;
}

// The cells of a grid holding a text in a row and a column it shows, none of `seen`.
QStringList neverPainted(const QTableWidget* g, const QSet<const QTableWidgetItem*>& seen) {
  QStringList faults;
  for (int r = 0; r < g->rowCount(); ++r) {
    for (int c = 0; c < g->columnCount(); ++c) {
      const QTableWidgetItem* item = g->item(r, c);
      if (!item || item->text().isEmpty() || g->isRowHidden(r) || g->isColumnHidden(c) || g->rowHeight(r) <= 1 ||
          g->columnWidth(c) <= 1 || seen.contains(item))
        continue;
      faults << QStringLiteral("never painted: %1 cell %2,%3 \"%4\"").arg(g->objectName()).arg(r).arg(c).arg(item->text());
    }
  }
  return faults;
}

}  // namespace

// The texts the grids of a window paint, scrolled over every place they can show, measured
// against their cells: each is the text its cell holds (no stand-in for it), in a font no
// smaller than the legible size, and every cell holding a text is painted whole, in the room
// its cell gives it and inside the grid's view (clear of its scroll bars), at one place at
// least.
QStringList cutPaintedGridTexts(QWidget* window) {
  QStringList faults;
  for (QTableWidget* g : window->findChildren<QTableWidget*>()) {
    if (!shown(g, window)) continue;
    if (!dynamic_cast<GridCellDelegate*>(g->itemDelegate())) {
      faults << QStringLiteral("%1 does not fit its cells' texts").arg(g->objectName());
      continue;
    }
    QList<GridCellDelegate::PaintedText> painted;
    QHash<const QTableWidgetItem*, QString> cut;  // the cells not yet seen whole, and how they were seen
    QSet<const QTableWidgetItem*> whole;
    GridCellDelegate::recordPaintedTexts(&painted);
    // Only a scroll bar that the grid shows takes the user further.
    QScrollBar* across = g->horizontalScrollBar();
    QScrollBar* down = g->verticalScrollBar();
    const int acrossEnd = across->isVisibleTo(g) ? across->maximum() : across->minimum();
    const int downEnd = down->isVisibleTo(g) ? down->maximum() : down->minimum();
    across->setValue(across->minimum());
    down->setValue(down->minimum());
    for (int x = across->minimum();; x = std::min(acrossEnd, x + std::max(1, across->pageStep()))) {
      across->setValue(x);
      for (int y = down->minimum();; y = std::min(downEnd, y + std::max(1, down->pageStep()))) {
        down->setValue(y);
        painted.clear();
        g->viewport()->grab();
        for (const GridCellDelegate::PaintedText& p : painted) {
          const QTableWidgetItem* item = g->itemAt(p.cell.center());
          if (!item) continue;
          const PaintedJudgement j = judge(g, item, p);
          faults << j.faults;
          if (j.cut)
            cut.insert(item, *j.cut);
          else
            whole.insert(item);
        }
        if (y == downEnd) break;
      }
      if (x == acrossEnd) break;
    }
    GridCellDelegate::recordPaintedTexts(nullptr);
    across->setValue(across->minimum());
    down->setValue(down->minimum());
    for (auto it = cut.constBegin(); it != cut.constEnd(); ++it)
      if (!whole.contains(it.key())) faults << it.value();
    QSet<const QTableWidgetItem*> seen = whole;
    for (auto it = cut.constBegin(); it != cut.constEnd(); ++it) seen.insert(it.key());
    faults << neverPainted(g, seen);
  }
  return faults;
}

QStringList cutTextsAmong(QWidget* window, const QList<GridCellDelegate::PaintedText>& painted) {
  QStringList faults;
  for (QTableWidget* g : window->findChildren<QTableWidget*>()) {
    if (!shown(g, window)) continue;
    QSet<const QTableWidgetItem*> seen;
    for (const GridCellDelegate::PaintedText& p : painted) {
      if (p.grid != g) continue;
      const QTableWidgetItem* item = g->itemAt(p.cell.center());
      if (!item) continue;
      const PaintedJudgement j = judge(g, item, p);
      faults << j.faults;
      if (j.cut) faults << *j.cut;
      seen.insert(item);
    }
    faults << neverPainted(g, seen);
  }
  return faults;
}

// The texts that the comprehensive analysis paints in its table and that their cells cut;
// the texts that the bet-judgement list and the bracket-quinella database paint and do not
// show whole and legible.
QStringList cutPaintedCells(QWidget* window) {
  QStringList faults;
  QList<TextPlace> texts;
  if (const auto* list = qobject_cast<RP1600*>(window)) texts = list->paintedTexts();
  if (const auto* database = qobject_cast<RP1200*>(window)) texts = database->paintedTexts();
  for (const QString& fault : test::NotShownWhole(texts))
    faults << QStringLiteral("not whole: %1 %2").arg(window->objectName(), fault);
  const auto* painted = qobject_cast<RP1700*>(window);
  if (!painted) return faults;
  for (const RP1700::TableCell& cell : painted->tableCells() + painted->graphCells()) {
    const int needed = QFontMetrics(cell.font).horizontalAdvance(cell.text);
    if (needed > cell.textRoom.width() || !cell.rect.contains(cell.textRoom))
      faults << QStringLiteral("cut: RP1700 cell at %1,%2 \"%3\": needs %4, has %5")
                    .arg(cell.rect.x()).arg(cell.rect.y()).arg(cell.text).arg(needed).arg(cell.textRoom.width());
  }
  return faults;
}

// The controls shown in the window that stand partly outside its client, cut by its edge as
// a frame taking the client's pixels would cut them (a scrolled area's contents aside: they scroll into view).
QStringList controlsOutsideTheClient(QWidget* window) {
  QStringList faults;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window) || w->isWindow()) continue;
    bool scrolled = false;
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
      const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
      scrolled = scrolled || (area && area->viewport() == p);
    }
    if (scrolled) continue;
    // A control parked wholly outside shows nothing; one standing partly outside is cut.
    const QRect place(w->mapTo(window, QPoint(0, 0)), w->size());
    if (window->rect().intersects(place) && !window->rect().contains(place))
      faults << QStringLiteral("outside the client: %1 at %2,%3 %4x%5 in %6x%7")
                    .arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName())
                    .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                    .arg(window->width()).arg(window->height());
  }
  return faults;
}

// The captions cut by their control, pairs of captions of one panel whose texts overlap
// (pictures stacked on one place aside: only the topmost is seen), covered frame titles, grids that
// hide what they hold, a progress window on a grid, controls outside the client, and a window
// larger than the screen or off it, its window manager's frame included.
QStringList faultsOf(QWidget* window) {
  QStringList faults = coveredTitles(window) + unreachableCells(window) + gridsUnderProgress(window) +
                       cutPaintedCells(window) + controlsOutsideTheClient(window);
  // The runner's grids show their row titles and the run's texts whole.
  if (window->objectName() == QLatin1String("RP7200")) faults << cutPaintedGridTexts(window);
  const QList<Caption> captions = captionsOf(window);
  faults << captionsAtPanelEdges(captions);
  for (const Caption& c : captions) {
    if (c.needed.width() > c.room.width() || c.needed.height() > c.room.height())
      faults << QStringLiteral("cut: ") + describe(c);
  }
  for (qsizetype i = 0; i < captions.size(); ++i) {
    for (qsizetype j = i + 1; j < captions.size(); ++j) {
      const Caption& a = captions[i];
      const Caption& b = captions[j];
      if (a.control->parentWidget() != b.control->parentWidget()) continue;
      if (a.control->geometry() == b.control->geometry()) continue;
      if (a.ink().intersects(b.ink()))
        faults << QStringLiteral("on one another: %1 and %2").arg(describe(a), describe(b));
    }
  }
  const QRect outer = framedPlace(window);
  // The data management window stands in the middle of the screen, which the test's
  // screen is not: only its size counts.
  const bool centred = window->objectName() == QLatin1String("DATA_K");
  if (outer.width() > kScreen.width() || outer.height() > kScreen.height())
    faults << QStringLiteral("%1 is %2x%3, larger than the screen")
                  .arg(window->objectName()).arg(outer.width()).arg(outer.height());
  else if (!centred && !kScreen.contains(outer))
    faults << QStringLiteral("%1 at %2,%3 runs off the screen")
                  .arg(window->objectName()).arg(outer.x()).arg(outer.y());
  return faults;
}

// The labels showing a text in a font below the legible size, or a stand-in for a text too
// wide for them (its whole text then in their tooltip).
QStringList illegibleLabels(QWidget* window) {
  QStringList faults;
  for (const QLabel* l : window->findChildren<QLabel*>()) {
    if (!shown(l, window) || l->text().trimmed().isEmpty()) continue;
    if (QFontInfo(l->font()).pixelSize() < kLegiblePixelSize)
      faults << QStringLiteral("illegible: %1 \"%2\" in %3 pixels").arg(l->objectName(), l->text()).arg(QFontInfo(l->font()).pixelSize());
    if (!l->toolTip().isEmpty() && l->toolTip() != l->text() && l->objectName() != QLatin1String("LogLabel"))
      faults << QStringLiteral("not whole: %1 shows \"%2\" of \"%3\"").arg(l->objectName(), l->text(), l->toolTip());
  }
  return faults;
}

QStringList widgetsOutOfTheDesignFont(QWidget* window) {
  QStringList design = DesignFamilies();
  design << DesignFixedFamilies();
  QStringList faults;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (const QWidget* w : widgets) {
    if (!shown(w, window)) continue;
    const QString family = QFontInfo(w->font()).family();
    if (!design.contains(family))
      faults << QStringLiteral("not in the design font: %1 (%2) draws in %3")
                    .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()), family);
  }
  return faults;
}

}  // namespace bv::test
