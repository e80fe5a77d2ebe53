/*
 * Builds the options window's design values and keeps the live copy of them for the run. It also
 * gives the delay list and the shown text for delay descriptions stored by the older version.
 */
#include "run/options_state.h"

#include "platform/vb_strings.h"

namespace bv {

namespace {

// Minute texts counting down from `from` to `to` inclusive: minutes(20, 5) gives 16 entries, "20分"
// to "5分".
QStringList minutes(int from, int to) {
  QStringList list;
  for (int m = from; m >= to; --m) list << QString::number(m) + QStringLiteral("分");
  return list;
}

}  // namespace

OptionsState DesignOptions() {
  OptionsState s;
  s.Combo1List = {minutes(20, 5), minutes(15, 7)};
  return s;
}

OptionsState& liveOptions() {
  // Built on first use; resetLiveOptions assigns into this same object, so references to it stay
  // valid.
  static OptionsState s = DesignOptions();
  return s;
}

void resetLiveOptions() { liveOptions() = DesignOptions(); }

QStringList DelayList() {
  QStringList list;
  // The seconds are counted up in single precision, as the list always was.
  for (float v = 0.5f; v <= 3; v = v + 0.1f) {
    // The suffixes are matched on the text rounded to one decimal, not on v, whose sum of 0.1
    // steps is not exact.
    const QString text = vb::Format(v, QStringLiteral("0.0"));
    QString suffix = QStringLiteral("秒");
    if (text == QLatin1String("0.7")) suffix = QStringLiteral("秒　遅いパソコン");
    else if (text == QLatin1String("1.0")) suffix = QStringLiteral("秒　普通のパソコン");
    else if (text == QLatin1String("1.3")) suffix = QStringLiteral("秒　早いパソコン");
    list << text + suffix;
  }
  return list;
}

QString DelayTextOfStored(const QString& stored) {
  struct Mapping {
    const char* stored;
    const char* shown;
  };
  static const Mapping kOlder[] = {
      {"ﾉｰﾄﾊﾟｿｺﾝの遅い速度", "0.5秒　ﾉｰﾄﾊﾟｿｺﾝの遅い速度"},
      {"ﾉｰﾄﾊﾟｿｺﾝの普通の速度", "0.9秒　ﾉｰﾄﾊﾟｿｺﾝの普通の速度"},
      {"ﾉｰﾄﾊﾟｿｺﾝの速い速度", "1.3秒　ﾉｰﾄﾊﾟｿｺﾝの早い速度"},
      {"ﾉｰﾄﾊﾟｿｺﾝの凄く早い速度", "1.8秒　ﾉｰﾄﾊﾟｿｺﾝの凄く早い速度"},
      {"ﾃﾞｽｸﾄｯﾌﾟの遅い速度", "0.7秒　ﾃﾞｽｸﾄｯﾌﾟの遅い速度"},
      {"ﾃﾞｽｸﾄｯﾌﾟの普通の速度", "1.5秒　ﾃﾞｽｸﾄｯﾌﾟの普通の速度"},
      {"ﾃﾞｽｸﾄｯﾌﾟの早い速度", "2.0秒　ﾃﾞｽｸﾄｯﾌﾟの普通の速度"},
  };
  // Matches the whole stored text only; any other text is returned unchanged.
  for (const Mapping& m : kOlder) {
    if (stored == QString::fromUtf8(m.stored)) return QString::fromUtf8(m.shown);
  }
  return stored;
}

}  // namespace bv
