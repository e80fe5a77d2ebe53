#include "planners/gui/planner_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <algorithm>
#include <array>

#include "planners/planner_services.h"
#include "kit/gui/frame_title_fitting.h"
#include "kit/gui/docking.h"
#include "kit/gui/grid_cell_delegate.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/picture_button.h"
#include "kit/gui/colour_painting.h"
#include "kit/gui/laid_out_size.h"
#include "kit/gui/titled_frame.h"
#include "kit/gui/twips.h"
#include "kit/gui/unmarked_grid.h"
#include "kit/gui/whole_text.h"

namespace bv {

namespace {

constexpr int kLine = 240;        // height of a list line
constexpr int kRightColumn = 8760;

template <class T>
T* named(T* w, const QString& name, int index) {
  w->setObjectName(index < 0 ? name : QStringLiteral("%1_%2").arg(name).arg(index));
  return w;
}

QLabel* makeLabel(const QString& name, int index, const QString& text, QWidget* parent, int x,
                  int y, int w, int h, Qt::Alignment align = Qt::AlignCenter) {
  auto* l = named(new QLabel(text, parent), name, index);
  placeTwips(l, x, y, w, h);
  l->setAlignment(align);
  if (align & Qt::AlignRight) l->setContentsMargins(0, 0, 4, 0);
  return l;
}

QRadioButton* makeOption(const QString& name, int index, const QString& text, QWidget* parent,
                         int x, int y, int w, int h) {
  auto* b = named(new QRadioButton(text, parent), name, index);
  placeTwips(b, x, y, w, h);
  return b;
}

constexpr int kRightMargin = 4;   // pixels right of a right-aligned number

// The account's columns: left and width of the eight cells as designed, twips, and the
// widest text each can hold: odds and expected odds up to 9999.9, stakes up to 9,999,900,
// return percentages up to 9999.9 and so payouts up to 100 times the largest stake.
struct Column {
  ControlArray<QLabel> PlannerWindow::*array;
  const char* name;
  int left, width;
  Qt::Alignment align;
  const char* widest;
};
const Column kColumns[] = {
    {&PlannerWindow::L_Kbn, "L_Kbn", 300, 240, Qt::AlignCenter, "枠"},
    {&PlannerWindow::L_Kaime, "L_Kaime", 540, 660, Qt::AlignCenter, "17-18"},
    {&PlannerWindow::L_Odds1, "L_Odds1", 1200, 540, Qt::AlignRight | Qt::AlignVCenter, "9999.9"},
    {&PlannerWindow::L_Odds2, "L_Odds2", 1740, 510, Qt::AlignRight | Qt::AlignVCenter, "9999.9"},
    {&PlannerWindow::L_Tousi, "L_Tousi", 2250, 780, Qt::AlignRight | Qt::AlignVCenter, "9999900"},
    {&PlannerWindow::L_KRitu, "L_KRitu", 3030, 720, Qt::AlignRight | Qt::AlignVCenter, "9999.9"},
    {&PlannerWindow::L_Odds3, "L_Odds3", 3750, 480, Qt::AlignRight | Qt::AlignVCenter, "9999.9"},
    {&PlannerWindow::L_KGaku, "L_KGaku", 4230, 630, Qt::AlignRight | Qt::AlignVCenter, "999990000"},
};
constexpr int kAccountColumns = 8;
constexpr int kAccountWidth = 4860;

// The purchase list's columns as designed, twips, and the widest text each can hold: two
// spacers of one twip that hold nothing and never show, a race label, a kind, a combination,
// a stake up to 9,999,900, a payout in the exponent form of a single-precision number and a
// receipt. Its heading grid stands over columns 2 to 7, with the kind and the combination
// under one heading.
constexpr int kListColumns = 8;
constexpr int kListWidths[kListColumns] = {1, 1, 700, 250, 800, 725, 725, 800};
const char* const kListWidest[kListColumns] = {"", "", "中京12R", "枠", "17-18", "9999900",
                                                "1.234567E+08", "確定処理"};
constexpr int kListFontPixels = 11;

// The columns of the account, each as wide as designed or, where the widest text it can hold
// needs more, that much wider; the columns right of a widened one stand further right.
struct AccountColumns {
  int left[kAccountColumns] = {};
  int width[kAccountColumns] = {};
  int extra = 0;  // twips the account grew by

