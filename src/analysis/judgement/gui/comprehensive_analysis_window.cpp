/*
 * Paints RP1700 from two models: the per-bracket table from comprehensiveWindow() and, to its
 * right, the bracket graph from bracketGraphPanel(). The design is kept in twips and turned into
 * pixels by px at paint time. columns() rebuilds the table's column list from the model on each
 * call; tableCells and graphCells turn the models into TableCell lists that paintCell draws, and
 * paintEvent paints the table first and the graph second. Clicks on the order buttons, the
 * designation row and the horse designation marks go to the bracket-graph click handlers, and the
 * buttons are re-synced from the panel whenever the model changes.
 */
#include "analysis/judgement/gui/comprehensive_analysis_window.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "analysis/judgement/bracket_graph.h"
#include "analysis/judgement/comprehensive_window.h"
#include "analysis/snapshots/gui/result_label_painting.h"
#include "kit/gui/docking.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/laid_out_size.h"
#include "kit/gui/twips.h"
#include "kit/gui/window_scrolling.h"

namespace bv {

namespace {

const QColor kPanelBack(247, 239, 222);
const QColor kHeadingBack(157, 123, 29);
const QColor kGrid(200, 192, 176);

// Design of the table, in twips.
constexpr int kTableLeft = 60;
constexpr int kPatternTop = 60;
constexpr int kPatternHeight = 300;
// 60 + 300 + 120 = 480 twips: the table starts 120 twips under the pattern row.
constexpr int kTableTop = kPatternTop + kPatternHeight + 120;
constexpr int kGroupHeight = 270;    // the group headings (最小順位, 比較順位 ...)
constexpr int kHeadingHeight = 270;  // the column headings
constexpr int kRowHeight = 330;
constexpr int kNarrow = 300;
constexpr int kWide = 450;

// A column of the table: its group heading (empty: none), heading, label array and the
// colour cell that paints it (nullptr: white), width; bracket: the cell shows the
// bracket number on the bracket colour.
struct Column {
  QString group;
  QString heading;
  const BracketLabels* label;
  const BracketLabels* colour;
  int width;
  // True only for the two 枠 columns, which have no label array; their text is the bracket number b
  // + 1.
  bool bracket = false;
};

// Built afresh from w on each call, so the first 人気 heading follows Label2_97's current caption.
// There are 8 leading columns, 6 for each of the four input rows and 9 closing ones: 41 columns in
// all.
std::vector<Column> columns(const ComprehensiveWindow& w) {
  const auto s = [](const char* t) { return QString::fromUtf8(t); };
  std::vector<Column> c = {
      {{}, s("枠"), nullptr, &w.L_WakuColor1, kNarrow, true},
      {{}, s("S"), &w.L_Tan1, &w.L_Tan1Color, kNarrow},
      {{}, s("得票率"), &w.L_Tritu, &w.L_TrituColor, 540},
      {{}, s("区分"), &w.L_Kubun, nullptr, kWide},
      {s("人気"), w.Label2_97.Caption, &w.L_PTY1, &w.L_PTY1Color, kWide},
      {s("人気"), s("最小"), &w.L_PTY2, &w.L_PTY2Color, kWide},
      {s("人気"), s("E"), &w.L_PTY3, &w.L_PTY3Color, kWide},
      {s("人気"), s("ADJ"), &w.L_PTY4, &w.L_PTY4Color, kWide},
  };
  // In the order of ComprehensiveInputRow::cells(): Waku, Ren, MN, Kairi, Mat.
  const char* const sources[] = {"枠", "人気", "MN", "ｶｲﾘ", "ﾏﾄ"};
  const struct {
    const char* group;
    const ComprehensiveInputRow* row;
    bool colours;
  } rows[] = {{"最小順位", &w.F1, true}, {"比較順位", &w.F2, true}, {"消し枠", &w.F3, false},
              {"マーク", &w.F4, false}};
  for (const auto& r : rows) {
    const auto cells = r.row->cells();
    const std::array<const BracketLabels*, 5> colourCells = {
        &r.row->WakuColor, &r.row->RenColor, &r.row->MNColor, &r.row->KairiColor,
        &r.row->MatColor};
    for (int k = 0; k < 5; ++k)
      c.push_back({s(r.group), s(sources[k]), cells[k], r.colours ? colourCells[k] : nullptr,
                   kNarrow});
    // Only F3's summary is painted white; F4's summary keeps SummaryColor even though its five
    // cells have no colour.
    const bool summaryColour = r.row != &w.F3;
    c.push_back({s(r.group), s("計"), &r.row->Summary,
                 summaryColour ? &r.row->SummaryColor : nullptr, kWide});
  }
  const std::vector<Column> tail = {
      {s("総合"), s("最小"), &w.L_C_Saisyo, &w.L_C_SaisyoColor, kWide},
      {s("総合"), s("指数"), &w.L_C_Sisu, &w.L_C_SisuColor, 540},
      {s("総合"), s("合成"), &w.L_F5, &w.L_F5Color, kWide},
      {s("総合"), s("順位"), &w.L_C_Jun, &w.L_C_JunColor, kWide},
      {s("総合"), s("指数Ⅱ"), &w.L_C_Sisu2, &w.L_C_Sisu2Color, 600},
      {s("総合"), s("消し"), &w.L_C_Kesi, nullptr, kWide},
      {s("総合"), s("判定"), &w.L_C_Mark, nullptr, kWide},
      {{}, s("枠"), nullptr, &w.L_WakuColor2, kNarrow, true},
      {{}, s("的中"), nullptr, &w.L_TekicyuColor, kWide},
  };
  // The last two columns have no label: the second 枠 shows the bracket number, 的中 only its colour.
  c.insert(c.end(), tail.begin(), tail.end());
  return c;
}

// Sums design widths in twips, not pixels: 3390 for the leading columns + 4 × 1950 for the rows +
// 4140 for the tail = 15330.
int tableWidth(const std::vector<Column>& cols) {
  int w = 0;
  for (const Column& c : cols) w += c.width;
  return w;
}

// Design of the graph panel, in twips: a heading column and eight bracket columns; rows of
// labels above and below the bar area. The bars keep their twips (9 a unit of index II,
// the zero line at 3540); the area shows them from -120 to the scale's 500.
constexpr int kGraphGap = 150;
constexpr int kGraphHeadingWidth = 1080;
constexpr int kGraphColumnWidth = 840;
constexpr int kOptionsTop = 60;
constexpr int kOptionsHeight = 330;
constexpr int kGraphTop = kOptionsTop + kOptionsHeight + 90;
constexpr int kGraphRow = 240;
constexpr int kRowsAbove = 7;  // bracket, minimum popularity, S, vote share, mark, tally, eliminations
// 3540 − 1080 = 2460. A value v lies at bar twips 3540 + 9v, so −120 falls on the area's top and
// 500 on its bottom, 1080 + 4500 = 5580 twips lower.
constexpr int kBarOrigin = 3540 - 9 * 120;       // the bars' twips at the area's top
constexpr int kBarAreaTwips = 9 * 120 + 9 * 500;  // down to the scale's "500"
// kGraphTop = 480 and kBarTop = 480 + 7 × 240 = 2160; kBarBottom is then 7740 and kGraphBottom
// 7740 + 10 × 240 = 10140.
constexpr int kBarTop = kGraphTop + kRowsAbove * kGraphRow;
constexpr int kBarBottom = kBarTop + kBarAreaTwips;
constexpr int kRowsBelow = 10;  // guide, designation, same bracket, bracket, 3 x (horse, odds)
constexpr int kGraphBottom = kBarBottom + kRowsBelow * kGraphRow;

// Rebuilds the column list on every call; with the widths above it comes to 60 + 15330 + 150 =
// 15540 twips.
int graphLeft() { return kTableLeft + tableWidth(columns(comprehensiveWindow())) + kGraphGap; }
// columnLeft(8) is the right edge of the eighth bracket column, which sizeHint uses.
int columnLeft(int i) { return graphLeft() + kGraphHeadingWidth + i * kGraphColumnWidth; }
int rowAbove(int k) { return kGraphTop + k * kGraphRow; }
int rowBelow(int k) { return kBarBottom + k * kGraphRow; }

// The font a cell's text is drawn in: the given one, or the largest smaller one (down to
// 6 pixels) in which the text keeps within the room.
QFont fittingFont(const QFont& font, const QString& text, int room) {
  QFont f = font;
  int pixels = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
  while (pixels > 6 && QFontMetrics(f).horizontalAdvance(text) > room) f.setPixelSize(--pixels);
  return f;
}

// The border is drawn one pixel inside the rect, so a neighbouring cell's fill cannot cover it.
void paintCell(QPainter& g, const RP1700::TableCell& cell) {
  g.fillRect(cell.rect, cell.back);
  g.setPen(cell.pen);
  g.setFont(cell.font);
  g.drawText(cell.textRoom, cell.align | Qt::AlignVCenter, cell.text);
  g.setPen(kGrid);
  g.drawRect(cell.rect.adjusted(0, 0, -1, -1));
}

}  // namespace

// Three order buttons stand above the graph, 1500 twips apart from the first bracket column. A
// click goes straight to BracketGraphOrderClick; which button is checked always comes back from
// the panel through syncOrder.
RP1700::RP1700(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("RP1700"));
  ComprehensiveWindow& model = comprehensiveWindow();
  setWindowTitle(model.Caption);
  UseDesignFont(this);
  const char* const orders[] = {"最小人気順", "枠番順", "指数順"};
  for (int i = 0; i < 3; ++i) {
    auto* option = new QRadioButton(QString::fromUtf8(orders[i]), this);
    option->setObjectName(QStringLiteral("Option1_%1").arg(i));
    placeTwips(option, graphLeft() + kGraphHeadingWidth + i * 1500, kOptionsTop, 1440,
               kOptionsHeight);
    Option1.add(i, option);
    connect(option, &QRadioButton::clicked, this, [i] { BracketGraphOrderClick(i); });
  }
  syncOrder();
  // A changed model re-syncs the order buttons and repaints; a set-up also retitles the window
  // from the caption and docks it.
  connect(&model, &ComprehensiveWindow::changed, this, [this] {
    syncOrder();
    update();
  });
  connect(&model, &ComprehensiveWindow::setUp, this, [this] {
    setWindowTitle(comprehensiveWindow().Caption);
    DockUnderMainWindow(this);
    update();
  });
  LayOutAt(this, sizeHint());
}

