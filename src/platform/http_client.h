#pragma once
// HTTP exchanges of the program (the maker's update server, the betting service).
// Synchronous for the caller: the call pumps events until the answer is complete, so the
// windows stay responsive on the one GUI thread. Answers are read into a growing buffer
// with a cap; an answer past the cap fails. The requests are sent by the network layer
// (network_layer.h), which fetch and fetchOnce hand them to once their address is checked.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <utility>

namespace bv::http {

constexpr qint64 kDefaultMaxBytes = 1 << 20;  // 1 MiB

struct Request {
  QUrl url;
  QByteArray method = "GET";
  QByteArray body;
  QList<std::pair<QByteArray, QByteArray>> headers;
  qint64 maxBytes = kDefaultMaxBytes;
  int timeoutMs = 30000;
};

// Why a server was refused before the request was sent to it (fetchOnce).
enum class Refusal {
  None,
  UntrustedCertificate,     // its certificate is not trusted
  CertificateForOtherHost,  // its certificate names another host
  NotHttps,                 // it did not answer the TLS handshake as an HTTPS server
};

struct Response {
  bool ok = false;        // a complete answer with a 2xx status within the cap
  int status = 0;         // HTTP status, 0 when no answer came
  QByteArray body;
  bool tooLarge = false;  // the answer went past the cap
  QString error;          // why it failed
  QByteArray contentType;  // the answer's Content-Type header
  // The request failed before any of it was sent (refused, unknown host, failed TLS
  // handshake, no connection in time); set by fetchOnce.
  bool neverReached = false;
  Refusal refusal = Refusal::None;
};

Response fetch(const Request& request);
Response get(const QUrl& url, qint64 maxBytes = kDefaultMaxBytes);

// Fetches into a temporary file beside path and renames it into place only when the
// answer was complete and accepted (accept, when given, sees the body). The file at path
// is left untouched on any failure.
bool downloadToFile(const Request& request, const QString& path, QString* error = nullptr,
                    bool (*accept)(const QByteArray& body) = nullptr);

// The address of a file on a server named by a setting: "host", "host:port",
// "http://host[:port]" or "https://host[:port]" and an absolute path such as
// "/upd/upt.xml". An empty or malformed setting gives an invalid URL (no request).
QUrl serverUrl(const QString& hostSetting, const QString& path);

}  // namespace bv::http
