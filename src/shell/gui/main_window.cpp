#include "shell/gui/main_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPointer>

#include "analysis/snapshots/pattern_labels.h"
#include "shell/gui/planner_main_window_inputs.h"
#include "racedata/result_panel.h"
#include "kit/gui/frame_title_fitting.h"
#include "kit/gui/form_registry.h"
#include "shell/gui/main_window_handlers.h"
#include "shell/gui/main_window_procedures.h"
#include "shell/gui/picture_menu_layout.h"
#include "shell/gui/race_analysis_driver.h"
#include "kit/gui/selection_list.h"
#include "kit/gui/titled_frame.h"
#include "kit/gui/twips.h"
#include "kit/gui/whole_text.h"
#include "shell/gui/betting_window_shown.h"
#include "platform/gui/work_close_deferral.h"
#include "platform/gui/work_input_guard.h"
#include "platform/work_scope.h"
#include "run/run_state.h"
#include "views/payout_panel.h"

namespace bv {

namespace {

QString colourCss(int r, int g, int b) { return QStringLiteral("rgb(%1,%2,%3)").arg(r).arg(g).arg(b); }

const QString kListBackground = colourCss(247, 239, 222);
const QString kBrown = colourCss(157, 123, 29);

QLabel* label(const QString& name, int index, const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(index < 0 ? name : QStringLiteral("%1_%2").arg(name).arg(index));
  return l;
}

// The window's designed width and the margin right of the results panel, twips.
constexpr int kDesignWidth = 15360;
constexpr int kPanelRightMargin = 60;

// The rows of the results panel: a bet type's name and its label pairs.
struct ResultsPanelRow {
  const char* name;
  ControlArray<QLabel> RP1010::*numbers;
  ControlArray<QLabel> RP1010::*payouts;
  const char* numberName;
  const char* payoutName;
  int count;
};
constexpr ResultsPanelRow kResultsPanelRows[] = {
    {"単勝", &RP1010::L_Tan, &RP1010::L_TanH, "L_Tan", "L_TanH", 2},
    {"複勝", &RP1010::L_Fuku, &RP1010::L_FukuH, "L_Fuku", "L_FukuH", 4},
    {"枠連", &RP1010::L_Waku, &RP1010::L_WakuH, "L_Waku", "L_WakuH", 2},
    {"馬連", &RP1010::L_Uma, &RP1010::L_UmaH, "L_Uma", "L_UmaH", 2},
    {"ワイド", &RP1010::L_Wide, &RP1010::L_WideH, "L_Wide", "L_WideH", 4},
    {"３連複", &RP1010::L_3RenH, &RP1010::L_3RenHH, "L_3RenH", "L_3RenHH", 2},
    {"３連単", &RP1010::L_3RenT, &RP1010::L_3RenTH, "L_3RenT", "L_3RenTH", 2},
};

}  // namespace

// The results panel, twips: the title and a row for each of the 18 winning entries, whole
// pixels high (10 pixels a row, two more for the title) so that the 9-pixel texts of two
// rows never touch, under the panel's border; three columns, the bet type's name, the
// winning number or combination and the payout (right-aligned), each as designed or as wide
// as the widest text it can show needs in the panel's font, the first two with a gap after
// their text, so that every text stands whole and apart from the next.
struct ResultsPanelLayout {
  static constexpr int kLeft = 13440;
  static constexpr int kTop = 30;
  static constexpr int kMargin = 45;
  static constexpr int kGap = 60;
  static constexpr int kTitleTop = 15;
  static constexpr int kTitleHeight = 180;
  static constexpr int kRow = 150;
  static constexpr int kRows = [] {
    int rows = 0;
    for (const ResultsPanelRow& r : kResultsPanelRows) rows += r.count;
    return rows;
  }();
  static constexpr int rowsTop() { return kTitleTop + kTitleHeight; }
  static constexpr int height() { return rowsTop() + kRows * kRow + kTitleTop; }
  int nameWidth = 435;
  int numberWidth = 600;
  int payoutWidth = 735;

