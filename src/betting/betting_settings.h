#pragma once
// Where the betting service is: settings of application "BV2", section "Config".
//   BettingVoteHost     the vote site, "https://host[:port]"
//   BettingDepositHost  the deposit (account) site, "https://host[:port]"
//   BettingHomePage     the service's home page, opened in the browser
//   BettingCertificate  a PEM file of certificates trusted for the service's requests
//                       besides the system's authorities
#include <QByteArray>
#include <QString>
#include <QUrl>

namespace bv {

struct BettingEndpoints {
  QUrl voteHost;     // invalid when the setting is not "https://host[:port]"
  QUrl depositHost;  // likewise
  QByteArray extraCertificates;  // PEM, as the file holds them
  bool valid() const { return voteHost.isValid() && depositHost.isValid(); }
};

BettingEndpoints ReadBettingEndpoints();
QString BettingHomePage();

// The address of a host setting when it is "https://host[:port]"; else an invalid URL.
QUrl HttpsHostUrl(const QString& setting);

}  // namespace bv
