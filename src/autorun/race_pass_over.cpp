/*
 * Records why a race is not bought: a short text in the race's stake row and a sentence in the
 * runner's log, both chosen from the same reason.
 */
#include "autorun/race_pass_over.h"

#include "autorun/autorun_session.h"

namespace bv {

QString PassOverCellText(PassOverReason reason) {
  switch (reason) {
    case PassOverReason::PastPostTime: return QStringLiteral("時間切れ");
    case PassOverReason::NoCourseLines: return QStringLiteral("分析失敗");
    case PassOverReason::NoCourse: return QStringLiteral("ｺｰｽなし");
    case PassOverReason::NoTickets: return QStringLiteral("買目なし");
  }
  return QString();
}

QString PassOverLogText(PassOverReason reason) {
  QString why;
  switch (reason) {
    case PassOverReason::PastPostTime: why = QStringLiteral("出走時刻を過ぎています。"); break;
    case PassOverReason::NoCourseLines: why = QStringLiteral("分析から買目データが得られませんでした。"); break;
    case PassOverReason::NoCourse: why = QStringLiteral("コースが選択されていません。"); break;
    case PassOverReason::NoTickets: why = QStringLiteral("選択されたコースに買目がありません。"); break;
  }
  return QStringLiteral("このレースは購入しません。") + why;
}

void PassOverRace(int venue, int column, PassOverReason reason) {
  // Venues outside 0 to 2 are ignored, and the log takes the race number, which is the column less
  // two.
  if (venue < 0 || venue > 2) return;
  autoRun().runner.venues[venue].table.setText(kStakeRow, column, PassOverCellText(reason));
  AddRunnerLogLine(venue, column - 2, PassOverLogText(reason));
}

}  // namespace bv
