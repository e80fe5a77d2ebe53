/*
 * Moves the options between the stored settings and the options window's state.
 * FillOptionsFromStore loads the settings into an OptionsState. AcceptOptions checks the login
 * boxes, writes the state back into the settings, saves them and applies the delay pauses to the
 * run. Login boxes 1 and 3 must be empty or ASCII digits of a fixed length; the other boxes are
 * not checked. A failed check sets F_Tab to 1 and returns before any setting is changed.
 */
#include "shell/options_procedures.h"

#include <algorithm>

#include "platform/messages.h"
#include "platform/secret_store.h"
#include "run/delay_pauses.h"
#include "run/run_state.h"
#include "run/time_box_minutes.h"
#include "shell/settings_keys.h"

namespace bv {

namespace {

// The index of a stored option text "0" .. "<count - 1>", or -1.
int optionIndex(const QString& stored, int count) {
  // Only the exact texts "0" to count - 1 match; " 1", "01" or an empty text give -1, and the
  // caller then leaves the option as it was.
  for (int i = 0; i < count; ++i) {
    if (stored == QString::number(i)) return i;
  }
  return -1;
}

void tellWhenLoginDataLastsOnlyThisRun(const Settings& s) {
  // The notice appears at most once per run, and only when the store does not persist and some
  // login box holds text.
  if (secrets::store().persistent() || runState().secretsNoticeShown) return;
  bool any = false;
  for (const QString& v : s.IPAT) any = any || !v.isEmpty();
  if (!any) return;
  runState().secretsNoticeShown = true;
  messages::show(QStringLiteral("キーリングが利用できないため、IPATのログイン情報は"
                                "プログラムを終了するまでの間だけ保持されます。"),
                 MsgButtons::Ok, MsgIcon::Information);
}

}  // namespace

void FillOptionsFromStore(OptionsState& o) {
  // The defaults are set before LoadSettings, so a stored T10 replaces the 1.0秒 delay while an
  // empty one leaves it.
  o.Combo2List = DelayList();
  o.Combo2Text = QStringLiteral("1.0秒");
  LoadSettings();
  const Settings& s = currentSettings();
  // Each of the eight checks is on only for the exact text "1".
  for (int i = 0; i < 8; ++i) o.P2_Check1[i] = s.C[i] == QLatin1String("1");
  if (const int i = optionIndex(s.c(9), 4); i >= 0) o.Option1 = i;
  if (const int i = optionIndex(s.c(10), 3); i >= 0) o.P_Opt2 = i;
  o.P0_TXT4 = s.IPAT;
  // A stored number of minutes beyond a day is read as the box's list reads it.
  if (!s.T8.isEmpty()) o.Combo1Text[0] = TimeBoxText(s.T8, o.Combo1List[0]);
  if (!s.T9.isEmpty()) o.Combo1Text[1] = TimeBoxText(s.T9, o.Combo1List[1]);
  if (!s.T10.isEmpty()) o.Combo2Text = DelayTextOfStored(s.T10);
}

int LoginBoxDigits(int box) {
  // Box 1 takes 8 digits and box 3 takes 4; 0 means the box accepts any text.
  if (box == 1) return 8;
  if (box == 3) return 4;
  return 0;
}

QString LoginBoxNeeds(int box) {
  const int digits = LoginBoxDigits(box);
  if (digits == 0) return QString();
  return (box == 1 ? QStringLiteral("加入者番号") : QStringLiteral("P-ARS番号")) +
         QStringLiteral("は半角数字%1桁で入力して下さい。").arg(digits);
}

bool LoginBoxUsable(int box, const QString& text) {
  const int digits = LoginBoxDigits(box);
  if (digits == 0 || text.isEmpty()) return true;
  // Only ASCII 0 to 9 count, so full-width digits fail. For box 3, "123" fails on its length and
  // "12a4" on its third character.
  return text.size() == digits && std::all_of(text.begin(), text.end(), [](QChar c) {
           return c >= QLatin1Char('0') && c <= QLatin1Char('9');
         });
}

int UnusableLoginBox(const OptionsState& o) {
  for (int box = 0; box < static_cast<int>(o.P0_TXT4.size()); ++box) {
    if (!LoginBoxUsable(box, o.P0_TXT4[static_cast<size_t>(box)])) return box;
  }
  return -1;
}

OptionsAcceptResult AcceptOptions(OptionsState& o) {
  // Boxes 2 and 4 must match; on a mismatch both are cleared so the user types them again, and
  // nothing is saved.
  if (o.P0_TXT4[2] != o.P0_TXT4[4]) {
    o.F_Tab = 1;
    messages::show(QStringLiteral("暗証番号が同じではありません。\r暗証番号を入力して下さい"),
                   MsgButtons::Ok);
    o.P0_TXT4[2].clear();
    o.P0_TXT4[4].clear();
    return OptionsAcceptResult::PinMismatch;
  }
  if (const int box = UnusableLoginBox(o); box >= 0) {
    o.F_Tab = 1;
    messages::show(LoginBoxNeeds(box), MsgButtons::Ok, MsgIcon::Exclamation);
    return OptionsAcceptResult::LoginUnusable;
  }
  Settings& s = currentSettings();
  for (int i = 0; i < 8; ++i) s.C[i] = o.P2_Check1[i] ? QStringLiteral("1") : QStringLiteral("0");
  // A negative option value leaves the stored text as it was.
  if (o.Option1 >= 0) s.c(9) = QString::number(o.Option1);
  if (o.P_Opt2 >= 0) s.c(10) = QString::number(o.P_Opt2);
  s.IPAT = o.P0_TXT4;
  // A typed number of minutes beyond a day is kept, shown and saved as its list's entry.
  for (size_t box = 0; box < o.Combo1Text.size(); ++box)
    o.Combo1Text[box] = TimeBoxText(o.Combo1Text[box], o.Combo1List[box]);
  // An empty box keeps the value stored before.
  if (!o.Combo1Text[0].isEmpty()) s.T8 = o.Combo1Text[0];
  if (!o.Combo1Text[1].isEmpty()) s.T9 = o.Combo1Text[1];
  if (!o.Combo2Text.isEmpty()) s.T10 = o.Combo2Text;
  // A failed save is only reported. The pauses are applied anyway and Saved is returned.
  if (!SaveSettings())
    messages::show(QStringLiteral("設定を保存できませんでした。"), MsgButtons::Ok,
                   MsgIcon::Exclamation);
  tellWhenLoginDataLastsOnlyThisRun(s);
  // The pauses come from the accepted delay text and apply to the rest of this run at once.
  const Pauses p = AcceptedPauses(o.Combo2Text);
  runState().downloadStepDelay = p.downloadStepDelay;
  runState().lineSaveDelay = p.lineSaveDelay;
  return OptionsAcceptResult::Saved;
}

}  // namespace bv
