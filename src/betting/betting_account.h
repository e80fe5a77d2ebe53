#pragma once
// The login data of the betting account, read from the secret store at the moment of use
// (IPAT1 .. IPAT5). They go into request bodies only: never into a message, a status
// text, a log or a file.
#include <QString>
#include <QStringList>

namespace bv {

struct BettingAccount {
  QString InetId;            // IPAT1
  QString SubscriberNumber;  // IPAT2, 加入者番号
  QString VotePin;           // IPAT3, 暗証番号
  QString ParsNumber;        // IPAT4, P-ARS番号
  QString Pin2;              // IPAT5, the PIN typed a second time (the deposit's PIN)

  // Every non-empty value (to mask them in what is written to disk).
  QStringList values() const;
};

BettingAccount ReadBettingAccount();

}  // namespace bv
