/*
 * Serves a betting service's vote site and deposit site from two HttpSite servers, answering each
 * request from an in-memory ledger and per-visitor sessions. A visit runs GET "/" (a session keyed
 * by a 6-character token), the login page, the menu (full login, a second 12-character token and a
 * bank token), then input, total and confirm, which charges the balance and stamps a receipt. The
 * deposit site's menu takes the bank token and hands out a one-use deposit token for the amount,
 * confirm and exec pages that credit the balance. Every change to the ledger goes through commit,
 * which a keep_ hook may refuse. failAt queues faults per step; takeFault spends them one request
 * at a time, and withFault bends the normal reply.
 */
#include "betting_standin/betting_standin.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QRegularExpression>

#include "betting_standin/receipts.h"
#include "platform/clock.h"
#include "platform/codec.h"

namespace bv::standin {

// Shared by sessions_ (keyed by uh) and bankTokens_ (keyed by the bank token), so a login seen on
// one site is seen through the other.
struct BettingStandin::Session {
  QString uh;
  QString u;
  // Set only by a full login at the menu step; later vote steps and the deposit menu refuse a
  // session without it.
  bool loggedIn = false;
  // Set while a notice page is unanswered; every vote step past the menu refuses the session until
  // the menu is posted again with g=081.
  bool noticePending = false;
};

namespace {

// Spaces of this size are appended to the normal body by the Oversized fault.
constexpr qsizetype kOversized = 3 * (1 << 19);  // 1.5 MiB
const QString kOwnPath = QStringLiteral("standin-account");

QString token(int length) {
  static const char kChars[] = "abcdefghijkmnpqrstuvwxyz23456789";
  // Each character is drawn uniformly from kChars; the bound leaves out the array's terminating
  // NUL.
  QString out;
  for (int i = 0; i < length; ++i)
    out += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars) - 1)]);
  return out;
}

QString hidden(const QString& name, const QString& value) {
  // The value goes into the tag as given, with no escaping.
  return QStringLiteral("<INPUT TYPE=HIDDEN NAME=%1 VALUE=\"%2\">\n").arg(name, value);
}

HttpReply page(const QString& title, const QString& body, int status = 200) {
  HttpReply r;
  r.status = status;
  r.contentType = "text/html; charset=Shift_JIS";
  // The whole page is encoded to CP932 after the title and body are filled in, so callers pass
  // Unicode text.
  r.body = toCp932(QStringLiteral("<HTML><HEAD><TITLE>%1</TITLE></HEAD><BODY>\n%2</BODY></HTML>\n")
                       .arg(title, body));
  return r;
}

// The same with raw bytes spliced in where the body holds the marker.
HttpReply pageWithBytes(const QString& title, const QString& body, const QString& marker,
                        const QByteArray& bytes) {
  HttpReply r = page(title, body);
  // Lets bytes that need not be valid CP932 reach the client verbatim: the marker is encoded the
  // way page encoded it, then swapped for the raw bytes.
  r.body.replace(toCp932(marker), bytes);
  return r;
}

HttpReply errorPage() {
  return page(QStringLiteral("エラー"), QStringLiteral("エラー：入力内容をご確認ください。\n"));
}

HttpReply notFound() { return page(QStringLiteral("Not Found"), QString(), 404); }

// The bytes of the form's field, as the form encoding stands for them.
std::optional<QByteArray> formBytes(const QByteArray& body, const QByteArray& name) {
  // Returns the first field of that name and keeps its bytes undecoded from CP932, so they can be
  // compared byte for byte; '+' becomes a space before percent-decoding, so "%2B" still yields
  // '+'.
  for (QByteArray pair : body.split('&')) {
    pair.replace('+', ' ');
    const qsizetype eq = pair.indexOf('=');
    if (eq >= 0 && QByteArray::fromPercentEncoding(pair.left(eq)) == name)
      return QByteArray::fromPercentEncoding(pair.mid(eq + 1));
  }
  return std::nullopt;
}

QHash<QString, QString> parseForm(const QByteArray& body) {
  QHash<QString, QString> out;
  for (QByteArray pair : body.split('&')) {
    // Empty pairs, such as those from "a=1&&b=2" or a trailing '&', are skipped.
    if (pair.isEmpty()) continue;
    pair.replace('+', ' ');
    const qsizetype eq = pair.indexOf('=');
    const QString key = fromCp932(QByteArray::fromPercentEncoding(pair.left(eq)));
    // A pair with no '=' maps to an empty value; a repeated key keeps its last value, unlike
    // formBytes, which takes the first.
    out.insert(key, eq < 0 ? QString() : fromCp932(QByteArray::fromPercentEncoding(pair.mid(eq + 1))));
  }
  return out;
}

