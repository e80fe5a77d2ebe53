#pragma once
// A self-signed certificate for 127.0.0.1, made when the test runs, for HTTPS servers on
// loopback. trustInThisProcess() adds it to the process's default trusted authorities, so
// that the program's HTTPS client accepts the test server and no other host.
#include <QSslCertificate>
#include <QSslConfiguration>

namespace bv::test {

struct LoopbackTls {
  QSslCertificate certificate;
  QSslConfiguration serverConfiguration;
  void trustInThisProcess() const;
};

// A fresh key and certificate (made once per test program).
const LoopbackTls& loopbackTls();

}  // namespace bv::test
