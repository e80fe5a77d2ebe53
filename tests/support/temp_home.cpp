/*
 * Points the app folder and settings store at a temporary directory for one test, with a Data
 * folder and a reset clock, and offers helpers for line files, raw bytes and fixture paths.
 */
#include "support/temp_home.h"

#include <QDir>
#include <QFile>

#include "platform/app_paths.h"
#include "platform/clock.h"
#include "platform/line_file.h"
#include "platform/settings_store.h"

namespace bv::test {

TempHome::TempHome() {
  paths::setAppFolder(dir_.path());
  QDir().mkpath(dir_.filePath(QStringLiteral("Data")));
  settings::setStore(std::make_unique<SettingsStore>(dir_.filePath(QStringLiteral("settings.ini"))));
  clock::reset();
}

TempHome::~TempHome() {
  // Clears the store and resets the clock so the next test does not inherit them.
  settings::setStore(nullptr);
  clock::reset();
}

void writeCp932Lines(const QString& path, const QStringList& lines) {
  QFile f(path);
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(linefile::joinLines(lines));
}

QStringList readCp932Lines(const QString& path) {
  QFile f(path);
  // A file that won't open reads as no lines.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return linefile::splitLines(f.readAll());
}

QByteArray readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString fixture(const QString& relative) {
  return QStringLiteral(BV_FIXTURES_DIR) + QLatin1Char('/') + relative;
}

}  // namespace bv::test