// The votes of the form ("01" .. "51" = 27 characters), in order; false when one is
// malformed or there is none.
bool readVotes(const QHash<QString, QString>& form, QList<AcceptedVote>* votes) {
  static const QRegularExpression value(
      QStringLiteral("^1000[1-9A][1-9A-C][1-7]0[1-8][0-9A-F]{15}([0-9A-F]{3})$"));
  // Keys must run on from "01" without gaps: the first missing number ends the list, so
  // "01","02","04" yields two votes.
  for (int n = 1; n <= 51; ++n) {
    const QString key = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    if (!form.contains(key)) break;
    const auto m = value.match(form.value(key));
    // The last three hex digits are the stake in units of 100 yen: "...0FA" gives 250 units, an
    // amount of 25000; a value that does not match counts as 0 and fails the whole form.
    const long long units = m.hasMatch() ? m.captured(1).toLongLong(nullptr, 16) : 0;
    if (units <= 0) return false;
    // The receipt number stays 0 until the confirm step stamps it; field keeps "key=value", which
    // closedSales relies on.
    votes->append(AcceptedVote{0, key + QLatin1Char('=') + form.value(key), units * 100});
  }
  return !votes->isEmpty();
}

// The C locale groups thousands with commas: 1234567 becomes "1,234,567円".
QString yen(long long amount) { return QLocale(QLocale::C).toString(amount) + QStringLiteral("円"); }

}  // namespace

BettingStandin::BettingStandin(const QSslConfiguration& tls, Account account, long long balance)
    : account_(std::move(account)) {
  ledger_.balance = balance;
  // The handler's reply is built before record runs, so onStep_ and the faults see seen_ without
  // the current request.
  vote_ = std::make_unique<HttpSite>(tls, [this](const HttpRequest& r) {
    return record(QStringLiteral("vote"), r, voteRequest(r));
  });
  deposit_ = std::make_unique<HttpSite>(tls, [this](const HttpRequest& r) {
    return record(QStringLiteral("deposit"), r, depositRequest(r));
  });
}

BettingStandin::~BettingStandin() = default;

bool BettingStandin::listen(quint16 votePort, quint16 depositPort) {
  // The deposit site is not started when the vote site fails to listen.
  return vote_->listen(votePort) && deposit_->listen(depositPort);
}

void BettingStandin::setNextReceipt(int receipt) {
  ledger_.nextReceipt = ReceiptInRange(receipt);
  // The receipt day is cleared along with the next number.
  ledger_.receiptDay = QDate();
}

void BettingStandin::failAt(Step step, Fault fault, int times) {
  // Faults for one step queue in the order given; times is how many requests at that step receive
  // the fault before the next queued one applies.
  faults_[static_cast<int>(step)].append({fault, times});
}

int BettingStandin::count(const QByteArray& path) const {
  int n = 0;
  // Compares the whole recorded path, query included, although the log line drops the query.
  for (const SeenRequest& s : seen_) n += s.request.path == path ? 1 : 0;
  return n;
}

std::optional<Fault> BettingStandin::takeFault(Step step) {
  auto it = faults_.find(static_cast<int>(step));
  if (it == faults_.end() || it->isEmpty()) return std::nullopt;
  auto& [fault, times] = it->front();
  const Fault out = fault;
  // A fault added with times 0 or less is still used once: the decrement takes it to -1 and
  // removes it. failAt(Login, Late, 2) delays two Login requests, and the third is normal.
  if (--times <= 0) it->removeFirst();
  return out;
}

HttpReply BettingStandin::record(const QString& site, const HttpRequest& request, HttpReply reply) {
  seen_.append(SeenRequest{site, request});
  // Logs e.g. "vote POST /pw_080_i.cgi 200", or "(no answer)" in place of the status for a dropped
  // reply.
  if (log_)
    log_(QStringLiteral("%1 %2 %3 %4")
             .arg(site, QString::fromLatin1(request.method),
                  QString::fromLatin1(request.path.split('?').first()),
                  reply.drop ? QStringLiteral("(no answer)") : QString::number(reply.status)));
  return reply;
}

