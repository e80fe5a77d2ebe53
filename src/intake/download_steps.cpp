/*
 * The shared download steps over the racing link. They show progress texts, open the link with a
 * pause after each open, and wait for a fetch by polling, bounded by the wait limit and the Cancel
 * button. Two read loops pass records on. A stored open leaves its outputs in the process-wide
 * download state. Failures become error texts that are either shown or only noted.
 */
#include "intake/download_steps.h"

#include <QDate>
#include <cmath>

#include "intake/download_state.h"
#include "intake/download_window_hooks.h"
#include "intake/jv_link_errors.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/pauser.h"
#include "platform/work_scope.h"
#include "run/progress_display.h"
#include "run/run_state.h"

namespace bv::download {

namespace {
const QString kFetching = QStringLiteral("ＪＲＡ－Ｖａｎよりデータを取得中です。");
const QString kFetched = QStringLiteral("ＪＲＡ－Ｖａｎよりデータを取得しました。");
const QString kNewLine = QStringLiteral("\r\n");

void show(int step, const QString& first, const QString& second) {
  ShowProgress(step, first, second, -1, -1);
}
}  // namespace

void ShowStartTexts() { show(25, QString(), kFetching + kNewLine + QStringLiteral("通信中")); }

void ShowFetchedTexts(int status, int count) {
  show(1, QStringLiteral("%1/%2").arg(status).arg(count),
       kFetched + kNewLine + QStringLiteral("内部データを生成しています。"));
}

void ShowFetchDoneTexts() {
  show(2, QString(), kFetched + kNewLine + QStringLiteral("内部データを生成しています。"));
}

void ShowFallbackTexts(int step) {
  show(step, QString(),
       kFetching + kNewLine +
           QStringLiteral("開催より1週間を超えています。蓄積されたデータベースより情報を取得しています。"));
}

void ShowSearchingTexts(const QString& dateKey) {
  // The keys' numeric difference is not a day count across month ends; a difference of 35 gives
  // 0.5, rounded to 0, and 105 gives 1.5, rounded to 2.
  const double days = static_cast<double>(clock::todayKey().toLongLong() - dateKey.toLongLong());
  const int step = static_cast<int>(std::nearbyint(days / 70.0));  // halves to even
  show(step, QStringLiteral("0"), kFetched + kNewLine + QStringLiteral("内部データを検索しています。"));
}

void ShowRecordTexts() { show(1, QString(), kFetching); }

void ShowReadingTexts(int step) {
  show(step, QStringLiteral("データを検索中です。"),
       QStringLiteral("蓄積されたデータベースより情報を取得しています。"));
}

void ShowEndTexts() { show(0, QString(), QString()); }

QString DayBefore(const QString& dateKey) {
  const QDate date = QDate::fromString(dateKey, QStringLiteral("yyyyMMdd"));
  if (dateKey.size() != 8 || !date.isValid()) return QString();
  return date.addDays(-1).toString(QStringLiteral("yyyyMMdd"));
}

int OpenStored(RacingLink& link, const QString& dataId, const QString& fromTime, int option,
               int& downloadCount, bool pause) {
  DownloadState& s = downloadState();
  link.InitialiseLink(QStringLiteral("UNKNOWN"));
  const int status =
      link.OpenStoredData(dataId, fromTime, option, s.readCount, s.downloadCount, s.lastFileTimestamp);
  // The count is copied back from the state, so the caller's wait uses this open's count.
  downloadCount = s.downloadCount;
  if (pause) pauser::pause(runState().downloadStepDelay);
  return status;
}

int OpenRealtime(RacingLink& link, const QString& dataId, const QString& key, bool pause) {
  link.InitialiseLink(QStringLiteral("UNKNOWN"));
  const int status = link.OpenRealtimeData(dataId, key);
  if (pause) pauser::pause(runState().downloadStepDelay);
  return status;
}

WaitResult WaitForFetch(RacingLink& link, int downloadCount, const WaitOptions& options) {
  DownloadState& s = downloadState();
  // Clearing here drops a Cancel pressed before this wait began; clearing again at the end leaves
  // no request for the next wait.
  s.cancelRequested = false;
  windowHooks().setCancelVisible(true);
  const QDateTime deadline = clock::now().addSecs(60LL * waitLimitMinutes());
  WaitResult result;
  for (;;) {
    result.status = link.GetDownloadProgress();
    if (options.showTexts) ShowFetchedTexts(result.status, downloadCount);
    // A count of 0 completes on the first poll whatever the progress; with a count of 12 the wait
    // completes once the progress reaches 12 or more.
    if (result.status >= downloadCount || downloadCount == 0) {
      result.complete = true;
      break;
    }
    // A negative progress ends the wait before the cancel and time checks, so status keeps the
    // link's own code.
    if (result.status < 0 || (options.endAtZeroOrLess && result.status <= 0)) break;
    pauser::pumpEvents();
    if (s.cancelRequested) {
      result.status = waitcode::kCancelled;
      break;
    }
    if (clock::now() > deadline) {
      result.status = waitcode::kTimedOut;
      break;
    }
  }
  s.cancelRequested = false;
  windowHooks().setCancelVisible(false);
  return result;
}

bool ReadRealtime(RacingLink& link,
                  const std::function<DispatchResult(const QByteArray& record)>& handle) {
  QByteArray record;
  QString fileName;
  for (;;) {
    const int r = link.ReadRecord(record, kLinkReadBufferSize, fileName);
    // Every result below 1 ends this loop, even the next-file result that GetJVData reads past;
    // the return is true for that result or higher, false for anything lower.
    if (r < 1) return r >= linkcode::kNextFile;
    if (handle(record) == DispatchResult::SkipCurrentFile) link.SkipCurrentFile();
    pauser::pumpEvents();
  }
}

void GetJVData(RacingLink& link, DownloadTarget& target, const QString& converterKind,
               const QString& key) {
  QByteArray record;
  QString fileName;
  int r = link.ReadRecord(record, kLinkReadBufferSize, fileName);
  ShowReadingTexts(r);
  for (;;) {
    if (r > 0) {
      ShowReadingTexts(1);
      if (target.dispatch(record, converterKind, key) == DispatchResult::SkipCurrentFile)
        link.SkipCurrentFile();
    } else if (r != linkcode::kNextFile) {
      break;
    }
    r = link.ReadRecord(record, kLinkReadBufferSize, fileName);
    pauser::pumpEvents();
  }
  // Only the end-of-data result counts as a good pass; anything else makes finishDay drop a
  // whole-day download.
  target.noteReadPass(r == linkcode::kEndOfData);
  link.CloseData();
}

void TellFailure(const QString& prefix, int code, const QString& key) {
  const QString text = prefix + DescribeJVLinkError(code, key);
  // The error is described in both cases; only the message box depends on the automatic run.
  if (!runState().autoRunFlag) messages::show(text);
}

void NoteFailure(int code, const QString& key) {
  // Only negative codes are described; 0 and positive progress values note nothing.
  if (code < 0) DescribeJVLinkError(code, key);
}

bool RefusedAtStart() {
  // A download is a new step: none begins once the program's end has been asked for.
  if (!work::mayBegin()) return true;
  if (!downloadState().setupRunning) return false;
  if (!runState().autoRunFlag)
    messages::show(QStringLiteral("JRA過去データの読み込み中です。終わってからもう一度行って下さい。"),
                   MsgButtons::Ok, MsgIcon::Exclamation);
  return true;
}

}  // namespace bv::download
