#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: answers each path with a canned status and
// body and records the requests it saw. Given a TLS configuration it speaks HTTPS. Runs on
// the test's own event loop (the client under test pumps events while it waits).
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QSslConfiguration>
#include <memory>

#include "betting_standin/http_site.h"

namespace bv::test {

class LoopbackHttpServer : public QObject {
 public:
  struct Answer {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "text/plain";
  };
  using Seen = standin::HttpRequest;

  LoopbackHttpServer();
  explicit LoopbackHttpServer(const QSslConfiguration& tls);
  void answer(const QByteArray& path, const Answer& a) { answers_.insert(path, a); }
  void answer(const QByteArray& path, const QByteArray& body, int status = 200) {
    answers_.insert(path, Answer{status, body});
  }
  quint16 port() const { return site_->port(); }
  // "127.0.0.1:port" ("https://127.0.0.1:port" with TLS), the form of a host setting.
  QString hostSetting() const { return site_->hostSetting(); }
  const QList<Seen>& seen() const { return seen_; }

 private:
  explicit LoopbackHttpServer(std::optional<QSslConfiguration> tls);
  std::unique_ptr<standin::HttpSite> site_;
  QHash<QByteArray, Answer> answers_;
  QList<Seen> seen_;
};

}  // namespace bv::test
