// betting_standin: the stand-in betting service for the demo.
//   betting_standin --home DIR [--vote-port N] [--deposit-port N] [--close-sales]
// Listens on 127.0.0.1 (vote site 18443, deposit site 18444 unless given; 0 takes any
// free port) with a certificate made at start, writes the certificate to
// DIR/betting-standin.pem and points the program's settings in DIR/settings.ini at the
// two sites. Runs until it is ended; logs one line per request, no account data. On a demo
// folder with a demo clock (DIR/demo-clock.txt) it runs on that clock, as the program
// started on that folder does. With --close-sales it refuses a vote for a race whose post
// time (in the folder's day files) has come on its clock, as the service closes a race's
// sales; without it every vote is taken, whatever its race.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdio>

#include "betting_standin/betting_standin.h"
#include "betting_standin/ledger_file.h"
#include "betting_standin/loopback_certificate.h"
#include "betting_standin/sales_close.h"
#include "platform/app_paths.h"
#include "platform/betting_host_keys.h"
#include "platform/demo_clock.h"
#include "platform/settings_store.h"

using namespace bv;

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  const QCommandLineOption home(QStringLiteral("home"), QStringLiteral("program folder"),
                                QStringLiteral("dir"));
  const QCommandLineOption votePort(QStringLiteral("vote-port"), QStringLiteral("vote site port"),
                                    QStringLiteral("port"), QStringLiteral("18443"));
  const QCommandLineOption depositPort(QStringLiteral("deposit-port"),
                                       QStringLiteral("deposit site port"), QStringLiteral("port"),
                                       QStringLiteral("18444"));
  const QCommandLineOption closeSales(
      QStringLiteral("close-sales"),
      QStringLiteral("refuse a vote for a race whose post time has come (post times from the folder's day files)"));
  parser.addOptions({home, votePort, depositPort, closeSales});
  parser.process(app);
  if (!parser.isSet(home)) {
    std::fprintf(stderr, "betting_standin: --home DIR is required\n");
    return 2;
  }
  const QString dir = QDir(parser.value(home)).absolutePath();
  QDir().mkpath(dir);
  paths::setAppFolder(dir);

  const standin::LoopbackCertificate tls = standin::MakeLoopbackCertificate();
  standin::BettingStandin service(tls.serverConfiguration);
  service.setLog([](const QString& line) {
    std::fprintf(stderr, "betting_standin: %s\n", qPrintable(line));
  });
  if (parser.isSet(closeSales)) service.setSalesClose(standin::SalesCloseOfVote);
  // The account (balance, receipt numbers, accepted votes, deposits) goes on across restarts
  // in DIR/betting-standin-account.json; a file that cannot be read stops the start.
  const QString ledger = dir + QLatin1Char('/') + standin::kLedgerFileName;
  if (QString problem; !standin::KeepLedgerIn(service, ledger, &problem)) {
    std::fprintf(stderr, "betting_standin: cannot read the account in %s (%s); it is left as it is: "
                 "mend it, or move it away to start a new account of 100,000 yen\n",
                 qPrintable(ledger), qPrintable(problem));
    return 1;
  }
  if (!service.listen(static_cast<quint16>(parser.value(votePort).toUInt()),
                      static_cast<quint16>(parser.value(depositPort).toUInt()))) {
    std::fprintf(stderr, "betting_standin: a port is taken\n");
    return 1;
  }

  const QString pem = dir + QStringLiteral("/betting-standin.pem");
  QFile f(pem);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(tls.certificate.toPem()) < 0) {
    std::fprintf(stderr, "betting_standin: cannot write %s\n", qPrintable(pem));
    return 1;
  }
  f.close();
  SettingsStore settings(dir + QStringLiteral("/settings.ini"));
  const QString app2 = QStringLiteral("BV2"), config = QStringLiteral("Config");
  settings.set(app2, config, kBettingVoteHostKey, service.voteHostSetting());
  settings.set(app2, config, kBettingDepositHostKey, service.depositHostSetting());
  settings.set(app2, config, QStringLiteral("BettingHomePage"),
               service.voteHostSetting() + QLatin1Char('/'));
  settings.set(app2, config, QStringLiteral("BettingCertificate"), pem);
  if (!settings.sync()) {
    std::fprintf(stderr, "betting_standin: cannot write the settings\n");
    return 1;
  }
  // A demo folder's receipts show the demo's time; judged by the settings as they now
  // stand, naming this service (no request is answered before the event loop runs).
  democlock::applyFolderClock(dir, settings);
  std::printf("betting_standin: ready vote %s deposit %s\n", qPrintable(service.voteHostSetting()),
              qPrintable(service.depositHostSetting()));
  std::fflush(stdout);
  return app.exec();
}
