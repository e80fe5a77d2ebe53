#include "betting_standin/loopback_certificate.h"

#include <QSslKey>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace bv::standin {

namespace {

QByteArray bioBytes(BIO* bio) {
  char* data = nullptr;
  // The pointer is into the BIO's own buffer. The QByteArray copies it, so the bytes outlive
  // BIO_free.
  const long n = BIO_get_mem_data(bio, &data);
  return QByteArray(data, static_cast<int>(n));
}

void addExtension(X509* cert, X509V3_CTX* ctx, int nid, const char* value) {
  // A value that cannot be parsed gives null, and the extension is then left out without error.
  if (X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, ctx, nid, value)) {
    X509_add_ext(cert, e, -1);
    X509_EXTENSION_free(e);
  }
}

}  // namespace

LoopbackCertificate MakeLoopbackCertificate() {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  // Version numbers count from 0, so 2 is X.509 v3, which extensions require.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  // Valid from a day before now to 30 days ahead.
  X509_gmtime_adj(X509_getm_notBefore(cert), -86400);
  X509_gmtime_adj(X509_getm_notAfter(cert), 30 * 86400);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same name: the certificate is self-signed.
  X509_set_issuer_name(cert, name);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
  addExtension(cert, &ctx, NID_subject_alt_name, "IP:127.0.0.1");
  addExtension(cert, &ctx, NID_basic_constraints, "CA:TRUE");
  X509_sign(cert, key, EVP_sha256());

  BIO* certBio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(certBio, cert);
  BIO* keyBio = BIO_new(BIO_s_mem());
  PEM_write_bio_PrivateKey(keyBio, key, nullptr, nullptr, 0, nullptr, nullptr);
  LoopbackCertificate out;
  out.certificate = QSslCertificate(bioBytes(certBio), QSsl::Pem);
  const QSslKey privateKey(bioBytes(keyBio), QSsl::Ec, QSsl::Pem);
  BIO_free(certBio);
  BIO_free(keyBio);
  X509_free(cert);
  EVP_PKEY_free(key);

  out.serverConfiguration = QSslConfiguration::defaultConfiguration();
  out.serverConfiguration.setLocalCertificate(out.certificate);
  out.serverConfiguration.setPrivateKey(privateKey);
  // The server does not ask clients for a certificate.
  out.serverConfiguration.setPeerVerifyMode(QSslSocket::VerifyNone);
  return out;
}

}  // namespace bv::standin
