#pragma once
// The login data of the betting account, read from the secret store at the moment of use
// (IPAT1 .. IPAT5). They go into request bodies only: never into a message, a status
// text, a log or a file.
#include <QString>
#include <QStringList>
#include <optional>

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

// What the login data are needed for: a purchase logs in with the first four values; a
// deposit also sends the PIN typed a second time.
enum class LoginUse { Purchase, Deposit };

// When a value that the use needs is empty (without a keyring the login data are gone
// after a restart): the message that names the missing values and where to enter them
// (設定 → 通信設定). Nothing when every value is there. Nothing may be sent without them.
std::optional<QString> MissingLoginData(const BettingAccount& account, LoginUse use);

}  // namespace bv
