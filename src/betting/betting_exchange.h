#pragma once
// The exchange with the betting service's pages: one internet session per purchase or
// deposit (its own cookies, dropped when it closes), the top page, the form posts to the
// vote site and the deposit site, and the text of the last page received (PageText).
//
// Every request goes over HTTPS with the certificate verified; there is no way to skip
// the check. Each request is sent exactly once (http::fetchOnce): a form post is never
// repeated behind the caller's back. Redirections are followed only to the same host and
// scheme. Events are pumped while an answer is read, within the size cap and time limit.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "betting/betting_settings.h"
#include "betting/page_text.h"

namespace bv {

namespace http {
struct Response;
class CookieSession;
}

class BettingExchange {
 public:
  // The status line of the purchase window (Label1).
  using StatusSink = std::function<void(const QString&)>;

  explicit BettingExchange(StatusSink status = {});
  ~BettingExchange();
  BettingExchange(const BettingExchange&) = delete;
  BettingExchange& operator=(const BettingExchange&) = delete;

  // Opens a new session from the settings (an earlier one is closed). False when the
  // vote or the deposit host is not "https://host[:port]".
  bool OpenBettingSession();
  void CloseBettingSession();
  bool hasSession() const { return cookies_ != nullptr; }

  // GET of the vote site's top page; true when it was read and holds "ログイン". On
  // failure the status line gets the reason.
  bool GetTopPage();
  // One form POST to the page of the vote site or the deposit site ("/" + path); true when
  // a 2xx answer was read within the cap and the time limit and its text decoded.
  bool PostToVoteSite(const QString& path, const QString& body);
  bool PostToDepositSite(const QString& path, const QString& body);

  // The last page received, its bytes and its text; replaced by every answer that arrived
  // (empty when it did not decode), kept when no answer came.
  const ServicePage& page() const { return page_; }
  const QString& PageText() const { return page_.text(); }
  // True when the last request failed before it could reach the service (refused,
  // unknown host, failed handshake, no session).
  bool lastRequestNeverReached() const { return neverReached_; }
  // Why the service was refused before anything was sent to it (a certificate that is not
  // trusted or names another host, a server that does not speak HTTPS, a host setting
  // that is not https); empty when it was not. A refusal lasts: trying again is pointless.
  const QString& refusal() const { return refusal_; }
  // " (" + refusal + ")", or "" when there was none: the cause added to a log line.
  QString refusalNote() const;
  // The message of a failure with the refusal, when there was one, on a line of its own
  // after it (`lineBreak` between them, as the message breaks its own lines).
  QString withRefusal(const QString& message, const QString& lineBreak) const;

  // Values masked in the page copy test.txt besides the hidden fields (the login data).
  void setSecrets(const QStringList& secrets) { secrets_ = secrets; }
  // The time limit of one request: 30 s; tests shorten it for the exchanges made after.
  static void setDefaultTimeoutMs(int ms);
  const BettingEndpoints& endpoints() const { return endpoints_; }

 private:
  // Sends one request; false when no complete answer came (PageText then unchanged).
  bool exchange(const QUrl& host, const QString& path, const QByteArray& method,
                const QString& body, http::Response* response);
  void ReadResponse(const http::Response& response);
  void setStatus(const QString& text) const {
    if (status_) status_(text);
  }

  StatusSink status_;
  std::unique_ptr<http::CookieSession> cookies_;
  BettingEndpoints endpoints_;
  ServicePage page_;
  bool decoded_ = false;
  bool neverReached_ = false;
  QString refusal_;
  QStringList secrets_;
};

}  // namespace bv
