#include "shell/updater_signature.h"

#include <openssl/evp.h>

namespace bv {

namespace {

QByteArray strictBase64(const QByteArray& text, int expectedBytes) {
  const auto decoded = QByteArray::fromBase64Encoding(
      text.trimmed(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded || decoded.decoded.size() != expectedBytes) return QByteArray();
  return decoded.decoded;
}

}  // namespace

QByteArray DecodeUpdatePublicKey(const QString& base64) {
  return strictBase64(base64.toLatin1(), 32);
}

QByteArray DecodeSignatureFile(const QByteArray& file) {
  if (file.size() == 64) return file;
  return strictBase64(file, 64);
}

bool VerifyEd25519(const QByteArray& publicKey, const QByteArray& data,
                   const QByteArray& signature) {
  if (publicKey.size() != 32 || signature.size() != 64) return false;
  EVP_PKEY* key = EVP_PKEY_new_raw_public_key(
      EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(publicKey.constData()),
      static_cast<size_t>(publicKey.size()));
  if (!key) return false;
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  bool ok = false;
  if (ctx && EVP_DigestVerifyInit(ctx, nullptr, nullptr, nullptr, key) == 1) {
    ok = EVP_DigestVerify(ctx, reinterpret_cast<const unsigned char*>(signature.constData()),
                          static_cast<size_t>(signature.size()),
                          reinterpret_cast<const unsigned char*>(data.constData()),
                          static_cast<size_t>(data.size())) == 1;
  }
  EVP_MD_CTX_free(ctx);
  EVP_PKEY_free(key);
  return ok;
}

}  // namespace bv