  // As designed.
  ResultsPanelLayout() = default;
  // For the widest texts in the panel's font (at the legible size).
  explicit ResultsPanelLayout(const QFont& font) {
    const QFontMetrics fm(font);
    const auto widthOf = [&fm](const QString& text) { return fm.horizontalAdvance(text); };
    QString widestName;
    for (const ResultsPanelRow& r : kResultsPanelRows)
      if (widthOf(QString::fromUtf8(r.name)) > widthOf(widestName)) widestName = QString::fromUtf8(r.name);
    const WidestPayoutTexts widest = WidestPayouts(widthOf);
    const auto showingWhole = [&font](const QString& text, int margins, int designWidth) {
      return twipsOf(WidthShowingWhole(font, text, px(margins), px(designWidth)));
    };
    nameWidth = showingWhole(widestName, kGap, nameWidth);
    numberWidth = showingWhole(widest.winning, kGap, numberWidth);
    payoutWidth = showingWhole(widest.payout, 0, payoutWidth);
  }
  int nameLeft() const { return kMargin; }
  int numberLeft() const { return nameLeft() + nameWidth; }
  int payoutLeft() const { return numberLeft() + numberWidth; }
  int width() const { return payoutLeft() + payoutWidth + kMargin; }
};

RP1010::RP1010(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("RP1010"));
  setWindowTitle(QStringLiteral("BrevantⅡ"));
  UseDesignFont(this);
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("RP1010_client"));
  setCentralWidget(central);
  buildMenuFrame();
  buildCalendarFrame();
  buildSnapshotFrame();
  buildResultsPanel();
  buildStatusLine();
  buildMenuBar();
  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("Timer"));
  Timer->setInterval(2000);
  connect(Timer, &QTimer::timeout, this, [this] { MainTimerTick(*this); });
  // The window's load: the results panel is emptied, then the colours are set.
  ClearResultPanel(*this);
  setColours();
  QPointer<RP1010> self(this);
  setResultPanelListener([self] {
    if (self) ShowResultPanel(*self);
  });
  forms::setLoadHook([self](const QString& name, QWidget* window) {
    if (self) FollowMainWindowState(*self, name, window);
  });
  ConnectPlannerInputs(*this);
  windowLink.window = this;
  windowLink.List1 = List1;
  windowLink.List2 = List2;
  windowLink.List3 = List3;
  windowLink.Image1 = &Image1;
  windowLink.L_Tan = &L_Tan;
  windowLink.L_Waku = &L_Waku;
  windowLink.L_Uma = &L_Uma;
  windowLink.Opt_Kai = &Opt_Kai;
  windowLink.selectedScheduleEntry = [this] { return SelectedScheduleEntry(*this); };
  windowLink.reselectRace = [this] { List3Click(*this, 0); };
  windowLink.keepOnTop = [this] { return KeepOnTopOn(*this); };
  setMainWindowLink(&windowLink);
  FitFrameTitlesWhenShown(this);
}

RP1010::~RP1010() {
  if (mainWindowLink() == &windowLink) setMainWindowLink(nullptr);
}

void RP1010::buildMenuFrame() {
  Frame5 = new TitledFrame(QStringLiteral("メインメニュー"), centralWidget());
  Frame5->setObjectName(QStringLiteral("Frame5"));
  placeTwips(Frame5, 60, 90, 6660, 2055);
  BuildPictureMenu(Frame5, Image1);
  // Both switches are off at start: their lit pictures are hidden.
  Image1(73)->hide();
  Image1(77)->hide();
  for (PictureButton* b : Image1.controls())
    connect(b, &PictureButton::clicked, this, [this](int index) { Image1_Click(*this, index); });
  // EXIT takes its click while work runs: it asks for the end, carried out once the work ends.
  // Outside work it takes none while the betting service window is shown, and its cursor
  // says so.
  ServeRunningWork(Image1(15));
  KeepExitCursor(*this);
  // So does the close box (closeEvent).
  AnswersCloseDuringWork(this);
}