// Width: 15540 + 1080 + 8 × 840 + 60 = 23400 twips. The table needs 480 + 270 + 270 + 2640 + 120 =
// 3780 twips, the graph 10140 + 60 = 10200, so the graph sets the height.
QSize RP1700::sizeHint() const {
  const int width = columnLeft(8) + 60;
  const int table = kTableTop + kGroupHeight + kHeadingHeight + 8 * kRowHeight + 120;
  return QSize(px(width), px(std::max(table, kGraphBottom + 60)));
}

// The blockers keep setChecked from emitting clicked, which would rerun the order handler. An
// Option1 value outside 0 to 2 leaves all three buttons unchecked.
void RP1700::syncOrder() {
  const int order = bracketGraphPanel().Option1;
  for (int i = 0; i < 3; ++i) {
    QRadioButton* o = Option1(i);
    const QSignalBlocker quiet(o);
    o->setChecked(i == order);
  }
}

// The same rectangle graphCells paints for the designation row (rowBelow(1)), so a click lands on
// the cell that shows GL_Sitei.
QRect RP1700::siteiCell(int column) const {
  return QRect(px(columnLeft(column)), px(rowBelow(1)), px(kGraphColumnWidth), px(kGraphRow));
}

// Horse h is row j = h % 3 of bracket column i = h / 3, and its mark takes the right quarter (210
// twips) of that horse's row. For example, h = 7 gives column 2, row rowBelow(6).
QRect RP1700::umaSiteiCell(int h) const {
  const int i = h / 3, j = h % 3;
  const int width = kGraphColumnWidth / 4;
  return QRect(px(columnLeft(i) + kGraphColumnWidth - width), px(rowBelow(4 + 2 * j)), px(width),
               px(kGraphRow));
}

