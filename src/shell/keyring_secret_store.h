#pragma once
// The secret store backed by the desktop keyring (Secret Service or KWallet through
// qtkeychain). Used when a keyring answers at start; otherwise the secrets stay in memory
// for the run (MemorySecretStore). Nothing is ever written in plain text.
#include "platform/secret_store.h"

namespace bv {

class KeyringSecretStore : public SecretStore {
 public:
  explicit KeyringSecretStore(QString service = QStringLiteral("brevant2"));
  // True when the keyring answers a read (found or not found).
  bool answers();
  std::optional<QString> read(const QString& key) override;
  bool write(const QString& key, const QString& value) override;
  bool remove(const QString& key) override;
  bool persistent() const override { return true; }

 private:
  QString service_;
};

// Installs a KeyringSecretStore as the store of the run when the keyring answers; else
// the run keeps its in-memory store. True when the keyring is used.
bool UseKeyringWhenAvailable();

}  // namespace bv
