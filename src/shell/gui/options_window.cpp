/*
 * Builds the options window and ties its controls to the shared liveOptions() record. The
 * constructor lays out both tabs. connectEdits then wires every control so that each edit goes
 * into the live record at once. showLiveOptions copies the record back into the controls with
 * their signals blocked, so a refill does not echo into the record. HzCom024_Setup reloads the
 * record from the store, OK passes it to AcceptOptions, and Cancel reloads it from the store
 * again. Closing only hides the window, which stays loaded. Closing, a saved OK and Cancel each
 * hide it and show the main window again, restarting the main window's timer except after Cancel.
 */
#include "shell/gui/options_window.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "intake/download_modes.h"
#include "platform/racing_link.h"
#include "kit/gui/form_registry.h"
#include "kit/gui/laid_out_size.h"
#include "kit/gui/window_scrolling.h"
#include "shell/gui/main_window.h"
#include "shell/gui/main_window_procedures.h"
#include "shell/gui/shell_forms.h"
#include "shell/options_procedures.h"
#include "run/options_state.h"

namespace bv {

namespace {

// Notes wrap, which is why the constructor measures the layout's height for its width.
QLabel* note(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setWordWrap(true);
  return l;
}

QGroupBox* frame(const char* name, const QString& caption, QWidget* parent) {
  auto* g = new QGroupBox(caption, parent);
  g->setObjectName(QString::fromLatin1(name));
  return g;
}

template <class T>
T* named(T* control, const QString& name, int index) {
  // Names an array member as name_index; for example, ("Combo1", 1) gives "Combo1_1".
  control->setObjectName(QStringLiteral("%1_%2").arg(name).arg(index));
  return control;
}

// A control array of captioned buttons (check boxes, option buttons), indices 0 upward,
// one under the other.
template <class T, std::size_t N>
void addCaptioned(ControlArray<T>& array, const QString& name, const char* const (&captions)[N],
                  QWidget* parent, QVBoxLayout* layout) {
  // The array index and the caption index are the same, and N is the caption array's length, so
  // adding a caption adds a control.
  for (int i = 0; i < static_cast<int>(N); ++i) {
    auto* control = named(new T(QString::fromUtf8(captions[i]), parent), name, i);
    array.add(i, control);
    layout->addWidget(control);
  }
}

// The main window's part when the options window gives way to it.
void backToMainWindow(bool timerOn) {
  RP1010& main = MainWindow();
  // With false, the timer is left as it is: Cancel passes false after Setup has stopped it.
  if (timerOn) main.Timer->start();
  main.show();
}

}  // namespace

HzCom024::HzCom024(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("HzCom024"));
  setWindowTitle(QStringLiteral("ｵﾌﾟｼｮﾝ"));
  auto* layout = new QVBoxLayout(this);
  F_Tab = new QTabWidget(this);
  F_Tab->setObjectName(QStringLiteral("F_Tab"));
  F_Tab->addTab(buildAcquisitionTab(), QStringLiteral("情報取得設定"));
  F_Tab->addTab(buildCommunicationTab(), QStringLiteral("通信設定"));
  layout->addWidget(F_Tab);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  F_Command1 = new QPushButton(QStringLiteral("OK"), this);
  F_Command1->setObjectName(QStringLiteral("F_Command1"));
  F_Command2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
  F_Command2->setObjectName(QStringLiteral("F_Command2"));
  buttons->addWidget(F_Command1);
  buttons->addWidget(F_Command2);
  layout->addLayout(buttons);

  connect(F_Command1, &QPushButton::clicked, this, [] { HzCom024_OK(); });
  connect(F_Command2, &QPushButton::clicked, this, [] { HzCom024_Cancel(); });
  // Command1 and Command3 are created inside the tab builders, so these connections must follow
  // the addTab calls.
  connect(Command1, &QPushButton::clicked, this, [] { link::current().ShowLinkSettings(); });
  connect(Command3, &QPushButton::clicked, this, [] { DLabsOLD(); });
  // Every control must exist first. showLiveOptions' signal blockers keep this first fill from
  // being written back into the record.
  connectEdits();
  showLiveOptions();
  // The wrapped notes need the height that belongs to the window's width, more than the
  // plain size hint gives: the window is never made smaller than that.
  const int width = sizeHint().width();
  const QSize whole(width, layout->totalHeightForWidth(width));
  setMinimumSize(FittedToScreen(this, whole));
  LayOutAt(this, whole);
}

