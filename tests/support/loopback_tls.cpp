#include "support/loopback_tls.h"

#include <QSslKey>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace bv::test {

namespace {

QByteArray bioBytes(BIO* bio) {
  char* data = nullptr;
  const long n = BIO_get_mem_data(bio, &data);
  return QByteArray(data, static_cast<int>(n));
}

LoopbackTls makeTls() {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), -86400);
  X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  for (const char* ext : {"IP:127.0.0.1"}) {
    if (X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, ext)) {
      X509_add_ext(cert, e, -1);
      X509_EXTENSION_free(e);
    }
  }
  if (X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, &ctx, NID_basic_constraints, "CA:TRUE")) {
    X509_add_ext(cert, e, -1);
    X509_EXTENSION_free(e);
  }
  X509_sign(cert, key, EVP_sha256());

  BIO* certBio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(certBio, cert);
  BIO* keyBio = BIO_new(BIO_s_mem());
  PEM_write_bio_PrivateKey(keyBio, key, nullptr, nullptr, 0, nullptr, nullptr);
  LoopbackTls tls;
  tls.certificate = QSslCertificate(bioBytes(certBio), QSsl::Pem);
  const QSslKey privateKey(bioBytes(keyBio), QSsl::Ec, QSsl::Pem);
  BIO_free(certBio);
  BIO_free(keyBio);
  X509_free(cert);
  EVP_PKEY_free(key);

  tls.serverConfiguration = QSslConfiguration::defaultConfiguration();
  tls.serverConfiguration.setLocalCertificate(tls.certificate);
  tls.serverConfiguration.setPrivateKey(privateKey);
  tls.serverConfiguration.setPeerVerifyMode(QSslSocket::VerifyNone);
  return tls;
}

}  // namespace

void LoopbackTls::trustInThisProcess() const {
  QSslConfiguration c = QSslConfiguration::defaultConfiguration();
  c.addCaCertificate(certificate);
  QSslConfiguration::setDefaultConfiguration(c);
}

const LoopbackTls& loopbackTls() {
  static const LoopbackTls tls = makeTls();
  return tls;
}

}  // namespace bv::test