QList<RP1700::TableCell> RP1700::graphCells() const {
  const BracketGraphPanel& p = bracketGraphPanel();
  // Long texts (mark tally, eliminations, horses) in a smaller font.
  QFont small = font();
  small.setPixelSize(font().pixelSize() * 4 / 5);
  QList<TableCell> cells;
  auto cell = [&](int left, int top, int width, const QString& text, unsigned back,
                  Qt::Alignment align = Qt::AlignCenter, bool smallText = false) {
    // The text room keeps one pixel clear on each side, and the font is shrunk to fit that room.
    const QRect r(px(left), px(top), px(width), px(kGraphRow));
    const QRect room = r.adjusted(1, 0, -1, 0);
    cells.append({r, room, text, fittingFont(smallText ? small : font(), text, room.width()), ColourOf(back),
                  Qt::black, align});
  };
  for (int i = 0; i < 8; ++i) {
    const int left = columnLeft(i), w = kGraphColumnWidth;
    cell(left, rowAbove(0), w, p.GL_Waku1[i].Caption, p.GL_Waku1Color[i].BackColor);
    cell(left, rowAbove(1), w, p.GL_SPTY[i].Caption, p.GL_SPTYColor[i].BackColor);
    cell(left, rowAbove(2), w, p.GL_S[i].Caption, p.GL_SColor[i].BackColor);
    cell(left, rowAbove(3), w, p.GL_TRitu[i].Caption, p.GL_TRituColor[i].BackColor);
    cell(left, rowAbove(4), w, p.GL_Mark[i].Caption, colour::kWhite);
    cell(left, rowAbove(5), w, p.GL_HMark1[i].Caption, colour::kWhite, Qt::AlignCenter, true);
    cell(left, rowAbove(6), w, p.GL_KMark[i].Caption, colour::kWhite, Qt::AlignCenter, true);
    cell(left, rowBelow(0), w, p.GL_Guide[i].Caption, p.GL_GuideColor[i].BackColor);
    cell(left, rowBelow(1), w, p.GL_Sitei[i].Caption, p.GL_SiteiColor[i].BackColor);
    cell(left, rowBelow(2), w, p.GL_Zorome[i].Caption, p.GL_ZoromeColor[i].BackColor);
    cell(left, rowBelow(3), w, p.GL_Waku2[i].Caption, p.GL_Waku2Color[i].BackColor);
    // Horse rows are rowBelow 4, 6 and 8, with each odds row directly under its horse; both take
    // the horse's colour.
    for (int j = 0; j < 3; ++j) {
      const int h = 3 * i + j;
      cell(left, rowBelow(4 + 2 * j), w, p.GL_Uma[h].Caption, p.GL_UmaColor[h].BackColor, Qt::AlignLeft, true);
      cell(left, rowBelow(5 + 2 * j), w, p.GL_Todds[h].Caption, p.GL_UmaColor[h].BackColor, Qt::AlignRight);
    }
  }
  return cells;
}