QWidget* HzCom024::buildAcquisitionTab() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);

  Command3 = new QPushButton(QStringLiteral("JRA過去データ読み込み"), page);
  Command3->setObjectName(QStringLiteral("Command3"));
  grid->addWidget(Command3, 0, 0);

  auto* data = frame("P2_Frame1", QStringLiteral("読込データ選択"), page);
  auto* dataLayout = new QVBoxLayout(data);
  const char* const captions[] = {"速報オッズ（3連単・3連複）", "速報馬体重（馬柱修正情報）",
                            "速報変更情報",               "速報・未定",
                            "速報・未定",                 "速報・未定",
                            "速報・未定",                 "速報・未定",
                            "馬柱情報（開催場情報）",     "時系列ｵｯｽﾞ（単・枠・馬）"};
  dataLayout->addWidget(note(QStringLiteral("オッズ読み込みで以下のデータを取得します。馬柱・時系列"
                                            "オッズに関しては取得しないと買目の算出が出来ない為、必須です。"),
                             data));
  addCaptioned(P2_Check1, QStringLiteral("P2_Check1"), captions, data, dataLayout);
  // Only the last two of the ten boxes are locked; showLiveOptions still ticks or clears them from
  // the record.
  for (int i = 8; i < 10; ++i) P2_Check1(i)->setEnabled(false);  // always read, never stored
  dataLayout->addStretch();
  grid->addWidget(data, 1, 0, 3, 1);

  auto* delay = frame("Frame10", QStringLiteral("ＨＤ保存遅延時間"), page);
  auto* delayLayout = new QVBoxLayout(delay);
  Combo2 = new QComboBox(delay);
  Combo2->setObjectName(QStringLiteral("Combo2"));
  // Editable, so a delay can be typed as well as picked; the text, not an item index, goes into
  // Combo2Text.
  Combo2->setEditable(true);
  delayLayout->addWidget(Combo2);
  grid->addWidget(delay, 0, 1, 1, 1);

  auto* timing = frame("Frame9", QStringLiteral("自動実行時間調節"), page);
  auto* timingLayout = new QGridLayout(timing);
  timingLayout->addWidget(note(QStringLiteral("自動処理の時間を調節できます。"), timing), 0, 0, 1, 2);
  const char* timingLabels[] = {"買目処理", "結果"};
  // Two boxes, Combo1_0 and Combo1_1, sit at grid rows 1 and 2 beside their labels, under the note
  // in row 0.
  for (int i = 0; i < 2; ++i) {
    auto* combo = named(new QComboBox(timing), QStringLiteral("Combo1"), i);
    combo->setEditable(true);
    Combo1.add(i, combo);
    timingLayout->addWidget(new QLabel(QString::fromUtf8(timingLabels[i]), timing), i + 1, 0);
    timingLayout->addWidget(combo, i + 1, 1);
  }
  grid->addWidget(timing, 1, 1);

  auto* reading = frame("Frame7", QStringLiteral("自動読込設定"), page);
  auto* readingLayout = new QVBoxLayout(reading);
  readingLayout->addWidget(note(QStringLiteral("最初の予想オッズデータの取得について、取得の方法は"
                                               "以下の４種類より選べます。"),
                                reading));
  const char* const readingOptions[] = {"自動読込は行わない。",
                                  "選択されたレースごとに、オッズデータを自動的に読込む。",
                                  "会場名ごとにまとめてオッズデータを自動的に読み込む",
                                  "開催日ごとにまとめてオッズデータを自動的に読み込む"};
  // Four buttons, indices 0 to 3. showLiveOptions ticks the one matching the record, and a ticked
  // button stores its index in Option1.
  addCaptioned(Option1, QStringLiteral("Option1"), readingOptions, reading, readingLayout);
  readingLayout->addWidget(note(QStringLiteral("※注意"), reading));
  readingLayout->addWidget(note(QStringLiteral("エアエッジ等のブロードバンドを利用していない方はオート"
                                               "機能を使わずに開催日毎まとめて読み込む方法をお勧め致しますが、"
                                               "取得時間は投資出来ないのでご注意下さい。"),
                                reading));
  grid->addWidget(reading, 2, 1);

  auto* yearly = frame("Frame1_0", QStringLiteral("年間データ読込設定"), page);
  auto* yearlyLayout = new QVBoxLayout(yearly);
  yearlyLayout->addWidget(note(QStringLiteral("年間データは以下の日付以降を取得します。"), yearly));
  P0_TXT1 = new QLineEdit(yearly);
  P0_TXT1->setObjectName(QStringLiteral("P0_TXT1"));
  // Read-only, and connectEdits connects nothing to it, so the shown date comes only from the
  // record and is never written back.
  P0_TXT1->setReadOnly(true);
  yearlyLayout->addWidget(P0_TXT1);
  grid->addWidget(yearly, 3, 1);
  return page;
}

