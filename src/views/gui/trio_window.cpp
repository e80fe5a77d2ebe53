/*
 * Builds the trio/trifecta window RP3300 and handles its events, keeping the widgets in step with
 * two kinds of core state: the axis grid models in `axis` and the purchase tab model in
 * `purchase`. Every purchase procedure follows one order: takePurchaseTexts copies the boxes into
 * `purchase`, the procedure works on the model, and showPurchaseTab writes the model back into the
 * grids, boxes and labels. Pending bets live in the shared viewsState and bought bets in
 * runTables, so other windows see them too. The full set-up runs on activation only while neither
 * axis grid carries a mark. Tab changes are dispatched by caption.
 */
#include "views/gui/trio_window.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include "analysis/snapshots/snapshot_services.h"
#include "platform/messages.h"
#include "racedata/result_panel.h"
#include "kit/gui/frame_title_fitting.h"
#include "kit/gui/docking.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/key_press_filter.h"
#include "kit/gui/laid_out_size.h"
#include "kit/gui/twips.h"
#include "kit/gui/whole_text.h"
#include "run/run_tables.h"
#include "views/gui/view_grid.h"
#include "views/trio_purchase.h"
#include "views/trio_rank_lists.h"
#include "views/view_colours.h"
#include "views/view_services.h"

namespace bv {

namespace {

// Captions in tab order 0 to 3; SSTab1_Click matches on these texts, so a caption changed here
// must still match there.
const char* const kTabCaptions[4] = {"３連複　軸馬オッズ表示", "３連単　軸馬オッズ表示",
                                     "３連　人気順位オッズ表示", "３連　購入ウインドウ"};

// The object name is "name_index" when index is 0 or more, e.g. ("Label3", 1) gives "Label3_1",
// and the plain name when index is negative; the label goes into the array only when one is given.
QLabel* makeLabel(const QString& name, int index, const QString& text, QWidget* parent,
                  ControlArray<QLabel>* array) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(index < 0 ? name : QStringLiteral("%1_%2").arg(name).arg(index));
  if (array) array->add(index, l);
  return l;
}

// The number of horses of the axis grids: RegisteredCount of the analysed race when it is
// the selected one, else the race card's highest horse number.
int horseCount() {
  const ChosenRace sel = CurrentRaceSelection();
  const AnalysedRace& r = CurrentRace();
  // The analysed race counts as the selected one only when the selection is valid and date, venue
  // code (compared as a number) and race number all match.
  const bool same = sel.valid() && r.Date == sel.dateKey && r.VenueCode.toInt() == sel.venueCode &&
                    r.RaceNumber == sel.raceNumber;
  return AxisHorseCount(same, r.RegisteredCount, viewsState().raceCard);
}

// 22 by 22 cells: columns 0 and 1 are hidden, column 2 is narrow, and the 19 columns 3 to 21 share
// one width.
void layOutAxisGridWidget(QTableWidget* g) {
  g->clear();
  g->setColumnCount(22);
  setViewGridRows(g, 22);
  g->setColumnHidden(0, true);
  g->setColumnHidden(1, true);
  setViewColumnWidth(g, 2, 470);
  for (int c = 3; c <= 21; ++c) setViewColumnWidth(g, c, 750);
}

// Five columns with widths only for 2 to 4; columns 0 and 1 keep their default width.
void layOutRankGrid(QTableWidget* g) {
  g->clear();
  g->setColumnCount(5);
  setViewGridRows(g, 2);
  setViewColumnWidth(g, 2, 500);
  setViewColumnWidth(g, 3, 1200);
  setViewColumnWidth(g, 4, 1300);
}

// The bet grids of the purchase tab: headings and 49 empty data rows.
void layOutBetGrid(QTableWidget* g, int index) {
  // Column 7 of the pending grids is narrow enough for the grid to fit its frame.
  static const int kPendingWidths[6] = {700, 900, 1000, 900, 1430, 900};
  static const int kBoughtWidths[6] = {1600, 700, 900, 1000, 900, 1430};
  static const QStringList kPendingHeads = {QStringLiteral("種類"), QStringLiteral("買目"),
                                            QStringLiteral("オッズ"), QStringLiteral("金額"),
                                            QStringLiteral("的中"), QString()};
  static const QStringList kBoughtHeads = {QStringLiteral("開催レース"), QStringLiteral("種類"),
                                           QStringLiteral("買目"), QStringLiteral("オッズ"),
                                           QStringLiteral("金額"), QStringLiteral("的中")};
  // Even indices belong to the pending list and odd ones to the bought list (the constructor puts
  // i % 2 == 0 in pendingFrame).
  const bool pending = index == 0 || index == 2;
  g->clear();
  g->setColumnCount(8);
  setViewGridRows(g, 2);
  for (int c = 2; c <= 7; ++c) {
    const int w = (pending ? kPendingWidths : kBoughtWidths)[c - 2];
    if (w > 0) setViewColumnWidth(g, c, w);
  }
  // Indices 0 and 1 are the heading strips, with headings in row 2; the "1" in cell (0,0) of
  // K_MSHF(0) is what RP3300_Activate later reads to see that the bet grids are already built.
  // Indices 2 and 3 are the bodies: 51 rows, meaning two rows above the 49 data rows.
  if (index < 2) {
    setViewGridRows(g, 3);
    for (int c = 2; c <= 7; ++c) setViewHeading(g, 2, c, (pending ? kPendingHeads : kBoughtHeads)[c - 2]);
    if (index == 0) setViewCellText(g, 0, 0, QStringLiteral("1"));
  } else {
    setViewGridRows(g, 51);
  }
}

}  // namespace

