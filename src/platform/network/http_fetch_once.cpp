/*
 * Sends a request over a raw TLS socket, writing the HTTP/1.1 bytes by hand and opening one
 * connection per exchange. It follows redirects only within one scheme, host and port, and stops
 * after kMaxRedirects of them. NetworkFetchOnce drives the hops: it shares one time budget among
 * them, stores Set-Cookie headers in the session's jar, and switches to GET without a body where
 * the redirect status calls for it. exchange connects, writes the request once encryption is up,
 * passes the received bytes to an AnswerReader, and turns the outcome into a Response. Refusals
 * tell certificate failures apart from a server that does not speak TLS.
 */
#include "platform/network/network_module.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>
#include <optional>

#include "platform/http_answer.h"

namespace bv::http {

namespace {

// Five redirects are followed: hops 0 to 4 may redirect, and a redirect at hop 5 is refused.
constexpr int kMaxRedirects = 5;
// Header bytes allowed on top of maxBytes before reading is cut off.
constexpr qint64 kMaxHeaderBytes = 64 * 1024;

QByteArray requestBytes(const QUrl& url, const QByteArray& method, const QByteArray& body,
                        const Request& request, QNetworkCookieJar* cookies) {
  QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
  if (target.isEmpty()) target = "/";
  if (url.hasQuery()) target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
  QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
  if (url.port() > 0 && url.port() != 443) host += ':' + QByteArray::number(url.port());
  QByteArray out = method + ' ' + target + " HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\n";
  for (const auto& [name, value] : request.headers) out += name + ": " + value + "\r\n";
  if (cookies) {
    QByteArray jar;
    for (const QNetworkCookie& c : cookies->cookiesForUrl(url))
      jar += (jar.isEmpty() ? "" : "; ") + c.toRawForm(QNetworkCookie::NameAndValueOnly);
    if (!jar.isEmpty()) out += "Cookie: " + jar + "\r\n";
  }
  // Content-Length is sent for any body, and also for an empty POST, where it is 0.
  if (!body.isEmpty() || method == "POST") out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
  return out + "\r\n" + body;
}

// One request on its own connection. `sent` tells whether any of it was written.
Response exchange(const QUrl& url, const QByteArray& method, const QByteArray& body,
                  const Request& request, const SingleRequestOptions& options, int timeoutMs,
                  Answer* answer, bool* sent) {
  Response out;
  // A new socket for each call, so no connection carries over from one hop to the next.
  QSslSocket socket;
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  // The peer must be verified. Extra CA certificates are added to the defaults, not put in their
  // place.
  tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
  if (!options.extraCaCertificates.isEmpty())
    tls.addCaCertificates(QSslCertificate::fromData(options.extraCaCertificates));
  socket.setSslConfiguration(tls);

  QEventLoop loop;
  AnswerReader reader(request.maxBytes);
  // Bytes that would take the answer beyond its cap and the largest header.
  const auto overCap = [&](const QByteArray& bytes) {
    return reader.received() + bytes.size() > request.maxBytes + kMaxHeaderBytes;
  };
  bool closed = false;
  bool timedOut = false;
  bool finished = false;  // the loop has been told to end (maybe before it ran)
  auto finish = [&] {
    finished = true;
    loop.quit();
  };
  // The request is written only after the handshake completes. From then on sent is true, which
  // later tells a handshake failure apart from a failure after sending.
  QObject::connect(&socket, &QSslSocket::encrypted, &loop, [&] {
    *sent = true;
    socket.write(requestBytes(url, method, body, request, cookieJar(options.cookies)));
  });
  // Every chunk is checked against the cap before the reader sees it. Reading ends as soon as the
  // reader has a complete or a malformed answer.
  QObject::connect(&socket, &QSslSocket::readyRead, &loop, [&] {
    const QByteArray bytes = socket.readAll();
    if (overCap(bytes)) {
      out.tooLarge = true;
      finish();
      return;
    }
    if (reader.add(bytes) != AnswerReader::State::Incomplete) finish();
  });
  QObject::connect(&socket, &QAbstractSocket::disconnected, &loop, [&] {
    closed = true;
    finish();
  });
  // Only records the refusal; another handler ends the loop. A host name mismatch takes precedence
  // over any other certificate error in the list.
  QObject::connect(&socket, &QSslSocket::sslErrors, &loop, [&](const QList<QSslError>& errors) {
    out.refusal = Refusal::UntrustedCertificate;
    for (const QSslError& e : errors)
      if (e.error() == QSslError::HostNameMismatch) out.refusal = Refusal::CertificateForOtherHost;
  });
  QObject::connect(&socket, &QAbstractSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError e) {
    if (e == QAbstractSocket::RemoteHostClosedError) closed = true;
    // A failed handshake with no certificate complaint, before anything was sent, is taken to mean
    // the server does not speak TLS.
    if (e == QAbstractSocket::SslHandshakeFailedError && out.refusal == Refusal::None && !*sent)
      out.refusal = Refusal::NotHttps;
    finish();
  });
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
    timedOut = true;
    finish();
  });
  timer.start(timeoutMs);
  socket.connectToHostEncrypted(url.host(), static_cast<quint16>(url.port(443)));
  // finish may already have run inside connectToHostEncrypted. A quit() before exec() would not
  // stop the loop, so the flag keeps it from starting.
  if (!finished) loop.exec();
  // Drains what is left in the socket. If the peer has gone and the answer is still incomplete,
  // close() lets the reader decide on the bytes it has.
  if (reader.state() == AnswerReader::State::Incomplete && !out.tooLarge && !timedOut) {
    const QByteArray bytes = socket.readAll();
    if (overCap(bytes))
      out.tooLarge = true;
    else if (reader.add(bytes) == AnswerReader::State::Incomplete &&
             (closed || socket.state() == QAbstractSocket::UnconnectedState))
      reader.close();
  }
  const bool complete = reader.state() == AnswerReader::State::Complete;
  // The earlier check allowed kMaxHeaderBytes more in total; this applies the cap to the body
  // alone.
  if (complete && reader.answer().body.size() > request.maxBytes) out.tooLarge = true;
  socket.abort();

  if (out.tooLarge) {
    out.error = QStringLiteral("answer larger than %1 bytes").arg(request.maxBytes);
  } else if (complete) {
    *answer = reader.answer();
    out.status = answer->status;
    out.body = answer->body;
    out.contentType = answer->header("Content-Type");
    // A 3xx answer comes back not ok, with its status; NetworkFetchOnce decides whether to follow
    // it.
    out.ok = out.status >= 200 && out.status <= 299;
    if (!out.ok) out.error = QStringLiteral("HTTP status %1").arg(out.status);
  } else if (reader.state() == AnswerReader::State::Malformed) {
    out.error = QStringLiteral("malformed answer");
  } else if (timedOut) {
    out.error = QStringLiteral("no answer in time");
  } else {
    out.error = socket.errorString().isEmpty() ? QStringLiteral("no answer") : socket.errorString();
  }
  return out;
}

}  // namespace

