#include "analysis/patterns/gui/bracket_database_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include "analysis/patterns/bracket_database.h"
#include "analysis/patterns/pattern_services.h"
#include "analysis/snapshots/gui/result_label_painting.h"
#include "analysis/snapshots/work_tables.h"
#include "kit/gui/docking.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/main_window_link.h"
#include "kit/gui/twips.h"

namespace bv {

namespace {

namespace layout = database_layout;

const QColor kPanelBack(247, 239, 222);
const QColor kBPanelBack(236, 242, 250);
const QColor kHeadingStrip(157, 123, 29);
const QColor kGrid(200, 192, 176);

// Design of the window, in twips.
constexpr int kPanelsTop = 600;  // below the order choice
constexpr int kMemoTop = 60;     // the check column's heading, beside the order choice
constexpr int kGapBetween = 60;
constexpr int kStripHeight = 90;  // the header strip's height, above the headings

// One column of a panel: heading lines and width.
struct Column {
  const char* line1;
  const char* line2;
  int width;
};

// The P and B panels' columns: ZONE, MO, NO, pair, popularity, combination, odds,
// appearance %, cumulative %, standard odds, divergence, reference divergence, index, the
// "*" column and payback %.
constexpr Column kPanelColumns[] = {
    {"ZONE", "", 780},  {"MO", "", 330},       {"NO", "", 330},      {"枠連", "", 450},
    {"枠連", "人気", 480}, {"枠番", "組合せ", 600}, {"ｵｯｽﾞ", "", 570},   {"出現%", "", 540},
    {"累計%", "", 540},  {"基準", "ｵｯｽﾞ", 570},  {"ｶｲﾘ%", "", 570},   {"参考", "ｶｲﾘ%", 570},
    {"判定", "指数", 570}, {"", "", 210},        {"回収%", "", 570}};
constexpr int kPanelColumnCount = 15;
constexpr int kGapColumnWidth = 390;
constexpr int kMemoWidth = 390;

constexpr int panelWidth() {
  int w = 0;
  for (const Column& c : kPanelColumns) w += c.width;
  return w;
}
// Left edges of the check column, the P panel, the GAP panel and the B panel.
constexpr int kMemoLeft = 60;
constexpr int kPLeft = kMemoLeft + kMemoWidth + kGapBetween;
constexpr int kGapLeft = kPLeft + panelWidth() + kGapBetween;
constexpr int kBLeft = kGapLeft + 4 * kGapColumnWidth + kGapBetween;
constexpr int kDesignWidth = kBLeft + panelWidth() + 60;
constexpr FontScaledRows kRows{layout::kRowHeight};

// The labels of a panel row by column (nullptr: the ZONE column).
std::array<const ResultLabel*, kPanelColumnCount> rowLabels(const BracketQuinellaDatabase& db,
                                                            bool isP, int r) {
  const DatabasePanel& p = isP ? db.P : db.B;
  const DatabaseColumn& star = isP ? db.L_BHSisu2 : db.L_PHSisu2;
  return {nullptr,      &p.Mo[r],    &p.No[r],     &p.Wakuren[r], &p.WNinki[r],
          &p.WNKumi[r], &p.Odds[r],  &p.SRitu[r],  &p.RuiKei[r],  &p.KOdds[r],
          &p.Kairi[r],  &p.SKairi[r], &p.HSisu[r], &star[r],      &p.KRitu[r]};
}

}  // namespace

RP1200::RP1200(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("RP1200"));
  BracketQuinellaDatabase& db = bracketQuinellaDatabase();
  setWindowTitle(db.Caption);

