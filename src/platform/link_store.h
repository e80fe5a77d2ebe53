#pragma once
// The link store: the racing-data link served from a folder of record files (layout in
// platform/link_store_layout.h and docs/link-store.md). Stored data is served file by file
// in time-stamp order; real-time data is one file per data id and key.
//
// For tests (and, through a control file in the store folder, for trying the program by
// hand) an open can be given a plan: files declared still to fetch, and an error code at
// the open, at a poll of the progress or at a read.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/link_open_plan.h"
#include "platform/link_store_layout.h"
#include "platform/racing_link.h"

namespace bv {

class LinkStore : public RacingLink {
 public:
  explicit LinkStore(QString folder);

  QString folder() const { return folder_; }
  void setFolder(const QString& folder) { folder_ = folder; }

  // Queues a plan. Each open takes the first queued plan whose data id is its own or empty;
  // an open without a queued plan takes the control file's plan for its data id, if any.
  void planOpen(const LinkOpenPlan& plan);
  // While recording (off by default), every call of the link's operations with its
  // arguments, in order, e.g. "OpenStoredData(RACE,20240105073000,2)",
  // "OpenRealtimeData(0B41,2024010606010211)", "ReadRecord", "SkipCurrentFile",
  // "CloseData". For tests of the callers.
  void recordCalls(bool on) { recording_ = on; }
  const QStringList& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  bool isOpen() const { return open_; }

  int InitialiseLink(const QString& softwareId) override;
  void ShowLinkSettings() override;
  int OpenStoredData(const QString& dataId, const QString& fromTime, int option,
                     int& readCount, int& downloadCount, QString& lastFileTimestamp) override;
  int OpenRealtimeData(const QString& dataId, const QString& key) override;
  int GetDownloadProgress() override;
  int ReadRecord(QByteArray& record, int bufferSize, QString& fileName) override;
  void SkipCurrentFile() override;
  void DeleteLinkCache(int option) override;
  void CloseData() override;

 private:
  // Checks common to both opens; 0 when the open may go on.
  int checkOpen() const;
  LinkOpenPlan takePlan(const QString& dataId);
  void begin(const QStringList& files, const LinkOpenPlan& plan);
  void note(const QString& call);

  QString folder_;
  QList<LinkOpenPlan> plans_;
  QStringList calls_;
  bool recording_ = false;
  bool initialised_ = false;
  bool open_ = false;
  // The open data.
  QStringList files_;          // full paths, in serving order
  LinkOpenPlan plan_;
  int progress_ = 0;
  int polls_ = 0;
  int reads_ = 0;
  int fileIndex_ = -1;         // the file being read; -1 before the first
  QList<QByteArray> records_;  // the records of that file
  int recordIndex_ = 0;        // the next record of that file
  bool fileStarted_ = false;   // a record of that file has been delivered
  bool anyDelivered_ = false;  // a record of this open has been delivered
};

namespace linkstore {
// The store folder of this installation: the setting (application "BV2", section "Link",
// key "StoreFolder"), or the folder "LinkStore" of the program folder when none is set.
QString configuredFolder();
void setConfiguredFolder(const QString& folder);

// Lets the user choose a folder, starting at current; returns the folder chosen, or an
// empty text when the user cancelled. The application installs a dialog
// (platform/gui/link_folder_dialog.h); without one ShowLinkSettings changes nothing.
using FolderPicker = std::function<QString(const QString& current)>;
void setFolderPicker(FolderPicker picker);
}  // namespace linkstore

}  // namespace bv
