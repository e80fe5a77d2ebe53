#pragma once
// What the rest of the program calls of the betting service client: the purchase
// (BetAutos with the shared TicketOrderList, PurchaseResult and ReceiptNumber), the
// deposit dialog and the bet list. The deposit dialog and the bet list do nothing yet.
#include "betting/ticket_orders.h"
#include "betting/vote_purchase.h"

namespace bv {

// Fills the bet list of the selected race and records its summary line.
void BuildBetList();
// Opens the betting service window for deposits.
void IPAT_HP();

}  // namespace bv
