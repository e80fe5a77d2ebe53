#include "analysis/patterns/gui/bracket_database_window.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

#include "analysis/patterns/bracket_database.h"
#include "analysis/patterns/pattern_services.h"
#include "analysis/snapshots/gui/result_label_painting.h"
#include "analysis/snapshots/work_tables.h"
#include "kit/gui/docking.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/laid_out_size.h"
#include "kit/gui/main_window_link.h"
#include "kit/gui/twips.h"
#include "kit/gui/whole_text.h"
#include "kit/gui/window_scrolling.h"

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

// One column of a panel: heading lines, width as designed and the widest caption it can hold.
struct Column {
  const char* line1;
  const char* line2;
  int width;
  const char* widest;
};

// The P and B panels' columns: ZONE, MO, NO, pair, popularity, combination, odds,
// appearance %, cumulative %, standard odds, divergence, reference divergence, index, the
// "*" column and payback %. The widest captions come from what the fill writes and what
// bounds its fields: a capture's bracket-quinella odds are four digits of tenths in the day
// file (999.9 at most), the Thru's the least of them or its start value 30000 kept by a pair
// that no capture prices; the pattern tables, as the reference tool builds them, hold orders
// and popularities of 1 to 36, appearance percentages of 0 to 100, standard odds from 1.0 up
// to the median of winning odds paid in nine digits for 100 yen (10000000.0 rounded),
// indices of appearance percentage times standard odds and payback percentages, each up to
// 100 times that.
constexpr Column kPanelColumns[] = {
    // The zone labels, 70% to 100% (98% stands at the column's other end).
    {"ZONE", "", 780, "100%"},
    {"MO", "", 330, "36"},
    {"NO", "", 330, "36"},
    // Brackets 1 to 8 (bold when marked: narrower than the column all the same).
    {"枠連", "", 450, "8-8"},
    {"枠連", "人気", 480, "36番"},
    // One character of each bracket's popularity.
    {"枠番", "組合せ", 600, "(8-8)"},
    // The Thru's start value.
    {"ｵｯｽﾞ", "", 570, "30000.0"},
    {"出現%", "", 540, "100.0"},
    // "100" from 100 on.
    {"累計%", "", 540, "99.9"},
    // Standard odds times a band coefficient of 1 at the most.
    {"基準", "ｵｯｽﾞ", 570, "10000000.0"},
    // Odds of 30000.0 against standard odds of 1.0 times the least band coefficient, 0.5
    // (the least divergence, -100.0, is narrower).
    {"ｶｲﾘ%", "", 570, "5999900.0"},
    {"参考", "ｶｲﾘ%", 570, "5999900.0"},
    // An index of 100.0 percent times standard odds of 10000000.0.
    {"判定", "指数", 570, "1000000000.0"},
    {"", "", 210, "*"},
    // A payback of 100 times standard odds of 10000000.0.
    {"回収%", "", 570, "1000000000.0"}};
constexpr int kPanelColumnCount = static_cast<int>(std::size(kPanelColumns));
// The GAP panel's differences of two orders or popularities of 1 to 36, less 1: -36 to 34.
const char* const kGapHeadings[] = {"P", "B", "MO", "NO"};
constexpr int kGapColumnCount = static_cast<int>(std::size(kGapHeadings));
constexpr int kGapColumnWidth = 390;
constexpr char kGapWidest[] = "-36";
constexpr int kMemoWidth = 390;
// The check column's heading, one character a line.
constexpr char kMemoHeading[] = "チ\nェ\nッ\nク";

// The window's columns from the left, as laid out: the check column, the P panel's, the GAP
// panel's and the B panel's.
constexpr int kMemoColumn = 0;
constexpr int kPFirst = 1;
constexpr int kGapFirst = kPFirst + kPanelColumnCount;
constexpr int kBFirst = kGapFirst + kGapColumnCount;