  explicit AccountColumns(const QFont& font) {
    for (int i = 0; i < kAccountColumns; ++i) {
      const Column& col = kColumns[i];
      const int margins = (col.align & Qt::AlignRight) ? kRightMargin : 0;
      width[i] = std::max(col.width, twipsOf(WidthShowingWhole(font, QString::fromUtf8(col.widest),
                                                               margins, px(col.width))));
      left[i] = col.left + extra;
      extra += width[i] - col.width;
    }
  }
};

// The purchase list's column widths, twips, widened as the account's columns are; the
// spacers, which hold no text, keep their one twip.
std::array<int, kListColumns> listColumnWidths(const QWidget* window) {
  QFont font = window->font();
  font.setPixelSize(kListFontPixels);
  std::array<int, kListColumns> widths{};
  for (int c = 0; c < kListColumns; ++c)
    widths[c] = std::max(kListWidths[c], twipsOf(ColumnShowingWhole(window, font, QString::fromUtf8(kListWidest[c]),
                                                                    px(kListWidths[c]))));
  return widths;
}

// The heading grid's seven columns, pixels: each as wide as the list's column under it, the
// kind's and the combination's together under one heading.
std::array<int, kListColumns - 1> headingColumnPixels(const std::array<int, kListColumns>& listTwips) {
  std::array<int, kListColumns> list{};
  for (int c = 0; c < kListColumns; ++c) list[c] = px(listTwips[c]);
  return {list[0], list[1], list[2], list[3] + list[4], list[5], list[6], list[7]};
}

// The width (twips) the purchase list needs for its columns, its frame and its vertical scroll
// bar, so that no column stands under the bar.
int listWidth(const QWidget* window, const std::array<int, kListColumns>& columns) {
  int pixels = 2 * window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) +
               window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  for (int width : columns) pixels += px(width);
  return twipsOf(pixels);
}

const char* const kCourseCaptions[] = {"ビクトリーコース", "ベーシックコース", "マネージメントコース",
                                       "三色財神 ｺｰｽ", "アドベンチャーコース", "セルフセレクト",
                                       "ステディコース", "ジャックポットコース"};

}  // namespace

