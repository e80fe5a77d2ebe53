/*
 * Runs the set-up download. DLabsOLD opens the link's stored data from kFromTime on and starts the
 * shared poll timer, and each one-second tick (Timer1_Timer) reads the link's progress, moves the
 * progress display on by the gain and ends the download once it is complete or the progress is
 * negative. setupRunning in the shared download state ties these together: a tick stops the timer
 * once the flag is false, and KeepFollowingSetup restarts a stopped timer while it is true. After
 * a successful open, EndSetup is the way out, clearing the flag and closing the link.
 */
#include "intake/setup_download.h"

#include <QTimer>

#include "intake/download_modes.h"
#include "intake/download_state.h"
#include "intake/download_steps.h"
#include "intake/download_window_hooks.h"
#include "platform/racing_link.h"
#include "platform/step_after_work.h"
#include "run/progress_display.h"

namespace bv {

namespace {

const QString kFromTime = QStringLiteral("20050101000000");
const QString kFetching = QStringLiteral("JRA-VANよりデータを取得中です。");

QTimer& Timer1() {
  QTimer& timer = progress::pollTimer();
  // The initialiser runs once, so the timeout is connected to the poll a single time however often
  // Timer1 is called.
  static const bool connected = [&timer] {
    // A poll that comes while other work runs (a race's load) waits for its end.
    QObject::connect(&timer, &QTimer::timeout, &timer, [] {
      static StepAfterWork poll;
      poll.run(Timer1_Timer);
    });
    return true;
  }();
  (void)connected;
  return timer;
}

void EndSetup() {
  downloadState().setupRunning = false;
  Timer1().stop();
  link::current().CloseData();
}

}  // namespace

void DLabsOLD() {
  if (download::RefusedAtStart()) return;
  DownloadState& s = downloadState();
  RacingLink& link = link::current();
  link.InitialiseLink(QStringLiteral("UNKNOWN"));
  int readCount = 0;
  QString lastFile;
  const int status =
      link.OpenStoredData(linkdata::kSetup, kFromTime, linkoption::kSetup, readCount,
                          s.downloadCount, lastFile);
  if (status != linkcode::kOk) {
    link.CloseData();
    download::TellFailure(QStringLiteral("読み込みに失敗しました。"), status,
                          linkdata::kSetup + kFromTime);
    return;
  }
  ShowProgress(s.downloadCount * 2,
               QString::number(s.downloadCount) + QStringLiteral("/0ファイルを取得中…"), kFetching,
               -1, -1);
  s.downloadStatus = 0;
  s.setupRunning = true;
  Timer1().setInterval(1000);
  Timer1().start();
  download::windowHooks().setOptionsWindowVisible(false);
}

void Timer1_Timer() {
  DownloadState& s = downloadState();
  if (!s.setupRunning) {
    Timer1().stop();
    return;
  }
  const int p = link::current().GetDownloadProgress();
  // The display gets only the gain since the last tick: progress 5 after 3 passes 2.
  if (p > s.downloadStatus)
    ShowProgress(p - s.downloadStatus,
                 QStringLiteral("%1/%2ファイルを取得中…").arg(p).arg(s.downloadCount), kFetching,
                 -1, -1);
  s.downloadStatus = p;
  // A download count of zero ends the download as complete, even when the progress is negative,
  // because this test comes first.
  if (p >= s.downloadCount || s.downloadCount == 0) {
    download::windowHooks().setOptionsWindowVisible(true);
    EndSetup();
    download::ShowEndTexts();
  } else if (p < 0) {
    download::TellFailure(QStringLiteral("ダウンロードエラー:"), p, QStringLiteral("Timer"));
    EndSetup();
  }
}

namespace download {
void KeepFollowingSetup() {
  if (downloadState().setupRunning && !Timer1().isActive()) Timer1().start();
}
}  // namespace download

}  // namespace bv