RP3300::RP3300(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("RP3300"));
  setWindowTitle(QStringLiteral("枠分析"));
  UseDesignFont(this);
  // The window is unloaded when it is closed.
  setAttribute(Qt::WA_DeleteOnClose);
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  SSTab1->setGeometry(4, 4, 1010, 540);
  // Maps tab position to Picture1 index: tab 0 uses Picture1(1), tab 1 Picture1(3), tab 2
  // Picture1(4) and tab 3 Picture1(0); the later code reaches each page by these indices.
  const int pageOfTab[4] = {1, 3, 4, 0};
  for (int t = 0; t < 4; ++t) {
    auto* page = new QFrame;
    page->setObjectName(QStringLiteral("Picture1_%1").arg(pageOfTab[t]));
    Picture1.add(pageOfTab[t], page);
    SSTab1->addTab(page, QString::fromUtf8(kTabCaptions[t]));
  }
  // Pass i builds the axis controls of tab i: label, horse combo Combo2(i) and grid MSFx(i). The
  // index i also picks the trio (0) or trifecta (1) kind elsewhere.
  for (int i = 0; i < 2; ++i) {
    QFrame* page = Picture1(i == 0 ? 1 : 3);
    makeLabel(QStringLiteral("Label3"), i, QStringLiteral("軸馬を選択してください"), page, &Label3)
        ->setGeometry(8, 8, 150, 24);
    auto* combo = new QComboBox(page);
    combo->setObjectName(QStringLiteral("Combo2_%1").arg(i));
    combo->setEditable(true);
    combo->setGeometry(160, 6, 260, 24);
    combo->setEditText(kAxisPrompt);
    // The horse names are padded to one width: the padding, not the name, goes past the
    // list's right edge.
    combo->view()->setTextElideMode(Qt::ElideNone);
    Combo2.add(i, combo);
    QTableWidget* grid = makeViewGrid(QStringLiteral("MSFx_%1").arg(i), 22, 22, page);
    grid->setGeometry(6, 36, 992, 470);
    MSFx.add(i, grid);
    connect(combo, &QComboBox::activated, this, [this, i, combo] {
      Combo2_Click(*this, i);
      combo->lineEdit()->home(false);  // the horse number first, not the name's padding
    });
    connect(grid, &QTableWidget::cellClicked, this, [this, i] { MSFx_Click(*this, i); });
  }
  // Tab 2: the rank lists.
  QFrame* ranks = Picture1(4);
  auto* kindFrame = new QGroupBox(QStringLiteral("表示区分"), ranks);
  kindFrame->setGeometry(8, 6, 220, 56);
  Combo1 = new QComboBox(kindFrame);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setEditable(true);
  Combo1->setEditText(kShowAllItem);
  Combo1->setGeometry(10, 22, 200, 24);
  auto* optionFrame = new QGroupBox(QStringLiteral("表示区分"), ranks);
  optionFrame->setGeometry(236, 6, 420, 56);
  const char* const options[2] = {"３連複　オッズ順位順", "３連単　オッズ順位順"};
  for (int i = 0; i < 2; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(options[i]), optionFrame);
    o->setObjectName(QStringLiteral("Option1_%1").arg(i));
    o->setGeometry(10 + 200 * i, 24, 190, 24);
    Option1.add(i, o);
    // If the combo is not on the show-all item, setting that text fires currentTextChanged, which
    // lists the ranks; otherwise the list is redrawn directly. Either way it is listed once.
    connect(o, &QRadioButton::clicked, this, [this] {
      if (Combo1->currentText() != kShowAllItem) Combo1->setEditText(kShowAllItem);
      else ListRanks(*this);
    });
  }
  Option1(0)->setChecked(true);
  auto* listFrame = new QGroupBox(QStringLiteral("オッズリスト"), ranks);
  listFrame->setGeometry(8, 68, 260, 440);
  for (int i = 0; i < 2; ++i) {
    // MSFs(0) is a one-line heading strip without a scroll bar; MSFs(1) is the list body that
    // ListRanks fills.
    QTableWidget* g = makeViewGrid(QStringLiteral("MSFs_%1").arg(i), 2, 5, listFrame);
    g->setGeometry(8, i == 0 ? 20 : 42, 244, i == 0 ? 22 : 390);
    if (i == 0) g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFs.add(i, g);
    connect(g, &QTableWidget::cellClicked, this, [this] { MSFs_Click(*this); });
  }
  connect(Combo1, &QComboBox::currentTextChanged, this, [this] { ListRanks(*this); });
  // Tab 3: the purchase tab.
  QFrame* buy = Picture1(0);
  auto* pendingFrame = new QGroupBox(QStringLiteral("購入リスト"), buy);
  pendingFrame->setGeometry(8, 6, 440, 500);
  auto* boughtFrame = new QGroupBox(QStringLiteral("購入終了リスト"), buy);
  boughtFrame->setGeometry(456, 6, 540, 500);
  // K_MSHF(0) and (1) are the 22-pixel heading strips without scroll bars; K_MSHF(2) and (3) are
  // the 300-pixel bodies below them. Each is as wide as its frame less 16 pixels.
  for (int i = 0; i < 4; ++i) {
    QGroupBox* frame = i % 2 == 0 ? pendingFrame : boughtFrame;
    QTableWidget* g = makeViewGrid(QStringLiteral("K_MSHF_%1").arg(i), 2, 8, frame);
    g->setGeometry(8, i < 2 ? 20 : 42, frame->width() - 16, i < 2 ? 22 : 300);
    if (i < 2) {
      g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    K_MSHF.add(i, g);
  }
  makeLabel(QStringLiteral("Label2"), 0, QStringLiteral("基本購入金額"), pendingFrame, &Label2)
      ->setGeometry(8, 350, 100, 22);
  Text1 = new QLineEdit(QStringLiteral("100"), pendingFrame);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setGeometry(110, 350, 90, 22);
  const char* const betLabels[4] = {"種類：", "買目：", "オッズ：", "金額"};
  for (int i = 0; i < 4; ++i)
    makeLabel(QStringLiteral("Label4"), i, QString::fromUtf8(betLabels[i]), pendingFrame, &Label4)
        ->setGeometry(8 + (i % 2) * 200, 380 + (i / 2) * 26, 190, 22);
  Text2 = new QLineEdit(pendingFrame);
  Text2->setObjectName(QStringLiteral("Text2"));
  Text2->setGeometry(260, 406, 90, 22);
  // Text1 uses the shared numeric filter, while Text2 goes through this window's eventFilter so
  // that its keys reach Text2_KeyPress.
  InstallNumericKeyFilter(Text1);
  Text2->installEventFilter(this);
  // Only the pending body is connected; K_MSHF_Click ignores any other index.
  connect(K_MSHF(2), &QTableWidget::cellClicked, this, [this] { K_MSHF_Click(*this, 2); });
  // The picture buttons: buy, move and clear below the pending list, save and clear below
  // the bought list.
  const struct {
    int index;
    const char* caption;
    QGroupBox* frame;
    int left;
  } buttons[] = {{0, "購入", pendingFrame, 8}, {1, "確定処理", pendingFrame, 150},
                 {4, "クリア", pendingFrame, 292}, {2, "保存", boughtFrame, 250},
                 {3, "全消去", boughtFrame, 392}};
  for (const auto& b : buttons) {
    auto* button = new PictureButton(b.index, QString::fromUtf8(b.caption), PictureButton::Look::Button,
                                     QColor(122, 96, 32), b.frame);
    button->setObjectName(QStringLiteral("Picture2_%1").arg(b.index));
    button->setAlignment(Qt::AlignCenter);
    button->setGeometry(b.left, 450, 136, 36);
    Picture2.add(b.index, button);
    connect(button, &PictureButton::clicked, this, [this](int index) { Picture2_Click(*this, index); });
  }
  const char* const totals[5] = {"ﾄｰﾀﾙ", "投資金額", "払戻金額", "収　支", "回収％"};
  // Pointers to the member pointers, so the loop can store each created value label in its field.
  QLabel** values[4] = {&L_AT_Tousi, &L_AT_Harai, &L_AT_Balance, &L_AT_KRitu};
  const char* const valueNames[4] = {"L_AT_Tousi", "L_AT_Harai", "L_AT_Balance", "L_AT_KRitu"};
  const char* const valueTexts[4] = {"0", "0", "0", "0.0%"};
  auto* picture4 = new QFrame(boughtFrame);
  picture4->setObjectName(QStringLiteral("Picture4"));
  picture4->setGeometry(8, 350, 520, 56);
  // Label9(0) is the "ﾄｰﾀﾙ" caption with no value; each later heading i gets its value label at
  // the same x, one row lower.
  for (int i = 0; i < 5; ++i) {
    makeLabel(QStringLiteral("Label9"), i, QString::fromUtf8(totals[i]), picture4, &Label9)
        ->setGeometry(4 + 100 * i, 4, 96, 22);
    if (i == 0) continue;
    *values[i - 1] = makeLabel(QString::fromLatin1(valueNames[i - 1]), -1,
                               QString::fromLatin1(valueTexts[i - 1]), picture4, nullptr);
    (*values[i - 1])->setGeometry(4 + 100 * i, 28, 96, 22);
  }
  // The previous tab is not known here and 0 is passed; SSTab1_Click does not use it.
  connect(SSTab1, &QTabWidget::currentChanged, this, [this] { SSTab1_Click(*this, 0); });
  LayOutAt(this, QSize(1018, 548));
  FitFrameTitlesWhenShown(this);
}

