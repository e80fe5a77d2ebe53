/*
 * Reads and writes the Ledger as one JSON object. Reading checks every field strictly and refuses
 * the whole file with a reason at the first bad one instead of filling defaults, while a missing
 * file is a separate, empty result. Writing goes through QSaveFile, so the old file stands until
 * the new one is committed. KeepLedgerIn joins the two: it restores a read ledger, then installs a
 * keeper that writes each new state, and a failed write makes the service refuse that change.
 */
#include "betting_standin/ledger_file.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <climits>
#include <cmath>
#include <cstdio>
#include <optional>

#include "betting_standin/receipts.h"

namespace bv::standin {

namespace {

// Every whole number a JSON number holds exactly.
constexpr double kLargestWhole = 9007199254740991.0;

// The whole number of the value when it is one of at least `least`.
std::optional<long long> wholeNumber(const QJsonValue& value, long long least) {
  // Qt holds JSON numbers as doubles, so a quoted "5" is refused here.
  if (!value.isDouble()) return std::nullopt;
  const double d = value.toDouble();
  // Refuses 1.5, values under `least` (a balance of -1), and anything past 2^53−1, which a double
  // may not hold exactly.
  if (d != std::trunc(d) || d < double(least) || d > kLargestWhole) return std::nullopt;
  return static_cast<long long>(d);
}

LedgerFileRead unreadable(const QString& problem) {
  return LedgerFileRead{LedgerFileState::Unreadable, {}, problem};
}

}  // namespace

LedgerFileRead ReadLedgerFile(const QString& path) {
  QFile file(path);
  // The default result: state Missing with a fresh Ledger.
  if (!file.exists()) return {};
  if (!file.open(QIODevice::ReadOnly)) return unreadable(file.errorString());
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError) return unreadable(error.errorString());
  if (!doc.isObject()) return unreadable(QStringLiteral("not a JSON object"));
  const QJsonObject root = doc.object();

  Ledger ledger;
  const auto balance = wholeNumber(root.value(QStringLiteral("balance")), 0);
  // A balance may be 0, but a receipt number starts at 1. The balance's problem is reported first
  // when both are bad.
  const auto nextReceipt = wholeNumber(root.value(QStringLiteral("nextReceipt")), 1);
  if (!balance) return unreadable(QStringLiteral("no balance of zero or more yen"));
  if (!nextReceipt) return unreadable(QStringLiteral("no next receipt number"));
  ledger.balance = *balance;
  // A count kept before receipts came round at 9999 (or set past it) goes on within them.
  ledger.nextReceipt = ReceiptInRange(*nextReceipt);
  // A file kept before the count's day was kept has none: the count goes on as it stands.
  const QJsonValue receiptDay = root.value(QStringLiteral("receiptDay"));
  // A key that is present but not a date string gives an invalid date and refuses the file.
  if (!receiptDay.isUndefined()) {
    ledger.receiptDay = QDate::fromString(receiptDay.toString(), Qt::ISODate);
    if (!ledger.receiptDay.isValid()) return unreadable(QStringLiteral("a receipt day that is not a date"));
  }

  const QJsonValue votes = root.value(QStringLiteral("votes"));
  if (!votes.isArray()) return unreadable(QStringLiteral("no list of votes"));
  for (const QJsonValue& v : votes.toArray()) {
    // A non-object entry becomes an empty object, so its fields fail the check below.
    const QJsonObject vote = v.toObject();
    // Receipts come round each day, so a vote's may be the next one or above it; one kept
    // before they did may be past 9999.
    const auto receipt = wholeNumber(vote.value(QStringLiteral("receipt")), 1);
    const auto amount = wholeNumber(vote.value(QStringLiteral("amount")), 1);
    const QString field = vote.value(QStringLiteral("field")).toString();
    // Receipts must also fit the int of AcceptedVote, and amounts are at least 1 yen.
    if (!receipt || *receipt > INT_MAX || !amount || field.isEmpty())
      return unreadable(QStringLiteral("a vote without its receipt, field or amount"));
    ledger.votes.append(AcceptedVote{static_cast<int>(*receipt), field, *amount});
  }
  const QJsonValue deposits = root.value(QStringLiteral("deposits"));
  if (!deposits.isArray()) return unreadable(QStringLiteral("no list of deposits"));
  for (const QJsonValue& d : deposits.toArray()) {
    const auto amount = wholeNumber(d, 1);
    if (!amount) return unreadable(QStringLiteral("a deposit that is not an amount of yen"));
    ledger.deposits.append(*amount);
  }
  return LedgerFileRead{LedgerFileState::Read, ledger, {}};
}

bool WriteLedgerFile(const QString& path, const Ledger& ledger, QString* problem) {
  QJsonArray votes;
  for (const AcceptedVote& v : ledger.votes)
    votes.append(QJsonObject{{QStringLiteral("receipt"), v.receiptNumber},
                             {QStringLiteral("field"), v.field},
                             {QStringLiteral("amount"), qint64(v.amount)}});
  QJsonArray deposits;
  // Stored as 64-bit numbers, which JSON holds as doubles; ReadLedgerFile refuses any whole value
  // past 2^53−1.
  for (long long d : ledger.deposits) deposits.append(qint64(d));
  QJsonObject root{{QStringLiteral("balance"), qint64(ledger.balance)},
                   {QStringLiteral("nextReceipt"), ledger.nextReceipt},
                   {QStringLiteral("votes"), votes},
                   {QStringLiteral("deposits"), deposits}};
  // An unknown day is left out, so reading the file back gives an invalid date again.
  if (ledger.receiptDay.isValid())
    root.insert(QStringLiteral("receiptDay"), ledger.receiptDay.toString(Qt::ISODate));
  QSaveFile file(path);
  // If opening, writing or committing fails, QSaveFile discards the new bytes and the old file
  // stays whole.
  if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(root).toJson()) < 0 ||
      !file.commit()) {
    *problem = file.errorString();
    return false;
  }
  return true;
}

bool KeepLedgerIn(BettingStandin& service, const QString& path, QString* problem) {
  const LedgerFileRead read = ReadLedgerFile(path);
  // The service is not touched and gets no keeper.
  if (read.state == LedgerFileState::Unreadable) {
    *problem = read.problem;
    return false;
  }
  // A missing file keeps the ledger the service was built with.
  if (read.state == LedgerFileState::Read) service.restore(read.ledger);
  service.setKeeper([path](const Ledger& ledger) {
    QString why;
    if (WriteLedgerFile(path, ledger, &why)) return true;
    // The keeper can only return false, so the reason goes to stderr.
    std::fprintf(stderr, "betting_standin: cannot write %s: %s\n", qPrintable(path), qPrintable(why));
    return false;
  });
  return true;
}

}  // namespace bv::standin
