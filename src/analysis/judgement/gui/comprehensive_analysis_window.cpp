#include "analysis/judgement/gui/comprehensive_analysis_window.h"

#include <QCloseEvent>
#include <QPainter>

#include "analysis/judgement/comprehensive_window.h"
#include "shell/gui/docking.h"
#include "shell/gui/form_registry.h"
#include "shell/gui/twips.h"

namespace bv {

namespace {

QColor qcolour(unsigned value) {
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

const QColor kPanelBack(247, 239, 222);
const QColor kHeadingBack(157, 123, 29);
const QColor kGrid(200, 192, 176);

// Design of the table, in twips.
constexpr int kTableLeft = 60;
constexpr int kPatternTop = 60;
constexpr int kPatternHeight = 300;
constexpr int kTableTop = kPatternTop + kPatternHeight + 120;
constexpr int kGroupHeight = 270;    // the group headings (最小順位, 比較順位 ...)
constexpr int kHeadingHeight = 270;  // the column headings
constexpr int kRowHeight = 330;
constexpr int kNarrow = 330;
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
  bool bracket = false;
};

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
  c.insert(c.end(), tail.begin(), tail.end());
  return c;
}

int tableWidth(const std::vector<Column>& cols) {
  int w = 0;
  for (const Column& c : cols) w += c.width;
  return w;
}

}  // namespace

RP1700::RP1700(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("RP1700"));
  ComprehensiveWindow& model = comprehensiveWindow();
  setWindowTitle(model.Caption);
  connect(&model, &ComprehensiveWindow::changed, this, [this] { update(); });
  connect(&model, &ComprehensiveWindow::setUp, this, [this] {
    setWindowTitle(comprehensiveWindow().Caption);
    DockUnderMainWindow(this);
    update();
  });
  resize(sizeHint());
}

QSize RP1700::sizeHint() const {
  const int width = kTableLeft + tableWidth(columns(comprehensiveWindow())) + 60;
  const int height = kTableTop + kGroupHeight + kHeadingHeight + 8 * kRowHeight + 120;
  return QSize(px(width), px(height));
}

void RP1700::paintEvent(QPaintEvent*) {
  const ComprehensiveWindow& w = comprehensiveWindow();
  QPainter g(this);
  g.fillRect(rect(), palette().window());

  // Pattern row.
  {
    const QString texts[] = {QStringLiteral("1st"), w.L_PTN1.Caption, QStringLiteral("2nd"),
                             w.L_PTN2.Caption,      QStringLiteral("3rd"), w.L_PTN3.Caption,
                             QStringLiteral("4th"), w.L_PTN4.Caption, QStringLiteral("Thru"),
                             w.L_PTN5.Caption,      QStringLiteral("ADJ"), w.L_PTNC.Caption};
    int x = kTableLeft;
    for (int i = 0; i < 12; ++i) {
      const bool heading = i % 2 == 0;
      const int width = heading ? 480 : 1080;
      const QRect r(px(x), px(kPatternTop), px(width), px(kPatternHeight));
      g.fillRect(r, heading ? kHeadingBack : Qt::white);
      g.setPen(heading ? Qt::white : Qt::black);
      g.drawText(r, Qt::AlignCenter, texts[i]);
      g.setPen(kGrid);
      g.drawRect(r.adjusted(0, 0, -1, -1));
      x += width;
    }
  }

  const std::vector<Column> cols = columns(w);
  const int groupTop = px(kTableTop);
  const int headTop = px(kTableTop + kGroupHeight);
  const int rowsTop = px(kTableTop + kGroupHeight + kHeadingHeight);
  const int rowH = px(kRowHeight);
  const int bottom = rowsTop + 8 * rowH;
  g.fillRect(QRect(px(kTableLeft), groupTop, px(tableWidth(cols)), bottom - groupTop), kPanelBack);

  int x = kTableLeft;
  for (size_t i = 0; i < cols.size(); ++i) {
    const Column& c = cols[i];
    const int left = px(x), width = px(c.width);
    // Group heading over the run of columns that share it.
    if (!c.group.isEmpty() && (i == 0 || cols[i - 1].group != c.group)) {
      int span = 0;
      for (size_t k = i; k < cols.size() && cols[k].group == c.group; ++k) span += cols[k].width;
      const QRect r(left, groupTop, px(span), headTop - groupTop);
      g.fillRect(r, kHeadingBack);
      g.setPen(Qt::white);
      g.drawText(r, Qt::AlignCenter, c.group);
      g.setPen(kGrid);
      g.drawRect(r.adjusted(0, 0, -1, -1));
    }
    const QRect head(left, headTop, width, rowsTop - headTop);
    g.fillRect(head, kHeadingBack);
    g.setPen(Qt::white);
    g.drawText(head, Qt::AlignCenter, c.heading);
    for (int b = 0; b < 8; ++b) {
      const QRect cell(left, rowsTop + b * rowH, width, rowH);
      const unsigned back = c.colour ? (*c.colour)[b].BackColor : colour::kWhite;
      g.fillRect(cell, qcolour(back));
      g.setPen(Qt::black);
      const QString text = c.bracket ? QString::number(b + 1)
                           : c.label ? (*c.label)[b].Caption
                                     : QString();
      g.drawText(cell.adjusted(2, 0, -3, 0), Qt::AlignCenter, text);
      g.setPen(kGrid);
      g.drawRect(cell.adjusted(0, 0, -1, -1));
    }
    x += c.width;
  }
}

void RP1700::closeEvent(QCloseEvent* event) {
  event->ignore();
  hide();
}

void RegisterComprehensiveWindow() {
  if (!forms::isRegistered(QStringLiteral("RP1700")))
    forms::registerForm(QStringLiteral("RP1700"), [] { return new RP1700; });
}

}  // namespace bv
