/*
 * Lays out the main window's picture menu from a fixed table. places() lists each spot on the
 * frame in twips, with the pictures stacked there, topmost first. BuildPictureMenu walks each
 * stack from its last entry, creating each picture, raising it and registering it in the control
 * array under its index, so the first entry of a stack ends on top. At a spot where several
 * pictures are visible, the one listed earliest is the one seen.
 */
#include "shell/gui/picture_menu_layout.h"

#include "kit/gui/twips.h"

namespace bv {

namespace {

using Look = PictureButton::Look;

// One colour per bet type, shared by the bet type's top-row button and the lower pictures drawn
// for it; kPlain is for pictures tied to no bet type.
const QColor kWin(0, 128, 128);
const QColor kBracket(34, 139, 34);
const QColor kQuinella(168, 128, 0);
const QColor kTrio(230, 120, 0);
const QColor kPlain(110, 80, 20);

// Tooltip of grey pictures that wait for a race choice; kChooseCourse is for grey pictures that
// wait for a course.
const QString kChooseRace = QStringLiteral("左の日付リストより表示するレースを選択して下さい。");
// The trio button stays grey, a race chosen or not, until the options window's trio odds
// switch is ticked: its tooltip says so.
const QString kTrioNeedsItsOdds =
    kChooseRace + QStringLiteral("\n３連は「設定」→「速報オッズ（3連単・3連複）」にチェックを入れると"
                                 "選べます。３連のオッズは３連の画面で「オッズ読込」を押すと読み込まれます。");
const QString kChooseCourse = QStringLiteral("上部より表示するコースを選択して下さい。");

// index is the picture's key in the Image1 control array; text is UTF-8 and is converted when the
// button is made.
struct Picture {
  int index;
  const char* text;
  Look look;
  QColor colour;
  QString tooltip;
};

// Position and size in twips, the same for every picture in the stack; topmostFirst lists the
// picture that covers the others first.
struct Place {
  int left, top, width, height;
  QList<Picture> topmostFirst;
};

// The table holds 62 pictures, and each index from 0 to 57, plus 72, 73, 76 and 77, appears
// exactly once, since each is registered under its own index. Within a stack the order decides
// what is seen: at the odds spot 57 lies above 51, so when both are visible 57 shows.
QList<Place> places() {
  const QString exit = QStringLiteral("BrevantⅡを終了します。");
  const QString bets = QStringLiteral("分析されたコースを表示します。");
  const QString odds = QStringLiteral("オッズを表示します。");
  // The first place is the panel behind everything else. Listed first, it is created and raised
  // before every other picture, so all later pictures lie above it.
  return {
      {60, 180, 6540, 1815, {{0, "", Look::Panel, kPlain, QString()}}},
      {90, 180, 750, 1800,
       {{17, "馬柱", Look::Button, kPlain, QStringLiteral("出馬表を表示します。")},
        {16, "馬柱", Look::Grey, kPlain, kChooseRace}}},
      {870, 210, 1350, 540,
       {{31, "単勝", Look::Filled, kWin, QStringLiteral("単勝のオッズや買い目を表示します。")},
        {28, "単勝", Look::Text, kWin, QStringLiteral("単勝のオッズや買い目を表示します。")},
        {1, "単勝", Look::Grey, kWin, kChooseRace}}},
      {2250, 210, 1350, 540,
       {{39, "枠連", Look::Filled, kBracket, QStringLiteral("枠連のオッズや買い目を表示します。")},
        {27, "枠連", Look::Text, kBracket, QStringLiteral("枠連のオッズや買い目を表示します。")},
        {2, "枠連", Look::Grey, kBracket, kChooseRace}}},
      {3630, 210, 1350, 540,
       {{45, "馬連", Look::Filled, kQuinella, QStringLiteral("馬連のオッズや買い目を表示します。")},
        {19, "馬連", Look::Text, kQuinella, QStringLiteral("馬連のオッズや買い目を表示します。")},
        {3, "馬連", Look::Grey, kQuinella, kChooseRace}}},
      {5010, 210, 1350, 540,
       {{50, "三連", Look::Filled, kTrio, QStringLiteral("３連のオッズや買い目を表示します。")},
        {18, "三連", Look::Text, kTrio, QStringLiteral("３連のオッズや買い目を表示します。")},
        {4, "三連", Look::Grey, kTrio, kTrioNeedsItsOdds}}},
      {870, 750, 1080, 390,
       {{48, "買い目", Look::Filled, kQuinella, bets},
        {46, "買い目", Look::Text, kQuinella, bets},
        {43, "買い目", Look::Filled, kBracket, bets},
        {37, "買い目", Look::Text, kBracket, bets},
        {33, "買い目", Look::Filled, kWin, bets},
        {29, "買い目", Look::Text, kWin, bets},
        {23, "買い目", Look::Grey, kPlain, kChooseCourse},
        {53, "買い目", Look::Grey, kPlain, kChooseRace}}},
      {1980, 750, 1080, 390,
       {{57, "オッズ", Look::Filled, kTrio, odds},
        {51, "オッズ", Look::Text, kTrio, odds},
        {49, "オッズ", Look::Filled, kQuinella, odds},
        {47, "オッズ", Look::Text, kQuinella, odds},
        {44, "オッズ", Look::Filled, kBracket, odds},
        {38, "オッズ", Look::Text, kBracket, odds},
        {32, "オッズ", Look::Filled, kWin, odds},
        {30, "オッズ", Look::Text, kWin, kChooseRace},
        {24, "オッズ", Look::Grey, kPlain, kChooseCourse},
        {52, "オッズ", Look::Grey, kPlain, kChooseRace}}},
      {3090, 750, 1080, 390,
       {{42, "総合分析", Look::Filled, kBracket, QStringLiteral("枠連総合分析を表示します。")},
        {36, "総合分析", Look::Text, kBracket, QStringLiteral("枠連総合分析を表示します。")},
        {22, "総合分析", Look::Grey, kPlain, kChooseCourse},
        {54, "総合分析", Look::Grey, kPlain, kChooseRace}}},
      {4200, 750, 1080, 390,
       {{41, "データベース", Look::Filled, kBracket, QStringLiteral("データベースを表示します。")},
        {35, "データベース", Look::Text, kBracket, QStringLiteral("データベースを表示します。")},
        {21, "データベース", Look::Grey, kPlain, kChooseCourse},
        {55, "データベース", Look::Grey, kPlain, kChooseRace}}},
      {5310, 750, 1080, 390,
       {{40, "買い目判定", Look::Filled, kBracket,
         QStringLiteral("買い目判定データベースを表示します。")},
        {34, "買い目判定", Look::Text, kBracket,
         QStringLiteral("買い目判定データベースを表示します。")},
        {20, "買い目判定", Look::Grey, kPlain, kChooseCourse},
        {56, "買い目判定", Look::Grey, kPlain, kChooseRace}}},
      {870, 1140, 1020, 405,
       {{25, "結果読込", Look::Text, kPlain, QStringLiteral("払戻金データを取得します。")},
        {9, "結果読込", Look::Grey, kPlain, kChooseRace}}},
      {870, 1560, 1020, 405,
       {{26, "オッズ読込", Look::Text, kPlain, QStringLiteral("時系列オッズを読み込みます。")},
        {5, "オッズ読込", Look::Grey, kPlain, kChooseRace}}},
      {1980, 1140, 1020, 405,
       {{13, "AUTO", Look::Button, kPlain,
         QStringLiteral("このボタンを押すと自動的に速報データを読み込みます。")}}},
      {3030, 1140, 1020, 405,
       {{14, "年間データ", Look::Button, kPlain, QStringLiteral("ＪＲＡ年間データを取得します。")}}},
      {4080, 1140, 1050, 435,
       {{6, "JRA I-PAT", Look::Button, kWin, QStringLiteral("JRA　IPATのホームページを開きます。")}}},
      {1980, 1560, 1020, 405,
       {{7, "設定", Look::Button, kPlain, QStringLiteral("各種設定画面を表示します。")}}},
      {3030, 1560, 1020, 405,
       {{11, "バージョン", Look::Button, kPlain, QStringLiteral("タイトル画面を表示します。")}}},
      {4080, 1560, 1020, 405,
       {{12, "HP", Look::Button, kPlain, QStringLiteral("オフィシャルホームページを表示します。")}}},
      {5130, 1140, 570, 405,
       {{77, "手前", Look::Lit, kPlain,
         QStringLiteral("現在常に手前にウインドウを表示しています。")},
        {76, "手前", Look::Dark, kPlain, QStringLiteral("現在通常ウインドウで表示しています。")}}},
      {5130, 1560, 570, 405,
       {{73, "多重", Look::Lit, kPlain,
         QStringLiteral("情報ウインドウを多重に起動できるようにしています。クリックすると解除されます。")},
        {72, "多重", Look::Dark, kPlain,
         QStringLiteral("情報ウインドウを多重に起動できるようにするにはクリックしてください。")}}},
      {5730, 1170, 810, 780, {{15, "EXIT", Look::Button, QColor(160, 0, 0), exit}}},
      {30, 8340, 975, 720, {{8, "EXIT", Look::Button, QColor(160, 0, 0), exit}}},
      {750, 8340, 975, 720, {{10, "EXIT", Look::Button, QColor(160, 0, 0), exit}}},
  };
}

}  // namespace

void BuildPictureMenu(QWidget* frame, ControlArray<PictureButton>& images) {
  for (const Place& place : places()) {
    // Walking each stack in reverse builds the last-listed picture first. Because raise() puts
    // each new button above all made so far, the stack's first entry ends topmost; a forward loop
    // would invert every stack.
    for (auto it = place.topmostFirst.crbegin(); it != place.topmostFirst.crend(); ++it) {
      auto* b = new PictureButton(it->index, QString::fromUtf8(it->text), it->look, it->colour,
                                  frame);
      // Every picture of a place gets the same rectangle, so they cover one another exactly.
      placeTwips(b, place.left, place.top, place.width, place.height);
      b->setToolTip(it->tooltip);
      b->raise();
      images.add(it->index, b);
    }
  }
}

}  // namespace bv
