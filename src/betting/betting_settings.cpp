/*
 * Reads where the betting service is from the settings store (application "BV2", section
 * "Config"), each value trimmed before use, and builds the endpoints, the extra certificates and
 * the home page from it.
 */
#include "betting/betting_settings.h"

#include <QFile>

#include "platform/betting_host_keys.h"
#include "platform/http_client.h"
#include "platform/settings_store.h"

namespace bv {

namespace {
QString config(const QString& key) {
  return settings::store().get(QStringLiteral("BV2"), QStringLiteral("Config"), key).trimmed();
}
}  // namespace

QUrl HttpsHostUrl(const QString& setting) {
  if (!setting.trimmed().startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) return QUrl();
  return http::serverUrl(setting, QString());
}

BettingEndpoints ReadBettingEndpoints() {
  BettingEndpoints e;
  e.voteHost = HttpsHostUrl(config(kBettingVoteHostKey));
  e.depositHost = HttpsHostUrl(config(kBettingDepositHostKey));
  const QString pem = config(QStringLiteral("BettingCertificate"));
  // An empty setting or a file that cannot be opened leaves extraCertificates empty.
  if (!pem.isEmpty()) {
    QFile f(pem);
    if (f.open(QIODevice::ReadOnly)) e.extraCertificates = f.readAll();
  }
  return e;
}

QString BettingHomePage() { return config(QStringLiteral("BettingHomePage")); }

}  // namespace bv