PlannerWindow::PlannerWindow(PlannerModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(model) {
  const PlannerConfig& c = model.config();
  setObjectName(c.windowName);
  setWindowTitle(c.caption);
  // The bracket planner's window is hidden when closed; the others are unloaded.
  if (c.type != PlannerType::BracketQuinella) setAttribute(Qt::WA_DeleteOnClose);
  UseDesignFont(this);
  // The account and the purchase list widen for the widest texts they can hold (the list also
  // for its scroll bar), and the window with them.
  listWidths_ = listColumnWidths(this);
  listExtra_ = std::max(0, listWidth(this, listWidths_) - (c.clientWidth - kRightColumn - 60));
  buildAccount();
  buildCandidates();
  buildChoices();
  buildPurchaseList();
  applyHeadingColours();
  connectEvents();
  FitFrameTitlesWhenShown(this);
  LayOutAt(this, sizeHint());
  // A hidden window is drawn when it is shown: a race's set-up and course runs change the
  // display state a few dozen times while the user sees none of them.
  model_.setDisplayListener(this, [this] {
    if (isVisible()) Redraw();
  });
  Redraw();
}

PlannerWindow::~PlannerWindow() { model_.clearDisplayListener(this); }

QSize PlannerWindow::sizeHint() const {
  const PlannerConfig& c = model_.config();
  return QSize(px(c.clientWidth + accountExtra_ + listExtra_), px(c.clientHeight));
}

void PlannerWindow::buildAccount() {
  const AccountColumns cols(font());
  accountExtra_ = cols.extra;
  const int width = kAccountWidth + cols.extra;
  auto* panel = named(new QFrame(this), QStringLiteral("Picture1"), 0);
  panel->setFrameShape(QFrame::Box);
  placeTwips(panel, 60, 60, width, 5340);
  Picture1.add(0, panel);
  Label3.add(0, makeLabel("Label3", 0, "Account 1", panel, 0, 0, width, kLine,
                          Qt::AlignLeft | Qt::AlignVCenter));
  Image1 = new PictureButton(-1, QStringLiteral("クリア"), PictureButton::Look::Button,
                             QColor(122, 96, 32), panel);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignCenter);
  placeTwips(Image1, 1500, 15, 900, kLine - 30);
  Option4.add(0, makeOption("Option4", 0, "No順", panel, 2640, 0, 900, kLine));
  Option4.add(1, makeOption("Option4", 1, "オッズ順", panel, 3600, 0, 1200, kLine));
  Label2.add(0, makeLabel("Label2", 0, QString(), panel, 0, kLine, width, kLine));
  // "No" over the line numbers, "買い目" over the kind and the combination, the others over
  // their columns.
  const char* heads[] = {"No", "買い目", "オッズ", "見込", "投資額", "回収率", "確定"};
  Label1.add(0, makeLabel("Label1", 0, "No", panel, 0, kLine, 300, kLine));
  Label1.add(1, makeLabel("Label1", 1, "買い目", panel, 300, kLine, 900, kLine));
  for (int i = 2; i < 7; ++i)
    Label1.add(i, makeLabel("Label1", i, QString::fromUtf8(heads[i]), panel, cols.left[i], kLine,
                            cols.width[i], kLine));
  Label1.add(26, makeLabel("Label1", 26, "払戻額", panel, cols.left[7], kLine, cols.width[7], kLine));
  Label2.add(5, makeLabel("Label2", 5, QString(), panel, 0, 2 * kLine, 300, 18 * kLine));
  for (int r = 0; r < 18; ++r) {
    const int y = 2 * kLine + r * kLine;
    Label1.add(8 + r, makeLabel("Label1", 8 + r, QString::number(r + 1), panel, 0, y, 300, kLine));
    L_KaimeColor.add(r, makeLabel("L_KaimeColor", r, QString(), panel, 300, y, 900, kLine));
    L_TekicyuColor.add(r, makeLabel("L_TekicyuColor", r, QString(), panel, cols.left[2], y,
                                    width - cols.left[2], kLine));
    for (int i = 0; i < kAccountColumns; ++i) {
      const Column& col = kColumns[i];
      QLabel* cell = makeLabel(QString::fromLatin1(col.name), r, QString(), panel, cols.left[i], y,
                               cols.width[i], kLine, col.align);
      cell->setAttribute(Qt::WA_TranslucentBackground);
      (this->*col.array).add(r, cell);
      cell->installEventFilter(this);
    }
  }
  const int totals = 2 * kLine + 18 * kLine;
  Label2.add(4, makeLabel("Label2", 4, QString(), panel, 0, totals, width, 2 * kLine));
  Label1.add(27, makeLabel("Label1", 27, "合計", panel, 0, totals, 1200, kLine));
  Label1.add(28, makeLabel("Label1", 28, "回収率", panel, cols.left[5], totals + kLine, 1200, kLine));
  const auto right = Qt::AlignRight | Qt::AlignVCenter;
  auto total = [&](ControlArray<QLabel>& array, const char* name, int column, int y) {
    array.add(0, makeLabel(QString::fromLatin1(name), 0, QString(), panel, cols.left[column], y,
                           cols.width[column], kLine, right));
  };
  total(L_TousiT, "L_TousiT", 4, totals);
  total(L_KRituT, "L_KRituT", 5, totals);
  total(L_KGakuT, "L_KGakuT", 7, totals);
  total(L_KRituT2, "L_KRituT2", 7, totals + kLine);
}

