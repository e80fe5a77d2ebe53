#include "autorun/gui/runner_window.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

#include "autorun/auto_runner_controls.h"
#include "autorun/autorun_session.h"
#include "autorun/gui/control_helpers.h"
#include "kit/gui/colour_painting.h"
#include "kit/gui/grid_cell_delegate.h"
#include "kit/gui/key_press_filter.h"
#include "kit/gui/laid_out_size.h"
#include "kit/gui/twips.h"
#include "kit/gui/whole_text.h"
#include "platform/gui/work_input_guard.h"

namespace bv {

namespace {

constexpr int kMenuHeight = 1230;   // twips
constexpr int kVenueHeight = 1965;  // twips
// A venue's grid shows its row titles whole ("購入券：額17", "結果用　単勝") and the twelve
// races (columns designed 1100 twips wide) with its vertical scroll bar beside them; the
// course note and the money boxes stand to its right.
constexpr int kRaceColumnWidth = 1100;
constexpr int kTitleColumnWidth = 1350;
constexpr int kDesignedGridWidth = kTitleColumnWidth + 12 * kRaceColumnWidth + 400;
// The widest text of a race's column: a ticket of a two-digit pair at odds 9999.9 for a
// stake of 9,999,900. The race columns widen to show it whole, and the grid with them, as
// far as the window with all twelve races in view still fits a screen 1600 pixels wide with
// a window manager's frame (up to 4 pixels at each side); a text wider still takes a
// smaller font (the grid's cell delegate).
constexpr char kWidestRaceText[] = "17-18:9999.9:9999900";
constexpr int kWidestWindow = twipsOf(kWidestWindowPixels);
// The window's width beside its grid: the margins, the course note and the money boxes.
constexpr int kBesideGrid = 60 + 120 + 2 * 2220 + 60 + 60 + 120;
// The widest race column (pixels) with which the twelve races, the row titles and the
// vertical scroll bar fit that window.
constexpr int kWidestRaceColumn = (kWidestWindow - kBesideGrid - kTitleColumnWidth - 400) / 12 / 15;

std::function<void(int)>& tickHandler() {
  static std::function<void(int)> h;
  return h;
}

QLineEdit* moneyBox(QWidget* parent, const QString& name, int left, int top, int width) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setAlignment(Qt::AlignRight);
  placeTwips(box, left, top, width, 300);
  return box;
}

}  // namespace

void RP7200::setTickHandler(std::function<void(int)> handler) { tickHandler() = std::move(handler); }

RP7200::RP7200(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("RP7200"));
  setWindowTitle(QStringLiteral("BrevantⅡ 自動プログラム"));
  raceColumnWidth_ = std::min(
      ColumnShowingWhole(this, font(), QString::fromLatin1(kWidestRaceText), px(kRaceColumnWidth)),
      std::max(px(kRaceColumnWidth), kWidestRaceColumn));
  gridWidth_ = std::max(kDesignedGridWidth, kTitleColumnWidth + 12 * twipsOf(raceColumnWidth_) + 400);
  LayOutAt(this, QSize(px(60 + frameWidth() + 120), px(3195)));
  buildMenu();
  for (int v = 0; v < 3; ++v) buildVenue(v);
  for (int i = 0; i < 4; ++i) {
    auto* t = new QTimer(this);
    t->setObjectName(QStringLiteral("Timer_%1").arg(i));
    t->setInterval(1000);
    connect(t, &QTimer::timeout, this, [i] {
      if (tickHandler()) tickHandler()(i);
    });
    Timer.add(i, t);
  }
  showState();
}

int RP7200::boxesLeft() const { return 60 + gridWidth_ + 120; }

int RP7200::frameWidth() const { return boxesLeft() + 2 * 2220 + 60; }