void RP1010::buildCalendarFrame() {
  Frame3 = new TitledFrame(QStringLiteral("日程表"), centralWidget());
  Frame3->setObjectName(QStringLiteral("Frame3"));
  placeTwips(Frame3, 6780, 90, 4080, 2055);
  Label2.add(0, label(QStringLiteral("Label2"), 0, QString(), Frame3));
  placeTwips(Label2(0), 60, 240, 3990, 1755);
  struct Column {
    int headIndex;   // Label2 index of the heading (Label1 of the same number behind it)
    const char* heading;
    int left, width;
  };
  // Each list is as wide as its widest row ("2026年12月13日", "中山(5回12日)", "12R") with
  // its margins and, for the dates and the races, the scroll bar beside the rows.
  const Column columns[] = {{3, "     日    付", 90, 1815}, {1, "開催場名", 1935, 1350},
                            {2, "ﾚｰｽ", 3300, 735}};
  QListWidget** lists[] = {&List1, &List2, &List3};
  const char* listNames[] = {"List1", "List2", "List3"};
  for (int i = 0; i < 3; ++i) {
    const Column& c = columns[i];
    Label1.add(c.headIndex, label(QStringLiteral("Label1"), c.headIndex, QString(), Frame3));
    placeTwips(Label1(c.headIndex), c.left, 270, c.width, 240);
    Label2.add(c.headIndex,
               label(QStringLiteral("Label2"), c.headIndex, QString::fromUtf8(c.heading), Frame3));
    placeTwips(Label2(c.headIndex), c.left, 270, c.width, 240);
    auto* list = new SelectionList(Frame3);
    list->setObjectName(QString::fromLatin1(listNames[i]));
    placeTwips(list, c.left, 525, c.width, 1470);
    *lists[i] = list;
  }
  List3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(*this); });
  connect(List2, &QListWidget::currentRowChanged, this, [this] { List2_Click(*this); });
  connect(List3, &QListWidget::currentRowChanged, this, [this] { List3_Click(*this); });
}

void RP1010::buildSnapshotFrame() {
  Frame1 = new TitledFrame(QStringLiteral("データ呼出時間指定"), centralWidget());
  Frame1->setObjectName(QStringLiteral("Frame1"));
  placeTwips(Frame1, 10920, 90, 2460, 2055);
  Label3.add(0, label(QStringLiteral("Label3"), 0, QString(), Frame1));
  placeTwips(Label3(0), 60, 240, 2340, 1755);
  Label6.add(0, label(QStringLiteral("Label6"), 0, QStringLiteral("取得"), Frame1));
  placeTwips(Label6(0), 90, 255, 750, 225);
  Label6.add(1, label(QStringLiteral("Label6"), 1, QStringLiteral("パターン / 時刻"), Frame1));
  placeTwips(Label6(1), 870, 255, 1530, 225);
  // One row per snapshot: the Thru snapshot (index 0, shown as "5") and the captures 1 to 4,
  // each option's caption clear of the heading beside it. The adjustment row has no option.
  const char* captions[] = {"5", "1", "2", "3", "4"};
  const char* headings[] = {"ｽﾙｰ", "1回", "2回", "3回", "4回", "調整"};
  // The rows stand 240 twips apart, so that the last keeps clear of the panel's foot; the
  // adjustment row's heading takes the options' place, its label the room up to a margin
  // before the panel's right edge.
  for (int i = 0; i < 6; ++i) {
    const int top = 495 + i * 240;
    Label5.add(i, label(QStringLiteral("Label5"), i, QString::fromUtf8(headings[i]), Frame1));
    placeTwips(Label5(i), i == 5 ? 90 : 615, top, 360, 240);
    if (i < 5) {
      auto* opt = new QRadioButton(QString::fromLatin1(captions[i]), Frame1);
      opt->setObjectName(QStringLiteral("Opt_Kai_%1").arg(i));
      placeTwips(opt, 90, top, 495, 240);
      Opt_Kai.add(i, opt);
      connect(opt, &QRadioButton::clicked, this, [this, i] { Opt_Kai_Click(*this, i); });
    }
    L_PTN.add(i, label(QStringLiteral("L_PTN"), i,
                       i == 5 ? QStringLiteral("ADJ-PTN : 99HiHi") : QStringLiteral("99HiHi"),
                       Frame1));
    placeTwips(L_PTN(i), i == 5 ? 480 : 960, top, i == 5 ? 1860 : 720, 240);
    if (i >= 1 && i <= 4) {
      L_Time.add(i - 1, label(QStringLiteral("L_Time"), i - 1, QStringLiteral("(99:99)"), Frame1));
      placeTwips(L_Time(i - 1), 1680, top, 720, 240);
    }
  }
  // The pattern labels show the texts that the analyses keep in patternLabels().
  const auto showPatternLabels = [this] {
    const PatternLabels& texts = patternLabels();
    for (int i = 0; i < PatternLabels::kCount; ++i) {
      L_PTN(i)->setText(texts.caption(i));
      L_PTN(i)->setVisible(texts.visible(i));
    }
  };
  connect(&patternLabels(), &PatternLabels::changed, this, showPatternLabels);
  showPatternLabels();
}