void PlannerWindow::buildCandidates() {
  Picture2 = named(new QFrame(this), QStringLiteral("Picture2"), -1);
  Picture2->setFrameShape(QFrame::Box);
  placeTwips(Picture2, 4980 + accountExtra_, 60, 3720, 5340);
  auto head = [this](int index, const char* text, int x, int y, int w) {
    return makeLabel("Label8", index, QString::fromUtf8(text), Picture2, x, y, w, kLine);
  };
  // "買目" over the combination that opens a line, "買い目" over the one that closes it.
  head(0, "買目", 300, kLine, 630);
  head(1, "買い目", 2910, kLine, 570);
  head(2, "オッズ", 930, kLine, 540);
  head(3, "見込", 1470, kLine, 540);
  head(4, "Guide", 2010, 0, 960);
  L_InfoTitle.add(0, makeLabel("L_InfoTitle", 0, "DB", Picture2, 2010, kLine, 300, kLine));
  L_InfoTitle.add(1, makeLabel("L_InfoTitle", 1, "Anal", Picture2, 2310, kLine, 600, kLine));
  Option5.add(0, makeOption("Option5", 0, QString(), Picture2, 60, 0, 300, kLine));
  Option5.add(1, makeOption("Option5", 1, QString(), Picture2, 900, 0, 300, kLine));
  Option5(0)->setToolTip(QStringLiteral("買い目順"));
  Option5(1)->setToolTip(QStringLiteral("オッズ順"));
  Command4 = new PictureButton(-1, QStringLiteral("全選択"), PictureButton::Look::Button,
                               QColor(122, 96, 32), Picture2);
  Command4->setObjectName(QStringLiteral("Command4"));
  Command4->setAlignment(Qt::AlignCenter);
  placeTwips(Command4, 2940, 15, 720, kLine - 30);
  Command4->setVisible(model_.config().hasSelectAll);
  // A line is laid out in cells of 90 twips, one to a half-width character, so that the
  // headings above stand over their columns and the closing combination fits the line.
  QFont mono = DesignFixedFont();
  for (int size = 12; size > 8; --size) {
    mono.setPixelSize(size);
    if (QFontMetrics(mono).horizontalAdvance(QLatin1Char('0')) <= px(90)) break;
  }
  for (int i = 0; i < 18; ++i) {
    const int y = 2 * kLine + i * kLine;
    QLabel* tick = makeLabel("L_KaimeSitei", i, QString(), Picture2, 0, y, 300, kLine);
    tick->installEventFilter(this);
    L_KaimeSitei.add(i, tick);
    QLabel* line = makeLabel("L_KaimeMoto", i, QString(), Picture2, 300, y, 3180, kLine,
                             Qt::AlignLeft | Qt::AlignVCenter);
    line->setFont(mono);
    line->setAutoFillBackground(true);
    line->installEventFilter(this);
    L_KaimeMoto.add(i, line);
  }
  VScroll1 = named(new QScrollBar(Qt::Vertical, Picture2), QStringLiteral("VScroll1"), -1);
  placeTwips(VScroll1, 3480, 2 * kLine, 240, 18 * kLine);
  VScroll1->setPageStep(18);
}

int PlannerWindow::rightColumn() const { return kRightColumn + accountExtra_; }

int PlannerWindow::rightColumnWidth() const {
  return model_.config().clientWidth - kRightColumn - 60 + listExtra_;
}

