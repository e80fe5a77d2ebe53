#pragma once
// A small HTTP/1.1 server on 127.0.0.1 (HTTPS when given a TLS configuration) that hands
// every complete request to a handler and writes the handler's reply, one request per
// connection. A reply can come late or not at all (the connection is closed unanswered).
#include <QByteArray>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QTcpServer>
#include <functional>
#include <memory>
#include <optional>

namespace bv::standin {

struct HttpRequest {
  QByteArray method;
  QByteArray path;
  QByteArray headers;
  QByteArray body;
};

struct HttpReply {
  int status = 200;
  QByteArray body;
  QByteArray contentType = "text/html";
  int delayMs = 0;      // wait before answering
  bool drop = false;    // close the connection without an answer
  bool reset = false;   // reset the connection (RST) without an answer
  qsizetype cutAt = -1;  // close after this many bytes of the body (its full length announced)
  QList<std::pair<QByteArray, QByteArray>> headers;  // further header lines
  bool chunked = false;  // the body in chunks instead of with its length
};

class HttpSite : public QObject {
 public:
  using Handler = std::function<HttpReply(const HttpRequest&)>;

  // Plain HTTP when tls is nothing.
  HttpSite(std::optional<QSslConfiguration> tls, Handler handler);
  ~HttpSite() override;
  // Listens on 127.0.0.1:port (0: any free port); false when the port is taken.
  bool listen(quint16 port = 0);
  // Stops listening: new connections are refused.
  void close() { server_->close(); }
  quint16 port() const { return server_->serverPort(); }
  bool tls() const { return tls_; }
  // "https://127.0.0.1:port" ("127.0.0.1:port" without TLS), the form of a host setting.
  QString hostSetting() const;

 private:
  void serve();
  std::unique_ptr<QTcpServer> server_;
  bool tls_ = false;
  Handler handler_;
};

}  // namespace bv::standin
