#include "intake/calendar_download.h"

#include <QSet>

#include "intake/calendar_lines.h"
#include "intake/download_steps.h"
#include "platform/app_paths.h"
#include "platform/http_client.h"
#include "platform/line_file.h"
#include "platform/pauser.h"
#include "platform/update_server.h"
#include "run/progress_display.h"

namespace bv {

namespace {

const QString kYs = QStringLiteral("YS");

QString CorrectionsPath() { return paths::appFolder() + QStringLiteral("/upscr.xml"); }

void TellDownloadError(int code) {
  download::TellFailure(QStringLiteral("ダウンロードエラー:"), code, linkdata::kSchedule);
}

// The file's lines, each once, empty lines left out, in file order.
QStringList OldLines(const QString& fileName) {
  QStringList lines;
  QSet<QString> seen;
  for (const QString& line : linefile::readLines(fileName).lines) {
    if (line.isEmpty() || seen.contains(line)) continue;
    seen.insert(line);
    lines.append(line);
  }
  return lines;
}

// The schedule records of the stored data into the target's calendar lines.
void ReadSchedule(RacingLink& link, DownloadTarget& target, const QString& fromDate) {
  int count = 0;
  const int status = download::OpenStored(link, linkdata::kSchedule,
                                          fromDate + QStringLiteral("000000"),
                                          linkoption::kStored, count);
  if (status != linkcode::kOk) {
    TellDownloadError(status);
    return;
  }
  // A test read: nothing there, nothing to wait for. A record it brings is the first
  // calendar record and is converted like the others.
  QByteArray record;
  QString fileName;
  const int r = link.ReadRecord(record, kLinkReadBufferSize, fileName);
  if (r < 1 && r != linkcode::kNextFile) return;
  if (r > 0 && target.dispatch(record, kYs, fromDate) == DispatchResult::SkipCurrentFile)
    link.SkipCurrentFile();
  const download::WaitResult wait = download::WaitForFetch(link, count, {.showTexts = false});
  if (wait.complete)
    download::GetJVData(link, target, kYs, fromDate);
  else
    TellDownloadError(wait.status);
}

}  // namespace

std::optional<QStringList> FetchCalendarCorrections() {
  const QUrl url = updateServerUrl(QStringLiteral("/upd/upscr.xml"));
  if (!url.isValid() || url.isEmpty()) return std::nullopt;
  http::Request request;
  request.url = url;
  if (!http::downloadToFile(request, CorrectionsPath())) return std::nullopt;
  return linefile::readLines(CorrectionsPath()).lines;
}

void DownloadCalendar(RacingLink& link, DownloadTarget& target, const QString& fileName,
                      const QString& fromDate) {
  link.InitialiseLink(QStringLiteral("UNKNOWN"));
  const QStringList old = OldLines(fileName);
  target.collectCalendar(old);
  ShowProgress(2, QString(),
               QStringLiteral("ＪＲＡ－Ｖａｎよりデータを取得中です。\r\n通信中..."), -1, -1);
  ReadSchedule(link, target, fromDate);
  link.CloseData();

  QStringList lines = old + target.calendarLines();
  // A correction that cannot be read ends the corrections; the file then stays for a look.
  if (const auto corrections = FetchCalendarCorrections()) {
    bool ok = true;
    lines = ApplyCalendarCorrections(lines, *corrections, &ok);
    if (ok) {
      pauser::pause(1000);
      linefile::remove(CorrectionsPath());
    }
  }
  linefile::writeAll(fileName, SortedCalendar(lines));
}

}  // namespace bv
