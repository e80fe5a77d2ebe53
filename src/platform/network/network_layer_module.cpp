// The network module's entry: the layer that sends the program's requests with Qt Network.
#include "platform/network/network_module.h"
#include "platform/network_layer.h"

namespace bv::http {

namespace {

class QtNetworkLayer : public NetworkLayer {
 public:
  Response fetch(const Request& request) override { return NetworkFetch(request); }
  Response fetchOnce(const Request& request, const SingleRequestOptions& options) override {
    return NetworkFetchOnce(request, options);
  }
  std::unique_ptr<CookieSession> newCookieSession() override { return std::make_unique<JarSession>(); }
};

}  // namespace

}  // namespace bv::http

extern "C" __attribute__((visibility("default"))) bv::http::NetworkLayer* bv_network_layer() {
  static bv::http::QtNetworkLayer layer;
  return &layer;
}
