#include "platform/http_client.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

namespace bv::http {

namespace {
QNetworkAccessManager& manager() {
  static QNetworkAccessManager* m = [] {
    auto* nam = new QNetworkAccessManager();
    nam->setProxy(QNetworkProxy::NoProxy);
    return nam;
  }();
  return *m;
}
}  // namespace

Response fetch(const Request& request) {
  Response out;
  if (!request.url.isValid() || request.url.host().isEmpty() ||
      (request.url.scheme() != QLatin1String("http") &&
       request.url.scheme() != QLatin1String("https"))) {
    out.error = QStringLiteral("invalid address");
    return out;
  }
  QNetworkRequest nreq(request.url);
  nreq.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                    QNetworkRequest::NoLessSafeRedirectPolicy);
  for (const auto& [name, value] : request.headers) nreq.setRawHeader(name, value);
  QNetworkReply* reply =
      manager().sendCustomRequest(nreq, request.method, request.body);
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  bool timedOut = false;
  QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
    timedOut = true;
    reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
    out.body += reply->readAll();
    if (out.body.size() > request.maxBytes) {
      out.tooLarge = true;
      reply->abort();
    }
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  timer.start(request.timeoutMs);
  if (!reply->isFinished()) loop.exec();
  if (!out.tooLarge) {
    out.body += reply->readAll();
    out.tooLarge = out.body.size() > request.maxBytes;
  }
  out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  out.contentType = reply->rawHeader("Content-Type");
  if (out.tooLarge) {
    out.error = QStringLiteral("answer larger than %1 bytes").arg(request.maxBytes);
    out.body.clear();
  } else if (timedOut) {
    out.error = QStringLiteral("no answer in time");
  } else if (reply->error() != QNetworkReply::NoError) {
    out.error = reply->errorString();
  } else if (out.status < 200 || out.status > 299) {
    out.error = QStringLiteral("HTTP status %1").arg(out.status);
  } else {
    out.ok = true;
  }
  reply->deleteLater();
  return out;
}

Response get(const QUrl& url, qint64 maxBytes) {
  Request r;
  r.url = url;
  r.maxBytes = maxBytes;
  return fetch(r);
}

bool downloadToFile(const Request& request, const QString& path, QString* error,
                    bool (*accept)(const QByteArray& body)) {
  const Response r = fetch(request);
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    return false;
  };
  if (!r.ok) return fail(r.error);
  if (accept && !accept(r.body)) return fail(QStringLiteral("the answer was not accepted"));
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return fail(f.errorString());
  if (f.write(r.body) != r.body.size()) {
    f.cancelWriting();
    return fail(QStringLiteral("write failed"));
  }
  if (!f.commit()) return fail(f.errorString());
  return true;
}

QUrl serverUrl(const QString& hostSetting, const QString& path) {
  QString host = hostSetting.trimmed();
  if (host.isEmpty()) return QUrl();
  if (!host.contains(QStringLiteral("://"))) host.prepend(QStringLiteral("http://"));
  QUrl url(host, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty() ||
      (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) ||
      !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment() ||
      (url.path() != QString() && url.path() != QLatin1String("/")))
    return QUrl();
  url.setPath(path);
  return url;
}

}  // namespace bv::http
