#pragma once
// A stand-in for the betting service on loopback, for tests and the demo: a vote site and
// a deposit site on 127.0.0.1 over HTTPS. It serves the top page and the vote pages
// pw_080_i .. pw_070_i in code page 932 with the hidden fields the program reads, checks
// its one account's login data and the tokens it issued, reads the votes of the
// VoteString, keeps a balance and the accepted votes with their receipt numbers (both on
// its top page) and refuses a total above the balance with "購入限度額を超えました".
// Receipt numbers are four digits, counted from 1 each day of its clock (receipts.h).
// Told when a race's sales close (setSalesClose), it refuses a vote for a race whose
// sales have closed on its clock.
// The deposit site serves "/<path>/menu" and "/<path>/nyukin" under its own path (linked
// from the vote menu) and under "jraaccount2033": the menu form read from the vote menu
// (nbc, nbf, i, mpnf, uh, u), the amount entry, the confirmation and the execution with
// the PIN, which credits the balance ("エラー" for a wrong PIN).
// It can be told to fail at any step, and tells a caller of each step as it comes. It
// records every request in memory for tests and logs only the method, the path and the
// status.
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QSslConfiguration>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "betting_standin/http_site.h"

namespace bv::standin {

struct Account {
  QString inetId = QStringLiteral("DEMO0001");
  QString subscriberNumber = QStringLiteral("12345678");
  QString pin = QStringLiteral("1234");
  QString parsNumber = QStringLiteral("5678");
};

enum class Step {
  Top, Login, Menu, Input, Total, Confirm,
  DepositMenu, DepositAmount, DepositConfirm, DepositExec
};

enum class Fault {
  NoAnswer,           // the connection is closed unanswered
  MissingWords,       // a page without the words the step looks for (deposit: "エラー")
  Notice,             // the vote menu step answers a notice page first
  Empty,              // an empty page
  Oversized,          // a page past the program's size cap (1.5 MiB)
  Late,               // the page comes after lateMs
  Status500,          // the normal page with status 500
  TakenWithoutWords,  // the confirmation takes the votes but its page lacks its words
  NonNumericReceipt,  // the confirmation takes the votes, the receipt is not a number
  // The step is carried out (votes taken, deposit credited), then its answer is lost:
  TakenThenDropped,   // the connection is closed unanswered
  TakenThenReset,     // the connection is reset
  TakenThenCut,       // half of the page comes, then the connection closes
  TakenUndecodable,   // the page does not decode as code page 932
};

struct AcceptedVote {
  int receiptNumber = 0;
  QString field;        // "01=10005B10380001000000000000A" as posted
  long long amount = 0;  // yen

  bool operator==(const AcceptedVote&) const = default;
};

// What the account holds. The executable keeps it in the program folder across restarts
// (ledger_file.h).
struct Ledger {
  long long balance = 100000;  // yen
  // The receipt number of the next vote accepted on receiptDay, 1 .. 9999 (receipts.h).
  int nextReceipt = 1;
  // The day of the clock whose count nextReceipt goes on; none when not known (a new
  // account, or one kept before the day was): the count then goes on as it stands.
  QDate receiptDay;
  QList<AcceptedVote> votes;
  QList<long long> deposits;   // yen, in order

  bool operator==(const Ledger&) const = default;
};

struct SeenRequest {
  QString site;  // "vote" or "deposit"
  HttpRequest request;
};

class BettingStandin {
 public:
  explicit BettingStandin(const QSslConfiguration& tls, Account account = {},
                          long long balance = 100000);
  ~BettingStandin();
  // Listens on 127.0.0.1 (0: any free port); false when a port is taken.
  bool listen(quint16 votePort = 0, quint16 depositPort = 0);
  QString voteHostSetting() const { return vote_->hostSetting(); }
  QString depositHostSetting() const { return deposit_->hostSetting(); }

