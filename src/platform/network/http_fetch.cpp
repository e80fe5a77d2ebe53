/*
 * Sends one request through a shared QNetworkAccessManager and waits for it in a local event loop.
 * A single-shot timer and a running size check can each abort the reply. The outcome becomes
 * exactly one error, checked in this order: too large, no answer in time, network error, status
 * outside 2xx. Only when none of them applies is the response marked ok.
 */
#include "platform/network/network_module.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace bv::http {

namespace {
// Created on first use and never freed. Proxies are turned off for every request it sends.
QNetworkAccessManager& manager() {
  static QNetworkAccessManager* m = [] {
    auto* nam = new QNetworkAccessManager();
    nam->setProxy(QNetworkProxy::NoProxy);
    return nam;
  }();
  return *m;
}
}  // namespace

Response NetworkFetch(const Request& request) {
  Response out;
  QNetworkRequest nreq(request.url);
  // Redirects are followed by Qt only when they do not go from https down to http.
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
  // The body is gathered as it arrives so an oversized answer stops early. abort() then emits
  // finished, which ends the loop.
  QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
    out.body += reply->readAll();
    if (out.body.size() > request.maxBytes) {
      out.tooLarge = true;
      reply->abort();
    }
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  timer.start(request.timeoutMs);
  // A reply that has already finished would never emit finished into this loop, so the loop would
  // wait for the timer.
  if (!reply->isFinished()) loop.exec();
  // Picks up the bytes still buffered after the loop and checks the cap once more.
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
  // The reply is freed later by the event loop, not here.
  reply->deleteLater();
  return out;
}

}  // namespace bv::http
