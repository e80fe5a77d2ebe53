// Without a keyring the login data are gone after a restart: a purchase or a deposit then
// sends nothing and says which login data are missing and where to enter them, and the
// automatic runner does not take such a purchase as made.
#include <gtest/gtest.h>

#include "autorun/runner_services.h"
#include "betting/gui/purchase_window.h"
#include "betting/vote_purchase.h"
#include "deposit_fixture.h"
#include "kit/gui/form_registry.h"
#include "support/qt_printers.h"

using namespace bv;

namespace {

class MissingLogin : public test::DepositFixture {
 protected:
  MissingLogin() { RegisterBettingForms(); }
  ~MissingLogin() override {
    forms::reset();
    purchase_window::setProvider({});
    runState().autoRunFlag = false;
  }
  static IPAT_D* window() { return qobject_cast<IPAT_D*>(forms::loaded("IPAT_D")); }
};

const QString kWhere = QStringLiteral("\r「設定」→「通信設定」で入力して下さい。");
const QString kNoKeyring =
    QStringLiteral("\rキーリングが利用できないため、ログイン情報はプログラムを終了すると消えます。");

}  // namespace

TEST_F(MissingLogin, APurchaseOrADepositSendsNothingAndNamesWhatIsMissing) {
  struct Case {
    const char* what;
    QStringList removed;  // keys gone from the secret store
    QString purchaseNames;
    QString depositNames;
  };
  const Case cases[] = {
      {"a restart without a keyring", {"IPAT1", "IPAT2", "IPAT3", "IPAT4", "IPAT5"},
       "INET-ID、加入者番号、暗証番号、P-ARS番号", "INET-ID、加入者番号、暗証番号、P-ARS番号、暗証番号（確認）"},
      {"no P-ARS number", {"IPAT4"}, "P-ARS番号", "P-ARS番号"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::UseStandin(standin, home);
    for (const QString& key : c.removed) secrets::store().remove(key);
    messages.clear();
    const QStringList before = todaysLines();

    orderOne();
    BetAutos();
    EXPECT_EQ(messages.texts(), QStringList{"IPATのログイン情報（" + c.purchaseNames +
                                            "）が設定されていないため、購入できません。" + kWhere + kNoKeyring});
    EXPECT_EQ(purchaseResults().PurchaseResult, 0);
    EXPECT_EQ(purchaseResults().Outcome, VoteOutcome::NotSent);
    EXPECT_EQ(todaysLines(), before + QStringList{"ERR,LoginErrPAT Err"});
    EXPECT_EQ(window(), nullptr);  // the purchase window was never shown

    // The runner's deposit, and the runner's purchase: not made, and said in its report.
    messages.clear();
    IPAT_NyuKin(QStringLiteral("5000"));
    EXPECT_EQ(messages.texts(), QStringList{"IPATのログイン情報（" + c.depositNames +
                                            "）が設定されていないため、入金できません。" + kWhere + kNoKeyring});
    EXPECT_EQ(todaysLines(), before + QStringList{"ERR,LoginErrPAT Err"});  // no deposit line
    EXPECT_EQ(window(), nullptr);

    messages.clear();
    runState().autoRunFlag = true;
    const PurchaseReport report = autorun::buyTickets(runnerOrderOne());
    runState().autoRunFlag = false;
    EXPECT_EQ(report.outcome, PurchaseOutcome::NotSent);
    EXPECT_TRUE(report.text.contains(c.purchaseNames)) << report.text.toStdString();
    EXPECT_TRUE(messages.texts().isEmpty());  // the unattended run is not stopped by a box

    EXPECT_TRUE(standin.seen().isEmpty());  // nothing was sent
  }
}

TEST_F(MissingLogin, TheDepositDialogSaysWhatIsMissingAndKeepsItsDepositButtonDisabled) {
  secrets::setStore(std::make_unique<MemorySecretStore>());  // a restart without a keyring
  IPAT_HP();
  EXPECT_EQ(messages.texts(),
            QStringList{"IPATのログイン情報（INET-ID、加入者番号、暗証番号、P-ARS番号、暗証番号（確認））が"
                        "設定されていないため、入金できません。" +
                        kWhere + kNoKeyring});
  ASSERT_NE(window(), nullptr);
  EXPECT_TRUE(window()->isVisible());
  EXPECT_FALSE(window()->NSet(0)->isEnabled());
  EXPECT_TRUE(window()->NSet(1)->isEnabled());
  EXPECT_TRUE(standin.seen().isEmpty());
}
