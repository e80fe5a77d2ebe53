#pragma once
// A fresh self-signed certificate for 127.0.0.1 and the TLS configuration of a server
// that presents it.
#include <QSslCertificate>
#include <QSslConfiguration>

namespace bv::standin {

struct LoopbackCertificate {
  QSslCertificate certificate;
  QSslConfiguration serverConfiguration;
};

LoopbackCertificate MakeLoopbackCertificate();

}  // namespace bv::standin