constexpr int kMemoLeft = 60;
// Two pixels after the B panel: the room a frame with side borders leaves on a screen 1600
// pixels wide goes to the columns.
constexpr int kRightMargin = 30;
constexpr FontScaledRows kRows{layout::kRowHeight};

QString headingOf(const Column& c) { return HeadingText(c.line1, c.line2); }

// The columns as designed, from the left.
std::vector<PaintedColumn> designedColumns() {
  std::vector<PaintedColumn> columns{{kMemoWidth, QString::fromUtf8(kMemoHeading), QStringLiteral("■")}};
  auto panel = [&columns] {
    for (const Column& c : kPanelColumns) columns.push_back({c.width, headingOf(c), QString::fromUtf8(c.widest)});
  };
  panel();
  for (const char* heading : kGapHeadings)
    columns.push_back({kGapColumnWidth, QString::fromLatin1(heading), QString::fromLatin1(kGapWidest)});
  panel();
  return columns;
}

// The labels of a panel row by column (nullptr: the ZONE column).
std::array<const ResultLabel*, kPanelColumnCount> rowLabels(const BracketQuinellaDatabase& db,
                                                            bool isP, int r) {
  const DatabasePanel& p = isP ? db.P : db.B;
  const DatabaseColumn& star = isP ? db.L_BHSisu2 : db.L_PHSisu2;
  return {nullptr,      &p.Mo[r],    &p.No[r],     &p.Wakuren[r], &p.WNinki[r],
          &p.WNKumi[r], &p.Odds[r],  &p.SRitu[r],  &p.RuiKei[r],  &p.KOdds[r],
          &p.Kairi[r],  &p.SKairi[r], &p.HSisu[r], &star[r],      &p.KRitu[r]};
}

// How a panel column's captions stand: the pair, the combination and the "*" in the middle.
Qt::Alignment panelAlignment(int c) { return c == 3 || c == 5 || c == 13 ? Qt::AlignHCenter : Qt::AlignRight; }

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
  return QSize(columns_.right(kBFirst + kPanelColumnCount - 1) + pxs(kRightMargin), rowTopPx(kDatabaseRows) + pxs(60));
}

void RP1200::layOutColumns() {
  std::vector<int> gapBefore(kBFirst + 1, 0);
  gapBefore[kMemoColumn] = pxs(kMemoLeft);
  gapBefore[kPFirst] = gapBefore[kGapFirst] = gapBefore[kBFirst] = pxs(kGapBetween);
  columns_ = LayOutPaintedColumns(*this, kRows, designedColumns(), gapBefore, pxs(kRightMargin));
}

void RP1200::fitToFont() {
  layOutColumns();
  Frame2->setGeometry(columns_.left[kPFirst], pxs(60), pxs(3600), pxs(kPanelsTop - 120));
  LayOutAt(this, sizeHint());
}

void RP1200::syncOrder() {
  const int order = bracketQuinellaDatabase().Opt_Sort;
  for (int i = 0; i < 3; ++i) {
    QRadioButton* o = Opt_Sort(i);
    const QSignalBlocker block(o);
    o->setChecked(i == order);
  }
}

QRect RP1200::cell(int column, int row) const {
  return columns_.place(column, rowTopPx(row), rowHeightPx());
}

QRect RP1200::memoCell(int row) const { return cell(kMemoColumn, row); }

void RP1200::forEachCell(const std::function<void(const QRect&, const ResultLabel&, Qt::Alignment)>& f) const {
  const BracketQuinellaDatabase& db = bracketQuinellaDatabase();
  const DatabaseColumn* gaps[] = {&db.L_GapP, &db.L_GapB, &db.L_GapMo, &db.L_GapNo};
  for (int r = 0; r < kDatabaseRows; ++r) {
    f(cell(kMemoColumn, r), db.L_Memo[r], Qt::AlignHCenter);
    for (bool isP : {true, false}) {
      const auto labels = rowLabels(db, isP, r);
      for (int c = 0; c < kPanelColumnCount; ++c)
        if (labels[c]) f(cell((isP ? kPFirst : kBFirst) + c, r), *labels[c], panelAlignment(c));
    }
    for (int c = 0; c < kGapColumnCount; ++c) f(cell(kGapFirst + c, r), (*gaps[c])[r], Qt::AlignRight);
  }
}