Response NetworkFetchOnce(const Request& request, const SingleRequestOptions& options) {
  Response out;
  QElapsedTimer clock;
  clock.start();
  QUrl url = request.url;
  QByteArray method = request.method;
  QByteArray body = request.body;
  for (int hop = 0;; ++hop) {
    Answer answer;
    bool sent = false;
    // Each hop gets what is left of the whole timeout, at least 1 ms. For example, 10000 ms with
    // 7200 already spent leaves 2800.
    const int left = std::max(1, request.timeoutMs - static_cast<int>(clock.elapsed()));
    out = exchange(url, method, body, request, options, left, &answer, &sent);
    // Only the first hop decides neverReached: once a server has answered, a later failure still
    // counts as reached.
    if (hop == 0) out.neverReached = !sent;
    // Status 0 means no complete answer, so there is nothing to follow and no cookies to store.
    if (out.status == 0) return out;
    // Cookies are stored against the URL that set them, before any redirect is followed.
    if (QNetworkCookieJar* jar = cookieJar(options.cookies)) {
      for (const auto& [name, value] : answer.headers)
        if (name.compare("Set-Cookie", Qt::CaseInsensitive) == 0)
          jar->setCookiesFromUrl(QNetworkCookie::parseCookies(value), url);
    }
    const int s = out.status;
    if (s != 301 && s != 302 && s != 303 && s != 307 && s != 308) return out;
    // Location may be relative and is resolved against the current URL.
    const QUrl next = url.resolved(QUrl::fromEncoded(answer.header("Location")));
    if (hop >= kMaxRedirects || !next.isValid() || next.scheme() != url.scheme() ||
        next.host() != url.host() || next.port(443) != url.port(443)) {
      out.ok = false;
      out.error = QStringLiteral("redirection not followed");
      return out;
    }
    // 301, 302 and 303 turn any method other than GET or HEAD into GET without a body; 307 and 308
    // keep both.
    if (s != 307 && s != 308 && method != "GET" && method != "HEAD") {
      method = "GET";
      body.clear();
    }
    url = next;
  }
}

}  // namespace bv::http
