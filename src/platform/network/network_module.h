#pragma once
// Inside the network module (built on Qt Network, loaded by platform/network_layer): the
// two kinds of request and the cookies of a session.
#include <QNetworkCookieJar>

#include "platform/http_client.h"
#include "platform/http_single_request.h"

namespace bv::http {

// A session's cookies: the jar the module keeps for it.
class JarSession : public CookieSession {
 public:
  QNetworkCookieJar jar;
};

// The jar of a session made by the module; nullptr for none.
inline QNetworkCookieJar* cookieJar(CookieSession* session) {
  return session ? &static_cast<JarSession*>(session)->jar : nullptr;
}

Response NetworkFetch(const Request& request);
Response NetworkFetchOnce(const Request& request, const SingleRequestOptions& options);

}  // namespace bv::http