QWidget* HzCom024::buildCommunicationTab() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);

  auto* errors = frame("Frame8_1",
                       QStringLiteral("BrevantⅡ　馬券購入ソフト「B-Pat」の自動実行エラー処理"), page);
  auto* errorsLayout = new QVBoxLayout(errors);
  const char* const errorOptions[] = {"自動実行時にエラーが発生してもそのまま自動実行する",
                                "自動実行時にエラーが発生したら未購入として自動実行する",
                                "自動実行時にエラーが発生したら自動実行を停止する"};
  addCaptioned(P_Opt2, QStringLiteral("P_Opt2"), errorOptions, errors, errorsLayout);
  layout->addWidget(errors);

  auto* pat = frame("Frame2",
                    QStringLiteral("自動購入ソフトB-Pat（Brevant Pat for JRA I-PAT）の設定"), page);
  auto* patLayout = new QVBoxLayout(pat);
  auto* login = frame("Frame1_1", QStringLiteral("IPAT投票ログイン画面で使用します"), pat);
  auto* loginLayout = new QGridLayout(login);
  auto* total = frame("Frame1_2", QStringLiteral("IPAT合計金額入力画面で使用します"), pat);
  auto* totalLayout = new QGridLayout(total);
  const char* boxLabels[] = {"INET-ID :", "加入者番号 :", "暗証番号 :", "P-ARS番号 :", "暗証番号:"};
  // Box 0 goes in the login frame at row 0. Boxes 1 to 4 go in the total frame at rows 0 to 3; for
  // example, i = 3 sits at row 2. Rows 4 and 5 of that frame then hold the re-entry hint and the
  // note.
  for (int i = 0; i < 5; ++i) {
    QWidget* owner = i == 0 ? login : total;
    QGridLayout* ownerLayout = i == 0 ? loginLayout : totalLayout;
    auto* box = named(new QLineEdit(owner), QStringLiteral("P0_TXT4"), i);
    if (i >= 2) box->setEchoMode(QLineEdit::Password);  // the PINs and the P-ARS number
    // A zero from LoginBoxDigits leaves the box unrestricted. Otherwise the validator accepts up
    // to that many digits, and a refused keystroke puts LoginBoxNeeds(i) in the note and records i
    // in noteBox_.
    if (const int digits = LoginBoxDigits(i)) {
      box->setValidator(new QRegularExpressionValidator(
          QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), box));
      connect(box, &QLineEdit::inputRejected, this, [this, i] {
        LoginNote->setText(LoginBoxNeeds(i));
        noteBox_ = i;
      });
      // The note goes once its box holds a value it can use.
      connect(box, &QLineEdit::textChanged, this, [this, i](const QString& text) {
        // Only the box the note speaks of can clear it, so typing a usable value into another box
        // leaves the note in place.
        if (noteBox_ != i || !LoginBoxUsable(i, text)) return;
        LoginNote->clear();
        noteBox_ = -1;
      });
    }
    P0_TXT4.add(i, box);
    // Box 0 is alone in its frame; boxes 1 to 4 shift up by one to start at row 0 of theirs.
    const int row = i == 0 ? 0 : i - 1;
    ownerLayout->addWidget(new QLabel(QString::fromUtf8(boxLabels[i]), owner), row, 0);
    ownerLayout->addWidget(box, row, 1);
  }
  totalLayout->addWidget(new QLabel(QStringLiteral("※確認のため再度ご入力下さい"), total), 4, 1);
  LoginNote = new QLabel(total);
  LoginNote->setObjectName(QStringLiteral("LoginNote"));
  LoginNote->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
  totalLayout->addWidget(LoginNote, 5, 0, 1, 2);
  patLayout->addWidget(login);
  patLayout->addWidget(total);
  layout->addWidget(pat);

  auto* linkFrame =
      frame("P0_Frame3", QStringLiteral("JRA-Van Data Labos.ダウンロードに使用するユーザー情報"), page);
  auto* linkLayout = new QHBoxLayout(linkFrame);
  Command1 = new QPushButton(QStringLiteral("JRA-Van 設定"), linkFrame);
  Command1->setObjectName(QStringLiteral("Command1"));
  linkLayout->addWidget(Command1);
  linkLayout->addStretch();
  layout->addWidget(linkFrame);
  layout->addStretch();
  return page;
}

