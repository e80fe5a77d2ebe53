#pragma once
// The live settings: the controls of the options window HzCom024. The window stays loaded
// and hidden for the whole run; its controls are what the rest of the program reads
// (automatic purchase times, automatic odds reading, data to read, login data, error
// handling). The window shows this structure and writes every edit back into it at once.
#include <QString>
#include <QStringList>
#include <array>

namespace bv {

struct OptionsState {
  // F_Tab: 0 "情報取得設定", 1 "通信設定".
  int F_Tab = 0;
  // Combo1(0) "買目処理" and Combo1(1) "結果": texts and lists.
  std::array<QString, 2> Combo1Text{QStringLiteral("15分"), QStringLiteral("10分")};
  std::array<QStringList, 2> Combo1List;
  // Combo2, the delay box "ＨＤ保存遅延時間".
  QString Combo2Text = QStringLiteral("0.7秒");
  QStringList Combo2List;
  // P2_Check1(0..9): data read with the odds; 8 and 9 are always checked.
  std::array<bool, 10> P2_Check1{false, false, false, false, false,
                                 false, false, false, true,  true};
  // Option1(0..3) automatic odds reading, P_Opt2(0..2) error handling of the automatic
  // purchase: the selected index, -1 when none is selected.
  int Option1 = 0;
  int P_Opt2 = 0;
  // P0_TXT4(0..4): INET-ID, subscriber number, PIN, P-ARS number, PIN again.
  std::array<QString, 5> P0_TXT4;
  // P0_TXT1: the first date of the yearly data (shown only).
  QString P0_TXT1 = QStringLiteral("2005/01/05");
  // P2_Check2(0) "完了メッセージを表示する": out of the user's reach, always unchecked.
  bool P2_Check2_0 = false;
};

// The options window's controls as designed (before the saved settings are loaded).
OptionsState DesignOptions();
// The live settings of the run (design values until the saved settings are loaded).
OptionsState& liveOptions();
// Back to the design values (tests).
void resetLiveOptions();

// The 26 entries of the delay list: 0.5秒 .. 3.0秒, with "秒　遅いパソコン" at 0.7,
// "秒　普通のパソコン" at 1.0 and "秒　早いパソコン" at 1.3.
QStringList DelayList();
// The text a stored delay takes in the delay box: the descriptions of the older version
// become texts that begin with their seconds; every other text is kept.
QString DelayTextOfStored(const QString& stored);

}  // namespace bv
