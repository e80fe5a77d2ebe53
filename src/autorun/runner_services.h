#pragma once
// What the runner's race steps ask of other subsystems: the purchase of a race's tickets
// through the betting service client and the download of a day's payouts. Production
// calls the real subsystems synchronously (their waits pump events); tests install fakes.
#include <QString>
#include <array>
#include <functional>

namespace bv {

// The orders of one race handed to the betting service client (TicketOrderList).
struct TicketOrders {
  static constexpr int kMaxOrders = 51;
  std::array<QString, kMaxOrders> betTypes;     // "1" win, "3" bracket quinella, "4" quinella
  std::array<QString, kMaxOrders> raceNumbers;  // "1" .. "12"
  std::array<QString, kMaxOrders> combinations;
  std::array<qint64, kMaxOrders> amounts{};     // yen
  int lastIndex = -1;
  QString venueCode;  // "5" for "05", "A" for "10"
  QString weekday;    // "1" Sunday .. "7" Saturday
  QString dateKey;    // the race date, yyyymmdd
  QString label;      // the race as shown: 東京1R
};

// The analysis child of one race: the program run as "/A" on the race to write its
// course lines, waited for with the windows kept alive.
struct AnalysisChildRequest {
  int dateListIndex = 0;  // the run date's index in the setup's date list
  int venue = 0;          // venue slot 0..2
  int race = 0;           // 1..12
  QString dateKey;        // the run date, which the child checks against its date row
};
enum class ChildOutcome {
  Ended,   // the child ended by itself
  Failed,  // the copy or the start failed
  Killed,  // the child overran its time limit, or a signal ended it
  NotBegun,  // the program's end was asked for before it started: no child ran, and the
             // race is left as it was for a later start
};

// How a race's purchase ended, as far as the run must know.
enum class PurchaseOutcome {
  Bought,      // confirmed and recorded in the purchase log
  NotBought,   // failed where the service cannot have taken the votes
  NotSent,     // nothing was sent (no login data, a journal that cannot be read or written):
               // never counted as bought, whatever the policy
  Unrecorded,  // confirmed, but its record line could not be written
  Uncertain,   // the confirmation was sent and its answer lost: maybe bought
  Busy,        // refused at once, nothing sent: another purchase or a deposit was running
};
struct PurchaseReport {
  PurchaseOutcome outcome = PurchaseOutcome::NotBought;
  QString text;  // what the purchase reported (its message), for Unrecorded, Uncertain, Busy
};

namespace autorun {
// Buys the orders (BetAutos). Without a buyer installed nothing can be bought and the
// purchase fails.
using TicketBuyer = std::function<PurchaseReport(const TicketOrders&)>;
void setTicketBuyer(TicketBuyer buyer);
PurchaseReport buyTickets(const TicketOrders& orders);

// Downloads the payouts of the date into its day file (mode 7) and closes the progress
// display. Tests replace it. False when it did not start: the program's end has been asked
// for.
using PayoutDownload = std::function<void(const QString& dayFilePath, const QString& dateKey)>;
void setPayoutDownload(PayoutDownload download);
bool downloadPayouts(const QString& dayFilePath, const QString& dateKey);

// Runs the analysis child of a request (tests install fakes).
using AnalysisChild = std::function<ChildOutcome(const AnalysisChildRequest&)>;
// Replaces the real child (nullptr: back to RunAnalysisChild).
void setAnalysisChild(AnalysisChild child);
ChildOutcome runAnalysisChild(const AnalysisChildRequest& request);

// The deposit of the race day (IPAT_NyuKin with the amount in IPAT_D.KT), which reports
// its outcome in the runner's NKLabel. The betting client installs its IPAT_NyuKin when it
// registers its windows (nothing is deposited before); tests install fakes.
using Deposit = std::function<void(const QString& amountYen)>;
void setDeposit(Deposit deposit);
void deposit(const QString& amountYen);
}  // namespace autorun

}  // namespace bv
