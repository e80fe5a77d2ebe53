/*
 * Builds every file path from one program folder, chosen in order: the folder given to
 * setAppFolder, then $BREVANT_HOME, then the user's data location plus "brevant2". The override
 * and the made-folder cache are function-local statics shared by all calls, so setAppFolder
 * changes every path asked for afterwards. Folders pass through ensured, which creates each
 * distinct folder text once and caches its absolute path.
 */
#include "platform/app_paths.h"

#include <QDate>
#include <QDir>
#include <QHash>
#include <QStandardPaths>

namespace bv::paths {

namespace {
QString& overrideFolder() {
  static QString folder;
  return folder;
}

// The folder's absolute path, the folder created on its first use in this run. Paths are
// asked for on every line written, so a folder is made (and its path resolved) once.
QString ensured(const QString& folder) {
  // Keyed by the folder text as given, so two spellings of one folder are made and stored
  // separately.
  static QHash<QString, QString> made;
  const auto it = made.constFind(folder);
  if (it != made.constEnd()) return *it;
  QDir().mkpath(folder);
  const QString absolute = QDir(folder).absolutePath();
  made.insert(folder, absolute);
  return absolute;
}
}  // namespace

QString appFolder() {
  if (!overrideFolder().isEmpty()) return ensured(overrideFolder());
  const QString env = qEnvironmentVariable("BREVANT_HOME");
  if (!env.isEmpty()) return ensured(env);
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
  return ensured(base + QStringLiteral("/brevant2"));
}

void setAppFolder(const QString& folder) { overrideFolder() = folder; }

QString dataFolder() { return ensured(appFolder() + QStringLiteral("/Data")); }

QString dayFilePath(const QString& dateKey) {
  if (!isValidDateKey(dateKey)) return QString();
  return dataFolder() + QLatin1Char('/') + dateKey + QStringLiteral(".data");
}

QString scheduleFilePath() { return appFolder() + QStringLiteral("/Race.scH"); }

QString databasePath() { return dataFolder() + QStringLiteral("/Bv2.dat"); }

QString statisticsFilePath() { return appFolder() + QStringLiteral("/ks.xml"); }

QString settingsFilePath() {
  // With an override or $BREVANT_HOME the settings file sits in the program folder. Otherwise it
  // goes under the configuration location, whose folder is created the same way.
  if (!overrideFolder().isEmpty() || !qEnvironmentVariable("BREVANT_HOME").isEmpty())
    return appFolder() + QStringLiteral("/settings.ini");
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
  return ensured(base + QStringLiteral("/brevant2")) + QStringLiteral("/settings.ini");
}

QString resolve(const QString& windowsPath) {
  QString rel = windowsPath;
  rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (rel.startsWith(QLatin1Char('/'))) rel.remove(0, 1);
  QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  for (const QString& p : parts) {
    // Any "." or ".." part makes the whole result empty text.
    if (p == QLatin1String("..") || p == QLatin1String(".")) return QString();
  }
  if (parts.isEmpty()) return appFolder();
  // A first part "data" in any case, followed by a name, maps to the one Data folder:
  // "\DATA\x.data" becomes dataFolder()/x.data, and "bv2.dat" there gives databasePath(). "\Data"
  // alone falls through below.
  if (parts.size() > 1 && parts.first().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0) {
    parts.removeFirst();
    const QString name = parts.join(QLatin1Char('/'));
    if (name.compare(QLatin1String("bv2.dat"), Qt::CaseInsensitive) == 0) return databasePath();
    return dataFolder() + QLatin1Char('/') + name;
  }
  const QString name = parts.join(QLatin1Char('/'));
  // Names are compared without regard to case, so "\race.sch" returns the "Race.scH" path.
  if (name.compare(QLatin1String("race.sch"), Qt::CaseInsensitive) == 0) return scheduleFilePath();
  if (name.compare(QLatin1String("ks.xml"), Qt::CaseInsensitive) == 0) return statisticsFilePath();
  return appFolder() + QLatin1Char('/') + name;
}

bool isValidDateKey(const QString& dateKey) {
  if (dateKey.size() != 8) return false;
  for (QChar c : dateKey) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  }
  // The digit check runs first; the parse then rejects impossible days such as the thirtieth of
  // February.
  return QDate::fromString(dateKey, QStringLiteral("yyyyMMdd")).isValid();
}

}  // namespace bv::paths
