/*
 * Reads an open's plan from the store folder's control file through QSettings in INI format. The
 * section named by the data id is tried before "Any", so it overrides the fallback. Each count is
 * read as an integer, and a missing key or a non-number reads as 0.
 */
#include "platform/link_open_plan.h"

#include <QFileInfo>
#include <QSettings>

#include "platform/link_store_layout.h"

namespace bv::linkstore {

std::optional<LinkOpenPlan> readControlPlan(const QString& store, const QString& dataId) {
  const QString path = controlFilePath(store);
  if (!QFileInfo::exists(path)) return std::nullopt;
  QSettings ini(path, QSettings::IniFormat);
  QString section;
  for (const QString& candidate : {dataId, QStringLiteral("Any")}) {
    if (ini.childGroups().contains(candidate)) {
      section = candidate;
      break;
    }
  }
  if (section.isEmpty()) return std::nullopt;
  ini.beginGroup(section);
  const auto number = [&ini](const char* key) { return ini.value(QLatin1String(key), 0).toInt(); };
  LinkOpenPlan plan;
  plan.dataId = dataId;
  plan.openError = number("OpenError");
  plan.downloadCount = number("DownloadCount");
  plan.pollErrorAt = number("PollErrorAt");
  plan.pollError = number("PollError");
  plan.readErrorAt = number("ReadErrorAt");
  plan.readError = number("ReadError");
  return plan;
}

}  // namespace bv::linkstore
