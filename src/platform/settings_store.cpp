/*
 * Maps (application, section, key) onto single QSettings keys in an INI file, and keeps the run's
 * store in a holder that is created on first use.
 */
#include "platform/settings_store.h"

#include <QSettings>

#include "platform/app_paths.h"

namespace bv {

namespace {
// Example: ("BV2", "Config", "UpdateHost") becomes the key "BV2/Config/UpdateHost".
QString keyPath(const QString& app, const QString& section, const QString& key) {
  return app + QLatin1Char('/') + section + QLatin1Char('/') + key;
}
}  // namespace

SettingsStore::SettingsStore(const QString& iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

// Flushes pending writes when the store is destroyed, which includes when setStore replaces it.
SettingsStore::~SettingsStore() { settings_->sync(); }

QString SettingsStore::get(const QString& app, const QString& section, const QString& key,
                           const QString& defaultValue) const {
  return settings_->value(keyPath(app, section, key), defaultValue).toString();
}

void SettingsStore::set(const QString& app, const QString& section, const QString& key,
                        const QString& value) {
  settings_->setValue(keyPath(app, section, key), value);
}

void SettingsStore::remove(const QString& app, const QString& section, const QString& key) {
  settings_->remove(keyPath(app, section, key));
}

// The status is checked after syncing, so a file that could not be written or read shows as false.
bool SettingsStore::sync() {
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

QString SettingsStore::fileName() const { return settings_->fileName(); }

namespace settings {

namespace {
std::unique_ptr<SettingsStore>& holder() {
  static std::unique_ptr<SettingsStore> s;
  return s;
}
}  // namespace

SettingsStore& store() {
  // The path is read only on this first creation; the store then stays on that file until setStore
  // replaces it.
  if (!holder()) holder() = std::make_unique<SettingsStore>(paths::settingsFilePath());
  return *holder();
}

void setStore(std::unique_ptr<SettingsStore> s) { holder() = std::move(s); }

}  // namespace settings

}  // namespace bv