void RP1700::paintGraph(QPainter& g) {
  const BracketGraphPanel& p = bracketGraphPanel();
  const auto s = [](const char* t) { return QString::fromUtf8(t); };
  // The headings in the smaller font of the long texts.
  QFont small = font();
  small.setPixelSize(font().pixelSize() * 4 / 5);
  auto heading = [&](int top, int height, const QString& text) {
    const QRect r(px(graphLeft()), px(top), px(kGraphHeadingWidth), px(height));
    g.fillRect(r, kHeadingBack);
    g.setPen(Qt::white);
    g.setFont(small);
    g.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, text);
    g.setFont(font());
  };
  const QString above[kRowsAbove] = {QString(), s("最小人気"), s("Ｓ"), s("最大得票率"),
                                     s("マーク"), QString(), QString()};
  for (int k = 0; k < kRowsAbove; ++k)
    if (!above[k].isEmpty()) heading(rowAbove(k), kGraphRow, above[k]);
  // One heading spans rows 5 and 6 (the tally and the eliminations), so those two rows have no
  // heading of their own.
  heading(rowAbove(5), 2 * kGraphRow, s("判 定 マ ー ク  ／  指 数 Ⅱ"));
  // The heading column beside the bar area is an empty strip in the heading colour; the scale
  // labels are then written over it.
  heading(kBarTop, kBarAreaTwips, QString());
  const QString below[] = {s("ガイド"), s("指定"), s("ゾロ目"), QString(), s("馬番／"),
                           s("単勝オッズ")};
  for (int k = 0; k < 3; ++k) heading(rowBelow(k), kGraphRow, below[k]);
  // One heading covers all six horse and odds rows.
  heading(rowBelow(4), 6 * kGraphRow, below[4] + QLatin1Char('\n') + below[5]);

  // Bar area with its scale.
  const QRect area(px(columnLeft(0)), px(kBarTop), px(8 * kGraphColumnWidth),
                   px(kBarAreaTwips));
  g.fillRect(area, Qt::white);
  const int scale[] = {-80, -40, 0, 100, 200, 300, 400, 500};
  for (int v : scale) {
    // kBarTop + 1080 + 9v: for v = 0 this is kBarTop + 1080, drawn black; −80 and −40 lie above
    // it, and 100 to 500 below it.
    const int y = px(kBarTop + 3540 + 9 * v - kBarOrigin);
    g.setPen(v == 0 ? QColor(Qt::black) : kGrid);
    g.drawLine(area.left(), y, area.right(), y);
    g.setPen(Qt::white);
    g.drawText(QRect(px(graphLeft()), y - 8, px(kGraphHeadingWidth) - 4, 16),
               Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
  }
  g.save();
  // Bars that reach past −120 or 500 are cut at the area's edge.
  g.setClipRect(area);
  for (int i = 0; i < 8; ++i) {
    const GraphBar& bar = p.GL_Graph[i];
    if (!bar.Visible || bar.Height <= 0) continue;
    const int left = columnLeft(i) + kGraphColumnWidth / 4;
    // The bar takes the middle half of its column. bar.Top is in bar twips, shifted by kBarOrigin,
    // and the bar is kept at least one pixel high.
    const QRect r(px(left), px(kBarTop + bar.Top - kBarOrigin), px(kGraphColumnWidth / 2),
                  std::max(1, px(bar.Height)));
    // A bar that starts above the zero line is red; any other bar is blue.
    g.fillRect(r, bar.Top < 3540 ? QColor(220, 60, 60) : QColor(80, 110, 200));
  }
  g.restore();

  for (const TableCell& cell : graphCells()) paintCell(g, cell);
  // A mark is drawn with no background over the right quarter of its horse cell, and only when it
  // is visible and has a caption.
  for (int h = 0; h < 24; ++h) {
    if (p.GL_UmaSitei[h].Visible && !p.GL_UmaSitei[h].Caption.isEmpty()) {
      g.setPen(Qt::black);
      g.setFont(font());
      g.drawText(umaSiteiCell(h), Qt::AlignCenter, p.GL_UmaSitei[h].Caption);
    }
  }
}

