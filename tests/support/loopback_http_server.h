#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: answers each path with a canned status and
// body and records the requests it saw. Given a TLS configuration it speaks HTTPS. Runs on the test's own event loop (the client
// under test pumps events while it waits).
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QSslConfiguration>
#include <QTcpServer>
#include <memory>

namespace bv::test {

class LoopbackHttpServer : public QObject {
 public:
  struct Answer {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "text/plain";
  };
  struct Seen {
    QByteArray method;
    QByteArray path;
    QByteArray headers;
    QByteArray body;
  };

  LoopbackHttpServer();
  explicit LoopbackHttpServer(const QSslConfiguration& tls);
  void answer(const QByteArray& path, const Answer& a) { answers_.insert(path, a); }
  void answer(const QByteArray& path, const QByteArray& body, int status = 200) {
    answers_.insert(path, Answer{status, body});
  }
  quint16 port() const { return server_->serverPort(); }
  // "127.0.0.1:port" ("https://127.0.0.1:port" with TLS), the form of a host setting.
  QString hostSetting() const;
  const QList<Seen>& seen() const { return seen_; }

 private:
  void start();
  std::unique_ptr<QTcpServer> server_;
  bool tls_ = false;
  QHash<QByteArray, Answer> answers_;
  QList<Seen> seen_;
};

}  // namespace bv::test