bool RP3300::event(QEvent* e) {
  // The Activate handler runs before the base class sees the event.
  if (e->type() == QEvent::WindowActivate) RP3300_Activate(*this);
  return QWidget::event(e);
}

bool RP3300::eventFilter(QObject* watched, QEvent* e) {
  if (watched != Text2) return QWidget::eventFilter(watched, e);
  // A bet counts as selected when column 2 of the pending model's current row holds text.
  const bool betSelected = !purchase.pendingGrid.text(purchase.pendingGrid.currentRow, 2).isEmpty();
  // With no bet selected, input-method text is passed on untouched (it is not a KeyPress, so it
  // falls through to the base filter).
  if (e->type() == QEvent::InputMethod && betSelected) {
    // Text typed through an input method: the digits 0-9 only, as the key filter admits.
    auto* im = static_cast<QInputMethodEvent*>(e);
    QString digits;
    for (QChar c : im->commitString())
      if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) digits += c;
    // The event is edited in place and false is returned, so the box still receives the filtered
    // digits.
    im->setCommitString(digits, im->replacementStart(), im->replacementLength());
    return false;
  }
  if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, e);
  auto* key = static_cast<QKeyEvent*>(e);
  // Keys are turned into character codes for Text2_KeyPress: Enter gives 13, Backspace 8, Ctrl+A
  // to Ctrl+Z give 1 to 26 (Ctrl+C gives 3), and a one-byte character gives its own code ('5'
  // gives 53).
  qint16 code = 0;
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    code = 13;
  } else if (key->key() == Qt::Key_Backspace) {
    code = 8;
  } else if (key->modifiers().testFlag(Qt::ControlModifier) && key->key() >= Qt::Key_A &&
             key->key() <= Qt::Key_Z) {
    code = static_cast<qint16>(key->key() - Qt::Key_A + 1);
  } else {
    const QString typed = key->text();
    // Keys that type no character (arrows, Delete, Tab) pass.
    if (typed.isEmpty() || typed.at(0).unicode() < 0x20 || typed.at(0).unicode() == 0x7f) return false;
    // A character beyond one byte counts as a double-byte key.
    code = typed.size() == 1 && typed.at(0).unicode() <= 0xFF ? static_cast<qint16>(typed.at(0).unicode())
                                                              : qint16{-1};
  }
  // The handler may set code to 0 to drop the key.
  Text2_KeyPress(*this, code);
  // Enter is handled here; any other key goes on to the box unless it was dropped.
  return code == 0 || code == 13;
}