QList<TextPlace> RP1200::paintedTexts() const {
  const BracketQuinellaDatabase& db = bracketQuinellaDatabase();
  const int top = pxs(kPanelsTop);
  const int headTop = top + pxs(kStripHeight);
  const int headBottom = rowTopPx(0);
  const int rowH = rowHeightPx();
  QList<TextPlace> texts;
  auto add = [&texts](const QRect& place, const QString& text, const QFont& font, QColor pen,
                      Qt::Alignment align = Qt::AlignHCenter) {
    texts.append({ResultLabelRoom(place), text, font, pen, align});
  };

  // The check column's heading, "チ" "ェ" "ッ" "ク" one character a line, rising beside the
  // order choice to hold them. Activation turns "チ" white; "ェ", "ッ" and "ク" keep their
  // design colour, as the GAP panel's "B" and the B panel's headings do.
  const QStringList memoHeading = QString::fromUtf8(kMemoHeading).split(QLatin1Char('\n'));
  const int memoTop = pxs(kMemoTop);
  const int lineH = (headBottom - memoTop) / static_cast<int>(memoHeading.size());
  for (int i = 0; i < memoHeading.size(); ++i)
    add(columns_.place(kMemoColumn, memoTop + i * lineH, lineH), memoHeading[i],
        font(), i == 0 ? Qt::white : Qt::black);

  // The panels' headings, and their zone labels in the ZONE column: 70 % to 100 % at its left,
  // 98 % at its right.
  QFont bold = font();
  bold.setBold(true);
  for (bool isP : {true, false}) {
    const int first = isP ? kPFirst : kBFirst;
    for (int c = 0; c < kPanelColumnCount; ++c)
      add(columns_.place(first + c, headTop, headBottom - headTop),
          headingOf(kPanelColumns[c]), font(), isP ? Qt::white : Qt::black);
    const DatabasePanel& p = isP ? db.P : db.B;
    auto zone = [&](const ZoneMark& m, QColor pen, Qt::Alignment align) {
      if (m.Visible && !m.Caption.isEmpty())
        texts.append({QRect(columns_.left[first] + 2, rowTopPx(m.Row), columns_.width[first] - 4, rowH), m.Caption, bold,
                      pen, align});
    };
    for (const ZoneMark& m : p.Zone) zone(m, Qt::darkRed, Qt::AlignLeft);
    zone(p.ZoneKijun, Qt::red, Qt::AlignRight);
  }

  // The GAP panel's headings: "GAP" over its four columns, "B" in its design colour.
  add(QRect(columns_.left[kGapFirst], headTop, columns_.span(kGapFirst, kGapColumnCount), (headBottom - headTop) / 2),
      QStringLiteral("GAP"), font(), Qt::white);
  for (int c = 0; c < kGapColumnCount; ++c)
    add(columns_.place(kGapFirst + c, headTop + (headBottom - headTop) / 2, (headBottom - headTop) / 2),
        QString::fromLatin1(kGapHeadings[c]), font(), c == 1 ? Qt::black : Qt::white);

  forEachCell([&](const QRect& place, const ResultLabel& l, Qt::Alignment align) {
    if (const auto text = ResultLabelText(place, l, align, font())) texts.append(*text);
  });
  return texts;
}