void PlannerWindow::buildChoices() {
  const PlannerConfig& c = model_.config();
  const char* kinds[] = {"単勝", "枠連", "馬連"};
  for (int k = 0; k < 3; ++k) {
    Label4.add(k, makeLabel("Label4", k, QString(), this, 60 + k * 1020, 5520, 180, kLine));
    Label4(k)->setAutoFillBackground(true);
    Label4(k)->setVisible(c.resetColoursKinds);
    Option2.add(k, makeOption("Option2", k, QString::fromUtf8(kinds[k]), this, 270 + k * 1020, 5520,
                              720, kLine));
    // The kind buttons carry the kinds' colours from their design on.
    const unsigned kindColours[] = {kWinColour, kBracketColour, kQuinellaColour};
    Option2(k)->setStyleSheet(
        QStringLiteral("background:%1;").arg(ColourOf(kindColours[k]).name()));
  }
  Label10.add(2, makeLabel("Label10", 2, "投資元金", this, 3300, 5520, 900, kLine));
  auto* box = named(new QLineEdit(this), QStringLiteral("T_Tousi"), 0);
  placeTwips(box, 4260, 5490, 1200, 300);
  box->setAlignment(Qt::AlignRight);
  box->installEventFilter(this);
  T_Tousi.add(0, box);

  const int w = rightColumnWidth();
  Frame1 = named(new TitledFrame(QStringLiteral("コースセレクト"), this), QStringLiteral("Frame1"), -1);
  placeTwips(Frame1, rightColumn(), 0, w, 2160);
  TL.add(5, makeLabel("TL", 5, "[統計%]", Frame1, 2700, 60, 1200, 225));
  for (int i = 0; i < 8; ++i) {
    Option1.add(i, makeOption("Option1", i, QString::fromUtf8(kCourseCaptions[i]), Frame1, 120,
                              300 + i * 225, 2520, 225));
    if (i < 5)
      TL.add(i, makeLabel("TL", i, QString(), Frame1, 2700, 300 + i * 225, 1200, 225,
                          Qt::AlignRight | Qt::AlignVCenter));
  }
  Frame3 = named(new TitledFrame(QStringLiteral("表示方法"), this), QStringLiteral("Frame3"), -1);
  placeTwips(Frame3, rightColumn(), 2220, w, 1260);
  const char* named3[] = {"全て", "買目DB", "総合分析"};
  for (int k = 0; k < 3; ++k)
    Option3.add(k, makeOption("Option3", k, QString::fromUtf8(named3[k]), Frame3, 120 + k * 1240,
                              260, 1200, kLine));
  for (int k = 3; k <= 20; ++k) {
    const int n = k - 3;
    Option3.add(k, makeOption("Option3", k, QStringLiteral("%1").arg(k - 2, 2), Frame3,
                              120 + (n % 6) * 640, 520 + (n / 6) * kLine, 620, kLine));
  }
}