void HzCom024::connectEdits() {
  OptionsState& o = liveOptions();
  // Every handler holds the live record by reference, so that record must outlive the window.
  connect(F_Tab, &QTabWidget::currentChanged, this, [&o](int i) { o.F_Tab = i; });
  for (int i : P2_Check1.indices())
    connect(P2_Check1(i), &QCheckBox::toggled, this, [&o, i](bool on) { o.P2_Check1[i] = on; });
  for (int i : Combo1.indices())
    connect(Combo1(i), &QComboBox::currentTextChanged, this,
            [&o, i](const QString& t) { o.Combo1Text[i] = t; });
  connect(Combo2, &QComboBox::currentTextChanged, this, [&o](const QString& t) { o.Combo2Text = t; });
  for (int i : Option1.indices())
    connect(Option1(i), &QRadioButton::toggled, this, [&o, i](bool on) {
      // Stores only on the toggle to on. Unticking the previous button also emits toggled, with
      // false, and must not overwrite the index.
      if (on) o.Option1 = i;
    });
  for (int i : P_Opt2.indices())
    connect(P_Opt2(i), &QRadioButton::toggled, this, [&o, i](bool on) {
      if (on) o.P_Opt2 = i;
    });
  for (int i : P0_TXT4.indices())
    connect(P0_TXT4(i), &QLineEdit::textChanged, this, [&o, i](const QString& t) { o.P0_TXT4[i] = t; });
}

void HzCom024::showLiveOptions() {
  // A copy is read while the controls are set, and each control is set with its signals blocked so
  // nothing flows back into the record.
  const OptionsState o = liveOptions();
  const QSignalBlocker quietTab(F_Tab);
  F_Tab->setCurrentIndex(o.F_Tab);
  for (int i : P2_Check1.indices()) {
    const QSignalBlocker quiet(P2_Check1(i));
    P2_Check1(i)->setChecked(o.P2_Check1[i]);
  }
  for (int i : Combo1.indices()) {
    const QSignalBlocker quiet(Combo1(i));
    // The list is replaced, then setEditText puts the stored text in the edit field even when it
    // is not one of the items.
    Combo1(i)->clear();
    Combo1(i)->addItems(o.Combo1List[i]);
    Combo1(i)->setEditText(o.Combo1Text[i]);
  }
  {
    const QSignalBlocker quiet(Combo2);
    Combo2->clear();
    Combo2->addItems(o.Combo2List);
    Combo2->setEditText(o.Combo2Text);
  }
  // Auto-exclusivity is lifted around each setChecked so that an index matching no button can
  // leave the whole group unticked, which an exclusive group would not allow.
  auto select = [](ControlArray<QRadioButton>& group, int index) {
    for (int i : group.indices()) {
      const QSignalBlocker quiet(group(i));
      group(i)->setAutoExclusive(false);
      group(i)->setChecked(i == index);
      group(i)->setAutoExclusive(true);
    }
  };
  select(Option1, o.Option1);
  select(P_Opt2, o.P_Opt2);
  for (int i : P0_TXT4.indices()) {
    const QSignalBlocker quiet(P0_TXT4(i));
    P0_TXT4(i)->setText(o.P0_TXT4[i]);
  }
  // No blocker is needed here, since nothing is connected to this box.
  P0_TXT1->setText(o.P0_TXT1);
  // Cleared along with the refill, so a complaint about a refused keystroke does not outlive Setup
  // or OK.
  LoginNote->clear();
  noteBox_ = -1;
}

void HzCom024::closeEvent(QCloseEvent* event) {
  // The window stays loaded: its edits stay live, unsaved.
  event->ignore();
  hide();
  // Closing restarts the main window's timer, as a saved OK does.
  backToMainWindow(true);
}

HzCom024& OptionsWindow() {
  // Registration comes before the lookup so that forms::loadAs can make the window on its first
  // call.
  RegisterShellForms();
  return *forms::loadAs<HzCom024>(QStringLiteral("HzCom024"));
}

void HzCom024_Setup() {
  MainWindow().Timer->stop();
  // The record is refilled from the store before any loaded window shows it, discarding unsaved
  // edits.
  FillOptionsFromStore(liveOptions());
  // The window is made when first opened and shows the options then; a loaded one is
  // brought up to date here.
  if (auto* w = qobject_cast<HzCom024*>(forms::loaded(QStringLiteral("HzCom024")))) {
    w->hide();
    w->showLiveOptions();
  }
}

void HzCom024_OK() {
  HzCom024& w = OptionsWindow();
  const OptionsAcceptResult result = AcceptOptions(liveOptions());
  // AcceptOptions may change the record, so the controls are refilled before the result is tested,
  // whether or not the save went through.
  w.showLiveOptions();
  // Any result but Saved leaves the options window up and the main window's timer stopped.
  if (result != OptionsAcceptResult::Saved) return;
  MainWindow().Image1(26)->show();
  w.hide();
  backToMainWindow(true);
}

void HzCom024_Cancel() {
  // Setup refills the record from the store over unsaved edits and stops the timer; passing false
  // keeps it stopped.
  HzCom024_Setup();
  OptionsWindow().hide();
  backToMainWindow(false);
}

}  // namespace bv
