/*
 * Builds the automatic setup window and keeps it in step with the session's setup state. The top
 * row holds the date list, the accounting and mode choices, the start and cancel buttons, the
 * stake and the deposit box. Below it, a scroll area carries one frame per venue with its options,
 * its stop conditions and its twelve race frames. The constructor builds every control, then wires
 * them in connectControls and fills them in showState, in that order. showState writes the state
 * into the controls with filling_ set, so the change signals it causes are not taken for user
 * edits; user edits go back into autoRun().setup or to the setup procedures.
 */
#include "autorun/gui/setup_window.h"

#include <QCloseEvent>
#include <QLineEdit>

#include "autorun/auto_setup_procedures.h"
#include "autorun/autorun_session.h"
#include "autorun/gui/control_helpers.h"
#include "kit/gui/key_press_filter.h"
#include "kit/gui/laid_out_size.h"
#include "kit/gui/twips.h"

namespace bv {

namespace {

// A venue's frame holds its options, its five stop conditions (a box and its value each) and
// its twelve race frames in two rows of six, each race frame wide enough for the longest
// course text of its box (design text included); all in twips.
constexpr int kStopConditionWidth = 3480;
// A stop condition's box and its value together take 3360 of its 3480 twips, leaving 120 twips
// before the next condition.
constexpr int kStopCheckWidth = 2250;
constexpr int kStopValueWidth = 1110;
// With five stop conditions this is 120 + 5 × 3480 = 17520 twips, and a race frame is (17520 −
// 120) / 6 = 2900 twips wide.
constexpr int kVenueFrameWidth = 120 + kStopConditions * kStopConditionWidth;
constexpr int kRacesPerRow = 6;
constexpr int kRaceFrameWidth = (kVenueFrameWidth - 120) / kRacesPerRow;
constexpr int kRaceFrameHeight = 1320;
constexpr int kRaceFramesTop = 1260;
// 1260 + 2 × (1320 + 60) + 60 = 4080 twips: the options and stop conditions above, two rows of
// race frames with 60 twips under each, and a margin.
constexpr int kVenueFrameHeight = kRaceFramesTop + 2 * (kRaceFrameHeight + 60) + 60;
constexpr int kPictureWidth = kVenueFrameWidth + 120;
constexpr int kScrollWidth = kPictureWidth + 300;  // the scroll bar beside the venue frames
constexpr int kWindowWidth = kScrollWidth + 180;

QComboBox* courseBox(QWidget* parent, const QStringList& items) {
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  box->addItems(items);
  // NoInsert keeps a course typed into the box out of its list; the typed text stays only as the
  // edit text.
  box->setInsertPolicy(QComboBox::NoInsert);
  return box;
}

void setComboText(QComboBox* box, const QString& text) {
  // Returning early when the text is already shown leaves a box the user is typing in alone, so
  // showState does not move its cursor back to the start.
  if (box->currentText() == text) return;
  box->setEditText(text);
  // A narrow box shows the beginning of its course text (the bet kind).
  if (box->lineEdit()) box->lineEdit()->setCursorPosition(0);
}

}  // namespace

RP7100::RP7100(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("RP7100"));
  setWindowTitle(QStringLiteral("BrevantⅡ 自動設定"));
  LayOutAt(this, QSize(px(kWindowWidth), px(10200)));
  buildTop();
  VScroll1 = new QScrollArea(this);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  placeTwips(VScroll1, 60, 1920, kScrollWidth, 8160);
  Picture1 = new QWidget;
  Picture1->setObjectName(QStringLiteral("Picture1"));
  // Three venue frames of 4080 twips plus 120 make the picture 12360 twips tall, more than the
  // scroll area's 8160, so the venues scroll.
  Picture1->resize(px(kPictureWidth), px(3 * kVenueFrameHeight + 120));
  // The picture is created without a parent; setWidget hands it to the scroll area, which owns it
  // from here on.
  VScroll1->setWidget(Picture1);
  // The venue frames are children of Picture1, so it must exist first. connectControls needs every
  // control built, and showState comes last so its fill runs with the signals already guarded.
  for (int v = 0; v < 3; ++v) buildVenue(v);
  connectControls();
  showState();
}