QList<RP1700::TableCell> RP1700::tableCells() const {
  const ComprehensiveWindow& w = comprehensiveWindow();
  QList<TableCell> cells;
  const auto add = [&](const QRect& r, const QString& text, const QColor& back, const QColor& pen,
                       const QRect& room) {
    cells.append({r, room, text, fittingFont(font(), text, room.width()), back, pen, Qt::AlignCenter});
  };

  // Pattern row.
  const QString texts[] = {QStringLiteral("1st"), w.L_PTN1.Caption, QStringLiteral("2nd"),
                           w.L_PTN2.Caption,      QStringLiteral("3rd"), w.L_PTN3.Caption,
                           QStringLiteral("4th"), w.L_PTN4.Caption, QStringLiteral("Thru"),
                           w.L_PTN5.Caption,      QStringLiteral("ADJ"), w.L_PTNC.Caption};
  // Six heading/value pairs of 480 and 1080 twips: 9360 twips from the table's left.
  int x = kTableLeft;
  for (int i = 0; i < 12; ++i) {
    const bool heading = i % 2 == 0;
    const int width = heading ? 480 : 1080;
    const QRect r(px(x), px(kPatternTop), px(width), px(kPatternHeight));
    add(r, texts[i], heading ? kHeadingBack : QColor(Qt::white), heading ? Qt::white : Qt::black,
        r.adjusted(1, 0, -1, 0));
    x += width;
  }

  const std::vector<Column> cols = columns(w);
  const int groupTop = px(kTableTop);
  const int headTop = px(kTableTop + kGroupHeight);
  const int rowsTop = px(kTableTop + kGroupHeight + kHeadingHeight);
  const int rowH = px(kRowHeight);
  x = kTableLeft;
  for (size_t i = 0; i < cols.size(); ++i) {
    const Column& c = cols[i];
    const int left = px(x), width = px(c.width);
    // Group heading over the run of columns that share it.
    if (!c.group.isEmpty() && (i == 0 || cols[i - 1].group != c.group)) {
      int span = 0;
      for (size_t k = i; k < cols.size() && cols[k].group == c.group; ++k) span += cols[k].width;
      const QRect r(left, groupTop, px(span), headTop - groupTop);
      add(r, c.group, kHeadingBack, Qt::white, r.adjusted(1, 0, -1, 0));
    }
    const QRect head(left, headTop, width, rowsTop - headTop);
    add(head, c.heading, kHeadingBack, Qt::white, head.adjusted(1, 0, -1, 0));
    for (int b = 0; b < 8; ++b) {
      const QRect cell(left, rowsTop + b * rowH, width, rowH);
      // A column with no colour cell is white.
      const unsigned back = c.colour ? (*c.colour)[b].BackColor : colour::kWhite;
      const QString text = c.bracket ? QString::number(b + 1)
                           : c.label ? (*c.label)[b].Caption
                                     : QString();
      // The text room keeps 2 pixels clear on the left and 3 on the right.
      add(cell, text, ColourOf(back), Qt::black, cell.adjusted(2, 0, -3, 0));
    }
    x += c.width;
  }
  return cells;
}

