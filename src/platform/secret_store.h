#pragma once
// Secrets (the betting-service login data): kept in the desktop keyring when one
// answers, else in memory for the run only. Never written to the settings file or logged.
#include <QHash>
#include <QString>
#include <memory>
#include <optional>

namespace bv {

class SecretStore {
 public:
  virtual ~SecretStore() = default;
  virtual std::optional<QString> read(const QString& key) = 0;
  virtual bool write(const QString& key, const QString& value) = 0;
  virtual bool remove(const QString& key) = 0;
  // False when the secrets last only for this run (no keyring answered).
  virtual bool persistent() const = 0;
};

class MemorySecretStore : public SecretStore {
 public:
  std::optional<QString> read(const QString& key) override;
  bool write(const QString& key, const QString& value) override;
  bool remove(const QString& key) override;
  bool persistent() const override { return false; }

 private:
  QHash<QString, QString> values_;
};

namespace secrets {
// The store of this run; until one is set, a MemorySecretStore.
SecretStore& store();
void setStore(std::unique_ptr<SecretStore> store);
}  // namespace secrets

}  // namespace bv
