#pragma once
// HTTPS requests that must never be sent twice (the betting service's form posts: a
// repeated confirmation could buy again). Each request goes on a connection of its own
// and is written exactly once, only after the TLS handshake has verified the server's
// certificate; a lower layer never resends it (the shared client's network layer resends
// a request whose connection closed early). Synchronous for the caller like fetch(): the
// call pumps events until the answer is complete, with the size cap and the time limit of
// the request.
#include <QByteArray>
#include <memory>

#include "platform/http_client.h"

namespace bv::http {

// The cookies of one internet session, kept by the network layer: sent with the session's
// requests and taken from their answers; they go with the object.
class CookieSession {
 public:
  virtual ~CookieSession() = default;
};
// A new session without cookies; nullptr when the network layer cannot be loaded.
std::unique_ptr<CookieSession> newCookieSession();

struct SingleRequestOptions {
  // Cookies sent with the request and kept from the answer (nullptr: none).
  CookieSession* cookies = nullptr;
  // Certificates (PEM) trusted besides the system's authorities, for this request only.
  QByteArray extraCaCertificates;
};

// Sends the request once over HTTPS ("https" URLs only) and reads the answer. Redirections
// are followed only to the same scheme, host and port (at most five; a 301, 302 or 303
// after a POST goes on as a GET). Response::neverReached tells that nothing was sent.
Response fetchOnce(const Request& request, const SingleRequestOptions& options);

}  // namespace bv::http
