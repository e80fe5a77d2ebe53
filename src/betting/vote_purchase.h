#pragma once
// The vote purchase: buys the program-wide TicketOrderList on the betting service's vote
// pages in one purchase and records the outcome in the purchase log.
#include <QString>

#include "betting/betting_exchange.h"
#include "betting/form_bodies.h"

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

 private:
  bool post(const QString& body, const QString& expected);
  BettingExchange& ex_;
  FormInputs& in_;
};

// The receipt number of a confirmation page: the value of the four characters that
// follow "受付番号" and one more character (0 without digits).
int ReadReceiptNumber(const QString& page);

// ConnectErr codes 1 .. 7: the message of each.
QString ConnectErrMessage(int code);

// Buys ticketOrders(): sets PurchaseResult to 0, and to -1 after a confirmed purchase;
// a confirmed purchase stores ReceiptNumber. Shows the purchase window meanwhile and
// unloads it on every path. Returns at once while another purchase or deposit runs.
// Without login data it sends nothing: it says which are missing and logs "LoginErr".
void BetAutos();

}  // namespace bv
