#pragma once
// The form body of every vote page and deposit step, built from the page text of the
// answer before it, the account and the purchase. Every value taken from the account or
// from a page passes through EncodeFormValue.
#include <QString>
#include <QTime>

#include "betting/betting_account.h"

namespace bv {

struct FormInputs {
  QString pageText;        // PageText: the last page received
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