void RP7100::buildTop() {
  Frame2 = new QGroupBox(QStringLiteral("購入スケジュール作成"), this);
  // The three top frames stand side by side with 60 twips between them, at 60–6660, 6720–10680 and
  // 10740–15240.
  placeTwips(Frame2, 60, 0, 6600, 1860);
  List1 = new SelectionList(Frame2);
  List1->setObjectName(QStringLiteral("List1"));
  placeTwips(List1, 120, 300, 2400, 1440);
  const char* const accounting[] = {"開催場ごとに回収率を計算", "日付ごとに回収率を計算"};
  for (int i = 0; i < 2; ++i) {
    // The Option2 buttons share Frame2 as their parent and the Option1 buttons share Frame1, so
    // each pair forms its own exclusive group.
    auto* o = new QRadioButton(QString::fromUtf8(accounting[i]), Frame2);
    o->setObjectName(QStringLiteral("Option2_%1").arg(i));
    placeTwips(o, 2640, 300 + i * 360, 3840, 330);
    Option2.add(i, o);
  }
  Command2 = new QPushButton(QStringLiteral("自動購入開始"), Frame2);
  Command2->setObjectName(QStringLiteral("Command2"));
  placeTwips(Command2, 2640, 1140, 1860, 480);
  Command3 = new QPushButton(QStringLiteral("自動購入中止"), Frame2);
  Command3->setObjectName(QStringLiteral("Command3"));
  placeTwips(Command3, 4620, 1140, 1860, 480);

  Frame1 = new QGroupBox(QStringLiteral("購入方法の設定と購入条件"), this);
  placeTwips(Frame1, 6720, 0, 3960, 1860);
  const char* const modes[] = {"シミュレーションモード", "購入モード"};
  for (int i = 0; i < 2; ++i) {
    auto* o = new QRadioButton(QString::fromUtf8(modes[i]), Frame1);
    o->setObjectName(QStringLiteral("Option1_%1").arg(i));
    placeTwips(o, 120, 300 + i * 360, 3600, 330);
    Option1.add(i, o);
  }
  PlacedLabel(Frame1, QStringLiteral("購入モードの場合、残高に"), 120, 1080, 3600, 300);
  PlacedLabel(Frame1, QStringLiteral("注意して下さい。"), 120, 1380, 3600, 300);

  Frame5 = new QGroupBox(QStringLiteral("投資元金額"), this);
  placeTwips(Frame5, 10740, 0, 4500, 1860);
  Text1 = new QLineEdit(Frame5);
  Text1->setObjectName(QStringLiteral("Text1"));
  placeTwips(Text1, 120, 300, 1800, 330);
  InstallNumericKeyFilter(Text1);
  PlacedLabel(Frame5, QStringLiteral("円"), 1980, 300, 300, 330);
  PlacedLabel(Frame5, QStringLiteral("投資に利用できる金額です。"), 120, 690, 4260, 300);
  PlacedLabel(Frame5, QStringLiteral("ｼﾐｭﾚｰｼｮﾝﾓｰﾄﾞでも利用します。"), 120, 990, 4260, 300);
  Check4 = new QCheckBox(QStringLiteral("JapanNetBankから入金を行う"), Frame5);
  Check4->setObjectName(QStringLiteral("Check4"));
  placeTwips(Check4, 120, 1380, 4260, 330);
}