void RP1700::paintEvent(QPaintEvent*) {
  QPainter g(this);
  // The window background is filled before the scroll translation, so it covers the whole visible
  // area.
  g.fillRect(rect(), palette().window());
  g.translate(-ScrollOffset(this));
  const std::vector<Column> cols = columns(comprehensiveWindow());
  const int groupTop = px(kTableTop);
  const int bottom = px(kTableTop + kGroupHeight + kHeadingHeight + 8 * kRowHeight);
  // Only the table's area gets the panel colour; the graph is painted on the window background.
  g.fillRect(QRect(px(kTableLeft), groupTop, px(tableWidth(cols)), bottom - groupTop), kPanelBack);
  for (const TableCell& cell : tableCells()) paintCell(g, cell);
  g.setFont(font());
  paintGraph(g);
}

void RP1700::mousePressEvent(QMouseEvent* event) {
  // The click is moved into content coordinates so that it matches the scrolled cells.
  const QPoint at = event->position().toPoint() + ScrollOffset(this);
  for (int i = 0; i < 8; ++i) {
    if (siteiCell(i).contains(at)) {
      BracketGraphSiteiClick(i);
      return;
    }
  }
  // Horse marks take clicks only while visible; a hidden mark lets the click through to QWidget.
  for (int h = 0; h < 24; ++h) {
    if (bracketGraphPanel().GL_UmaSitei[h].Visible && umaSiteiCell(h).contains(at)) {
      BracketGraphUmaSiteiClick(h);
      return;
    }
  }
  QWidget::mousePressEvent(event);
}

void RP1700::closeEvent(QCloseEvent* event) {
  // Ignoring the close keeps the window alive; it is only hidden.
  event->ignore();
  hide();
}

bool RP1700::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    // The graph panel is refreshed before the repaint, and the event still goes on to QWidget.
    ActivateBracketGraph(bracketGraphPanel());
    update();
  }
  return QWidget::event(event);
}

void RegisterComprehensiveWindow() {
  // Registers the form once; a second call does nothing.
  if (!forms::isRegistered(QStringLiteral("RP1700")))
    forms::registerForm(QStringLiteral("RP1700"), [] { return new RP1700; });
}

}  // namespace bv