bool BettingStandin::commit(Ledger next) {
  // A refused ledger leaves ledger_ untouched, so a refused vote or deposit changes neither the
  // balance nor the lists.
  if (keep_ && !keep_(next)) {
    if (log_) log_(QStringLiteral("the account could not be kept: the step is refused"));
    return false;
  }
  ledger_ = std::move(next);
  return true;
}

std::optional<QDateTime> BettingStandin::closedSales(const QList<AcceptedVote>& votes) const {
  // Without a salesClose_ callback, sales never close.
  if (!salesClose_) return std::nullopt;
  const QDateTime now = clock::now();
  // Each race once: its venue, race letter and weekday ("5B1" of "01=10005B103...").
  QSet<QString> races;
  for (const AcceptedVote& v : votes) {
    const QString race = v.field.mid(7, 3);
    if (races.contains(race)) continue;
    races.insert(race);
    const std::optional<QDateTime> close = salesClose_(v.field);
    // Only the first vote of each race is asked; the first race whose close time has passed
    // decides, and its close time is returned for the message.
    if (close && now >= *close) return close;
  }
  return std::nullopt;
}

HttpReply BettingStandin::withFault(Fault fault, HttpReply normal) const {
  switch (fault) {
    // NoAnswer and TakenThenDropped both drop the reply; they differ in voteRequest, where
    // NoAnswer is applied before the page is handled and TakenThenDropped after.
    case Fault::NoAnswer: normal.drop = true; return normal;
    case Fault::MissingWords:
      return page(QStringLiteral("お待ちください"), QStringLiteral("しばらくお待ちください。\n"));
    case Fault::Empty:
      normal.body.clear();
      return normal;
    case Fault::Oversized: {
      HttpReply r = normal;
      r.body += QByteArray(kOversized, ' ');
      return r;
    }
    case Fault::Late: normal.delayMs = lateMs_; return normal;
    case Fault::Status500: normal.status = 500; return normal;
    case Fault::TakenThenDropped: normal.drop = true; return normal;
    case Fault::TakenThenReset: normal.reset = true; return normal;
    // Cuts the reply after half the body: a 1000-byte body stops after 500 bytes.
    case Fault::TakenThenCut: normal.cutAt = normal.body.size() / 2; return normal;
    case Fault::TakenUndecodable:
      normal.body = QByteArray("\x81\x20\x85\xff\xfe", 5);
      normal.contentType = "text/html; charset=Shift_JIS";
      return normal;
    default: return normal;
  }
}

bool BettingStandin::loginMatches(const QHash<QString, QString>& form) const {
  const QString spp = account_.subscriberNumber + account_.pin + account_.parsNumber;
  // The u field must be the subscriber number, PIN and P-ARS number run together, in that order.
  return form.value(QStringLiteral("inetid")) == account_.inetId &&
         form.value(QStringLiteral("i")) == account_.subscriberNumber &&
         form.value(QStringLiteral("p")) == account_.pin &&
         form.value(QStringLiteral("r")) == account_.parsNumber &&
         form.value(QStringLiteral("u")) == spp;
}