void RP7100::buildVenue(int v) {
  auto* frame = new QGroupBox(Picture1);
  frame->setObjectName(QStringLiteral("Frame3_%1").arg(v));
  // Venue v starts 60 + v × 4080 twips down the picture. Its frame is 60 twips shorter than that
  // step, which leaves the gap between venues.
  placeTwips(frame, 60, 60 + v * kVenueFrameHeight, kVenueFrameWidth, kVenueFrameHeight - 60);
  Frame3.add(v, frame);

  auto* venueBox = new QCheckBox(QStringLiteral("この開催場を選択"), frame);
  venueBox->setObjectName(QStringLiteral("Check3_%1").arg(v));
  placeTwips(venueBox, 120, 300, 2100, 330);
  Check3.add(v, venueBox);
  PlacedLabel(frame, QStringLiteral("基本コース"), 2280, 300, 1000, 330);
  auto* base = courseBox(frame, BaseCourseList());
  base->setObjectName(QStringLiteral("Combo3_%1").arg(v));
  placeTwips(base, 3300, 270, 2700, 360);
  Combo3.add(v, base);
  PlacedLabel(frame, QStringLiteral("購入開始金額"), 6120, 300, 1260, 330);
  auto* start = new QLineEdit(frame);
  start->setObjectName(QStringLiteral("Text2_%1").arg(v));
  placeTwips(start, 7380, 270, 1100, 360);
  InstallNumericKeyFilter(start);
  Text2.add(v, start);
  auto* noLoss = new QCheckBox(QStringLiteral("損金を自動計算しない"), frame);
  noLoss->setObjectName(QStringLiteral("Check5_%1").arg(v));
  placeTwips(noLoss, 8640, 300, 2800, 330);
  Check5.add(v, noLoss);

  for (int k = 0; k < kStopConditions; ++k) {
    // Stop conditions are numbered flat across venues. With five per venue, venue 2's condition 3
    // is index 13, the same index used in Check1, Combo1 and the state's Check1, Combo1 and
    // Combo1Enabled.
    const int i = v * kStopConditions + k;
    const int left = 120 + k * kStopConditionWidth;
    auto* check = new QCheckBox(StopConditionCaption(k), frame);
    check->setObjectName(QStringLiteral("Check1_%1").arg(i));
    placeTwips(check, left, 700, kStopCheckWidth, 330);
    Check1.add(i, check);
    auto* value = new QComboBox(frame);
    value->setEditable(true);
    value->setInsertPolicy(QComboBox::NoInsert);
    value->addItems(StopConditionList(k));
    value->setObjectName(QStringLiteral("Combo1_%1").arg(i));
    placeTwips(value, left + kStopCheckWidth, 670, kStopValueWidth, 360);
    Combo1.add(i, value);
  }
  auto* note = PlacedLabel(frame, QStringLiteral("的中回数・回収率の停止条件を適用するレース数"),
                           kVenueFrameWidth - 3960, 1020, 3900, 240);
  note->setStyleSheet(QStringLiteral("font-size: 9px;"));

  for (int race = 1; race <= kRacesPerVenue; ++race) {
    const int s = RaceSlot(v, race);
    auto* raceFrame = new QGroupBox(frame);
    raceFrame->setObjectName(QStringLiteral("Frame4_%1").arg(s));
    // Races 1–6 fill the first row and 7–12 the second: race 7 is column 0, row 1, at top 1260 +
    // 1380 = 2640.
    const int column = (race - 1) % kRacesPerRow;
    const int row = (race - 1) / kRacesPerRow;
    placeTwips(raceFrame, 60 + column * kRaceFrameWidth, kRaceFramesTop + row * (kRaceFrameHeight + 60),
               kRaceFrameWidth - 30, kRaceFrameHeight);
    Frame4.add(s, raceFrame);
    auto* chosen = new QCheckBox(QStringLiteral("購入"), raceFrame);
    chosen->setObjectName(QStringLiteral("Check2_%1").arg(s));
    placeTwips(chosen, 60, 240, 1100, 270);
    Check2.add(s, chosen);
    auto* bet = PlacedLabel(raceFrame, QString(), 60, 510, kRaceFrameWidth - 90, 240);
    bet->setObjectName(QStringLiteral("Label3_%1").arg(s));
    Label3.add(s, bet);
    auto* confirm = PlacedLabel(raceFrame, QString(), 60, 750, kRaceFrameWidth - 90, 240);
    confirm->setObjectName(QStringLiteral("Label5_%1").arg(s));
    Label5.add(s, confirm);
    auto* course = courseBox(raceFrame, RaceCourseList());
    course->setObjectName(QStringLiteral("Combo2_%1").arg(s));
    placeTwips(course, 30, 990, kRaceFrameWidth - 90, 300);
    Combo2.add(s, course);
  }
}