// Called before every procedure so that the model sees what the user has typed but not yet
// committed.
void RP3300::takePurchaseTexts() {
  purchase.Text1 = Text1->text();
  purchase.Text2 = Text2->text();
}

namespace {

void showBetGrid(QTableWidget* g, const TrioBetGrid& model) {
  // Hidden while it is filled, so the grid is repainted once rather than after each cell.
  g->hide();
  // Rows are reset only when the count differs, which keeps the grid's existing rows otherwise.
  if (g->rowCount() != model.rowCount()) setViewGridRows(g, model.rowCount());
  for (int r = 0; r < model.rowCount(); ++r) {
    for (int c = 0; c < TrioBetGrid::kColumns; ++c) {
      const TrioBetCell& cell = model.rows[r][static_cast<size_t>(c)];
      setViewCellText(g, r, c, cell.text);
      setViewCellBack(g, r, c, cell.back);
      setViewCellFore(g, r, c, cell.fore);
    }
  }
  setViewSelectionColour(g, model.selectionColour);
  g->show();
}

}  // namespace

void RP3300::showPurchaseTab() {
  showBetGrid(K_MSHF(2), purchase.pendingGrid);
  showBetGrid(K_MSHF(3), purchase.boughtGrid);
  // Only changed texts are written, since setText would move the caret of a box the user is typing
  // in.
  if (Text1->text() != purchase.Text1) Text1->setText(purchase.Text1);
  if (Text2->text() != purchase.Text2) Text2->setText(purchase.Text2);
  // Only Label4(0) to (2) change; Label4(3) keeps its fixed caption.
  for (int i = 0; i < 3; ++i) ShowWholeText(Label4(i), purchase.Label4[static_cast<size_t>(i)]);
  ShowWholeText(L_AT_Tousi, purchase.L_AT_Tousi);
  ShowWholeText(L_AT_Harai, purchase.L_AT_Harai);
  ShowWholeText(L_AT_Balance, purchase.L_AT_Balance);
  ShowWholeText(L_AT_KRitu, purchase.L_AT_KRitu);
}

