#pragma once
// The state of the download window that lives for the whole run: what the last stored
// open reported, what Timer1 saw last of the set-up download, whether the set-up download
// runs, and the user's request to stop a wait. The found flag of a download lives in its
// target (intake/download_target.h).
#include <QString>

namespace bv {

// Results of a wait that the program itself gives (never the link): the time limit passed,
// or the user pressed Cancel on the download window.
namespace waitcode {
constexpr int kTimedOut = -901;
constexpr int kCancelled = -902;
}  // namespace waitcode

struct DownloadState {
  // DownloadCount: files that the last OpenStoredData still had to fetch.
  int downloadCount = 0;
  // ReadCount and LastFileTimestamp: the other outputs of the last stored open of a
  // download (kept, not read).
  int readCount = 0;
  QString lastFileTimestamp;
  // DownloadStatus: the progress that Timer1 saw last (0 when the set-up download starts).
  int downloadStatus = 0;
  // True from a successful open of the set-up download until Timer1 stops following it;
  // meanwhile the link stays open and every other download is refused.
  bool setupRunning = false;
  // Set by the Cancel button of the download window; the running wait fails at its next
  // poll and clears it.
  bool cancelRequested = false;
};

DownloadState& downloadState();
// Back to the state of a process that has not started (tests).
void resetDownloadState();

namespace download {
// The time limit of every wait for a fetch, in minutes: the setting "WaitLimitMinutes"
// (application "BV2", section "Link"), 10 when it is not set or not a whole number
// above 0.
int waitLimitMinutes();
void setWaitLimitMinutes(int minutes);
// The Cancel button of the download window.
void requestCancel();
}  // namespace download

}  // namespace bv
