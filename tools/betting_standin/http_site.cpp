/*
 * Each accepted connection buffers its bytes until the headers and the body announced by
 * Content-Length are all in, then hands that one request to the handler and writes its reply with
 * "Connection: close". The reply's fields shape the answer: a reset sets a zero linger so the
 * abort sends RST, a drop aborts silently, cutAt sends part of a body whose full length was
 * announced, and chunked splits the body into 7-byte chunks. A delayed reply is written from a
 * single-shot timer owned by the socket. Sockets delete themselves once disconnected.
 */
#include "betting_standin/http_site.h"

#include <QHostAddress>
#include <QPointer>
#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>
#include <sys/socket.h>

namespace bv::standin {

namespace {

// Any code not listed gets the generic reason phrase "Status"; only the number carries meaning.
QByteArray statusText(int status) {
  switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

// The request when the buffer holds all of it.
std::optional<HttpRequest> completeRequest(const QByteArray& buffer) {
  const auto headerEnd = buffer.indexOf("\r\n\r\n");
  if (headerEnd < 0) return std::nullopt;
  const QByteArray head = buffer.left(headerEnd);
  qsizetype length = 0;
  // The header name is matched case-insensitively; without it the length stays 0 and the request
  // has no body.
  for (const QByteArray& line : head.split('\n')) {
    if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
  }
  // Example: with the blank line at offset 100 and a length of 20, the request is complete once
  // the buffer holds 124 bytes.
  if (buffer.size() < headerEnd + 4 + length) return std::nullopt;
  // Method and path are the first two space-separated words of the first line; value() gives an
  // empty array when either is missing.
  const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
  return HttpRequest{requestLine.value(0), requestLine.value(1), head,
                     buffer.mid(headerEnd + 4, length)};
}

void answer(QTcpSocket* s, const HttpReply& r) {
  if (r.reset) {
    // No lingering: the close resets the connection instead of ending it.
    const linger now{1, 0};
    setsockopt(static_cast<int>(s->socketDescriptor()), SOL_SOCKET, SO_LINGER, &now, sizeof now);
  }
  if (r.drop || r.reset) {
    s->abort();
    return;
  }
  QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + statusText(r.status) +
                    "\r\nContent-Type: " + r.contentType + "\r\nConnection: close\r\n";
  for (const auto& [name, value] : r.headers) head += name + ": " + value + "\r\n";
  if (!r.chunked) {
    s->write(head + "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n\r\n" +
             (r.cutAt >= 0 ? r.body.left(r.cutAt) : r.body));
  } else {
    QByteArray body;
    // A 10-byte body goes out as a chunk of size "7" and one of size "3", then the final "0"
    // chunk.
    for (qsizetype at = 0; at < r.body.size(); at += 7) {
      const QByteArray chunk = r.body.mid(at, 7);
      body += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
    }
    s->write(head + "Transfer-Encoding: chunked\r\n\r\n" + body + "0\r\n\r\n");
  }
  // Called after write, so Qt first sends the pending bytes and then closes.
  s->disconnectFromHost();
}

}  // namespace

HttpSite::HttpSite(std::optional<QSslConfiguration> tls, Handler handler)
    : tls_(tls.has_value()), handler_(std::move(handler)) {
  if (tls) {
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(*tls);
    server_ = std::move(server);
  } else {
    server_ = std::make_unique<QTcpServer>();
  }
  QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, [this] { serve(); });
}

HttpSite::~HttpSite() = default;

bool HttpSite::listen(quint16 port) { return server_->listen(QHostAddress::LocalHost, port); }

QString HttpSite::hostSetting() const {
  return (tls_ ? QStringLiteral("https://127.0.0.1:%1") : QStringLiteral("127.0.0.1:%1")).arg(port());
}

void HttpSite::serve() {
  while (QTcpSocket* s = server_->nextPendingConnection()) {
    auto buffer = std::make_shared<QByteArray>();
    auto answered = std::make_shared<bool>(false);
    QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer, answered] {
      *buffer += s->readAll();
      // Once answered, further bytes are only buffered: one request per connection.
      if (*answered) return;
      const std::optional<HttpRequest> request = completeRequest(*buffer);
      if (!request) return;
      *answered = true;
      const HttpReply reply = handler_(*request);
      if (reply.delayMs <= 0) {
        answer(s, reply);
        return;
      }
      // The socket may be deleted on disconnect before the delay ends, so the timer checks it
      // through a guarded pointer.
      QPointer<QTcpSocket> later(s);
      QTimer::singleShot(reply.delayMs, s, [later, reply] {
        if (later) answer(later, reply);
      });
    });
    QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
  }
}

}  // namespace bv::standin
