#pragma once
// The settings of application "BV2", section "Config" as the tests set and read them, and
// the settings file's whole text.
#include <QFile>
#include <QString>

#include "platform/settings_store.h"

namespace bv::test {

inline void setConfig(const char* key, const QString& value) {
  settings::store().set(QStringLiteral("BV2"), QStringLiteral("Config"), QString::fromLatin1(key),
                        value);
}

inline QString config(const char* key) {
  return settings::store().get(QStringLiteral("BV2"), QStringLiteral("Config"),
                               QString::fromLatin1(key));
}

inline QString settingsFileText() {
  settings::store().sync();
  QFile f(settings::store().fileName());
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace bv::test
