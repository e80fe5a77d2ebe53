/*
 * Sends the betting service's requests through one cookie session. OpenBettingSession reads the
 * endpoints and creates the session. exchange builds each request and sends it once, and
 * ReadResponse decodes the answer into page_ and writes a masked copy to test.txt. GetTopPage and
 * the two post methods call exchange and judge its answer. Each exchange resets neverReached_ and
 * refusal_, which callers read for their messages. A request made without an open session fails as
 * never reached.
 */
#include "betting/betting_exchange.h"

#include "betting/page_text.h"
#include "platform/app_paths.h"
#include "platform/codec.h"
#include "platform/http_single_request.h"

namespace bv {

namespace {
const QString kNotConnected = QStringLiteral("JRAに接続できていない可能性があります: ");
const QString kNotSent = QStringLiteral("HTTPでデータを送れませんでした ");
const QString kNoLogin = QStringLiteral("ＩＰＡＴにログインできません ");

QString refusalText(http::Refusal refusal) {
  switch (refusal) {
    case http::Refusal::UntrustedCertificate:
      return QStringLiteral("サーバー証明書が信頼されていません（設定 BettingCertificate をご確認ください）");
    case http::Refusal::CertificateForOtherHost:
      return QStringLiteral("サーバー証明書が別のホストのものです");
    case http::Refusal::NotHttps: return QStringLiteral("HTTPSの応答ではありません");
    case http::Refusal::None: break;
  }
  return QString();
}

// A file-level value, so setDefaultTimeoutMs affects every exchange made afterwards, in every
// instance.
int defaultTimeoutMs = 30000;

// For example, failureLine(kNotSent, 503) gives "HTTPでデータを送れませんでした Error code: 503.".
QString failureLine(const QString& reason, int code) {
  return reason + QStringLiteral("Error code: ") + QString::number(code) + QLatin1Char('.');
}
}  // namespace

BettingExchange::BettingExchange(StatusSink status) : status_(std::move(status)) {}

BettingExchange::~BettingExchange() = default;

void BettingExchange::setDefaultTimeoutMs(int ms) { defaultTimeoutMs = ms; }

QString BettingExchange::refusalNote() const {
  return refusal_.isEmpty() ? QString() : QStringLiteral(" (") + refusal_ + QLatin1Char(')');
}

QString BettingExchange::withRefusal(const QString& message, const QString& lineBreak) const {
  return refusal_.isEmpty() ? message : message + lineBreak + refusal_;
}

bool BettingExchange::OpenBettingSession() {
  // Closing first drops an earlier session's cookies even when the new settings then fail.
  CloseBettingSession();
  refusal_.clear();
  endpoints_ = ReadBettingEndpoints();
  if (!endpoints_.valid()) {
    refusal_ = QStringLiteral("接続先の設定が https:// ではありません");
    return false;
  }
  // No session when the network layer cannot be loaded: nothing could be sent.
  cookies_ = http::newCookieSession();
  return cookies_ != nullptr;
}

void BettingExchange::CloseBettingSession() { cookies_.reset(); }

bool BettingExchange::exchange(const QUrl& host, const QString& path, const QByteArray& method,
                               const QString& body, http::Response* response) {
  // Set before the session check so that a call without a session counts as never reached; it is
  // replaced by the response's own flag once a request is fetched.
  neverReached_ = true;
  if (!cookies_) return false;
  http::Request request;
  request.url = host;
  request.url.setPath(QLatin1Char('/') + path);
  request.method = method;
  request.body = toCp932(body);
  request.headers = {{"User-Agent", "BP"}};
  if (method == "POST")
    request.headers.append(std::make_pair(QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded")));
  request.timeoutMs = defaultTimeoutMs;
  *response = http::fetchOnce(request, {cookies_.get(), endpoints_.extraCertificates});
  neverReached_ = response->neverReached;
  refusal_ = refusalText(response->refusal);
  // A status of 0 or an answer over the cap leaves page_ and decoded_ as they were.
  if (response->status == 0 || response->tooLarge) return false;
  ReadResponse(*response);
  return true;
}

void BettingExchange::ReadResponse(const http::Response& response) {
  std::optional<ServicePage> page = DecodePage(response.body, response.contentType);
  decoded_ = page.has_value();
  // An answer that does not decode empties the page rather than keeping the previous one.
  page_ = std::move(page).value_or(ServicePage());
  WritePageCopy(paths::appFolder() + QStringLiteral("/test.txt"),
                MaskPageSecrets(page_.text(), secrets_));
}

bool BettingExchange::GetTopPage() {
  if (!cookies_) {
    neverReached_ = true;
    setStatus(failureLine(kNotConnected, 0));
    return false;
  }
  http::Response r;
  if (!exchange(endpoints_.voteHost, QString(), "GET", QString(), &r)) {
    // The status is 0 when no answer came, so the line then ends "Error code: 0.".
    QString line = failureLine(neverReached_ ? kNotConnected : kNotSent, r.status);
    if (!refusal_.isEmpty()) line += QLatin1Char(' ') + refusal_;
    setStatus(line);
    return false;
  }
  // A page that was read but lacks "ログイン" is reported with the answer's status code.
  if (!r.ok || !decoded_ || !page_.text().contains(QStringLiteral("ログイン"), Qt::CaseInsensitive)) {
    setStatus(failureLine(kNoLogin, r.status));
    return false;
  }
  return true;
}

bool BettingExchange::PostToVoteSite(const QString& path, const QString& body) {
  http::Response r;
  return exchange(endpoints_.voteHost, path, "POST", body, &r) && r.ok && decoded_;
}

bool BettingExchange::PostToDepositSite(const QString& path, const QString& body) {
  http::Response r;
  return exchange(endpoints_.depositHost, path, "POST", body, &r) && r.ok && decoded_;
}

}  // namespace bv
