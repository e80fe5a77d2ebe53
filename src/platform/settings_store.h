#pragma once
// The per-user settings store: (application, section, key) -> text, with a default.
// An INI file (paths::settingsFilePath()) through QSettings. Secrets never go here: see
// secret_store.h.
#include <QString>
#include <memory>

class QSettings;

namespace bv {

class SettingsStore {
 public:
  explicit SettingsStore(const QString& iniPath);
  ~SettingsStore();
  QString get(const QString& app, const QString& section, const QString& key,
              const QString& defaultValue = QString()) const;
  void set(const QString& app, const QString& section, const QString& key, const QString& value);
  void remove(const QString& app, const QString& section, const QString& key);
  // Writes pending changes to the file; true when the file was written.
  bool sync();
  QString fileName() const;

 private:
  std::unique_ptr<QSettings> settings_;
};

namespace settings {
// The store of this run (created on first use at paths::settingsFilePath()).
SettingsStore& store();
// Replaces the store (tests); nullptr goes back to the default file.
void setStore(std::unique_ptr<SettingsStore> store);
}  // namespace settings

}  // namespace bv