void RP1010::buildResultsPanel() {
  // One row per winning entry: the bet type's name on its first row, the numbers and the
  // payout; the panel takes the whole height at the right of the window.
  Picture1 = new QFrame(centralWidget());
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setFrameShape(QFrame::StyledPanel);
  // Dark text on white, at the legible size.
  Picture1->setAutoFillBackground(true);
  Picture1->setStyleSheet(
      QStringLiteral("QFrame#Picture1{background:white;} QLabel{color:black;font-size:%1px;}")
          .arg(kLegiblePixelSize));
  resultsTitle_ = label(QStringLiteral("Picture1_title"), -1, QStringLiteral("レース結果"), Picture1);
  for (const ResultsPanelRow& r : kResultsPanelRows) {
    resultsNames_.push_back(label(QStringLiteral("Picture1_name"), -1, QString::fromUtf8(r.name), Picture1));
    for (int i = 0; i < r.count; ++i) {
      (this->*r.numbers).add(i, label(QString::fromLatin1(r.numberName), i, QString(), Picture1));
      auto* p = label(QString::fromLatin1(r.payoutName), i, QString(), Picture1);
      p->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      (this->*r.payouts).add(i, p);
    }
  }
  placeResultsPanel(ResultsPanelLayout());
}

void RP1010::layOutResultsPanel() {
  if (resultsPanelLaidOut_) return;
  resultsPanelLaidOut_ = true;
  placeResultsPanel(ResultsPanelLayout(LegibleFont(font())));
}

void RP1010::placeResultsPanel(const ResultsPanelLayout& layout) {
  using L = ResultsPanelLayout;
  placeTwips(Picture1, L::kLeft, L::kTop, layout.width(), L::height());
  outerWidthTwips_ = std::min(twipsOf(kWidestWindowPixels),
                              std::max(kDesignWidth, L::kLeft + layout.width() + kPanelRightMargin));
  placeTwips(resultsTitle_, L::kMargin, L::kTitleTop, layout.width() - 2 * L::kMargin, L::kTitleHeight);
  int top = L::rowsTop();
  for (size_t k = 0; k < std::size(kResultsPanelRows); ++k) {
    const ResultsPanelRow& r = kResultsPanelRows[k];
    placeTwips(resultsNames_[k], layout.nameLeft(), top, layout.nameWidth, L::kRow);
    for (int i = 0; i < r.count; ++i, top += L::kRow) {
      placeTwips((this->*r.numbers)(i), layout.numberLeft(), top, layout.numberWidth, L::kRow);
      placeTwips((this->*r.payouts)(i), layout.payoutLeft(), top, layout.payoutWidth, L::kRow);
    }
  }
}

int RP1010::outerWidthTwips() {
  layOutResultsPanel();
  return outerWidthTwips_;
}

void RP1010::buildStatusLine() {
  Picture2 = new QFrame(centralWidget());
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture2->setFrameShape(QFrame::StyledPanel);
  placeTwips(Picture2, 60, 2190, 13320, 330);
  Label4 = label(QStringLiteral("Label4"), -1, QStringLiteral("表示日無し"), Picture2);
  placeTwips(Label4, 60, 30, 13200, 270);
}

