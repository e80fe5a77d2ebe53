#include "betting/betting_account.h"

#include "platform/secret_store.h"

namespace bv {

QStringList BettingAccount::values() const {
  QStringList out;
  for (const QString* v : {&InetId, &SubscriberNumber, &VotePin, &ParsNumber, &Pin2})
    if (!v->isEmpty()) out << *v;
  return out;
}

BettingAccount ReadBettingAccount() {
  auto read = [](int i) {
    return secrets::store().read(QStringLiteral("IPAT%1").arg(i)).value_or(QString());
  };
  return BettingAccount{read(1), read(2), read(3), read(4), read(5)};
}

}  // namespace bv
