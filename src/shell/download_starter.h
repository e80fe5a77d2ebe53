#pragma once
// The shell's way to the racing-data downloads: every download the main window starts
// goes through StartDownload, which hands it to the download window (RP9000_DStart). A
// test may put its own starter in its place to see which downloads ran and to write what
// they would bring. Once the program's end has been asked for no download starts.
#include <QString>
#include <functional>

namespace bv {

using DownloadStarter = std::function<void(int mode, const QString& fileName,
                                           const QString& dateKey, const QString& key)>;

void StartDownload(int mode, const QString& fileName, const QString& dateKey, const QString& key);
// Starts the downloads of a date's day file.
void StartDayDownload(int mode, const QString& dateKey, const QString& key);
// nullptr (an empty function) puts the download window back.
void setDownloadStarter(DownloadStarter starter);

}  // namespace bv
