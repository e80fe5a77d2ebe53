/*
 * Routes the runner's requests to replaceable services held in function-local statics: the ticket
 * buyer, the payout download, the analysis child and the deposit. Each call uses the installed
 * function when one is set and otherwise falls back. The buyer falls back to a default report
 * (NotBought), the deposit to nothing, the child to RunAnalysisChild and the download to
 * RP9000_DStart mode 7. After a download, duplicate payout lines are dropped from the day file.
 */
#include "autorun/runner_services.h"

#include <QSet>

#include "autorun/analysis_child.h"
#include "intake/download_modes.h"
#include "platform/line_file.h"
#include "platform/work_scope.h"
#include "run/progress_display.h"

namespace bv::autorun {

namespace {

TicketBuyer& buyerHolder() {
  static TicketBuyer b;
  return b;
}

PayoutDownload& downloadHolder() {
  static PayoutDownload d;
  return d;
}

// Keeps the first payout line of each race key (the first 19 characters), so that
// repeated downloads of a day's payouts never grow the file.
QStringList firstPayoutLinePerKey(const QStringList& lines) {
  QStringList kept;
  QSet<QString> keys;
  for (const QString& line : lines) {
    // Lines other than "HR," lines are always kept, and the order of the lines is unchanged.
    if (line.startsWith(QLatin1String("HR,"))) {
      const QString key = line.left(19);
      if (keys.contains(key)) continue;
      keys.insert(key);
    }
    kept << line;
  }
  return kept;
}

AnalysisChild& childHolder() {
  static AnalysisChild c;
  return c;
}

Deposit& depositHolder() {
  static Deposit d;
  return d;
}

}  // namespace

void setAnalysisChild(AnalysisChild child) { childHolder() = std::move(child); }

ChildOutcome runAnalysisChild(const AnalysisChildRequest& request) {
  // An empty std::function tests false, so installing nullptr returns to the real child.
  return childHolder() ? childHolder()(request) : RunAnalysisChild(request);
}

void setDeposit(Deposit deposit) { depositHolder() = std::move(deposit); }

void deposit(const QString& amountYen) {
  if (depositHolder()) depositHolder()(amountYen);
}

void setTicketBuyer(TicketBuyer buyer) { buyerHolder() = std::move(buyer); }

PurchaseReport buyTickets(const TicketOrders& orders) {
  // With no buyer installed, the default report (NotBought, empty text) is returned.
  return buyerHolder() ? buyerHolder()(orders) : PurchaseReport{};
}

void setPayoutDownload(PayoutDownload download) { downloadHolder() = std::move(download); }

bool downloadPayouts(const QString& dayFilePath, const QString& dateKey) {
  // A download is a new step: none begins once the program's end has been asked for.
  if (!work::mayBegin()) return false;
  if (downloadHolder()) {
    downloadHolder()(dayFilePath, dateKey);
  } else {
    RP9000_DStart(7, dayFilePath, dateKey, QString());
    ShowProgress(0, QString(), QString(), -1, -1);
  }
  // A missing or unreadable day file still returns true, because the download did start.
  if (!linefile::exists(dayFilePath)) return true;
  const linefile::ReadResult file = linefile::readLines(dayFilePath);
  if (file.status != linefile::ReadStatus::Ok) return true;
  // The file is rewritten only when a duplicate was actually dropped; the rewrite applies the same
  // filter to the lines it reads.
  if (firstPayoutLinePerKey(file.lines).size() == file.lines.size()) return true;
  linefile::rewrite(dayFilePath, firstPayoutLinePerKey);
  return true;
}

}  // namespace bv::autorun
