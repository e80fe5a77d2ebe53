#pragma once
// The program's network layer. The requests of http_client.h and http_single_request.h are
// sent by a module beside the program ("brevant2-network.so", built on Qt Network, which
// brings Kerberos, proxy and compression libraries with it). The module is loaded at the
// first request that is sent: a start or an analysis child that sends none does not load
// it. When it cannot be loaded, every request fails before anything is sent.
#include <memory>

#include "platform/http_client.h"
#include "platform/http_single_request.h"

namespace bv::http {

class NetworkLayer {
 public:
  virtual ~NetworkLayer() = default;
  // The requests, their addresses checked already (http, https; https for fetchOnce).
  virtual Response fetch(const Request& request) = 0;
  virtual Response fetchOnce(const Request& request, const SingleRequestOptions& options) = 0;
  virtual std::unique_ptr<CookieSession> newCookieSession() = 0;
};

// The module's file name, and the name of the function it exports that returns its layer.
inline constexpr char kNetworkModuleFile[] = "brevant2-network.so";
inline constexpr char kNetworkModuleEntry[] = "bv_network_layer";

}  // namespace bv::http