void PlannerWindow::buildPurchaseList() {
  const PlannerConfig& c = model_.config();
  const int w = rightColumnWidth();
  const int h = c.clientHeight;
  Label11 = makeLabel("Label11", -1, "購入リスト", this, rightColumn(), 3540, w, kLine,
                      Qt::AlignLeft | Qt::AlignVCenter);
  auto grid = [this](const QString& name, int columns) {
    // A click marks no line: each keeps its own colour, on the screen and on paper.
    auto* g = named(new UnmarkedGrid(this), name, -1);
    g->setColumnCount(columns);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setShowGrid(true);
    g->verticalHeader()->setMinimumSectionSize(1);
    QFont small = g->font();
    small.setPixelSize(kListFontPixels);
    g->setFont(small);
    g->horizontalHeader()->setMinimumSectionSize(1);
    g->setItemDelegate(new GridCellDelegate(g));
    return g;
  };
  const std::array<int, kListColumns>& listWidths = listWidths_;
  KMidashi = grid(QStringLiteral("KMidashi"), 7);
  placeTwips(KMidashi, rightColumn(), 3780, w, 270);
  const std::array<int, kListColumns - 1> headWidths = headingColumnPixels(listWidths);
  const char* heads[] = {"", "", "レース", "馬番", "金額", "払戻", "受付番号"};
  KMidashi->setRowCount(1);
  KMidashi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int col = 0; col < 7; ++col) {
    KMidashi->setColumnWidth(col, headWidths[col]);
    auto* item = new QTableWidgetItem(QString::fromUtf8(heads[col]));
    item->setTextAlignment(Qt::AlignCenter);
    item->setBackground(ColourOf(kHeadingColour));
    item->setForeground(Qt::white);
    KMidashi->setItem(0, col, item);
  }
  KMidashi->setRowHeight(0, px(255));
  KList = grid(QStringLiteral("KList"), 8);
  placeTwips(KList, rightColumn(), 4050, w, h - 4050 - 1020);
  // A click on the heading gives the list under it the focus, which its keys scroll; Tab
  // passes the heading over.
  KMidashi->setFocusProxy(KList);
  for (int col = 0; col < kListColumns; ++col) KList->setColumnWidth(col, px(listWidths[col]));

  Picture4 = named(new QFrame(this), QStringLiteral("Picture4"), -1);
  placeTwips(Picture4, rightColumn(), h - 960, w, 540);
  Label2.add(2, makeLabel("Label2", 2, QString(), Picture4, 0, 0, w, 270));
  Label2.add(3, makeLabel("Label2", 3, QString(), Picture4, 0, 0, 600, 540));
  Label9.add(0, makeLabel("Label9", 0, "ﾄｰﾀﾙ", Picture4, 0, 0, 600, 540));
  const char* totals[] = {"投資金額", "払戻金額", "収　支", "回収％"};
  const int cw = (w - 600) / 4;
  QLabel** values[] = {&L_AT_Tousi, &L_AT_Harai, &L_AT_Balance, &L_AT_KRitu};
  const char* valueNames[] = {"L_AT_Tousi", "L_AT_Harai", "L_AT_Balance", "L_AT_KRitu"};
  for (int i = 0; i < 4; ++i) {
    Label9.add(i + 1, makeLabel("Label9", i + 1, QString::fromUtf8(totals[i]), Picture4,
                                600 + i * cw, 0, cw, 270));
    *values[i] = makeLabel(QString::fromLatin1(valueNames[i]), -1, QString(), Picture4,
                           600 + i * cw, 270, cw, 270, Qt::AlignRight | Qt::AlignVCenter);
  }
  const char* buttons[] = {"購入", "確定処理", "保存", "全消去", "残高から"};
  const int bw = w / 5;
  for (int i = 0; i < 5; ++i) {
    auto* b = new PictureButton(i, QString::fromUtf8(buttons[i]), PictureButton::Look::Button,
                                QColor(122, 96, 32), this);
    b->setObjectName(QStringLiteral("Image_%1").arg(i));
    b->setAlignment(Qt::AlignCenter);
    placeTwips(b, rightColumn() + i * bw, h - 390, bw - 45, 330);
    Image.add(i, b);
  }
}

void PlannerWindow::applyHeadingColours() {
  const QString band = QStringLiteral("background:rgb(157,123,29);color:white;");
  for (QLabel* l : {Label2(0), Label2(2), Label2(3), Label2(4), Label2(5), Label3(0)})
    l->setStyleSheet(band);
  for (int i : {0, 1}) Option4(i)->setStyleSheet(band);
  for (QLabel* l : Label1.controls()) l->setStyleSheet(QStringLiteral("color:white;"));
  for (QLabel* l : Label9.controls()) l->setStyleSheet(QStringLiteral("color:white;"));
  Label11->setStyleSheet(band + QStringLiteral("font-weight:bold;"));
  // The bands lie below the headings that stand on them.
  for (QLabel* l : {Label2(0), Label2(4), Label2(5), Label3(0), Label2(2), Label2(3)}) l->lower();
}

void PlannerWindow::closeEvent(QCloseEvent* event) {
  if (model_.config().type == PlannerType::BracketQuinella) {
    event->ignore();
    hide();
    return;
  }
  QWidget::closeEvent(event);
}

void PlannerWindow::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) activate();
  Redraw();
  QWidget::showEvent(event);
}

void PlannerWindow::Dock() { DockUnderMainWindow(this); }

void RegisterPlannerForms() {
  if (forms::isRegistered(QStringLiteral("RP4100"))) return;
  forms::registerForm(QStringLiteral("RP4100"), [] { return new PlannerWindow(BracketPlanner()); });
  forms::registerForm(QStringLiteral("RP4200"), [] { return new PlannerWindow(QuinellaPlanner()); });
  forms::registerForm(QStringLiteral("RP4300"), [] { return new PlannerWindow(WinPlanner()); });
  plannerSources().bettingWindowVisible = [] {
    const QWidget* w = forms::loaded(QStringLiteral("IPAT_D"));
    return w && w->isVisible();
  };
}

}  // namespace bv
