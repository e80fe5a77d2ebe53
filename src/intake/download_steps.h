#pragma once
// The steps that the download modes share: the progress texts, the opens with their pause,
// the bounded wait for a fetch, the read loops, and the refusal while the set-up download
// holds the link.
#include <QByteArray>
#include <QString>
#include <functional>

#include "intake/download_target.h"
#include "platform/racing_link.h"

namespace bv::download {

// Progress texts of the download window (first text, second text) by what is happening.
void ShowStartTexts();                             // step 25
void ShowFetchedTexts(int status, int count);      // step 1: "5/12"
void ShowFetchDoneTexts();                         // step 2
void ShowFallbackTexts(int step);                  // 25 in modes 0 and 5, count x 100 in 79
void ShowSearchingTexts(const QString& dateKey);   // step (today - date) / 70
void ShowRecordTexts();                            // step 1, before a record is handed on
void ShowReadingTexts(int step);                   // the stored-data read loop
void ShowEndTexts();                               // step 0: the window is put away

// The date before dateKey (yyyymmdd), across month and year ends; empty when dateKey is no
// date.
QString DayBefore(const QString& dateKey);

// InitialiseLink, OpenStoredData (the outputs kept in the download state: DownloadCount,
// ReadCount, LastFileTimestamp) and, when asked, the pause of DownloadStepDelay. Returns
// the open's status; downloadCount receives this open's count of files to fetch.
int OpenStored(RacingLink& link, const QString& dataId, const QString& fromTime, int option,
               int& downloadCount, bool pause = true);
// InitialiseLink, OpenRealtimeData and, when asked, the pause.
int OpenRealtime(RacingLink& link, const QString& dataId, const QString& key, bool pause = true);

struct WaitOptions {
  bool showTexts = true;        // the fetched texts at every poll
  bool endAtZeroOrLess = false; // also ends (without reading) at a progress of 0 or less
};
struct WaitResult {
  bool complete = false;  // the fetch is complete: go on reading
  int status = 0;         // the last progress, or the failure's code
};
// Polls GetDownloadProgress until it reaches this open's count of files to fetch (complete
// at once when the count is 0), letting pending events run between polls. Fails at a
// negative progress, when the time limit passes (waitcode::kTimedOut) or when the user
// presses Cancel (waitcode::kCancelled); the Cancel button is shown meanwhile.
WaitResult WaitForFetch(RacingLink& link, int downloadCount, const WaitOptions& options = {});

// The read loop over real-time data: every record goes to handle, which returns what the
// dispatcher asked; ends at the first result below 1. True when it ended at the end of the
// data (or where a next file begins), false at an error.
bool ReadRealtime(RacingLink& link,
                  const std::function<DispatchResult(const QByteArray& record)>& handle);

// GetJVData: the read loop over opened stored data, every record handed to the target
// with the converter kind and key; -1 (a new file) hands nothing on; ends at the end of the
// data or an error, without a message, and closes the link.
void GetJVData(RacingLink& link, DownloadTarget& target, const QString& converterKind,
               const QString& key);

// Tells a failed step as prefix, the error text of the code and " Key:" key; in the
// automatic run nothing is shown, but the text still becomes the run's first error when
// it is the first.
void TellFailure(const QString& prefix, int code, const QString& key);

// A failed step that the download tells nobody (the day downloads, the odds and payouts of
// a race): its error text still becomes the run's first error, which the automatic run
// records. A status of 0 notes nothing.
void NoteFailure(int code, const QString& key);

// True when a download may not start: once the program's end has been asked for (nothing
// is told), and (after telling the user, outside the automatic run) while the set-up
// download holds the link: no other download may open it meanwhile.
bool RefusedAtStart();

}  // namespace bv::download
