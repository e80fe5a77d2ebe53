/*
 * Builds on fetch. get sends a plain request with only a size cap. downloadToFile writes an
 * accepted body through QSaveFile, so the file at path changes only when commit succeeds.
 * serverUrl turns a host setting into a checked address.
 */
#include "platform/http_client.h"

#include <QSaveFile>

namespace bv::http {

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
  // The accept check runs before any file is opened, so a rejected body leaves no temporary file
  // behind.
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
