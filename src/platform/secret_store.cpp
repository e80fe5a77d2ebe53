/*
 * An in-memory secret store over a hash, plus the run's current store, which is held in a
 * function-local pointer and becomes a memory store on first use.
 */
#include "platform/secret_store.h"

namespace bv {

std::optional<QString> MemorySecretStore::read(const QString& key) {
  const auto it = values_.constFind(key);
  if (it == values_.constEnd()) return std::nullopt;
  return *it;
}

// Inserting replaces any value already kept for the key; writing and removing cannot fail here, so
// both report true.
bool MemorySecretStore::write(const QString& key, const QString& value) {
  values_.insert(key, value);
  return true;
}

bool MemorySecretStore::remove(const QString& key) {
  values_.remove(key);
  return true;
}

namespace secrets {

namespace {
std::unique_ptr<SecretStore>& holder() {
  static std::unique_ptr<SecretStore> s;
  return s;
}
}  // namespace

SecretStore& store() {
  if (!holder()) holder() = std::make_unique<MemorySecretStore>();
  return *holder();
}

void setStore(std::unique_ptr<SecretStore> s) { holder() = std::move(s); }

}  // namespace secrets

}  // namespace bv
