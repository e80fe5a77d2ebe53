#include "analysis/judgement/gui/bet_judgement_window.h"

#include <QCloseEvent>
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
#include "kit/gui/twips.h"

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

// One column: its heading lines, width, the label array it shows, how its text stands,
// and the sort keys whose buttons stand above it (-1 none; the guide-rank column carries
// two, each above its half).
struct Column {
  const char* line1;
  const char* line2;
  int width;
  JudgementColumn BetJudgementList::*labels;
  Qt::Alignment align;
  int key1;
  int key2;
};

using L = BetJudgementList;
constexpr Qt::Alignment kRight = Qt::AlignRight;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;
constexpr Column kColumns[] = {
    {"No", "", 360, &L::L_PNO, kRight, -1, -1},
    {"枠連", "人気", 540, &L::L_PWNinki, kRight, 0, -1},
    {"枠連", "", 480, &L::L_PWakuren, kCentre, -1, -1},
    {"人気", "組合せ", 660, &L::L_PWNKumi, kCentre, -1, -1},
    {"ガイド", "順位", 660, &L::L_PJunKumi, kCentre, 1, 2},
    {"印", "1", 360, &L::L_Mark1, kCentre, 3, -1},
    {"印", "2", 360, &L::L_Mark2, kCentre, 4, -1},
    {"消去", "", 420, &L::L_Kesi, kCentre, 5, -1},
    {"ｵｯｽﾞ", "", 600, &L::L_POdds, kRight, 6, -1},
    {"出現%", "", 570, &L::L_PSRitu, kRight, 7, -1},
    {"累計%", "", 570, &L::L_PRuiKei, kRight, -1, -1},
    {"基準", "ｵｯｽﾞ", 600, &L::L_PKOdds, kRight, -1, -1},
    {"ｶｲﾘ%", "", 600, &L::L_PKairi, kRight, 8, -1},
    {"参考", "ｶｲﾘ%", 600, &L::L_PSKairi, kRight, 9, -1},
    {"判定", "指数", 600, &L::L_PHSisu, kRight, -1, -1},
    {"回収%", "", 600, &L::L_PKRitu, kRight, -1, -1},
    {"指数", "II", 660, &L::L_PHSisu2, kRight, 10, -1},
    {"ZONE", "", 540, &L::L_Zone, kCentre, 11, -1},
    {"NOH", "", 480, &L::L_NOH, kCentre, 12, -1},
    {"的中", "", 420, &L::L_Tekicyu, kCentre, -1, -1},
    {"指定", "", 420, &L::L_GuideSitei, kCentre, -1, -1},
    {"ﾒﾓ", "", 420, &L::L_Memo, kCentre, -1, -1},
};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));
constexpr int kMemoColumn = kColumnCount - 1;

constexpr int columnLeft(int c) {
  int x = kLeft;
  for (int i = 0; i < c; ++i) x += kColumns[i].width;
  return x;
}
constexpr int kTableWidth = columnLeft(kColumnCount) - kLeft;
constexpr int kDesignWidth = kTableWidth + 2 * kLeft;
constexpr FontScaledRows kRows{layout::kRowHeight};

// The centre of sort key k's button, in twips from the table's left.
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

int keyCentre(int k) {
  for (int c = 0; c < kColumnCount; ++c) {
    const Column& col = kColumns[c];
    const int left = columnLeft(c) - kLeft;
    if (col.key1 == k) return left + (col.key2 < 0 ? col.width / 2 : col.width / 4);
    if (col.key2 == k) return left + 3 * col.width / 4;
  }
  return 0;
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
  return QSize(pxs(kDesignWidth), rowTopPx(kJudgementRows) + pxs(60));
}

void RP1600::fitToFont() {
  const int button = std::max(pxs(kSortRowHeight), 16);
  for (int g = 0; g < kSortGroups; ++g) {
    QWidget* panel = Picture2(g);
    panel->setGeometry(pxs(kLeft), pxs(kSortTop + g * kSortRowHeight), pxs(kTableWidth),
                       pxs(kSortRowHeight));
    for (int k = 0; k < kSortKeys; ++k) {
      QRadioButton* option = sortGroup(g + 1)(k);
      option->setGeometry(pxs(keyCentre(k)) - button / 2, 0, button, pxs(kSortRowHeight));
    }
  }
  resize(sizeHint());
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

QRect RP1600::memoCell(int row) const {
  return QRect(pxs(columnLeft(kMemoColumn)), rowTopPx(row), pxs(kColumns[kMemoColumn].width),
               rowHeightPx());
}

void RP1600::paintEvent(QPaintEvent*) {
  const BetJudgementList& list = betJudgementList();
  QPainter g(this);
  const int rowH = rowHeightPx();
  const int left = pxs(kLeft), width = pxs(kTableWidth);
  const int headTop = pxs(kHeadingTop);
  const int headBottom = rowTopPx(0);
  const int bottom = rowTopPx(kJudgementRows);

  // Picture1 behind everything, the heading strip (L_PColor) with its white headings.
  g.fillRect(rect(), kPanelBack);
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
    const Column& col = kColumns[c];
    const int x = pxs(columnLeft(c)), w = pxs(col.width);
    g.setPen(Qt::white);
    g.setFont(font());
    const QString heading = *col.line2 ? QString::fromUtf8(col.line1) + "\n" + QString::fromUtf8(col.line2)
                                       : QString::fromUtf8(col.line1);
    g.drawText(QRect(x, headTop, w, headBottom - headTop), Qt::AlignCenter, heading);
    g.setPen(kGrid);
    g.drawLine(x, headBottom, x, bottom);
    const JudgementColumn& labels = list.*(col.labels);
    for (int r = 0; r < kJudgementRows; ++r)
      PaintResultLabel(g, QRect(x, rowTopPx(r), w, rowH), labels[r], col.align, font());
  }

  // L_KBN above the first row of class 1.
  if (list.L_KBN.Visible) {
    const int y = rowTopPx(0) + (list.L_KBN.Y - layout::rowTop(0)) * rowH / layout::kRowHeight;
    g.setPen(QPen(kClassLine, 2));
    g.drawLine(left, y, left + width, y);
  }
}

void RP1600::mousePressEvent(QMouseEvent* event) {
  for (int r = 0; r < kJudgementRows; ++r) {
    if (memoCell(r).contains(event->position().toPoint())) {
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
