/*
 * Builds an update-server URL from the host stored in the settings as BV2/Config/UpdateHost,
 * reading it fresh on every call.
 */
#include "platform/update_server.h"

#include "platform/http_client.h"
#include "platform/settings_store.h"

namespace bv {

QUrl updateServerUrl(const QString& path) {
  const QString host = settings::store().get(QStringLiteral("BV2"), QStringLiteral("Config"),
                                             QStringLiteral("UpdateHost"));
  return http::serverUrl(host, path);
}

}  // namespace bv
