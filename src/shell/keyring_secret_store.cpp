/*
 * Keeps secrets in the desktop keyring through qtkeychain. Each operation builds one job on the
 * service name, runs it to its end in a local event loop and maps its error code to the result.
 * UseKeyringWhenAvailable probes with a read of a fixed key and installs the store only when that
 * read answers found or not found.
 */
#include "shell/keyring_secret_store.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

#include "platform/work_scope.h"

namespace bv {

namespace {

const QString kProbeKey = QStringLiteral("keyring-probe");

// Runs a keychain job to its end (its own event loop, inside work) and returns its error code.
QKeychain::Error runJob(QKeychain::Job& job) {
  const WorkScope work;
  // Auto-delete is off because the job lives on the caller's stack. Insecure fallback is off so
  // that nothing is kept outside the keyring.
  job.setAutoDelete(false);
  job.setInsecureFallback(false);
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  job.start();
  loop.exec();
  return job.error();
}

}  // namespace

KeyringSecretStore::KeyringSecretStore(QString service) : service_(std::move(service)) {}

bool KeyringSecretStore::answers() {
  QKeychain::ReadPasswordJob job(service_);
  job.setKey(kProbeKey);
  const QKeychain::Error e = runJob(job);
  return e == QKeychain::NoError || e == QKeychain::EntryNotFound;
}

std::optional<QString> KeyringSecretStore::read(const QString& key) {
  QKeychain::ReadPasswordJob job(service_);
  job.setKey(key);
  // Any error, not found included, reads as no value.
  if (runJob(job) != QKeychain::NoError) return std::nullopt;
  return job.textData();
}

bool KeyringSecretStore::write(const QString& key, const QString& value) {
  QKeychain::WritePasswordJob job(service_);
  job.setKey(key);
  job.setTextData(value);
  return runJob(job) == QKeychain::NoError;
}

bool KeyringSecretStore::remove(const QString& key) {
  QKeychain::DeletePasswordJob job(service_);
  job.setKey(key);
  const QKeychain::Error e = runJob(job);
  // Removing a key that is not there counts as success.
  return e == QKeychain::NoError || e == QKeychain::EntryNotFound;
}

bool UseKeyringWhenAvailable() {
  auto keyring = std::make_unique<KeyringSecretStore>();
  if (!keyring->answers()) return false;
  secrets::setStore(std::move(keyring));
  return true;
}

}  // namespace bv