void RP7200::buildMenu() {
  Frame2 = new QGroupBox(QStringLiteral("自動機能メニュー"), this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  placeTwips(Frame2, 60, 0, frameWidth(), kMenuHeight - 30);
  const char* const captions[] = {"自動実行を行う", "自動実行を停止する"};
  for (int i = 0; i < 2; ++i) {
    auto* b = new QPushButton(QString::fromUtf8(captions[i]), Frame2);
    b->setObjectName(QStringLiteral("Command1_%1").arg(i));
    placeTwips(b, 120 + i * 1920, 270, 1860, 420);
    Command1.add(i, b);
  }
  connect(Command1(0), &QPushButton::clicked, this, [] { RunnerCommand1Click(0); });
  Command2 = new QPushButton(QStringLiteral("自動実行を終了する"), Frame2);
  Command2->setObjectName(QStringLiteral("Command2"));
  placeTwips(Command2, 3960, 270, 1860, 420);
  // Stop and end are pressed also while the runner waits for its child or a purchase: they
  // are carried out when that work ends.
  connect(Command1(1), &QPushButton::clicked, this, [] { RunnerStopPressed(); });
  connect(Command2, &QPushButton::clicked, this, [] { RunnerEndPressed(); });
  ServeRunningWork(Command1(1));
  ServeRunningWork(Command2);
  PlacedLabel(Frame2, QStringLiteral("損失分割機能"), 120, 780, 1200, 300);
  Text1 = moneyBox(Frame2, QStringLiteral("Text1"), 1350, 760, 1200);
  Text1->installEventFilter(this);
  connect(Text1, &QLineEdit::textEdited, this, [](const QString& t) { autoRun().runner.Text1 = t; });
  PlacedLabel(Frame2, QStringLiteral("入金処理状況："), 2610, 780, 1380, 300);
  // The deposit's status, as wide as the longest ("加入者番号もしくはINET-IDエラー　異常終了")
  // needs in a smaller font, down to the legible size; the log beside it.
  NKLabel = PlacedLabel(Frame2, QString(), 3990, 780, 2790, 300);
  NKLabel->setObjectName(QStringLiteral("NKLabel"));
  // The run's log: its newest line, every line in the tooltip.
  LogLabel = PlacedLabel(Frame2, QString(), 6840, 900, 4800, 270);
  LogLabel->setObjectName(QStringLiteral("LogLabel"));
  LogLabel->setStyleSheet(QStringLiteral("color: #c00000;"));

  const char* const heads[] = {"ﾄｰﾀﾙ", "投資金額", "払戻金額", "収　支", "回収％"};
  for (int i = 0; i < 5; ++i) PlacedLabel(Frame2, QString::fromUtf8(heads[i]), 6000 + i * 1140, 240, 1080, 300);
  QLabel** totals[] = {&L_AT_Tousi, &L_AT_Harai, &L_AT_Balance, &L_AT_KRitu};
  const char* const totalNames[] = {"L_AT_Tousi", "L_AT_Harai", "L_AT_Balance", "L_AT_KRitu"};
  for (int i = 0; i < 4; ++i) {
    *totals[i] = PlacedLabel(Frame2, QString(), 7140 + i * 1140, 540, 1080, 330);
    (*totals[i])->setObjectName(QString::fromLatin1(totalNames[i]));
    (*totals[i])->setFrameShape(QFrame::Panel);
    (*totals[i])->setFrameShadow(QFrame::Sunken);
    (*totals[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }

  Frame3 = new QGroupBox(QStringLiteral("損金計算係数"), Frame2);
  Frame3->setObjectName(QStringLiteral("Frame3"));
  placeTwips(Frame3, 11700, 0, 3420, 1170);
  Check1 = new QCheckBox(QStringLiteral("損金計算の際に目標金額を損金だけではなく\n損金＋初期金額にする"), Frame3);
  Check1->setObjectName(QStringLiteral("Check1"));
  // Under the frame's title.
  placeTwips(Check1, 60, 255, 3300, 405);
  Check1->setStyleSheet(QStringLiteral("font-size: 9px;"));
  SK = moneyBox(Frame3, QStringLiteral("SK"), 60, 720, 900);
  auto* note = PlacedLabel(Frame3, QStringLiteral("損金目標金額、後に１００倍になるので0.012=1.2です"), 1000, 660, 2360, 450);
  note->setWordWrap(true);
  note->setStyleSheet(QStringLiteral("font-size: 9px;"));
  connect(Check1, &QCheckBox::clicked, this, [this](bool on) { if (!filling_) autoRun().runner.Check1 = on; });
  connect(SK, &QLineEdit::textEdited, this, [](const QString& t) { autoRun().runner.SK = t; });
}

void RP7200::buildVenue(int v) {
  auto* frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("Frame1_%1").arg(v));
  placeTwips(frame, 60, kMenuHeight + v * kVenueHeight, frameWidth(), kVenueHeight - 30);
  Frame1.add(v, frame);

  auto* grid = new QTableWidget(frame);
  grid->setObjectName(QStringLiteral("MSHFG_%1").arg(v));
  placeTwips(grid, 60, 240, gridWidth_, kVenueHeight - 330);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setColumnCount(kTableColumns);
  grid->setRowCount(kTableRows);
  grid->verticalHeader()->setDefaultSectionSize(px(255));
  grid->setItemDelegate(new GridCellDelegate(grid));
  for (int c = 0; c < kTableColumns; ++c)
    grid->setColumnWidth(c, c == kTitleColumn ? px(kTitleColumnWidth) : raceColumnWidth_);
  for (int i = 0; i < 2; ++i) {
    grid->setRowHidden(i, true);
    grid->setColumnHidden(i, true);
  }
  connect(grid, &QTableWidget::cellClicked, this, [v](int row, int column) { RunnerTableClick(v, row, column); });
  MSHFG.add(v, grid);

  auto* note = PlacedLabel(frame, QString(), boxesLeft(), 240, 4440, 300);
  note->setObjectName(QStringLiteral("C_D_%1").arg(v));
  C_D.add(v, note);
  struct Box {
    const char* name;
    const char* caption;
    ControlArray<QLineEdit>* array;
  };
  const Box boxes[] = {{"Text2", "購入開始金額", &Text2}, {"TRuison", "投資金額", &TRuison},
                       {"Ruison", "累計損失", &Ruison},  {"Harai", "回収金額", &Harai},
                       {"KRitsu", "回収率", &KRitsu},     {"S_Shi", "収支", &S_Shi}};
  for (int i = 0; i < 6; ++i) {
    const int left = boxesLeft() + (i % 2) * 2220;
    const int top = 570 + (i / 2) * 420;
    PlacedLabel(frame, QString::fromUtf8(boxes[i].caption), left, top, 1080, 300);
    auto* box = moneyBox(frame, QStringLiteral("%1_%2").arg(QString::fromLatin1(boxes[i].name)).arg(v),
                         left + 1080, top, 1080);
    boxes[i].array->add(v, box);
  }
  Ruison(v)->installEventFilter(this);
  // Installed after the digit filter, so that Enter reaches this window's handling first.
  InstallNumericKeyFilter(Text2(v));
  Text2(v)->installEventFilter(this);
  connect(Ruison(v), &QLineEdit::textEdited, this, [v](const QString& t) { autoRun().runner.venues[v].Ruison = t; });
  connect(Text2(v), &QLineEdit::textEdited, this, [v](const QString& t) { autoRun().runner.venues[v].Text2 = t; });
}

bool RP7200::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  const QString typed = key->text();
  for (int v = 0; v < 3; ++v) {
    if (watched == Text2(v) && enter) {
      StartAmountKeyUp(v, 13);
      return true;
    }
    if (watched != Ruison(v)) continue;
    if (enter) {
      qint16 code = 13;
      RuisonKeyPress(v, code);
      return true;
    }
    if (typed.size() != 1 || typed.at(0).unicode() > 255) return !typed.isEmpty();
    qint16 code = static_cast<qint16>(typed.at(0).unicode());
    RuisonKeyPress(v, code);
    return code == 0;
  }
  if (watched == Text1) {
    if (enter) {
      qint16 code = 13;
      autoRun().runner.Text1 = Text1->text();
      LossSplitKeyPress(code);
      return true;
    }
    if (typed.size() != 1 || typed.at(0).unicode() > 255) return !typed.isEmpty();
    qint16 code = static_cast<qint16>(typed.at(0).unicode());
    LossSplitKeyPress(code);
    return code == 0;
  }
  return QWidget::eventFilter(watched, event);
}

void RP7200::showState() {
  const AutoRunnerState& r = autoRun().runner;
  filling_ = true;
  setWindowTitle(r.caption);
  Frame2->setTitle(r.Frame2Caption);
  for (int i = 0; i < 2; ++i) Command1(i)->setEnabled(r.Command1Enabled[i]);
  ShowText(Text1, r.Text1);
  ShowWholeText(L_AT_Tousi, r.L_AT_Tousi);
  ShowWholeText(L_AT_Harai, r.L_AT_Harai);
  ShowWholeText(L_AT_Balance, r.L_AT_Balance);
  ShowWholeText(L_AT_KRitu, r.L_AT_KRitu);
  ShowWholeText(NKLabel, r.NKLabel);
  // The newest line whole, in a smaller font as it needs, else its head and "…"; every line of
  // the log, the newest whole among them, in the tooltip.
  ShowWholeText(LogLabel, r.log.isEmpty() ? QString() : r.log.last());
  LogLabel->setToolTip(r.log.join(QLatin1Char('\n')));
  Check1->setChecked(r.Check1);
  ShowText(SK, r.SK);
  int shown = 0;
  for (int v = 0; v < 3; ++v) {
    const RunnerVenue& venue = r.venues[v];
    Frame1(v)->setVisible(venue.frameShown);
    // The shown venue frames stand one under the other.
    placeTwips(Frame1(v), 60, kMenuHeight + shown * kVenueHeight, frameWidth(), kVenueHeight - 30);
    if (venue.frameShown) ++shown;
    Frame1(v)->setTitle(venue.frameCaption);
    C_D(v)->setText(venue.C_D);
    ShowText(Text2(v), venue.Text2);
    ShowText(TRuison(v), venue.TRuison);
    ShowText(Ruison(v), venue.Ruison);
    ShowText(Harai(v), venue.Harai);
    ShowText(KRitsu(v), venue.KRitsu);
    ShowText(S_Shi(v), venue.S_Shi);
    showTable(v);
  }
  for (int i = 0; i < 4; ++i) {
    if (r.timerOn[i] && !Timer(i)->isActive()) Timer(i)->start();
    if (!r.timerOn[i] && Timer(i)->isActive()) Timer(i)->stop();
  }
  filling_ = false;
}

void RP7200::showTable(int v) {
  const RunnerVenue& venue = autoRun().runner.venues[v];
  QTableWidget* grid = MSHFG(v);
  grid->setVisible(venue.tableVisible);
  const AutoRaceTable& table = venue.table;
  const QBrush base = grid->palette().base();
  const QBrush text = grid->palette().text();
  for (int row = 0; row < kTableRows; ++row) {
    for (int c = 0; c < kTableColumns; ++c) {
      const TableCell& cell = table.cells[row][c];
      QTableWidgetItem* item = grid->item(row, c);
      if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, c, item);
      }
      if (item->text() != cell.text) item->setText(cell.text);
      item->setBackground(cell.painted ? QBrush(ColourOf(cell.back)) : base);
      item->setForeground(cell.painted ? QBrush(ColourOf(cell.fore)) : text);
      item->setTextAlignment(cell.centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    }
  }
  // The selection colour of the grid is that of its current cell when it was painted.
  const TableCell& current = table.cells[table.Row][table.Col];
  if (current.painted) {
    QPalette p = grid->palette();
    p.setColor(QPalette::Highlight, ColourOf(current.selectionBack));
    p.setColor(QPalette::HighlightedText, ColourOf(current.fore));
    grid->setPalette(p);
  }
}

void RP7200::closeEvent(QCloseEvent* event) {
  event->accept();
  EndAutoPurchase();
}

}  // namespace bv
