#pragma once
// The vote purchase: buys the program-wide TicketOrderList on the betting service's vote
// pages in one purchase and records the outcome in the purchase log.
#include <QString>

#include "betting/betting_exchange.h"
#include "betting/form_bodies.h"
#include "handover/purchase_journal.h"
#include "handover/ticket_orders.h"

namespace bv {

// The page steps of the vote pages. Each builds its body from the page text of the
// latest answer, posts it and tests the new page.
class VoteSteps {
 public:
  VoteSteps(BettingExchange& exchange, FormInputs& inputs) : ex_(exchange), in_(inputs) {}
  bool PostLoginPage();
  // The vote menu; a notice page ("お知らせ") is acknowledged once by posting its form.
  bool PostVoteMenuPage();
  bool PostVoteInputPage();
  bool PostTotalAmountPage();
  // The confirmation; on success the receipt number is stored in purchaseResults().
  bool PostConfirmationPage();
  // The last confirmation was answered (a page read whole, with a success status) with the
  // purchase limit's text "購入限度額を超えました": the service took nothing.
  bool answeredOverLimit() const { return overLimit_; }

 private:
  bool post(const QString& body, const QString& expected);
  BettingExchange& ex_;
  FormInputs& in_;
  bool overLimit_ = false;
};

// The receipt number of a confirmation page: the value of the four characters that
// follow "受付番号" and one more character (0 without digits).
int ReadReceiptNumber(const QString& page);

// ConnectErr codes 1 .. 7: the message of each.
QString ConnectErrMessage(int code);

// Buys ticketOrders(): sets PurchaseResult to 0, and to -1 after a confirmed purchase;
// a confirmed purchase stores ReceiptNumber; Outcome says how it ended (OverLimit when the
// confirmation was answered with the purchase limit's text: nothing bought). Before the
// confirmation is sent the purchase is recorded in the purchase journal (on the disk), and
// its outcome is added after the answer, after its PAT line. Shows the purchase window meanwhile and unloads
// it on every path. While another purchase or deposit runs it returns at once, sending
// nothing, with the outcome Busy and its report (shown by the caller); so does the
// runner's purchase of a race that the journal holds bought by the runner of another
// process. Without login data it sends nothing either: it says which are missing, logs
// "LoginErr" and ends NotSent; so it does when the journal cannot be read ("JournalReadErr")
// or its record cannot be written ("JournalErr"). Once the program's end has been asked for
// no purchase begins: nothing is sent, logged or told, and it ends NotSent.
void BetAutos();

// Buys a copy of the orders through BetAutos; while another purchase or a deposit runs,
// the program's order list is left as it is and the outcome is Busy. The purchase stays
// held as under way (journal::LivePurchase) while the caller keeps what this returns: a
// buyer that writes lines of its own after the purchase (the planners' "KL" lines) keeps
// it until they are written, so that the start of another process leaves the purchase
// alone meanwhile.
journal::LivePurchase BuyOrders(const TicketOrderList& orders);

// The points of a purchase a test may stop at (its process killed there).
enum class PurchasePoint {
  ConfirmationAboutToBeSent,  // recorded in the journal, nothing sent yet
  ConfirmationAnswered,       // the answer read, its outcome not yet recorded
  OutcomeRecorded,            // a confirmed purchase's PAT line and outcome written
};
// A test's probe, called at each point (nullptr: none).
using PurchaseProbe = void (*)(PurchasePoint);
void setPurchaseProbe(PurchaseProbe probe);

// The report of a confirmed purchase whose outcome could not be written to the purchase
// journal: it went through, with its receipt, and its record is not complete.
QString UnfinishedJournalReport(int receipt);

// The report of a purchase refused because another purchase or a deposit runs.
QString BusyPurchaseReport();

}  // namespace bv
