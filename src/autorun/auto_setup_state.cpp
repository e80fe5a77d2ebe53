/*
 * Builds the stop-condition data of the setup window. The constructor fills every venue's value
 * boxes with design values. The three functions give, for condition k from 0 to 4, its caption,
 * its list of choices and its design value. Any k outside that range gives an empty string or
 * list.
 */
#include "autorun/auto_setup_state.h"

namespace bv {

namespace {

// Shifts each digit by 0xFF10 - '0' to its full-width form, so 12 becomes "１２".
QString fullWidthNumber(int n) {
  QString s = QString::number(n);
  for (QChar& c : s) c = QChar(c.unicode() - '0' + 0xFF10);
  return s;
}

}  // namespace

AutoSetupState::AutoSetupState() {
  // i % kStopConditions recovers k from i = v x 5 + k, so i 7 gets condition 2's value "３回".
  for (int i = 0; i < kAutoVenues * kStopConditions; ++i) {
    Combo1[i] = StopConditionDesignValue(i % kStopConditions);
  }
}

QString StopConditionCaption(int k) {
  static const char* const captions[] = {"的中回数で停止する", "回収確率で停止する",
                                         "未的中回数で停止する", "残高で停止する",
                                         "停止条件起動レース数"};
  return k >= 0 && k < kStopConditions ? QString::fromUtf8(captions[k]) : QString();
}

QStringList StopConditionList(int k) {
  QStringList list;
  switch (k) {
    case 0:
    case 2:
      // Condition 0 offers 1 to 20 times, condition 2 offers 1 to 12.
      for (int n = 1; n <= (k == 0 ? 20 : 12); ++n) list << fullWidthNumber(n) + QStringLiteral("回");
      break;
    case 1:
      // 17 steps of 2 from 100 to 132, then 135 and 137, then 13 steps of 5 from 140 to 200: 32
      // entries.
      for (int p = 100; p <= 132; p += 2) list << QString::number(p) + QStringLiteral("％");
      list << QStringLiteral("135％") << QStringLiteral("137％");
      for (int p = 140; p <= 200; p += 5) list << QString::number(p) + QStringLiteral("％");
      break;
    case 3:
      // 13 steps of 5 from 0 to 60, then 19 steps of 2 from 62 to 98: 32 entries.
      for (int p = 0; p <= 60; p += 5) list << QString::number(p) + QStringLiteral("％");
      for (int p = 62; p <= 98; p += 2) list << QString::number(p) + QStringLiteral("％");
      break;
    case 4:
      for (int r = 1; r <= 12; ++r) list << QString::number(r) + QStringLiteral("R");
      break;
    default:
      break;
  }
  return list;
}

QString StopConditionDesignValue(int k) {
  static const char* const values[] = {"４回", "120％", "３回", "50％", "1R"};
  return k >= 0 && k < kStopConditions ? QString::fromUtf8(values[k]) : QString();
}

}  // namespace bv
