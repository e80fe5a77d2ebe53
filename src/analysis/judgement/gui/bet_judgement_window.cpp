#include "analysis/judgement/gui/bet_judgement_window.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>

#include "analysis/judgement/bet_judgement_list.h"
#include "analysis/judgement/check_memo.h"
#include "analysis/judgement/judgement_services.h"
#include "analysis/snapshots/gui/result_label_painting.h"
#include "analysis/snapshots/work_tables.h"
#include "planners/planner_services.h"
#include "kit/gui/docking.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/laid_out_size.h"
#include "kit/gui/twips.h"
#include "kit/gui/whole_text.h"
#include "kit/gui/window_scrolling.h"

namespace bv {

namespace {

namespace layout = judgement_layout;

const QColor kPanelBack(247, 239, 222);  // Picture1
const QColor kStrip(157, 123, 29);       // Picture2(0), Opt_Sort1, L_PColor, Label2
const QColor kGrid(200, 192, 176);
const QColor kClassLine(0, 0, 255);  // L_KBN

// Design of the window, in twips.
constexpr int kLeft = 60;
constexpr int kSortTop = 60;
constexpr int kSortRowHeight = 240;
constexpr int kHeadingTop = kSortTop + kSortGroups * kSortRowHeight + 60;

// One column: its heading lines, width as designed, the widest caption its labels can hold,
// the label array it shows, how its text stands, and the sort keys whose buttons stand above
// it (-1 none; the guide-rank column carries two, each above its half).
struct Column {
  const char* line1;
  const char* line2;
  int width;
  const char* widest;
  JudgementColumn BetJudgementList::*labels;
  Qt::Alignment align;
  int key1;
  int key2;
};

// The widest captions come from what the fill writes and what bounds its fields: the Thru
// odds of WKQ_KaimeBunseki3 are the least of the captures' bracket-quinella odds, which the
// day file holds in four digits of tenths (999.9 at most), or the Thru's start value 30000
// kept by a pair that no capture prices; the pattern tables, as the reference tool builds
// them, hold appearance percentages of 0 to 100, standard odds from 1.0 up to the median of
// winning odds paid in nine digits for 100 yen (10000000.0 rounded), indices of appearance
// percentage times standard odds and payback percentages, each up to 100 times that.
using L = BetJudgementList;
constexpr Qt::Alignment kRight = Qt::AlignRight;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;
constexpr Column kColumns[] = {
    // Positions 1 to 36.
    {"No", "", 360, "36", &L::L_PNO, kRight, -1, -1},
    // The pair's popularity rank among the 36 pairs.
    {"枠連", "人気", 540, "36番", &L::L_PWNinki, kRight, 0, -1},
    // Brackets 1 to 8 (bold when marked: narrower than the column all the same).
    {"枠連", "", 480, "8-8", &L::L_PWakuren, kCentre, -1, -1},
    // One character of each bracket's popularity.
    {"人気", "組合せ", 660, "(8-8)", &L::L_PWNKumi, kCentre, -1, -1},
    // Guide ranks 1 to 9.
    {"ガイド", "順位", 660, "(9-9)", &L::L_PJunKumi, kCentre, 1, 2},
    {"印", "1", 360, "●", &L::L_Mark1, kCentre, 3, -1},
    {"印", "2", 360, "●", &L::L_Mark2, kCentre, 4, -1},
    {"消去", "", 420, "XX", &L::L_Kesi, kCentre, 5, -1},
    // The Thru's start value.
    {"ｵｯｽﾞ", "", 600, "30000.0", &L::L_POdds, kRight, 6, -1},
    {"出現%", "", 570, "100.0", &L::L_PSRitu, kRight, 7, -1},
    // 36 rows of at most 100.0 each.
    {"累計%", "", 570, "3600.0", &L::L_PRuiKei, kRight, -1, -1},
    // The larger standard odds of the two tables.
    {"基準", "ｵｯｽﾞ", 600, "10000000.0", &L::L_PKOdds, kRight, -1, -1},
    // Odds of 30000.0 against standard odds of 1.0 times the least band coefficient, 0.5
    // (the least divergence, -100.0, is narrower).
    {"ｶｲﾘ%", "", 600, "5999900.0", &L::L_PKairi, kRight, 8, -1},
    {"参考", "ｶｲﾘ%", 600, "5999900.0", &L::L_PSKairi, kRight, 9, -1},
    // An index of 100.0 percent times standard odds of 10000000.0.
    {"判定", "指数", 600, "1000000000.0", &L::L_PHSisu, kRight, -1, -1},
    // A payback of 100 times standard odds of 10000000.0.
    {"回収%", "", 600, "1000000000.0", &L::L_PKRitu, kRight, -1, -1},
    // Index times (1 + 2.75 % of the appearance percentage), up to 3.75e9, in seven
    // significant digits: the exponent form.
    {"指数", "II", 660, "3.749999e+09", &L::L_PHSisu2, kRight, 10, -1},
    // Zones 1 to 5, 9 without a row.
    {"ZONE", "", 540, "9", &L::L_Zone, kCentre, 11, -1},
    // Appearance orders 1 to 36 (99, no row, shows nothing).
    {"NOH", "", 480, "36", &L::L_NOH, kCentre, 12, -1},
    {"的中", "", 420, "●", &L::L_Tekicyu, kCentre, -1, -1},
    {"指定", "", 420, "●", &L::L_GuideSitei, kCentre, -1, -1},
    {"ﾒﾓ", "", 420, "■", &L::L_Memo, kCentre, -1, -1},
};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));
constexpr int kMemoColumn = kColumnCount - 1;

