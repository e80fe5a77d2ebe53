#pragma once
// A purchase against the stand-in betting service: a fresh program folder, the clock on
// a race day, the login data in an in-memory secret store, the settings pointing at the
// stand-in and its certificate trusted through the BettingCertificate setting only.
#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QWidget>

#include "autorun/runner_services.h"
#include "betting/betting_exchange.h"
#include "handover/ticket_orders.h"
#include "betting_standin/betting_standin.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/secret_store.h"
#include "platform/settings_store.h"
#include "run/run_state.h"
#include "run/run_tables.h"
#include "support/loopback_tls.h"
#include "support/one_order.h"
#include "support/temp_home.h"
#include "support/user_input.h"

namespace bv::test {

// The stand-in's executable, started on the program folder (with free ports, and the
// further options given): it writes its certificate and the four settings into the
// program folder. The settings store of the test is read anew from the file once it is
// ready.
class StandinProcess {
 public:
  bool start(const QString& home, const QStringList& options = {}) {
    settings::store().sync();  // the test's own settings go to the file first
    process_.start(QStringLiteral(BV_BINARY_DIR "/tools/betting_standin/betting_standin"),
                   QStringList{"--home", home, "--vote-port", "0", "--deposit-port", "0"} + options);
    if (!process_.waitForStarted(10000)) return false;
    QByteArray out;
    while (!out.contains('\n') && process_.waitForReadyRead(10000)) out += process_.readAllStandardOutput();
    if (!out.startsWith("betting_standin: ready vote https://127.0.0.1:")) return false;
    settings::setStore(std::make_unique<SettingsStore>(home + QStringLiteral("/settings.ini")));
    return true;
  }
  // Ends the process; its log.
  QString stop() {
    process_.terminate();
    process_.waitForFinished(10000);
    return QString::fromLocal8Bit(process_.readAllStandardError());
  }
  ~StandinProcess() {
    if (process_.state() != QProcess::NotRunning) stop();
  }

 private:
  QProcess process_;
};

inline void SetBettingConfig(const QString& key, const QString& value) {
  settings::store().set(QStringLiteral("BV2"), QStringLiteral("Config"), key, value);
}

// The settings of the betting service name the stand-in's sites and trust the certificate
// in the file pem.
inline void PointAtStandin(const standin::BettingStandin& s, const QString& pem) {
  SetBettingConfig(QStringLiteral("BettingVoteHost"), s.voteHostSetting());
  SetBettingConfig(QStringLiteral("BettingDepositHost"), s.depositHostSetting());
  SetBettingConfig(QStringLiteral("BettingCertificate"), pem);
}

// Points the program at the listening stand-in of the program folder: its login data in
// an in-memory secret store, its sites in the settings, its certificate trusted through
// the BettingCertificate setting only, short time limits (an answer later than 1.5 s is
// lost). LeaveStandin() undoes what outlives the test.
inline void UseStandin(standin::BettingStandin& standin, const TempHome& home) {
  secrets::setStore(std::make_unique<MemorySecretStore>());
  const standin::Account a;
  const QString logins[] = {a.inetId, a.subscriberNumber, a.pin, a.parsNumber, a.pin};
  for (int i = 0; i < 5; ++i) secrets::store().write(QStringLiteral("IPAT%1").arg(i + 1), logins[i]);
  PointAtStandin(standin, home.file("standin.pem"));
  QFile pem(home.file("standin.pem"));
  EXPECT_TRUE(pem.open(QIODevice::WriteOnly));
  pem.write(loopbackTls().certificate.toPem());
  BettingExchange::setDefaultTimeoutMs(1500);
  standin.setLateMs(3000);
  purchaseResults() = PurchaseResults{};
}

// The user closes the window by its close box as the service takes the next vote or deposit
// (the window may have gone by then).
inline void CloseWhenTheServiceTakesIt(standin::BettingStandin& standin, QWidget* window) {
  standin.setKeeper([w = QPointer<QWidget>(window)](const standin::Ledger&) {
    if (w) UserClosesWindow(w);
    return true;
  });
}

inline void LeaveStandin() {
  BettingExchange::setDefaultTimeoutMs(30000);
  secrets::setStore(nullptr);
}

class StandinFixture : public ::testing::Test {
 protected:
  StandinFixture() : standin(loopbackTls().serverConfiguration) {
    EXPECT_TRUE(standin.listen());
    clock::setFixed(QDateTime(QDate(2026, 5, 10), QTime(10, 0)));
    resetRunState();
    resetRunTables();
    UseStandin(standin, home);
  }
  ~StandinFixture() override { LeaveStandin(); }

  static void setConfig(const QString& key, const QString& value) { SetBettingConfig(key, value); }
  static void pointAt(const standin::BettingStandin& s, const QString& pem) { PointAtStandin(s, pem); }
  // The lines of the computer's date's day file.
  QStringList todaysLines() const { return readCp932Lines(home.file("Data/20260510.data")); }

  // One bracket-quinella order of 1,000 yen: 5 (東京), race 11, Sunday.
  static void orderOne(long long amount = 1000) {
    ticketOrders() = test::OneOrder(QStringLiteral("3"), QStringLiteral("11"), QStringLiteral("1-2"), amount);
  }
  // The same order as the automatic runner hands it to the purchase.
  static TicketOrders runnerOrderOne() {
    TicketOrders orders;
    orders.betTypes[0] = "3";
    orders.raceNumbers[0] = "11";
    orders.combinations[0] = "1-2";
    orders.amounts[0] = 1000;
    orders.lastIndex = 0;
    orders.venueCode = "5";
    orders.weekday = "1";
    return orders;
  }

  TempHome home;
  ScriptedMessages messages;
  standin::BettingStandin standin;
};

}  // namespace bv::test