void RP1200::paintEvent(QPaintEvent*) {
  const BracketQuinellaDatabase& db = bracketQuinellaDatabase();
  QPainter g(this);
  g.translate(-ScrollOffset(this));
  const int rowH = rowHeightPx();
  const int top = pxs(kPanelsTop);
  const int headTop = top + pxs(kStripHeight);
  const int headBottom = rowTopPx(0);
  const int bottom = rowTopPx(kDatabaseRows);

  auto gridRows = [&](int left, int width) {
    g.setPen(kGrid);
    for (int r = 0; r <= kDatabaseRows; ++r) g.drawLine(left, rowTopPx(r), left + width, rowTopPx(r));
  };
  auto hitMarkers = [&](const std::array<HitMarker, 2>& markers, int left, int width) {
    for (const HitMarker& m : markers)
      if (m.Visible) g.fillRect(QRect(left, rowTopPx(m.Row), width, rowH), ColourOf(m.BackColor));
  };

  // Check column (Picture4), its heading strip rising beside the order choice.
  {
    const int left = columns_.left[kMemoColumn], width = columns_.width[kMemoColumn];
    const int memoTop = pxs(kMemoTop);
    g.fillRect(QRect(left, memoTop, width, bottom - memoTop), kPanelBack);
    g.fillRect(QRect(left, memoTop, width, headBottom - memoTop), kHeadingStrip);
    gridRows(left, width);
  }

  // The P and B panels (Picture1, Picture2), hit markers behind the rows.
  for (bool isP : {true, false}) {
    const DatabasePanel& p = isP ? db.P : db.B;
    const int first = isP ? kPFirst : kBFirst;
    const int left = columns_.left[first], width = columns_.span(first, kPanelColumnCount);
    g.fillRect(QRect(left, top, width, bottom - top), isP ? kPanelBack : kBPanelBack);
    g.fillRect(QRect(left, top, width, pxs(kStripHeight)), ColourOf(p.HeaderColor));
    if (isP) g.fillRect(QRect(left, headTop, width, headBottom - headTop), kHeadingStrip);
    gridRows(left, width);
    hitMarkers(isP ? db.Ln_PTekicyu1 : db.Ln_PTekicyu3, left, width);
    g.setPen(kGrid);
    for (int c = 0; c < kPanelColumnCount; ++c)
      g.drawLine(columns_.left[first + c], headBottom, columns_.left[first + c], bottom);
  }

  // GAP panel (Picture3).
  {
    const int left = columns_.left[kGapFirst], width = columns_.span(kGapFirst, kGapColumnCount);
    g.fillRect(QRect(left, top, width, bottom - top), kPanelBack);
    g.fillRect(QRect(left, top, width, pxs(kStripHeight)), ColourOf(db.L_GColor));
    g.fillRect(QRect(left, headTop, width, headBottom - headTop), kHeadingStrip);
    gridRows(left, width);
    hitMarkers(db.Ln_PTekicyu2, left, width);
  }

  forEachCell([&g](const QRect& place, const ResultLabel& l, Qt::Alignment) { PaintResultLabelBack(g, place, l); });
  for (const TextPlace& text : paintedTexts()) PaintTextPlace(g, text);

  // The zone lines across the panels.
  for (bool isP : {true, false}) {
    const DatabasePanel& p = isP ? db.P : db.B;
    const int first = isP ? kPFirst : kBFirst;
    const int left = columns_.left[first], width = columns_.span(first, kPanelColumnCount);
    auto line = [&](const ZoneMark& m, QColor colour) {
      if (!m.LineVisible) return;
      const int lineY = rowTopPx(m.Row) + (m.LineY - m.Top) * rowH / layout::kRowHeight;
      g.setPen(QPen(colour, 2));
      g.drawLine(left, lineY, left + width, lineY);
    };
    for (const ZoneMark& m : p.Zone) line(m, QColor(0, 0, 255));
    line(p.ZoneKijun, Qt::red);
  }
}

void RP1200::mousePressEvent(QMouseEvent* event) {
  for (int r = 0; r < kDatabaseRows; ++r) {
    if (memoCell(r).contains(event->position().toPoint() + ScrollOffset(this))) {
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
  if (event->type() == QEvent::ToolTip) {
    ShowTextPlaceTip(this, *static_cast<QHelpEvent*>(event), paintedTexts());
    return true;
  }
  return QWidget::event(event);
}

void RP1200::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) fitToFont();
  QWidget::changeEvent(event);
}

}  // namespace bv