HttpReply BettingStandin::voteRequest(const HttpRequest& request) {
  static const QHash<QByteArray, Step> kPages{{"/pw_080_i.cgi", Step::Login},
                                              {"/pw_020_i.cgi", Step::Menu},
                                              {"/pw_050_i.cgi", Step::Input},
                                              {"/pw_060_i.cgi", Step::Total},
                                              {"/pw_070_i.cgi", Step::Confirm}};
  Step step = Step::Top;
  if (request.method == "GET" && request.path == "/") {
    step = Step::Top;
  } else if (request.method == "POST" && kPages.contains(request.path)) {
    step = kPages.value(request.path);
  } else {
    // Any other method or path gets 404 without a step, hook or fault, though the site's handler
    // still records it.
    return notFound();
  }
  // The vote site is closed before this request is answered, when closeAfter_ names this step.
  if (closeAfter_ == static_cast<int>(step)) vote_->close();
  if (onStep_) onStep_(step);
  const std::optional<Fault> fault = takeFault(step);
  // These three are answered before the page runs, so neither the session nor the ledger changes.
  if (fault && (*fault == Fault::NoAnswer || *fault == Fault::MissingWords ||
                *fault == Fault::Empty))
    return withFault(*fault, HttpReply{});
  const QHash<QString, QString> form = parseForm(request.body);
  HttpReply reply;
  // The confirm page is built first, so a vote is committed and charged; only a reply holding the
  // receipt word is then swapped, for a busy page or a non-numeric receipt. An error page passes
  // through unchanged with the fault spent.
  if (step == Step::Confirm && fault &&
      (*fault == Fault::TakenWithoutWords || *fault == Fault::NonNumericReceipt)) {
    reply = votePage(step, request, form);
    if (reply.body.contains(toCp932(QStringLiteral("受付番号")))) {
      reply = *fault == Fault::TakenWithoutWords
                  ? page(QStringLiteral("投票"), QStringLiteral("ただいま混み合っています。\n"))
                  : page(QStringLiteral("投票完了"),
                         QStringLiteral("受付時刻：12:00:00<BR>\n受付番号：ABCD<BR>\n"));
    }
    return reply;
  }
  if (step == Step::Menu && fault && *fault == Fault::Notice) {
    reply = votePage(step, request, form);
    // The lookup takes the first 6 characters of uh, the length token gives it at the Top step.
    auto session = sessions_.value(form.value(QStringLiteral("uh")).left(6));
    if (!session || !session->loggedIn) return reply;
    // The login done by votePage stands, but the session is locked until the notice form is sent
    // back.
    session->noticePending = true;
    const QString marker = QStringLiteral("\x1" "notice");
    return pageWithBytes(
        QStringLiteral("お知らせ"),
        QStringLiteral("お知らせ：システムメンテナンスのお知らせです。\n"
                       "<FORM METHOD=POST ACTION=\"pw_020_i.cgi\">\n") +
            hidden(QStringLiteral("uh"), session->uh) + hidden(QStringLiteral("u"), session->u) +
            hidden(QStringLiteral("g"), QStringLiteral("081")) +
            (noticeValue_ ? hidden(QStringLiteral("notice"), marker) : QString()) +
            QStringLiteral("<INPUT TYPE=SUBMIT VALUE=\"確認\"></FORM>\n"),
        marker, noticeValue_.value_or(QByteArray()));
  }
  reply = votePage(step, request, form);
  // Faults such as Late, Status500, Oversized and the Taken ones alter a reply whose work, a
  // committed vote included, has already been done.
  return fault ? withFault(*fault, reply) : reply;
}

