#include "platform/network_layer.h"

#include "platform/program_module.h"

namespace bv::http {

namespace {

struct Loaded {
  NetworkLayer* layer = nullptr;
  QString error;  // why the module could not be loaded
};

Loaded load() {
  const ModuleEntry entry = LoadProgramModule(kNetworkModuleFile, kNetworkModuleEntry);
  if (!entry.function) return {nullptr, entry.error};
  NetworkLayer* layer = reinterpret_cast<NetworkModuleEntry>(entry.function)();
  return {layer, layer ? QString() : QStringLiteral("no network layer")};
}

const Loaded& loaded() {
  static const Loaded l = load();  // once: a module that cannot be loaded is not tried again
  return l;
}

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
  NetworkLayer* layer = validAddress(request.url, false) ? loaded().layer : nullptr;
  if (layer) return layer->fetch(request);
  Response out;
  out.error = validAddress(request.url, false) ? unavailable() : QStringLiteral("invalid address");
  return out;
}

Response fetchOnce(const Request& request, const SingleRequestOptions& options) {
  if (!validAddress(request.url, true)) return failedBeforeSending(QStringLiteral("invalid address"));
  NetworkLayer* layer = loaded().layer;
  return layer ? layer->fetchOnce(request, options) : failedBeforeSending(unavailable());
}

std::unique_ptr<CookieSession> newCookieSession() {
  NetworkLayer* layer = loaded().layer;
  return layer ? layer->newCookieSession() : nullptr;
}

}  // namespace bv::http