void RP3300::showAxisGrid(int i) {
  QTableWidget* g = MSFx(i);
  const AxisGrid& a = axis[i];
  // Copies the whole kSize by kSize model, the hidden columns 0 and 1 included.
  for (int r = 0; r < AxisGrid::kSize; ++r)
    for (int c = 0; c < AxisGrid::kSize; ++c) setViewCellText(g, r, c, a.text[r][c]);
}

void RP3300_Activate(RP3300& w) {
  // A mark in either axis grid means the window is already set up, so a re-activation keeps its
  // bets and colours.
  for (int i = 0; i < 2; ++i)
    if (w.axis[i].hasMark()) return;
  const int n = horseCount();
  for (int i = 0; i < 2; ++i) {
    layOutAxisGridWidget(w.MSFx(i));
    LayOutAxisGrid(w.axis[i], n);
    w.showAxisGrid(i);
  }
  for (int i = 0; i < 2; ++i) {
    layOutRankGrid(w.MSFs(i));
  }
  // The rank heading strip gets a third row for its headings in columns 2 to 4.
  setViewGridRows(w.MSFs(0), 3);
  for (int c = 2; c <= 4; ++c)
    setViewHeading(w.MSFs(0), 2, c, QStringList{QStringLiteral("種類"), QStringLiteral("買目"),
                                                QStringLiteral("オッズ")}[c - 2]);
  LoadTrioOddsTables();
  ListAxisHorses(w);
  // Clears the shared pending bets on each full set-up, before the grids are coloured from them.
  viewsState().pending.clear();
  ColourAxisGrid(w);
  const bool betGridsBuilt = !viewCellText(w.K_MSHF(0), 0, 0).isEmpty();
  // The heading strips are laid out only on the first set-up, while the two bodies are laid out
  // again every time.
  for (int i = betGridsBuilt ? 2 : 0; i < 4; ++i) layOutBetGrid(w.K_MSHF(i), i);
  // Refreshes whichever tab is current.
  SSTab1_Click(w, 0);
}