void RP1010::buildMenuBar() {
  auto item = [this](const char* text, const char* name) {
    auto* a = new QAction(QString::fromUtf8(text), this);
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  M_DataK = item("データ管理", "M_DataK");
  M_Dummy2 = item("", "M_Dummy2");
  M_Dummy2->setSeparator(true);
  M_End = item("終了", "M_End");
  M_MenuMae = item("ﾒﾆｭｰを手前に表示", "M_MenuMae");
  K = item("買い目結果一覧表示", "K");
  Shu = item("出走表", "Shu");
  Y_Keka = item("本日の予想結果", "Y_Keka");
  Pre_Clear = item("練習用・結果を削除する", "Pre_Clear");
  M_Ins = item("印刷", "M_Ins");
  M_Settei = item("設定", "M_Settei");

  connect(M_DataK, &QAction::triggered, this, [this] { M_DataK_Click(*this); });
  connect(M_End, &QAction::triggered, this, [] { EndProgram(); });
  connect(M_MenuMae, &QAction::triggered, this, [this] { M_MenuMae_Click(*this); });
  connect(K, &QAction::triggered, this, [] { K_Click(); });
  connect(Y_Keka, &QAction::triggered, this, [this] { Y_Keka_Click(*this); });
  connect(Pre_Clear, &QAction::triggered, this, [this] { Pre_Clear_Click(*this); });
  connect(M_Ins, &QAction::triggered, this, [this] { M_Ins_Click(*this); });
  connect(M_Settei, &QAction::triggered, this, [this] { M_Settei_Click(*this); });
}

void RP1010::fillMenuBar() {
  QMenuBar* bar = menuBar();
  auto menu = [bar](const QString& title, const char* name, const QList<QAction*>& items) {
    QMenu* m = bar->addMenu(title);
    m->setObjectName(QString::fromLatin1(name));
    m->addActions(items);
  };
  menu(QStringLiteral("操作"), "M_Sousa", {M_DataK, M_Dummy2, M_End});
  menu(QStringLiteral("表示"), "M_Hyoji", {M_MenuMae});
  menu(QStringLiteral("データ分析"), "M_Data", {K, Shu, Y_Keka, Pre_Clear});
  bar->addAction(M_Ins);
  bar->addAction(M_Settei);
}

bool RP1010::event(QEvent* event) {
  if (event->type() == QEvent::Polish) {
    if (!menuWidget()) fillMenuBar();
    layOutResultsPanel();
  }
  return QMainWindow::event(event);
}

void RP1010::setColours() {
  const QString listStyle = QStringLiteral("background:%1;").arg(kListBackground);
  for (QListWidget* l : {List1, List2, List3}) l->setStyleSheet(listStyle);
  Label2(0)->setStyleSheet(listStyle);
  for (int i : {1, 2, 3}) Label1(i)->setStyleSheet(QStringLiteral("background:%1;").arg(kBrown));
  for (int i : {0, 1})
    Label6(i)->setStyleSheet(QStringLiteral("background:%1;color:white;").arg(kBrown));
  for (int i : {1, 2, 3})
    Label2(i)->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
  Label3(0)->setStyleSheet(QStringLiteral("background:rgb(60,42,12);color:white;"));
  for (int i = 0; i < 6; ++i)
    Label5(i)->setStyleSheet(QStringLiteral("color:white;background:transparent;"));
  // The labels on the dark panel of Frame1 read in white as well.
  for (QRadioButton* o : Opt_Kai.controls()) o->setStyleSheet(QStringLiteral("color:white;"));
  for (QLabel* l : L_PTN.controls()) l->setStyleSheet(QStringLiteral("color:white;"));
  for (QLabel* l : L_Time.controls()) l->setStyleSheet(QStringLiteral("color:white;"));
}

void RP1010::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) PropagateWindowState(*this);
}

void RP1010::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  PropagateWindowState(*this);
}

void RP1010::closeEvent(QCloseEvent* event) {
  EndProgram();
  // While work runs the window stays until the work is done (its caption says that the
  // program ends then), then the program ends.
  if (work::endAsked()) event->ignore();
  else event->accept();
}

}  // namespace bv
