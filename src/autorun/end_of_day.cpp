#include "autorun/end_of_day.h"

#include <QStringList>
#include <limits>

#include "autorun/auto_runner_controls.h"
#include "autorun/auto_setup_procedures.h"
#include "autorun/autorun_session.h"
#include "autorun/runner_boxes.h"
#include "platform/messages.h"
#include "platform/vb_strings.h"
#include "platform/work_scope.h"

namespace bv {

namespace {

// total + caption / 100 rounded half to even; false when the caption is no number or the
// sum leaves the 32-bit range.
bool addHundreds(qint32& total, const QString& caption) {
  double yen = 0;
  if (!ReadNumber(caption, yen)) return false;
  const double sum = vb::RoundHalfEven(static_cast<double>(total) + yen / 100.0);
  if (sum > std::numeric_limits<qint32>::max() || sum < std::numeric_limits<qint32>::min()) return false;
  total = static_cast<qint32>(sum);
  return true;
}

QStringList totalsLines(const MultiDayTotals& t) {
  const qint64 invested = t.fields[kTotalInvested];
  const qint64 paid = t.fields[kTotalPaidOut];
  return {QStringLiteral("総合収支"),
          QStringLiteral("全投資金額　") + QString::number(invested) + QStringLiteral("00円"),
          QStringLiteral("全払戻金額　") + QString::number(paid) + QStringLiteral("00円"),
          QString(),
          QStringLiteral("全収支計　　　") + QString::number(paid - invested) + QStringLiteral("00円"),
          QString(),
          QStringLiteral("投資回数　　　　") + QString::number(t.fields[kTotalDays]) + QStringLiteral("回"),
          QString(),
          QStringLiteral("注意　金額の桁数がプログラムの範疇を"),
          QStringLiteral("　　　　簡単に超えてしまうので百円単位です。"),
          QStringLiteral("　　　　超えている場合は超える手前までの集計です")};
}

const QString kLineBreak = QStringLiteral("\r\n");

}  // namespace

bool AddSimulatedDay(MultiDayTotals& totals, const QString& invested, const QString& paidOut) {
  if (!addHundreds(totals.fields[kTotalInvested], invested)) return false;
  if (!addHundreds(totals.fields[kTotalPaidOut], paidOut)) return false;
  if (totals.fields[kTotalDays] == std::numeric_limits<qint32>::max()) return false;
  totals.fields[kTotalDays] += 1;
  return true;
}

QString DayTotalsMessage(const MultiDayTotals& totals) { return totalsLines(totals).join(kLineBreak); }

QString NextDayQuestion(const MultiDayTotals& totals) {
  QStringList lines = totalsLines(totals);
  lines << QString() << QString() << QStringLiteral("現在シミュレーションモードです。")
        << QStringLiteral("同一条件で翌日もシミュレーションを行いますか？");
  return lines.join(kLineBreak);
}

void EndOfDayCheck() {
  AutoRunSession& session = autoRun();
  // A runner unloaded meanwhile (the run ended while a step waited) ends no day.
  if (session.runner.loaded && !session.runner.anyTimerOn()) {
    if (session.setup.Option1 != 0) {
      RunnerCommand1Click(1);
    } else {
      MultiDayTotals& totals = multiDayTotals();
      AddSimulatedDay(totals, session.runner.L_AT_Tousi, session.runner.L_AT_Harai);
      // The newest date of the list, or the program's end asked for during the action that
      // ended the day: the totals with OK, and no next day.
      if (session.setup.ListIndex <= 0 || work::endAsked()) {
        messages::show(DayTotalsMessage(totals), MsgButtons::Ok);
        RunnerCommand1Click(1);
      } else if (messages::show(NextDayQuestion(totals), MsgButtons::YesNo, MsgIcon::Question) == MsgAnswer::Yes) {
        StartNextSimulatedDay();
      } else {
        RunnerCommand1Click(1);
      }
    }
  }
  autoRun().ticks.VenueBusyFlag = 0;
}

void StartNextSimulatedDay() {
  // The next day's file comes first, downloaded once when it is missing; the day itself (its
  // date chosen, its damaged-day question, its venues and timers) is a new step, which does
  // not begin once the program's end has been asked for, during that download or before; nor
  // does its run once the end is asked during the damaged day's download: the run stops as
  // after いいえ, its boxes as the day left them.
  const AutoSetupState& s = autoRun().setup;
  if (s.ListIndex > 0) DownloadMissingAutoDay(s.ListIndex - 1);
  if (work::mayBegin()) AutoReloadRace(MissingDayFile::AlreadyDownloaded);
  if (!work::mayBegin()) {
    RunnerCommand1Click(1);
    return;
  }
  AutoRunnerState& r = autoRun().runner;
  if (!r.visible) return;  // the new date could not be started: the run has ended
  RunnerCommand1Click(0);
  for (RunnerVenue& venue : r.venues) {
    venue.TRuison = QStringLiteral("0");
    venue.Ruison = QStringLiteral("0");
    venue.Harai = QStringLiteral("0");
    venue.S_Shi = QStringLiteral("0");
    venue.KRitsu = QStringLiteral("0％");
  }
  r.L_AT_Tousi = QStringLiteral("0");
  r.L_AT_Harai = QStringLiteral("0");
  r.L_AT_Balance = QStringLiteral("0");
  r.L_AT_KRitu = QStringLiteral("00.0％");
  qint16 enter = 13;
  LossSplitKeyPress(enter);
  // The new day's boxes are shown at once, not at its first step's end.
  if (AutoRunWindows* w = autorun::windows()) w->refresh();
}

}  // namespace bv