void Combo2_Click(RP3300& w, int i) {
  const QString text = w.Combo2(i)->currentText();
  // The prompt and an empty text stand for no horse chosen and leave the grid as it is.
  if (text.isEmpty() || text == kAxisPrompt) return;
  FillAxisGrid(w.axis[i], i == 0 ? AxisKind::Trio : AxisKind::Trifecta, text, trioOddsTables(),
               horseCount());
  w.showAxisGrid(i);
  ColourAxisGrid(w);
}

void ColourAxisGrid(RP3300& w) {
  // Colours only the grid of the current tab, and only when that tab is one of the two axis tabs;
  // from any other tab nothing is coloured.
  const int t = w.SSTab1->currentIndex();
  if (t != 0 && t != 1) return;
  const ChosenRace sel = CurrentRaceSelection();
  const ViewsState& s = viewsState();
  AxisColourInputs in;
  in.raceCard = &s.raceCardGrid;
  in.results = &resultPanel();
  in.pending = &s.pending;
  in.bought = &runTables().trioPurchases;
  in.racePrefix = sel.racePrefix();
  const AxisGridColours colours =
      ColourAxisGrid(w.axis[t], t == 0 ? AxisKind::Trio : AxisKind::Trifecta, in);
  // The colours are also written into the model, not only onto the widget.
  PaintAxisGrid(w.axis[t], colours);
  QTableWidget* g = w.MSFx(t);
  g->hide();
  unsigned last = kViewWhite;
  // Rows and columns 0 and 1 are headings and keep their colours. A colour left unset leaves the
  // cell as it was.
  for (int r = 2; r < AxisGrid::kSize; ++r) {
    for (int c = 2; c < AxisGrid::kSize; ++c) {
      if (colours.background[r][c]) {
        setViewCellBack(g, r, c, *colours.background[r][c]);
        last = *colours.background[r][c];
      }
      if (colours.text[r][c]) setViewCellFore(g, r, c, *colours.text[r][c]);
    }
  }
  // The selection takes the last background applied in row-major order, or white when none was
  // set.
  setViewSelectionColour(g, last);
  g->show();
}

void RefreshPurchaseTab(RP3300& w) {
  w.takePurchaseTexts();
  RefreshTrioPurchaseTab(w.purchase, viewsState().pending, runTables().trioPurchases,
                         runTables().dayStore.lines());
  w.showPurchaseTab();
}

void SSTab1_Click(RP3300& w, int) {
  const QString caption = w.SSTab1->tabText(w.SSTab1->currentIndex());
  // Choosing the rank tab refills the range list; FillRankRanges' unblocked show-all text then
  // triggers the listing.
  if (caption == QString::fromUtf8(kTabCaptions[3])) RefreshPurchaseTab(w);
  else if (caption == QString::fromUtf8(kTabCaptions[2])) FillRankRanges(w);
  else if (caption == QString::fromUtf8(kTabCaptions[0]) || caption == QString::fromUtf8(kTabCaptions[1]))
    ColourAxisGrid(w);
}

void MSFx_Click(RP3300& w, int i) {
  QTableWidget* g = w.MSFx(i);
  w.takePurchaseTexts();
  // The bet comes from the clicked cell and the current tab's caption. The purchase tab is redrawn
  // even while hidden, and the axis grid is recoloured only when a bet was actually added.
  const bool added = AddTrioPendingBet(w.purchase, viewsState().pending, w.axis[i], g->currentRow(),
                                       g->currentColumn(), w.SSTab1->tabText(w.SSTab1->currentIndex()));
  w.showPurchaseTab();
  if (added) ColourAxisGrid(w);
}

void K_MSHF_Click(RP3300& w, int index) {
  if (index != 2) return;
  w.takePurchaseTexts();
  SelectTrioPendingRow(w.purchase, w.K_MSHF(2)->currentRow());
  w.showPurchaseTab();
}

