#include "shell/settings_keys.h"

#include <optional>

#include "platform/secret_store.h"
#include "platform/settings_store.h"

namespace bv {

namespace {

const QString kApp = QStringLiteral("BV2");
const QString kSection = QStringLiteral("Config");

QString ipatKey(int i) { return QStringLiteral("IPAT%1").arg(i + 1); }
QString cKey(int i) { return QStringLiteral("C%1").arg(i + 1); }

QString get(const QString& key, const QString& def = QString()) {
  return settings::store().get(kApp, kSection, key, def);
}
void put(const QString& key, const QString& value) {
  settings::store().set(kApp, kSection, key, value);
}

// The login data as last read from the secret store (nothing: not found or not readable).
// A value that the user left as it was is not written back, so a keyring that could not be
// read at start never has its entries overwritten with empty texts.
std::array<std::optional<QString>, 5>& lastReadLogins() {
  static std::array<std::optional<QString>, 5> values;
  return values;
}

bool unchangedLogin(int i, const QString& value) {
  const std::optional<QString>& read = lastReadLogins()[i];
  return read ? *read == value : value.isEmpty();
}

}  // namespace

Settings& currentSettings() {
  static Settings s;
  return s;
}

void LoadSettings() {
  Settings& s = currentSettings();
  s.T8 = get(QStringLiteral("T8"));
  s.T9 = get(QStringLiteral("T9"));
  s.T10 = get(QStringLiteral("T10"));
  for (int i = 0; i < 5; ++i) {
    lastReadLogins()[i] = secrets::store().read(ipatKey(i));
    s.IPAT[i] = lastReadLogins()[i].value_or(QString());
  }
  for (int i = 0; i < 10; ++i) s.C[i] = get(cKey(i), i == 9 ? QStringLiteral("1") : QString());
  s.Time = get(QStringLiteral("Time"));
}

bool SaveSettings() {
  const Settings& s = currentSettings();
  put(QStringLiteral("T8"), s.T8);
  put(QStringLiteral("T9"), s.T9);
  put(QStringLiteral("T10"), s.T10);
  bool ok = true;
  for (int i = 0; i < 5; ++i) {
    if (unchangedLogin(i, s.IPAT[i])) continue;
    if (secrets::store().write(ipatKey(i), s.IPAT[i])) lastReadLogins()[i] = s.IPAT[i];
    else ok = false;
  }
  for (int i = 0; i < 10; ++i) put(cKey(i), s.C[i]);
  put(QStringLiteral("Time"), s.Time);
  return settings::store().sync() && ok;
}

}  // namespace bv