void RP7100::connectControls() {
  connect(List1, &QListWidget::currentRowChanged, this, [this](int row) {
    // currentRowChanged also reports -1 when the list is emptied or loses its current row; only a
    // real row is passed on as the chosen date.
    if (!filling_ && row >= 0) ChooseAutoDate(row);
  });
  for (int i = 0; i < 2; ++i) {
    // clicked and activated come only from the user, not from setChecked or setEditText.
    // textChanged, editTextChanged and currentRowChanged also fire while showState fills the
    // controls, and filling_ keeps those out of the state.
    connect(Option1(i), &QRadioButton::clicked, this, [this, i] { if (!filling_) ChooseAutoMode(i); });
    connect(Option2(i), &QRadioButton::clicked, this, [this, i] { if (!filling_) ChooseAccounting(i); });
  }
  connect(Command2, &QPushButton::clicked, this, [] { StartAutoPurchase(); });
  connect(Command3, &QPushButton::clicked, this, [] { CancelAutoPurchase(); });
  connect(Text1, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (filling_) return;
    autoRun().setup.Text1 = t;
    SetupEdited();
  });
  connect(Check4, &QCheckBox::clicked, this, [this](bool on) { if (!filling_) ClickDeposit(on); });
  for (int v = 0; v < 3; ++v) {
    connect(Check3(v), &QCheckBox::clicked, this, [this, v](bool on) { if (!filling_) ClickVenueBox(v, on); });
    // A chosen list entry goes to ChooseBaseCourse, while typing only records the text in the
    // venue's state, without SetupEdited.
    connect(Combo3(v), &QComboBox::activated, this, [this, v](int pos) { if (!filling_) ChooseBaseCourse(v, pos); });
    connect(Combo3(v), &QComboBox::editTextChanged, this, [this, v](const QString& t) {
      if (!filling_) autoRun().setup.venues[v].Combo3 = t;
    });
    connect(Text2(v), &QLineEdit::textChanged, this, [this, v](const QString& t) {
      if (filling_) return;
      autoRun().setup.venues[v].Text2 = t;
      SetupEdited();
    });
    connect(Check5(v), &QCheckBox::clicked, this, [this, v](bool on) {
      if (filling_) return;
      autoRun().setup.venues[v].Check5 = on;
      SetupEdited();
    });
  }
  for (int i = 0; i < 3 * kStopConditions; ++i) {
    connect(Check1(i), &QCheckBox::clicked, this, [this, i](bool on) { if (!filling_) ClickStopCondition(i, on); });
    connect(Combo1(i), &QComboBox::editTextChanged, this, [this, i](const QString& t) {
      if (filling_) return;
      autoRun().setup.Combo1[i] = t;
      SetupEdited();
    });
  }
  for (int s = 0; s < kRaceSlots; ++s) {
    connect(Check2(s), &QCheckBox::clicked, this, [this, s](bool on) {
      // The purchase box only records its state; no setup procedure runs for it.
      if (!filling_) autoRun().setup.raceSlots[s].Check2 = on;
    });
    connect(Combo2(s), &QComboBox::editTextChanged, this, [this, s](const QString& t) {
      if (filling_) return;
      autoRun().setup.raceSlots[s].Combo2 = t;
      SetupEdited();
    });
  }
}

void RP7100::showState() {
  const AutoSetupState& st = autoRun().setup;
  filling_ = true;
  // The list is refilled only when its length or first date differs from the state's, because
  // clearing it would drop the current row; an equal list is left as it is.
  if (List1->count() != st.List1.size() ||
      (List1->count() > 0 && List1->item(0)->text() != st.List1.value(0))) {
    List1->clear();
    List1->addItems(st.List1);
  }
  // setCurrentRow emits currentRowChanged, and the filling_ guard keeps that from reaching
  // ChooseAutoDate.
  if (List1->currentRow() != st.ListIndex) List1->setCurrentRow(st.ListIndex);
  // Checking one radio button unchecks the other of its pair, so setting only the chosen index is
  // enough; st.Option1 and st.Option2 pick between the two buttons built, 0 and 1.
  Option1(st.Option1)->setChecked(true);
  Option1(1)->setEnabled(st.Option1PurchaseEnabled);
  Option2(st.Option2)->setChecked(true);
  ShowText(Text1, st.Text1);
  Check4->setChecked(st.Check4);
  Check4->setEnabled(st.Check4Enabled);
  for (int v = 0; v < 3; ++v) {
    const SetupVenue& venue = st.venues[v];
    Frame3(v)->setVisible(venue.shown);
    Frame3(v)->setTitle(venue.caption);
    Check3(v)->setChecked(venue.Check3);
    setComboText(Combo3(v), venue.Combo3);
    ShowText(Text2(v), venue.Text2);
    Check5(v)->setChecked(venue.Check5);
  }
  for (int i = 0; i < 3 * kStopConditions; ++i) {
    Check1(i)->setChecked(st.Check1[i]);
    setComboText(Combo1(i), st.Combo1[i]);
    Combo1(i)->setEnabled(st.Combo1Enabled[i]);
  }
  for (int s = 0; s < kRaceSlots; ++s) {
    const RaceSlotState& slot = st.raceSlots[s];
    // A race slot that does not exist hides both its frame and its purchase box.
    Frame4(s)->setVisible(slot.exists);
    Frame4(s)->setTitle(slot.frameCaption);
    Check2(s)->setVisible(slot.exists);
    Check2(s)->setChecked(slot.Check2);
    Label3(s)->setText(slot.Label3);
    Label5(s)->setText(slot.Label5);
    setComboText(Combo2(s), slot.Combo2);
  }
  filling_ = false;
}

void RP7100::closeEvent(QCloseEvent* event) {
  // The close is always accepted, and the session then learns of it through CloseAutoSetup.
  event->accept();
  CloseAutoSetup();
}

}  // namespace bv
