/*
 * Serves the racing-link operations from a folder of record files. An open validates its
 * arguments, takes a plan (queued first, else from the control file) and selects its files, and
 * begin resets the reading state. GetDownloadProgress and ReadRecord then walk that state,
 * counting their calls so that a plan's injected error hits exactly the nth call; CloseData drops
 * the state. Every operation notes its call, but calls are kept only while recording. The folder
 * setting and the folder picker are kept apart from any one store in namespace linkstore.
 */
#include "platform/link_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/app_paths.h"
#include "platform/settings_store.h"

namespace bv {

namespace {

const QString kSettingsApp = QStringLiteral("BV2");
const QString kSettingsSection = QStringLiteral("Link");
const QString kSettingsKey = QStringLiteral("StoreFolder");

// Checks the form only, as exactly 14 ASCII digits such as "20240105073000"; the date itself is
// not checked.
bool isTimeStamp(const QString& s) {
  return s.size() == 14 &&
         std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Function-local static, so every store shares one picker; it stays empty until setFolderPicker
// installs one.
linkstore::FolderPicker& folderPicker() {
  static linkstore::FolderPicker picker;
  return picker;
}

}  // namespace

LinkStore::LinkStore(QString folder) : folder_(std::move(folder)) {}

void LinkStore::planOpen(const LinkOpenPlan& plan) { plans_.append(plan); }

void LinkStore::note(const QString& call) {
  if (recording_) calls_.append(call);
}

int LinkStore::InitialiseLink(const QString& softwareId) {
  note(QStringLiteral("InitialiseLink(%1)").arg(softwareId));
  initialised_ = true;
  return linkcode::kOk;
}

void LinkStore::ShowLinkSettings() {
  note(QStringLiteral("ShowLinkSettings"));
  if (!folderPicker()) return;
  const QString chosen = folderPicker()(folder_);
  // An empty answer means cancelled. The setting is saved as well as folder_, so configuredFolder
  // gives the choice afterwards.
  if (chosen.isEmpty()) return;
  linkstore::setConfiguredFolder(chosen);
  folder_ = chosen;
}

int LinkStore::checkOpen() const {
  // Not initialised is reported before already open.
  if (!initialised_) return linkcode::kNotInitialised;
  if (open_) return linkcode::kAlreadyOpen;
  return linkcode::kOk;
}

// Queued plans are searched in queue order, and the match is removed, so each plan serves one
// open. Without one, the control file is read anew at each open; without that, an empty plan makes
// every call behave as usual.
LinkOpenPlan LinkStore::takePlan(const QString& dataId) {
  for (qsizetype i = 0; i < plans_.size(); ++i) {
    if (plans_[i].dataId.isEmpty() || plans_[i].dataId == dataId) return plans_.takeAt(i);
  }
  return linkstore::readControlPlan(folder_, dataId).value_or(LinkOpenPlan{});
}

void LinkStore::begin(const QStringList& files, const LinkOpenPlan& plan) {
  open_ = true;
  files_ = files;
  plan_ = plan;
  progress_ = 0;
  polls_ = 0;
  reads_ = 0;
  // -1 makes the first ReadRecord load files_[0]; the counters restart so a plan's 1-based counts
  // apply to this open.
  fileIndex_ = -1;
  records_.clear();
  recordIndex_ = 0;
  fileStarted_ = false;
  anyDelivered_ = false;
}

int LinkStore::OpenStoredData(const QString& dataId, const QString& fromTime, int option,
                              int& readCount, int& downloadCount,
                              QString& lastFileTimestamp) {
  note(QStringLiteral("OpenStoredData(%1,%2,%3)").arg(dataId, fromTime).arg(option));
  // Outputs are cleared before any check, so a failed open reports zeros and an empty stamp.
  readCount = 0;
  downloadCount = 0;
  lastFileTimestamp.clear();
  if (const int r = checkOpen()) return r;
  if (!linkstore::isStoredDataId(dataId)) return linkcode::kBadDataId;
  if (!isTimeStamp(fromTime)) return linkcode::kBadFromTime;
  if (option < linkoption::kStored || option > linkoption::kSetup) return linkcode::kBadOption;
  // The plan is taken only after the arguments pass, so a bad argument consumes no plan; its
  // openError comes before the folder check.
  const LinkOpenPlan plan = takePlan(dataId);
  if (plan.openError != 0) return plan.openError;
  if (!QFileInfo(folder_).isDir()) return linkcode::kBadSettings;
  const QStringList files = linkstore::selectStoredFiles(folder_, dataId, fromTime);
  if (files.isEmpty()) return linkcode::kNoData;
  begin(files, plan);
  readCount = static_cast<int>(files.size());
  // A negative count is reported as 0.
  downloadCount = std::max(plan.downloadCount, 0);
  // Files are sorted by stamp, so the last holds the latest one; each was parsed by
  // selectStoredFiles, so the optional holds a value.
  lastFileTimestamp = linkstore::parseStoredFileName(QFileInfo(files.last()).fileName())->stamp;
  return linkcode::kOk;
}

int LinkStore::OpenRealtimeData(const QString& dataId, const QString& key) {
  note(QStringLiteral("OpenRealtimeData(%1,%2)").arg(dataId, key));
  if (const int r = checkOpen()) return r;
  if (!linkstore::isRealtimeDataId(dataId)) return linkcode::kBadDataId;
  if (!linkstore::isRealtimeKey(dataId, key)) return linkcode::kBadKey;
  const LinkOpenPlan plan = takePlan(dataId);
  if (plan.openError != 0) return plan.openError;
  if (!QFileInfo(folder_).isDir()) return linkcode::kBadSettings;
  const QString path = linkstore::realtimeFilePath(folder_, dataId, key);
  if (!QFileInfo(path).isFile()) return linkcode::kNoData;
  begin({path}, plan);
  return linkcode::kOk;
}

int LinkStore::GetDownloadProgress() {
  note(QStringLiteral("GetDownloadProgress"));
  if (!open_) return linkcode::kNotOpen;
  ++polls_;
  // A poll that returns the error does not advance progress. Example: downloadCount 3 and
  // pollErrorAt 2 give 1, the error, 2, 3, 3.
  if (polls_ == plan_.pollErrorAt && plan_.pollError != 0) return plan_.pollError;
  if (progress_ < plan_.downloadCount) ++progress_;
  return progress_;
}

int LinkStore::ReadRecord(QByteArray& record, int bufferSize, QString& fileName) {
  note(QStringLiteral("ReadRecord"));
  record.clear();
  fileName.clear();
  if (!open_) return linkcode::kNotOpen;
  ++reads_;
  // The error is returned before any record is taken, so the failed read consumes none.
  if (reads_ == plan_.readErrorAt && plan_.readError != 0) return plan_.readError;
  // Files with no records are passed over. Entering a non-empty file after a record was delivered
  // returns kNextFile with that file's name and no record, and the next call gives its first
  // record. A file that cannot be opened returns kBadData with fileIndex_ already moved, so the
  // next call goes on to the following file.
  while (recordIndex_ >= records_.size()) {
    // The current file is done: go on with the next one that holds records.
    const int next = fileIndex_ + 1;
    if (next >= files_.size()) return linkcode::kEndOfData;
    fileIndex_ = next;
    records_.clear();
    recordIndex_ = 0;
    fileStarted_ = false;
    QFile file(files_[next]);
    if (!file.open(QIODevice::ReadOnly)) return linkcode::kBadData;
    records_ = linkstore::splitRecords(file.readAll());
    if (!records_.isEmpty() && anyDelivered_) {
      fileName = QFileInfo(files_[next]).fileName();
      return linkcode::kNextFile;
    }
  }
  const QByteArray& next = records_[recordIndex_++];
  fileStarted_ = true;
  anyDelivered_ = true;
  // The index has already moved, so an oversized record is dropped, and the next call gives the
  // one after it.
  if (next.size() > bufferSize) return linkcode::kBadData;
  record = next;
  fileName = QFileInfo(files_[fileIndex_]).fileName();
  // On success the result is the record's byte count.
  return static_cast<int>(record.size());
}

void LinkStore::SkipCurrentFile() {
  note(QStringLiteral("SkipCurrentFile"));
  // Acts only once a record of the current file has been delivered. Moving the index to the end
  // makes the next ReadRecord go to the following file.
  if (open_ && fileStarted_) recordIndex_ = static_cast<int>(records_.size());
}

void LinkStore::DeleteLinkCache(int option) {
  // The store keeps no cache of its own: the store folder is the user's data.
  note(QStringLiteral("DeleteLinkCache(%1)").arg(option));
}

void LinkStore::CloseData() {
  note(QStringLiteral("CloseData"));
  open_ = false;
  files_.clear();
  records_.clear();
  // Queued plans, the folder and the initialised state survive a close.
  plan_ = LinkOpenPlan{};
}

namespace linkstore {

QString configuredFolder() {
  const QString folder = settings::store().get(kSettingsApp, kSettingsSection, kSettingsKey);
  // With no setting, the fallback folder is created at each call; the result of mkpath is not
  // checked.
  if (!folder.isEmpty()) return folder;
  const QString fallback = paths::appFolder() + QStringLiteral("/LinkStore");
  QDir().mkpath(fallback);
  return fallback;
}

void setConfiguredFolder(const QString& folder) {
  settings::store().set(kSettingsApp, kSettingsSection, kSettingsKey, folder);
  // Synced at once, so the choice is on disk before the folder changes.
  settings::store().sync();
}

void setFolderPicker(FolderPicker picker) { folderPicker() = std::move(picker); }

}  // namespace linkstore

}  // namespace bv