  Frame2 = new QGroupBox(this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  auto* row = new QHBoxLayout(Frame2);
  row->setContentsMargins(6, 2, 6, 2);
  const char* const captions[] = {"P-DB", "Org-DB", "B-DB"};
  for (int i = 0; i < 3; ++i) {
    auto* option = new QRadioButton(QString::fromLatin1(captions[i]), Frame2);
    option->setObjectName(QStringLiteral("Opt_Sort_%1").arg(i));
    Opt_Sort.add(i, option);
    row->addWidget(option);
    connect(option, &QRadioButton::clicked, this, [i] {
      try {
        FillBracketQuinellaDatabase(true, i);
      } catch (const AnalysisDatabaseError& error) {
        // The panels keep what they showed.
        qWarning("analysis database: %s", error.what());
      }
    });
  }
  syncOrder();

  setSnapshotChoiceSource([] {
    if (const MainWindowLink* main = mainWindowLink())
      for (int i = 0; i < 5; ++i)
        if (QRadioButton* o = (*main->Opt_Kai)(i); o && o->isChecked()) return i;
    return 0;
  });
  connect(&db, &BracketQuinellaDatabase::changed, this, [this] {
    syncOrder();
    update();
  });
  connect(&db, &BracketQuinellaDatabase::setUp, this, [this] {
    setWindowTitle(bracketQuinellaDatabase().Caption);
    syncOrder();
    hide();
    DockUnderMainWindow(this);
    update();
  });
  fitToFont();
}

int RP1200::rowHeightPx() const { return kRows.rowHeightPx(*this); }

int RP1200::pxs(int twips) const { return kRows.pxs(*this, twips); }

int RP1200::rowTopPx(int row) const {
  return pxs(kPanelsTop + layout::kFirstRowTop) + row * rowHeightPx();
}

QSize RP1200::sizeHint() const {
  return QSize(pxs(kDesignWidth), rowTopPx(kDatabaseRows) + pxs(60));
}

void RP1200::fitToFont() {
  Frame2->setGeometry(pxs(kPLeft), pxs(60), pxs(3600), pxs(kPanelsTop - 120));
  resize(sizeHint());
}

void RP1200::syncOrder() {
  const int order = bracketQuinellaDatabase().Opt_Sort;
  for (int i = 0; i < 3; ++i) {
    QRadioButton* o = Opt_Sort(i);
    const QSignalBlocker block(o);
    o->setChecked(i == order);
  }
}

QRect RP1200::memoCell(int row) const {
  return QRect(pxs(kMemoLeft), rowTopPx(row), pxs(kMemoWidth), rowHeightPx());
}

void RP1200::paintEvent(QPaintEvent*) {
  const BracketQuinellaDatabase& db = bracketQuinellaDatabase();
  QPainter g(this);
  const int rowH = rowHeightPx();
  const int top = pxs(kPanelsTop);
  const int headTop = top + pxs(kStripHeight);
  const int headBottom = rowTopPx(0);
  const int bottom = rowTopPx(kDatabaseRows);
  QFont bold = font();
  bold.setBold(true);

  auto cell = [&](int left, int width, int r, const ResultLabel& l, Qt::Alignment align) {
    PaintResultLabel(g, QRect(left, rowTopPx(r), width, rowH), l, align, font());
  };
  auto headings = [&](int left, int width, const char* line1, const char* line2, QColor pen) {
    g.setPen(pen);
    g.setFont(font());
    const QRect rect(left, headTop, width, headBottom - headTop);
    const QString text = *line2 ? QString::fromUtf8(line1) + "\n" + QString::fromUtf8(line2)
                                : QString::fromUtf8(line1);
    g.drawText(rect, Qt::AlignCenter, text);
  };
  auto gridRows = [&](int left, int width) {
    g.setPen(kGrid);
    for (int r = 0; r <= kDatabaseRows; ++r) g.drawLine(left, rowTopPx(r), left + width, rowTopPx(r));
  };

  // Check column (Picture4). Its heading, "チ" "ェ" "ッ" "ク" one character a line, needs
  // four lines: the column rises beside the order choice to hold them.
  {
    const int left = pxs(kMemoLeft), width = pxs(kMemoWidth);
    const int memoTop = pxs(kMemoTop);
    g.fillRect(QRect(left, memoTop, width, bottom - memoTop), kPanelBack);
    g.fillRect(QRect(left, memoTop, width, headBottom - memoTop), kHeadingStrip);
    g.setFont(font());
    const QString heading = QStringLiteral("チェック");
    const int lineH = (headBottom - memoTop) / heading.size();
    // Activation turns "チ" white; "ェ", "ッ" and "ク" keep their design colour, as the GAP
    // panel's "B" and the B panel's headings do.
    for (int i = 0; i < heading.size(); ++i) {
      g.setPen(i == 0 ? Qt::white : Qt::black);
      g.drawText(QRect(left, memoTop + i * lineH, width, lineH), Qt::AlignCenter, heading.mid(i, 1));
    }
    gridRows(left, width);
    for (int r = 0; r < kDatabaseRows; ++r) cell(left, width, r, db.L_Memo[r], Qt::AlignHCenter);
  }

  // The P and B panels (Picture1, Picture2).
  for (bool isP : {true, false}) {
    const DatabasePanel& p = isP ? db.P : db.B;
    const int left = pxs(isP ? kPLeft : kBLeft), width = pxs(panelWidth());
    g.fillRect(QRect(left, top, width, bottom - top), isP ? kPanelBack : kBPanelBack);
    g.fillRect(QRect(left, top, width, pxs(kStripHeight)), ColourOf(p.HeaderColor));
    if (isP) g.fillRect(QRect(left, headTop, width, headBottom - headTop), kHeadingStrip);
    gridRows(left, width);
    // Hit markers behind the rows.
    for (const HitMarker& m : isP ? db.Ln_PTekicyu1 : db.Ln_PTekicyu3)
      if (m.Visible) g.fillRect(QRect(left, rowTopPx(m.Row), width, rowH), ColourOf(m.BackColor));
    int x = left;
    for (int c = 0; c < kPanelColumnCount; ++c) {
      const int w = pxs(kPanelColumns[c].width);
      headings(x, w, kPanelColumns[c].line1, kPanelColumns[c].line2, isP ? Qt::white : Qt::black);
      g.setPen(kGrid);
      g.drawLine(x, headBottom, x, bottom);
      for (int r = 0; r < kDatabaseRows; ++r) {
        const ResultLabel* l = rowLabels(db, isP, r)[c];
        if (!l) continue;
        const bool textual = c == 3 || c == 5 || c == 13;
        cell(x, w, r, *l, textual ? Qt::AlignHCenter : Qt::AlignRight);
      }
      x += w;
    }
    // Zone labels in the ZONE column and their lines across the panel.
    const int zoneWidth = pxs(kPanelColumns[0].width);
    // Zone labels at the left of the column, the 98 % label at its right.
    auto drawMark = [&](const ZoneMark& m, QColor line, Qt::Alignment align) {
      const int y = rowTopPx(m.Row);
      if (m.Visible) {
        g.setPen(line == Qt::red ? QColor(Qt::red) : QColor(Qt::darkRed));
        g.setFont(bold);
        g.drawText(QRect(left + 2, y, zoneWidth - 4, rowH), align | Qt::AlignVCenter, m.Caption);
      }
      if (m.LineVisible) {
        const int lineY = y + (m.LineY - m.Top) * rowH / layout::kRowHeight;
        g.setPen(QPen(line, 2));
        g.drawLine(left, lineY, left + width, lineY);
      }
    };
    for (const ZoneMark& m : p.Zone) drawMark(m, QColor(0, 0, 255), Qt::AlignLeft);
    drawMark(p.ZoneKijun, QColor(Qt::red), Qt::AlignRight);
  }

  // GAP panel (Picture3).
  {
    const int left = pxs(kGapLeft), width = pxs(4 * kGapColumnWidth);
    g.fillRect(QRect(left, top, width, bottom - top), kPanelBack);
    g.fillRect(QRect(left, top, width, pxs(kStripHeight)), ColourOf(db.L_GColor));
    g.fillRect(QRect(left, headTop, width, headBottom - headTop), kHeadingStrip);
    gridRows(left, width);
    for (const HitMarker& m : db.Ln_PTekicyu2)
      if (m.Visible) g.fillRect(QRect(left, rowTopPx(m.Row), width, rowH), ColourOf(m.BackColor));
    const char* const heads[] = {"P", "B", "MO", "NO"};
    const DatabaseColumn* cols[] = {&db.L_GapP, &db.L_GapB, &db.L_GapMo, &db.L_GapNo};
    const int w = pxs(kGapColumnWidth);
    g.setPen(Qt::white);
    g.drawText(QRect(left, headTop, width, (headBottom - headTop) / 2), Qt::AlignCenter,
               QStringLiteral("GAP"));
    for (int c = 0; c < 4; ++c) {
      const int x = left + c * w;
      g.setPen(c == 1 ? Qt::black : Qt::white);
      g.drawText(QRect(x, headTop + (headBottom - headTop) / 2, w, (headBottom - headTop) / 2),
                 Qt::AlignCenter, QString::fromLatin1(heads[c]));
      for (int r = 0; r < kDatabaseRows; ++r) cell(x, w, r, (*cols[c])[r], Qt::AlignRight);
    }
  }
}

void RP1200::mousePressEvent(QMouseEvent* event) {
  for (int r = 0; r < kDatabaseRows; ++r) {
    if (memoCell(r).contains(event->position().toPoint())) {
      ToggleDatabaseRowMemo(bracketQuinellaDatabase(), r);
      update();
      return;
    }
  }
  QWidget::mousePressEvent(event);
}

void RP1200::closeEvent(QCloseEvent* event) {
  event->ignore();
  hide();
}

bool RP1200::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) {
    ActivateBracketQuinellaDatabase(bracketQuinellaDatabase());
    update();
  }
  return QWidget::event(event);
}

void RP1200::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) fitToFont();
  QWidget::changeEvent(event);
}

}  // namespace bv
