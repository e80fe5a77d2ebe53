/*
 * Keeps one loopback certificate per test program and adds it to the process's default trusted
 * authorities on request.
 */
#include "support/loopback_tls.h"

#include "betting_standin/loopback_certificate.h"

namespace bv::test {

void LoopbackTls::trustInThisProcess() const {
  QSslConfiguration c = QSslConfiguration::defaultConfiguration();
  c.addCaCertificate(certificate);
  QSslConfiguration::setDefaultConfiguration(c);
}

const LoopbackTls& loopbackTls() {
  // Made on the first call only; later calls share it.
  static const LoopbackTls tls = [] {
    const standin::LoopbackCertificate made = standin::MakeLoopbackCertificate();
    return LoopbackTls{made.certificate, made.serverConfiguration};
  }();
  return tls;
}

}  // namespace bv::test
