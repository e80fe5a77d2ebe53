#pragma once
// Plans of the link store's opens: what one open meets, given by a test or by the control
// file "link-control.ini" of the store folder.
#include <QString>
#include <optional>

namespace bv {

// What one open of the store meets. Counts are 1-based calls within that open; an
// injected code is returned by that one call only (a read error does not consume a
// record), every other call behaves as usual.
struct LinkOpenPlan {
  QString dataId = {};  // the open this plan is for; empty: the next open of any data id
  int openError = 0;      // non-zero: the open returns this code and opens nothing
  int downloadCount = 0;  // files still to fetch (a stored open's output); the progress
                          // rises one a poll up to it
  int pollErrorAt = 0;    // the nth GetDownloadProgress returns pollError
  int pollError = 0;
  int readErrorAt = 0;    // the nth ReadRecord returns readError
  int readError = 0;
};

namespace linkstore {
// The plan of the control file for an open of the data id: its section named by the data id,
// else its section "Any"; nothing when the file or both sections are missing.
std::optional<LinkOpenPlan> readControlPlan(const QString& store, const QString& dataId);
}  // namespace linkstore

}  // namespace bv