constexpr FontScaledRows kRows{layout::kRowHeight};

QString headingOf(const Column& col) { return HeadingText(col.line1, col.line2); }

// The heading of the column that sort key k orders by; the guide rank's two keys name
// their half of it.
QString keyHeading(int k) {
  for (const Column& col : kColumns) {
    const QString heading = QString::fromUtf8(col.line1) + QString::fromUtf8(col.line2);
    if (col.key1 == k) return col.key2 < 0 ? heading : heading + QStringLiteral("（左）");
    if (col.key2 == k) return heading + QStringLiteral("（右）");
  }
  return QString();
}

}  // namespace

RP1600::RP1600(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("RP1600"));
  BetJudgementList& list = betJudgementList();
  setWindowTitle(list.Caption);

  ControlArray<QRadioButton>* groups[] = {&Opt_Sort1, &Opt_Sort2, &Opt_Sort3, &Opt_Sort4};
  // The buttons stand on their panel: Picture2(0) and with it Opt_Sort1 in the strip colour.
  for (int g = 0; g < kSortGroups; ++g) {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Picture2_%1").arg(g));
    panel->setAutoFillBackground(true);
    if (g == 0) {
      QPalette pal = panel->palette();
      pal.setColor(QPalette::Window, kStrip);
      panel->setPalette(pal);
    }
    Picture2.add(g, panel);
    for (int k = 0; k < kSortKeys; ++k) {
      auto* option = new QRadioButton(panel);
      option->setObjectName(QStringLiteral("Opt_Sort%1_%2").arg(g + 1).arg(k));
      // The buttons have no captions: each stands over its column and names it on hover.
      option->setToolTip(QStringLiteral("%1の順に並べ替えます（第%2キー）").arg(keyHeading(k)).arg(g + 1));
      groups[g]->add(k, option);
      connect(option, &QRadioButton::clicked, this, [this, g, k] {
        betJudgementList().Opt_Sort[static_cast<size_t>(g)] = k;
        try {
          FillBetJudgementList();
        } catch (const AnalysisDatabaseError& error) {
          // The list stays blank.
          qWarning("analysis database: %s", error.what());
        }
        update();
      });
    }
  }
  syncButtons();

  connect(&list, &BetJudgementList::changed, this, [this] {
    syncButtons();
    update();
  });
  connect(&list, &BetJudgementList::setUp, this, [this] {
    setWindowTitle(betJudgementList().Caption);
    syncButtons();
    DockUnderMainWindow(this);
    update();
  });
  fitToFont();
}

const ControlArray<QRadioButton>& RP1600::sortGroup(int g) const {
  switch (g) {
    case 1: return Opt_Sort1;
    case 2: return Opt_Sort2;
    case 3: return Opt_Sort3;
    default: return Opt_Sort4;
  }
}

int RP1600::rowHeightPx() const { return kRows.rowHeightPx(*this); }

int RP1600::pxs(int twips) const { return kRows.pxs(*this, twips); }

int RP1600::rowTopPx(int row) const {
  return pxs(layout::kFirstRowTop) + row * rowHeightPx();
}

QSize RP1600::sizeHint() const {
  return QSize(2 * pxs(kLeft) + tableWidth(), rowTopPx(kJudgementRows) + pxs(60));
}

int RP1600::tableWidth() const { return columns_.span(0, kColumnCount); }

void RP1600::layOutColumns() {
  std::vector<PaintedColumn> columns;
  for (const Column& col : kColumns)
    columns.push_back({col.width, headingOf(col), QString::fromUtf8(col.widest)});
  columns_ = LayOutPaintedColumns(*this, kRows, columns, {pxs(kLeft)}, pxs(kLeft));
}

int RP1600::keyCentre(int k) const {
  for (int c = 0; c < kColumnCount; ++c) {
    const Column& col = kColumns[c];
    const int left = columns_.left[c] - pxs(kLeft), width = columns_.width[c];
    if (col.key1 == k) return left + (col.key2 < 0 ? width / 2 : width / 4);
    if (col.key2 == k) return left + 3 * width / 4;
  }
  return 0;
}

void RP1600::fitToFont() {
  layOutColumns();
  const int button = std::max(pxs(kSortRowHeight), 16);
  for (int g = 0; g < kSortGroups; ++g) {
    QWidget* panel = Picture2(g);
    panel->setGeometry(pxs(kLeft), pxs(kSortTop + g * kSortRowHeight), tableWidth(), pxs(kSortRowHeight));
    for (int k = 0; k < kSortKeys; ++k) {
      QRadioButton* option = sortGroup(g + 1)(k);
      option->setGeometry(keyCentre(k) - button / 2, 0, button, pxs(kSortRowHeight));
    }
  }
  LayOutAt(this, sizeHint());
}