HttpReply BettingStandin::votePage(Step step, const HttpRequest& request, const QHash<QString, QString>& form) {
  if (step == Step::Top) {
    // Each GET "/" makes a new session; sessions are never removed here.
    auto session = std::make_shared<Session>();
    session->uh = token(6);
    sessions_.insert(session->uh, session);
    QString accepted;
    for (const AcceptedVote& v : ledger_.votes)
      accepted += QStringLiteral("<TR><TD>%1</TD><TD>%2</TD><TD>%3</TD></TR>\n")
                      .arg(v.receiptNumber, 4, 10, QLatin1Char('0'))
                      .arg(v.field, yen(v.amount));
    return page(QStringLiteral("IPAT 代役サービス"),
                QStringLiteral("<H1>IPAT 代役サービス</H1>\n"
                               "<FORM METHOD=POST ACTION=\"pw_080_i.cgi\">\n") +
                    hidden(QStringLiteral("uh"), session->uh) +
                    QStringLiteral("INET-ID <INPUT NAME=inetid>\n"
                                   "<INPUT TYPE=SUBMIT VALUE=\"ログイン\"></FORM>\n"
                                   "<P>残高：%1</P>\n<TABLE>\n%2</TABLE>\n")
                        .arg(yen(ledger_.balance), accepted));
  }
  const auto session = sessions_.value(form.value(QStringLiteral("uh")));
  if (!session) return errorPage();
  const QString tokens = hidden(QStringLiteral("uh"), session->uh) +
                         hidden(QStringLiteral("u"), session->u);
  switch (step) {
    case Step::Login:
      // This step checks only the INET-ID; the numbers of loginMatches are checked at the menu
      // step.
      if (form.value(QStringLiteral("inetid")) != account_.inetId) return errorPage();
      return page(QStringLiteral("ログイン"),
                  QStringLiteral("加入者番号・暗証番号・P-ARS番号を入力してログインしてください。\n"
                                 "<FORM METHOD=POST ACTION=\"pw_020_i.cgi\">\n") +
                      hidden(QStringLiteral("uh"), session->uh) +
                      QStringLiteral("<INPUT TYPE=SUBMIT VALUE=\"ログイン\"></FORM>\n"));
    case Step::Menu: {
      if (form.value(QStringLiteral("g")) == QLatin1String("081")) {
        // Stored whether or not it matches; two absent values, none sent and none set, compare
        // equal.
        noticeReceived_ = formBytes(request.body, "notice");
        if (!session->noticePending || form.value(QStringLiteral("u")) != session->u ||
            noticeReceived_ != noticeValue_)
          return errorPage();
        session->noticePending = false;
      } else {
        if (!loginMatches(form)) return errorPage();
        session->loggedIn = true;
        // Each full login draws a new u, so pages built with the previous u are refused.
        session->u = token(12);
      }
      const QString nbc = token(32);
      // The bank token lets the deposit site find this session; bankTokens_ keeps it after use.
      bankTokens_.insert(nbc, session);
      const QString site = deposit_->hostSetting() + QLatin1Char('/') + linkPath_ +
                           QStringLiteral("/menu");
      return page(QStringLiteral("投票メニュー"),
                  QStringLiteral("投票メニュー\n<FORM METHOD=POST ACTION=\"pw_050_i.cgi\">\n") +
                      hidden(QStringLiteral("uh"), session->uh) +
                      hidden(QStringLiteral("u"), session->u) +
                      QStringLiteral("<INPUT TYPE=SUBMIT VALUE=\"通常投票\"></FORM>\n") +
                      (linkPath_.isEmpty()
                           ? QString()
                           : QStringLiteral("<FORM METHOD=POST ACTION=\"%1\">\n").arg(site)) +
                      hidden(QStringLiteral("nbc"), nbc) + hidden(QStringLiteral("nbf"), "1") +
                      hidden(QStringLiteral("i"), account_.subscriberNumber) +
                      hidden(QStringLiteral("mpnf"), QStringLiteral("01")) +
                      (linkPath_.isEmpty()
                           ? QString()
                           : QStringLiteral("<INPUT TYPE=SUBMIT VALUE=\"入出金\"></FORM>\n")));
    }
    default:
      break;
  }
  if (!session->loggedIn || session->noticePending ||
      (step != Step::Confirm && form.value(QStringLiteral("u")) != session->u) ||
      form.value(QStringLiteral("inetid")) != account_.inetId)
    return errorPage();
  if (step == Step::Input)
    return page(QStringLiteral("投票入力"), QStringLiteral("投票入力\n") + tokens);
  QList<AcceptedVote> votes;
  if (!readVotes(form, &votes)) return errorPage();
  if (const std::optional<QDateTime> closed = closedSales(votes)) {
    if (log_)
      log_(QStringLiteral("the sales of a vote's race closed at %1: the vote is refused")
               .arg(closed->toString(QStringLiteral("yyyy-MM-dd HH:mm"))));
    return page(QStringLiteral("発売締切"),
                QStringLiteral("このレースの発売は%1に締め切りました。\n")
                        .arg(closed->toString(QStringLiteral("HH:mm"))) +
                    tokens);
  }
  long long total = 0;
  // Amounts are already in yen, units times 100: votes of 0x00A and 0x005 units total 1500.
  for (const AcceptedVote& v : votes) total += v.amount;
  if (step == Step::Total)
    return page(QStringLiteral("合計金額入力"),
                QStringLiteral("合計金額入力\n合計：%1\n").arg(yen(total)) + tokens);
  // The confirmation.
  if (!loginMatches(form) || form.value(QStringLiteral("s")) != QString::number(total) ||
      form.value(QStringLiteral("l")) != QString::number(total))
    return errorPage();
  // A stake above the balance gets the limit page with the ledger untouched.
  if (total > ledger_.balance)
    return page(QStringLiteral("投票"), QStringLiteral("購入限度額を超えました\n"));
  Ledger next = ledger_;
  // The receipt is taken on the copy, so a refused commit spends no receipt number; every vote of
  // one confirm shares it.
  const int receipt = TakeReceipt(next, clock::today());
  next.balance -= total;
  for (AcceptedVote& v : votes) {
    v.receiptNumber = receipt;
    next.votes.append(v);
  }
  if (!commit(std::move(next))) return errorPage();
  return page(QStringLiteral("投票完了"),
              QStringLiteral("受付時刻：%1<BR>\n受付番号：%2<BR>\n")
                  .arg(clock::now().time().toString(QStringLiteral("HH:mm:ss")))
                  .arg(receipt, 4, 10, QLatin1Char('0')));
}

