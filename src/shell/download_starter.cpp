#include "shell/download_starter.h"

#include "intake/download_modes.h"
#include "platform/app_paths.h"
#include "platform/work_scope.h"

namespace bv {

namespace {
DownloadStarter& starter() {
  static DownloadStarter s;
  return s;
}
}  // namespace

void StartDownload(int mode, const QString& fileName, const QString& dateKey, const QString& key) {
  // A download is a new step: none begins once the program's end has been asked for.
  if (!work::mayBegin()) return;
  if (starter()) starter()(mode, fileName, dateKey, key);
  else RP9000_DStart(mode, fileName, dateKey, key);
}

void StartDayDownload(int mode, const QString& dateKey, const QString& key) {
  StartDownload(mode, paths::dayFilePath(dateKey), dateKey, key);
}

void setDownloadStarter(DownloadStarter s) { starter() = std::move(s); }

}  // namespace bv
