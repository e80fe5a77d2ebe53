#pragma once
// The form body of every vote page and deposit step, built from the page text of the
// answer before it, the account and the purchase. Every value taken from the account is
// form-encoded from its code page 932 bytes, every value taken from a page from the bytes
// the page holds.
#include <QString>
#include <QTime>

#include "betting/betting_account.h"
#include "betting/page_text.h"

namespace bv {

struct FormInputs {
  ServicePage page;        // the last page received
  BettingAccount account;
  QString voteString;      // VoteString, ending with "&"
  long long orderTotal = 0;  // OrderTotal in yen
  QTime time;              // the time of day of the confirmation
  QString depositAmount;   // the deposit amount box KT
};

// The body of the page ("pw_080_i", "pw_020_i", "pw_020_i2", "pw_050_i", "pw_060_i",
// "pw_070_i", "menu", "nyukin1", "nyukin2", "nyukin3"); "" for any other name.
QString BuildFormBody(const QString& pageName, const FormInputs& in);

}  // namespace bv
