#pragma once
// HTTPS requests that must never be sent twice (the betting service's form posts: a
// repeated confirmation could buy again). Each request goes on a connection of its own
// and is written exactly once, only after the TLS handshake has verified the server's
// certificate; a lower layer never resends it (the shared client's network layer resends
// a request whose connection closed early). Synchronous for the caller like fetch(): the
// call pumps events until the answer is complete, with the size cap and the time limit of
// the request.
#include <QList>
#include <QSslCertificate>

#include "platform/http_client.h"

class QNetworkCookieJar;

namespace bv::http {

struct SingleRequestOptions {
  // Cookies sent with the request and kept from the answer (nullptr: none).
  QNetworkCookieJar* cookies = nullptr;
  // Certificates trusted besides the system's authorities, for this request only.
  QList<QSslCertificate> extraCaCertificates;
};

// Sends the request once over HTTPS ("https" URLs only) and reads the answer. Redirections
// are followed only to the same scheme, host and port (at most five; a 301, 302 or 303
// after a POST goes on as a GET). Response::neverReached tells that nothing was sent.
Response fetchOnce(const Request& request, const SingleRequestOptions& options);

}  // namespace bv::http
