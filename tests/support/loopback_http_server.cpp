#include "support/loopback_http_server.h"

#include <QHostAddress>
#include <QSslServer>
#include <QTcpSocket>

namespace bv::test {

LoopbackHttpServer::LoopbackHttpServer() : server_(std::make_unique<QTcpServer>()) { start(); }

LoopbackHttpServer::LoopbackHttpServer(const QSslConfiguration& tls) : tls_(true) {
  auto server = std::make_unique<QSslServer>();
  server->setSslConfiguration(tls);
  server_ = std::move(server);
  start();
}

void LoopbackHttpServer::start() {
  server_->listen(QHostAddress::LocalHost, 0);
  QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
    while (QTcpSocket* s = server_->nextPendingConnection()) {
      auto* buffer = new QByteArray;
      QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer] {
        *buffer += s->readAll();
        const auto headerEnd = buffer->indexOf("\r\n\r\n");
        if (headerEnd < 0) return;
        const QByteArray head = buffer->left(headerEnd);
        qsizetype length = 0;
        for (const QByteArray& line : head.split('\n')) {
          if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
        }
        if (buffer->size() < headerEnd + 4 + length) return;
        const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
        Seen seen{requestLine.value(0), requestLine.value(1), head,
                  buffer->mid(headerEnd + 4, length)};
        seen_.append(seen);
        const Answer a = answers_.value(seen.path, Answer{404, "not found"});
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\nContent-Type: " +
                           a.contentType + "\r\nContent-Length: " +
                           QByteArray::number(a.body.size()) + "\r\nConnection: close\r\n\r\n" +
                           a.body;
        s->write(reply);
        s->disconnectFromHost();
      });
      QObject::connect(s, &QTcpSocket::disconnected, s, [s, buffer] {
        delete buffer;
        s->deleteLater();
      });
    }
  });
}

QString LoopbackHttpServer::hostSetting() const {
  return (tls_ ? QStringLiteral("https://127.0.0.1:%1") : QStringLiteral("127.0.0.1:%1"))
      .arg(port());
}

}  // namespace bv::test