HttpReply BettingStandin::depositRequest(const HttpRequest& request) {
  // "/name/nyukin" splits into "", "name" and "nyukin"; anything with more or fewer slashes is
  // refused.
  const QList<QByteArray> parts = request.path.split('/');  // "", path, page
  const QString site = QString::fromLatin1(parts.value(1));
  if (request.method != "POST" || parts.size() != 3 ||
      (site != QLatin1String("jraaccount2033") && site != kOwnPath))
    return notFound();
  const QHash<QString, QString> form = parseForm(request.body);
  const QString command = form.value(QStringLiteral("COMMAND"));
  Step step = Step::DepositMenu;
  if (parts[2] == "nyukin") {
    // On the nyukin page COMMAND chooses the step; any other command, or none, asks for the
    // amount.
    step = command == QLatin1String("CNFRM")  ? Step::DepositConfirm
           : command == QLatin1String("EXEC") ? Step::DepositExec
                                               : Step::DepositAmount;
  } else if (parts[2] != "menu") {
    return notFound();
  }
  if (onStep_) onStep_(step);
  const std::optional<Fault> fault = takeFault(step);
  // Unlike the vote site, missing words here are an error page.
  if (fault && *fault == Fault::MissingWords) return errorPage();
  if (fault && (*fault == Fault::NoAnswer || *fault == Fault::Empty))
    return withFault(*fault, HttpReply{});
  const HttpReply reply = depositPage(step, form);
  return fault ? withFault(*fault, reply) : reply;
}

HttpReply BettingStandin::depositPage(Step step, const QHash<QString, QString>& form) {
  auto mField = [](const QString& m) {
    return QStringLiteral("<input type=\"hidden\" name=\"m\" value=\"%1\">\n").arg(m);
  };
  if (step == Step::DepositMenu) {
    const auto session = bankTokens_.value(form.value(QStringLiteral("nbc")));
    // The deposit menu needs the bank token of a logged-in session plus its subscriber number, uh
    // and u.
    if (!session || !session->loggedIn ||
        form.value(QStringLiteral("i")) != account_.subscriberNumber ||
        form.value(QStringLiteral("uh")) != session->uh || form.value(QStringLiteral("u")) != session->u)
      return errorPage();
    const QString m = token(32);
    depositTokens_.insert(m);
    return page(QStringLiteral("入出金メニュー"),
                QStringLiteral("入出金メニュー\n<form method=\"post\" action=\"nyukin\">\n") +
                    mField(m) + QStringLiteral("<input type=\"submit\" name=\"MENU1\" value=\"選　択\">入金指示</form>\n"));
  }
  const QString m = form.value(QStringLiteral("m"));
  if (!depositTokens_.contains(m)) return errorPage();
  const QString amount = form.value(QStringLiteral("NYUKIN"));
  // One to nine digits with no leading zero: 1 to 999999999 yen.
  static const QRegularExpression digits(QStringLiteral("^[1-9][0-9]{0,8}$"));
  switch (step) {
    case Step::DepositAmount:
      return page(QStringLiteral("入金指示"),
                  QStringLiteral("入金額を入力してください。\n<form method=\"post\" action=\"nyukin\">\n") +
                      mField(m) + QStringLiteral("<input type=\"text\" name=\"NYUKIN\">円</form>\n"));
    case Step::DepositConfirm:
      if (!digits.match(amount).hasMatch()) return errorPage();
      return page(QStringLiteral("入金指示確認"),
                  QStringLiteral("入金額：%1円\n<form method=\"post\" action=\"nyukin\">\n").arg(amount) +
                      mField(m) +
                      QStringLiteral("<INPUT TYPE=\"hidden\" name=\"NYUKIN\" value=\"%1\">\n"
                                     "暗証番号 <input type=\"password\" name=\"PASS_WORD\"></form>\n")
                          .arg(amount));
    default:
      break;
  }
  // A malformed amount and a wrong PIN both get the wrong-PIN page.
  if (!digits.match(amount).hasMatch() || form.value(QStringLiteral("PASS_WORD")) != account_.pin)
    return page(QStringLiteral("エラー"), QStringLiteral("エラー：暗証番号が違います。\n"));
  Ledger next = ledger_;
  next.balance += amount.toLongLong();
  next.deposits.append(amount.toLongLong());
  if (!commit(std::move(next))) return errorPage();
  // The deposit token is dropped only after a successful commit: a refused commit can be retried
  // with the same token, while a second EXEC after success is refused.
  depositTokens_.remove(m);
  return page(QStringLiteral("入金指示結果"),
              QStringLiteral("%1の入金指示を受け付けました。\n").arg(yen(amount.toLongLong())));
}

}  // namespace bv::standin
