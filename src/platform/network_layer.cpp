/*
 * Checks each request's address, then hands the request to the layer taken from the network
 * module, which is loaded at the first call that needs it. If the module fails to load, each
 * request returns an error naming the load error, and newCookieSession gives null. Requests are
 * sent inside a WorkScope.
 */
#include "platform/network_layer.h"

#include "platform/program_module.h"
#include "platform/work_scope.h"

namespace bv::http {

namespace {

const LoadedModule<NetworkLayer>& loaded() {
  // Once: a module that cannot be loaded is not tried again.
  static const LoadedModule<NetworkLayer> module =
      LoadModuleObject<NetworkLayer>(kNetworkModuleFile, kNetworkModuleEntry);
  return module;
}

// The URL must be valid and have a host. https is always accepted; http only when httpsOnly is
// false.
bool validAddress(const QUrl& url, bool httpsOnly) {
  if (!url.isValid() || url.host().isEmpty()) return false;
  return url.scheme() == QLatin1String("https") || (!httpsOnly && url.scheme() == QLatin1String("http"));
}

Response failedBeforeSending(const QString& error) {
  Response out;
  out.error = error;
  out.neverReached = true;
  return out;
}

QString unavailable() {
  return QStringLiteral("the network module could not be loaded (%1)").arg(loaded().error);
}

}  // namespace

Response fetch(const Request& request) {
  Response out;
  // Unlike fetchOnce, an invalid address here is not marked neverReached.
  if (!validAddress(request.url, false)) {
    out.error = QStringLiteral("invalid address");
    return out;
  }
  // The layer waits for the answer in an event loop of its own, inside work.
  const WorkScope work;
  if (NetworkLayer* layer = loaded().object) return layer->fetch(request);
  out.error = unavailable();
  return out;
}

Response fetchOnce(const Request& request, const SingleRequestOptions& options) {
  if (!validAddress(request.url, true)) return failedBeforeSending(QStringLiteral("invalid address"));
  // The module is loaded here, before the work scope; in fetch it is loaded inside it.
  NetworkLayer* layer = loaded().object;
  const WorkScope work;
  return layer ? layer->fetchOnce(request, options) : failedBeforeSending(unavailable());
}

std::unique_ptr<CookieSession> newCookieSession() {
  // Asking for a cookie session also loads the module on first use.
  NetworkLayer* layer = loaded().object;
  return layer ? layer->newCookieSession() : nullptr;
}

}  // namespace bv::http