void RP1600::syncButtons() {
  const BetJudgementList& list = betJudgementList();
  for (int g = 0; g < kSortGroups; ++g) {
    const ControlArray<QRadioButton>& group = sortGroup(g + 1);
    QRadioButton* option = group(list.Opt_Sort[static_cast<size_t>(g)]);
    if (!option || option->isChecked()) continue;
    const QSignalBlocker block(option);
    option->setChecked(true);
  }
}

QRect RP1600::cell(int column, int row) const {
  return columns_.place(column, rowTopPx(row), rowHeightPx());
}

QRect RP1600::memoCell(int row) const { return cell(kMemoColumn, row); }

QList<TextPlace> RP1600::paintedTexts() const {
  const BetJudgementList& list = betJudgementList();
  const int headTop = pxs(kHeadingTop);
  const int headBottom = rowTopPx(0);
  QList<TextPlace> texts;
  for (int c = 0; c < kColumnCount; ++c) {
    const Column& col = kColumns[c];
    const QRect heading = columns_.place(c, headTop, headBottom - headTop);
    texts.append({ResultLabelRoom(heading), headingOf(col), font(), Qt::white, kCentre});
    const JudgementColumn& labels = list.*(col.labels);
    for (int r = 0; r < kJudgementRows; ++r)
      if (const auto text = ResultLabelText(cell(c, r), labels[r], col.align, font())) texts.append(*text);
  }
  return texts;
}

void RP1600::paintEvent(QPaintEvent*) {
  const BetJudgementList& list = betJudgementList();
  QPainter g(this);
  const int rowH = rowHeightPx();
  const int left = pxs(kLeft), width = tableWidth();
  const int headTop = pxs(kHeadingTop);
  const int headBottom = rowTopPx(0);
  const int bottom = rowTopPx(kJudgementRows);

  // Picture1 behind everything, the heading strip (L_PColor) with its white headings.
  g.fillRect(rect(), kPanelBack);
  g.translate(-ScrollOffset(this));
  g.fillRect(QRect(left, headTop, width, headBottom - headTop), kStrip);
  // Row markers (Ln_PX) behind the rows.
  for (int r = 0; r < kJudgementRows; ++r) {
    const RowMarker& m = list.Ln_PX[r];
    const QRect band(left, rowTopPx(r), width, rowH);
    g.fillRect(band, ColourOf(m.FillColor));
    g.setPen(ColourOf(m.BorderColor));
    g.drawRect(band.adjusted(0, 0, -1, -1));
  }
  g.setPen(kGrid);
  for (int r = 0; r <= kJudgementRows; ++r) g.drawLine(left, rowTopPx(r), left + width, rowTopPx(r));

  for (int c = 0; c < kColumnCount; ++c) {
    g.setPen(kGrid);
    g.drawLine(columns_.left[c], headBottom, columns_.left[c], bottom);
    const JudgementColumn& labels = list.*(kColumns[c].labels);
    for (int r = 0; r < kJudgementRows; ++r) PaintResultLabelBack(g, cell(c, r), labels[r]);
  }
  for (const TextPlace& text : paintedTexts()) PaintTextPlace(g, text);

  // L_KBN above the first row of class 1.
  if (list.L_KBN.Visible) {
    const int y = rowTopPx(0) + (list.L_KBN.Y - layout::rowTop(0)) * rowH / layout::kRowHeight;
    g.setPen(QPen(kClassLine, 2));
    g.drawLine(left, y, left + width, y);
  }
}

void RP1600::mousePressEvent(QMouseEvent* event) {
  for (int r = 0; r < kJudgementRows; ++r) {
    if (memoCell(r).contains(event->position().toPoint() + ScrollOffset(this))) {
      ToggleCheckMemo(betJudgementList(), r);
      update();
      return;
    }
  }
  QWidget::mousePressEvent(event);
}

void RP1600::closeEvent(QCloseEvent* event) {
  event->ignore();
  hide();
}

void RP1600::activate() {
  ApplyJudgementLooks(betJudgementList(), BracketPlanner().Table[1]);
  update();
}

void RP1600::showEvent(QShowEvent* event) {
  activate();
  QWidget::showEvent(event);
}

bool RP1600::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) activate();
  if (event->type() == QEvent::ToolTip) {
    ShowTextPlaceTip(this, *static_cast<QHelpEvent*>(event), paintedTexts());
    return true;
  }
  return QWidget::event(event);
}

void RP1600::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) fitToFont();
  QWidget::changeEvent(event);
}

void RegisterBetJudgementForms() {
  if (forms::isRegistered(QStringLiteral("RP1600"))) return;
  forms::registerForm(QStringLiteral("RP1600"), [] { return new RP1600; });
}

}  // namespace bv