  // The next `times` requests of the step fail the given way.
  void failAt(Step step, Fault fault, int times = 1000);
  void clearFaults() { faults_.clear(); }
  void setLateMs(int ms) { lateMs_ = ms; }
  // The receipt number of the next accepted vote (1 at start), whatever its day; brought
  // within 1 .. 9999 as the count comes round.
  void setNextReceipt(int receipt);
  // The moment the sales of a vote's race close, for a vote field as posted ("01=..."):
  // nothing when it is not known (the vote is taken).
  using SalesClose = std::function<std::optional<QDateTime>(const QString& voteField)>;
  // From now on a vote of a race whose sales have closed on the clock (bv::clock) is
  // refused at the total and at the confirmation, with a page that holds neither step's
  // words and takes nothing. Not set (the default): every vote is taken.
  void setSalesClose(SalesClose close) { salesClose_ = std::move(close); }
  // The vote site stops listening once it has answered the step (later connections are
  // refused: the requests cannot reach it).
  void closeAfter(Step step) { closeAfter_ = static_cast<int>(step); }

  // The path of the deposit site that the vote menu links to ("standin-account"); empty:
  // no link. Any text may be set (a hostile link for tests); the site serves only its own
  // path "standin-account" and "jraaccount2033".
  void setDepositLinkPath(const QString& path) { linkPath_ = path; }
  // A further hidden field "notice" of the notice page with this value, the bytes as they
  // stand in the page (any bytes but a double quote, none at all too); its acknowledgment
  // must send them back byte for byte. Not set: no such field.
  void setNoticeValue(const QByteArray& value) { noticeValue_ = value; }
  // The bytes of the field "notice" of the last acknowledgment of a notice page; nothing
  // when it held no such field.
  const std::optional<QByteArray>& noticeReceived() const { return noticeReceived_; }

  long long balance() const { return ledger_.balance; }
  const QList<long long>& deposits() const { return ledger_.deposits; }
  const QList<AcceptedVote>& votes() const { return ledger_.votes; }
  const Ledger& ledger() const { return ledger_; }
  // Takes up the account where an earlier run left it.
  void restore(Ledger ledger) { ledger_ = std::move(ledger); }
  // Called with the account's new state after each accepted vote and deposit, before the
  // step answers. When it returns false the change is dropped and the step answers an
  // error page: the service takes nothing it could not keep.
  void setKeeper(std::function<bool(const Ledger&)> keep) { keep_ = std::move(keep); }
  // Called with the step of each request of either site as it comes, before the step is
  // carried out or answered (a test makes the program's disk full there, for example).
  void setOnStep(std::function<void(Step)> onStep) { onStep_ = std::move(onStep); }
  const QList<SeenRequest>& seen() const { return seen_; }
  // Requests seen of the vote page (for example "/pw_070_i.cgi").
  int count(const QByteArray& path) const;
  // Called with one line per request (method, path, status); nothing of its body.
  void setLog(std::function<void(const QString&)> log) { log_ = std::move(log); }

 private:
  struct Session;
  HttpReply voteRequest(const HttpRequest& request);
  HttpReply depositRequest(const HttpRequest& request);
  HttpReply depositPage(Step step, const QHash<QString, QString>& form);
  HttpReply votePage(Step step, const HttpRequest& request, const QHash<QString, QString>& form);
  std::optional<Fault> takeFault(Step step);
  HttpReply withFault(Fault fault, HttpReply normal) const;
  bool loginMatches(const QHash<QString, QString>& form) const;
  bool commit(Ledger next);
  std::optional<QDateTime> closedSales(const QList<AcceptedVote>& votes) const;
  HttpReply record(const QString& site, const HttpRequest& request, HttpReply reply);

  Account account_;
  Ledger ledger_;
  std::function<bool(const Ledger&)> keep_;
  std::function<void(Step)> onStep_;
  SalesClose salesClose_;
  int lateMs_ = 3000;
  int closeAfter_ = -1;
  std::unique_ptr<HttpSite> vote_;
  std::unique_ptr<HttpSite> deposit_;
  QHash<QString, std::shared_ptr<Session>> sessions_;  // by uh token
  QHash<QString, std::shared_ptr<Session>> bankTokens_;  // nbc token -> vote session
  QSet<QString> depositTokens_;                          // m tokens of the deposit site
  QString linkPath_ = QStringLiteral("standin-account");
  std::optional<QByteArray> noticeValue_;
  std::optional<QByteArray> noticeReceived_;
  QHash<int, QList<std::pair<Fault, int>>> faults_;
  QList<SeenRequest> seen_;
  std::function<void(const QString&)> log_;
};

}  // namespace bv::standin