void Text2_KeyPress(RP3300& w, qint16& keyCode) {
  w.takePurchaseTexts();
  // keyCode is passed on by reference, so a code the procedure sets to 0 reaches the eventFilter,
  // which then drops the key.
  TrioAmountKeyPress(w.purchase, viewsState().pending, keyCode);
  // On Enter the tab is redrawn and focus goes back to Text2 so that amounts can be typed in a
  // row.
  if (keyCode == 13) {
    w.showPurchaseTab();
    w.Text2->setFocus();
  }
}

void Picture2_Click(RP3300& w, int index) {
  w.takePurchaseTexts();
  // The purchase pumps events while it waits, and the choice of another race unloads this
  // window: the procedure works on a copy that returns to the window only if it is still
  // there.
  TrioPurchaseTabState tab = w.purchase;
  const QPointer<RP3300> window(&w);
  const bool moved = TrioPurchaseButtonClick(tab, index);
  if (!window) return;
  w.purchase = tab;
  w.showPurchaseTab();
  // After a move, the current tab is refreshed, which recolours an axis tab or reloads the
  // purchase tab.
  if (moved) SSTab1_Click(w, 0);
}

void ListAxisHorses(RP3300& w) {
  const QStringList items = AxisHorseItems(viewsState().raceCard);
  for (int i = 0; i < 2; ++i) {
    w.Combo2(i)->clear();
    w.Combo2(i)->addItems(items);
    // No runner is preselected; the prompt text is what Combo2_Click ignores.
    w.Combo2(i)->setCurrentIndex(-1);
    w.Combo2(i)->setEditText(kAxisPrompt);
  }
}

void ResetTrioWindow(RP3300& w) {
  for (int i = 0; i < 2; ++i) {
    w.axis[i].clear();
    clearViewGrid(w.MSFx(i));
    w.Combo2(i)->clear();
    w.Combo2(i)->setEditText(kAxisPrompt);
  }
  w.setWindowTitle(QStringLiteral("枠分析"));
  // The title goes back to its default and the window is docked again under the main window.
  DockUnderMainWindow(&w);
}

void FillRankRanges(RP3300& w) {
  {
    // Emptying the combo is silent, so no listing runs for an empty range.
    const QSignalBlocker quiet(w.Combo1);
    w.Combo1->clear();
    w.Combo1->clearEditText();
  }
  // Unblocked on purpose: the change from the empty text fires currentTextChanged, and ListRanks
  // lists once.
  w.Combo1->setEditText(kShowAllItem);  // lists every combination
  // Adding the ranges and resetting the index stay silent; the text ends as show-all again, so no
  // second listing runs.
  const QSignalBlocker quiet(w.Combo1);
  w.Combo1->addItems(RankRangeItems(trioOddsTables()));
  w.Combo1->setCurrentIndex(-1);
  w.Combo1->setEditText(kShowAllItem);
}

void ListRanks(RP3300& w) {
  QTableWidget* g = w.MSFs(1);
  const QString text = w.Combo1->currentText();
  const bool trio = w.Option1(0)->isChecked();
  const RankRange range = ParseRankRange(text);
  // Trifecta is listed only as a whole; with a rank range chosen, its grid is emptied and
  // disabled.
  if (!trio && text != kShowAllItem) {
    clearViewGrid(g);
    g->setEnabled(false);
    return;
  }
  g->setEnabled(false);
  g->hide();
  clearViewGrid(g);
  const QList<RankListRow> rows = trio ? ListTrio(trioOddsTables(), range) : ListTrifecta(trioOddsTables());
  // Data starts at row 2 and the grid only ever grows, e.g. 100 rows need 103 grid rows.
  if (g->rowCount() < static_cast<int>(rows.size()) + 3) setViewGridRows(g, static_cast<int>(rows.size()) + 3);
  for (int j = 0; j < rows.size(); ++j) {
    setViewCellText(g, j + 2, 2, rows[j].kind);
    setViewCellText(g, j + 2, 3, rows[j].combination);
    setViewCellText(g, j + 2, 4, rows[j].odds);
  }
  g->show();
  g->setEnabled(true);
}

void MSFs_Click(RP3300& w) {
  QTableWidget* g = w.MSFs(1);
  // Shows the clicked row and column, e.g. "5,3".
  messages::show(QStringLiteral("%1,%2").arg(g->currentRow()).arg(g->currentColumn()));
}

}  // namespace bv
