/*
 * Reads the five login values from the secret store under the keys IPAT1 to IPAT5, lists the
 * non-empty ones for masking, and builds the message that names the values a purchase or deposit
 * lacks.
 */
#include "betting/betting_account.h"

#include <utility>

#include "platform/secret_store.h"

namespace bv {

QStringList BettingAccount::values() const {
  QStringList out;
  for (const QString* v : {&InetId, &SubscriberNumber, &VotePin, &ParsNumber, &Pin2})
    if (!v->isEmpty()) out << *v;
  return out;
}

std::optional<QString> MissingLoginData(const BettingAccount& account, LoginUse use) {
  const std::pair<const QString*, const char*> needed[] = {
      {&account.InetId, "INET-ID"},
      {&account.SubscriberNumber, "加入者番号"},
      {&account.VotePin, "暗証番号"},
      {&account.ParsNumber, "P-ARS番号"},
      {&account.Pin2, "暗証番号（確認）"},
  };
  // The table order must match the fields: a purchase checks the first four entries, and a deposit
  // also checks Pin2, the fifth.
  const int count = use == LoginUse::Deposit ? 5 : 4;
  QStringList missing;
  for (int i = 0; i < count; ++i)
    if (needed[i].first->isEmpty()) missing << QString::fromUtf8(needed[i].second);
  if (missing.isEmpty()) return std::nullopt;
  QString text = QStringLiteral("IPATのログイン情報（") + missing.join(QStringLiteral("、")) +
                 QStringLiteral("）が設定されていないため、") +
                 (use == LoginUse::Deposit ? QStringLiteral("入金できません。")
                                           : QStringLiteral("購入できません。")) +
                 QStringLiteral("\r「設定」→「通信設定」で入力して下さい。");
  // Without a persistent store the message adds that the values are lost when the program ends.
  if (!secrets::store().persistent())
    text += QStringLiteral("\rキーリングが利用できないため、ログイン情報はプログラムを終了すると消えます。");
  return text;
}

BettingAccount ReadBettingAccount() {
  // A key the store cannot read gives an empty value, which MissingLoginData then reports as
  // missing.
  auto read = [](int i) {
    return secrets::store().read(QStringLiteral("IPAT%1").arg(i)).value_or(QString());
  };
  return BettingAccount{read(1), read(2), read(3), read(4), read(5)};
}

}  // namespace bv
