// The windows a new user meets in the first hour, opened as the main window and its menu
// open them with a race chosen, and the automatic purchase's windows during a run: every
// caption of a label, an option, a button or a course box fits its control (its font's
// metrics against its geometry), no two captions of one panel lie on one another and none
// reaches the edge of a painted panel it stands partly on, every grid shows the rows and
// columns holding a text or can scroll to them, the progress window of a race's analysis
// covers none of the runner's grids, and every window fits a 1600 x 1000 screen with a
// window manager's frame around it.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <algorithm>
#include <iterator>
#include <tuple>
#include <utility>

#include "autorun/autorun_session.h"
#include "autorun/auto_runner_controls.h"
#include "autorun/gui/setup_window.h"
#include "analysis/judgement/bracket_graph.h"
#include "analysis/judgement/comprehensive_window.h"
#include "analysis/judgement/gui/comprehensive_analysis_window.h"
#include "autorun/gui/runner_window.h"
#include "betting/purchase_window.h"
#include "race_day_fixture.h"
#include "shell/gui/main_window_handlers.h"
#include "views/gui/screen_print_dialog.h"
#include "kit/gui/twips.h"
#include "support/while_dialog_open.h"

using namespace bv;
using namespace bv::test;

namespace {

const QRect kScreen(0, 0, 1600, 1000);

// The frame a window manager puts around every window (openbox's default theme on this
// screen: 20 pixels above a window, its title bar, 5 below and 1 at each side). The tests run
// without one: a window docked under another stands higher by the frames of the windows
// above it, and is itself smaller by its own.
constexpr int kFrameTop = 20;
constexpr int kFrameBottom = 5;
constexpr int kFrameSide = 1;
constexpr int kFrameHeight = kFrameTop + kFrameBottom;

// The place a window takes on a screen with a window manager: below each shown window that
// stands wholly above it (the windows docked one under another), framed.
QRect framedPlace(const QWidget* window) {
  QRect outer = window->frameGeometry();
  int above = 0;
  for (const QWidget* w : QApplication::topLevelWidgets()) {
    if (w == window || !w->isVisible()) continue;
    const QRect r = w->frameGeometry();
    if (r.bottom() < outer.top() && r.left() <= outer.right() && outer.left() <= r.right()) ++above;
  }
  outer.translate(0, above * kFrameHeight);
  return outer.adjusted(0, 0, 2 * kFrameSide, kFrameHeight);
}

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
    if (!shown(l, window) || l->text().trimmed().isEmpty() || l->wordWrap()) continue;
    if (l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text())) continue;
    const int m = l->margin() + (l->indent() > 0 ? l->indent() : 0);
    out.append({l, l->text(), l->contentsRect().adjusted(m, 0, -m, 0), textNeeds(l->font(), l->text()),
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

// The texts of grid cells that their column cuts: the style keeps a margin on each side of an
// item's text and the grid line takes a pixel of the column.
QStringList cutGridCells(QWidget* window) {
  QStringList faults;
  for (QTableWidget* g : window->findChildren<QTableWidget*>()) {
    if (!shown(g, window)) continue;
    const int margin = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
    for (int r = 0; r < g->rowCount(); ++r) {
      for (int c = 0; c < g->columnCount(); ++c) {
        const QTableWidgetItem* item = g->item(r, c);
        if (!item || item->text().isEmpty() || g->isRowHidden(r) || g->isColumnHidden(c)) continue;
        const int needed = QFontMetrics(item->font()).horizontalAdvance(item->text());
        const int room = g->columnWidth(c) - (g->showGrid() ? 1 : 0) - 2 * margin;
        if (needed > room)
          faults << QStringLiteral("cut: %1 cell %2,%3 \"%4\": needs %5, has %6")
                        .arg(g->objectName()).arg(r).arg(c).arg(item->text()).arg(needed).arg(room);
      }
    }
  }
  return faults;
}

// The texts that the comprehensive analysis paints in its table and that their cells cut.
QStringList cutPaintedCells(QWidget* window) {
  QStringList faults;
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

// The grids of the window that the progress window, when shown, stands on.
QStringList gridsUnderProgress(QWidget* window) {
  QStringList faults;
  const QWidget* progressWindow = forms::loaded(QStringLiteral("RP9000"));
  if (!progressWindow || progressWindow == window || !progressWindow->isVisible()) return faults;
  const QRect progress = framedPlace(progressWindow);
  const QRect place = framedPlace(window);
  for (QTableWidget* g : window->findChildren<QTableWidget*>()) {
    if (!shown(g, window)) continue;
    const QRect grid(place.topLeft() + QPoint(kFrameSide, kFrameTop) + g->mapTo(window, QPoint(0, 0)), g->size());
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

// The captions cut by their control, pairs of captions of one panel whose texts overlap
// (pictures stacked on one place aside: only the topmost is seen), covered frame titles, grids that
// hide what they hold, a progress window on a grid, and a window larger than the screen or
// off it, its window manager's frame included.
QStringList faultsOf(QWidget* window) {
  QStringList faults = coveredTitles(window) + unreachableCells(window) + gridsUnderProgress(window) +
                       cutPaintedCells(window);
  // The runner's grids show their row titles and the run's texts whole.
  if (window->objectName() == QLatin1String("RP7200")) faults << cutGridCells(window);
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

class LegibleWindows : public RaceSelection {
 protected:
  // Date row 0, venue 0 and race 11 chosen, as a user leaves the main window.
  RP1010& withRace() {
    RP1010& main = openVenue(dayLines());
    ShowMainWindow(main);
    main.List1->setCurrentRow(0);
    main.List2->setCurrentRow(0);
    chooseRace(main, QStringLiteral("11R"));
    messages.clear();
    return main;
  }
  void TearDown() override {
    forms::reset();
    autorun::setDayDownload(nullptr);
    resetAutoRun();
    RaceSelection::TearDown();
  }
};

// How each window is opened: a menu picture or a menu item of the main window.
struct Opening {
  const char* window;
  void (*open)(RP1010&);
};

// The automatic purchase's windows as a run goes on: the setup with the day and its venue
// chosen, the runner started with a race's analysis under way, a race's detail, and the
// purchase window while a race is bought.
RP7100* autoSetup() { return qobject_cast<RP7100*>(forms::loaded(QStringLiteral("RP7100"))); }

void chooseRunDay(RP1010& main) {
  autorun::setDayDownload([](const QString&, const QString&) {});
  Image1_Click(main, 13);
  RP7100* setup = autoSetup();
  if (!setup) return;
  setup->List1->setCurrentItem(setup->List1->findItems(QStringLiteral("2024年05月26日"), Qt::MatchExactly).value(0));
  setup->Check3(0)->click();
}

void startRun(RP1010&) {
  if (RP7100* setup = autoSetup()) setup->Command2->click();
  if (auto* runner = qobject_cast<RP7200*>(forms::loaded(QStringLiteral("RP7200")))) runner->Command1(0)->click();
  // A race's analysis shows its progress as the runner's analysis child does.
  const QString first = QStringLiteral("BrevantⅡコース・オッズデータ分析中");
  const QString second = QStringLiteral("しばらくお待ちください。");
  ShowProgress(100, first, second, -1, -1);
  ShowProgress(1, first, second, -1, -1);
}

const Opening kRunOpenings[] = {
    {"RP7100", chooseRunDay},
    {"RP7200", startRun},
    {"RP7300", [](RP1010&) { RunnerTableClick(0, 3, 3); }},
    {"IPAT_D", [](RP1010&) { purchase_window::load()->showWindow(); }},
};

const Opening kOpenings[] = {
    {"RP1010", [](RP1010&) {}},
    {"RP4300", [](RP1010& m) { Image1_Click(m, 28); }},
    {"RP4100", [](RP1010& m) { Image1_Click(m, 27); }},
    {"RP4200", [](RP1010& m) { Image1_Click(m, 19); }},
    {"RP1200", [](RP1010& m) { Image1_Click(m, 35); }},
    {"RP1600", [](RP1010& m) { Image1_Click(m, 40); }},
    {"RP1700", [](RP1010& m) { Image1_Click(m, 42); }},
    {"RP3100", [](RP1010& m) { Image1_Click(m, 44); }},
    {"RP3300", [](RP1010& m) { Image1_Click(m, 18); }},
    {"RP4500", [](RP1010& m) { Y_Keka_Click(m); }},
    {"RP4999", [](RP1010&) { K_Click(); }},
    {"DATA_K", [](RP1010& m) { M_DataK_Click(m); }},
    // The sample page of a print, as the print run leaves it on the screen.
    {"RP1030", [](RP1010&) { PrintScreenByName(QStringLiteral("RP1700")); }},
};

TEST_F(LegibleWindows, EveryCaptionFitsAndEveryWindowFitsTheScreen) {
  RP1010& main = withRace();
  QList<Opening> openings(std::begin(kOpenings), std::end(kOpenings));
  openings.append(QList<Opening>(std::begin(kRunOpenings), std::end(kRunOpenings)));
  for (const Opening& o : openings) {
    main.show();
    o.open(main);
    QApplication::processEvents();
    QWidget* window = forms::loaded(QString::fromLatin1(o.window));
    ASSERT_NE(window, nullptr) << o.window;
    EXPECT_TRUE(window->isVisible()) << o.window;
    const QStringList faults = faultsOf(window);
    EXPECT_TRUE(faults.isEmpty()) << o.window << ":\n" << faults.join(QLatin1Char('\n')).toStdString();
  }
}

// The comprehensive analysis shows every text whole, the widest its cells can be given among
// them: index II far beyond the graph's scale, ten eliminations (判定マーク／指数Ⅱ), five
// marks. A text that fits keeps the window's font.
TEST_F(LegibleWindows, TheComprehensiveAnalysisShowsItsWidestTextsWhole) {
  RP1010& main = withRace();
  Image1_Click(main, 42);
  QApplication::processEvents();
  auto* window = qobject_cast<RP1700*>(forms::loaded(QStringLiteral("RP1700")));
  ASSERT_NE(window, nullptr);
  ComprehensiveWindow& model = comprehensiveWindow();
  BracketGraphPanel& graph = bracketGraphPanel();
  const auto kept = std::make_tuple(model.L_C_Sisu2, model.L_C_Sisu, graph.GL_KMark, graph.GL_HMark1);
  struct Restore {
    ComprehensiveWindow& model;
    BracketGraphPanel& graph;
    const decltype(kept)& was;
    ~Restore() { std::tie(model.L_C_Sisu2, model.L_C_Sisu, graph.GL_KMark, graph.GL_HMark1) = was; }
  } restore{model, graph, kept};
  const QStringList widest = {QStringLiteral("-32768"), QStringLiteral("10116"), QStringLiteral("435"),
                              QStringLiteral("-9999")};
  for (int b = 0; b < 8; ++b) {
    model.L_C_Sisu2[b].Caption = widest[b % widest.size()];
    model.L_C_Sisu[b].Caption = widest[(b + 1) % widest.size()];
    graph.GL_KMark[b].Caption = QString(10 - b % 3, QChar(0x00D7));
    graph.GL_HMark1[b].Caption = QStringLiteral("△○●●●");
  }
  const QStringList faults = cutPaintedCells(window);
  EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
  int plain = 0;
  for (const RP1700::TableCell& cell : window->tableCells())
    if (cell.text == QStringLiteral("435") && cell.font.pixelSize() == window->font().pixelSize()) ++plain;
  EXPECT_GT(plain, 0);
  if (qEnvironmentVariableIsSet("BV_SHOT")) window->grab().save(qEnvironmentVariable("BV_SHOT"));
}

// The print dialog, modal: looked at while it is open, with every window offered and with
// the reason for those left out under the boxes.
TEST_F(LegibleWindows, ThePrintDialogFitsWithAndWithoutItsReason) {
  for (const int starters : {18, 8}) {
    SCOPED_TRACE(starters);
    steps.starters = starters;
    RP1010& main = withRace();
    QStringList faults;
    EXPECT_TRUE(test::WhileDialogOpen<QDialog>(
        QStringLiteral("RP1020"),
        [&faults](QDialog& dialog) {
          faults = faultsOf(&dialog);
          dialog.reject();
        },
        [&] { M_Ins_Click(main); }));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
  }
}

}  // namespace
