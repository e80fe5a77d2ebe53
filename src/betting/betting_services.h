#pragma once
// What the rest of the program calls of the betting service client: the purchase
// (BetAutos with the shared TicketOrderList, PurchaseResult and ReceiptNumber), the
// deposit (IPAT_HP, the dialog; IPAT_NyuKin, the automatic runner's deposit).
#include "betting/deposit.h"
#include "handover/ticket_orders.h"
#include "betting/vote_purchase.h"
