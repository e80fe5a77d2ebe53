/*
 * Holds the one process-wide download state and reads and writes the wait limit in the settings
 * store; resetting replaces the whole struct with its defaults.
 */
#include "intake/download_state.h"

#include "platform/settings_store.h"

namespace bv {

namespace {
const QString kApp = QStringLiteral("BV2");
const QString kSection = QStringLiteral("Link");
const QString kWaitLimitKey = QStringLiteral("WaitLimitMinutes");
constexpr int kDefaultWaitLimitMinutes = 10;
}  // namespace

DownloadState& downloadState() {
  static DownloadState s;
  return s;
}

void resetDownloadState() { downloadState() = DownloadState{}; }

namespace download {

int waitLimitMinutes() {
  bool ok = false;
  const int minutes = settings::store().get(kApp, kSection, kWaitLimitKey).toInt(&ok);
  // A missing, non-numeric, zero or negative setting gives 10; "0" and "abc" both yield 10.
  return ok && minutes > 0 ? minutes : kDefaultWaitLimitMinutes;
}

void setWaitLimitMinutes(int minutes) {
  settings::store().set(kApp, kSection, kWaitLimitKey, QString::number(minutes));
}

void requestCancel() { downloadState().cancelRequested = true; }

}  // namespace download

}  // namespace bv
