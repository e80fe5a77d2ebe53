/*
 * Verifies Ed25519 signatures through OpenSSL's EVP functions, resolved at run time from the
 * crypto library on first use. It also decodes the base64 public key and signature file with exact
 * length checks. VerifyEd25519 rejects wrong sizes before loading anything, then builds a raw
 * public key and a digest-verify context, freeing both once the key exists.
 */
#include "shell/updater_signature.h"

#include <QLibrary>
#include <openssl/evp.h>

namespace bv {

namespace {

// OpenSSL's crypto library, loaded when a signature is first checked: the program's start
// and its analysis runs check none and so do without loading it. Every function missing
// (no library) makes every check fail.
struct Crypto {
  decltype(&EVP_PKEY_new_raw_public_key) newRawPublicKey = nullptr;
  decltype(&EVP_PKEY_free) freeKey = nullptr;
  decltype(&EVP_MD_CTX_new) newContext = nullptr;
  decltype(&EVP_MD_CTX_free) freeContext = nullptr;
  decltype(&EVP_DigestVerifyInit) verifyInit = nullptr;
  decltype(&EVP_DigestVerify) verify = nullptr;

  bool complete() const {
    return newRawPublicKey && freeKey && newContext && freeContext && verifyInit && verify;
  }
};

// Casts the resolved address to the exact pointer type of the OpenSSL declaration; a missing
// symbol leaves nullptr.
template <class F>
void resolve(QLibrary& library, F& function, const char* name) {
  function = reinterpret_cast<F>(library.resolve(name));
}

const Crypto& crypto() {
  // As a function-local static, the library is loaded and resolved at most once; if loading fails,
  // every pointer stays null and complete() is false.
  static const Crypto loaded = [] {
    Crypto c;
    QLibrary library(QStringLiteral("crypto"), QStringLiteral(BV_CRYPTO_VERSION));
    if (!library.load()) return c;
    resolve(library, c.newRawPublicKey, "EVP_PKEY_new_raw_public_key");
    resolve(library, c.freeKey, "EVP_PKEY_free");
    resolve(library, c.newContext, "EVP_MD_CTX_new");
    resolve(library, c.freeContext, "EVP_MD_CTX_free");
    resolve(library, c.verifyInit, "EVP_DigestVerifyInit");
    resolve(library, c.verify, "EVP_DigestVerify");
    return c;
  }();
  return loaded;
}

QByteArray strictBase64(const QByteArray& text, int expectedBytes) {
  // Surrounding whitespace is trimmed, and any invalid base64 character aborts the decode. A
  // decoded length other than expected, such as a 31-byte key, gives an empty array.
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
  // Exactly 64 bytes is taken as a raw signature; anything else must be base64 that decodes to 64
  // bytes.
  if (file.size() == 64) return file;
  return strictBase64(file, 64);
}

bool VerifyEd25519(const QByteArray& publicKey, const QByteArray& data,
                   const QByteArray& signature) {
  if (publicKey.size() != 32 || signature.size() != 64) return false;
  const Crypto& c = crypto();
  if (!c.complete()) return false;
  EVP_PKEY* key = c.newRawPublicKey(
      EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(publicKey.constData()),
      static_cast<size_t>(publicKey.size()));
  if (!key) return false;
  EVP_MD_CTX* ctx = c.newContext();
  bool ok = false;
  // Ed25519 takes no digest and needs one-shot EVP_DigestVerify; only a return of 1 counts as a
  // valid signature.
  if (ctx && c.verifyInit(ctx, nullptr, nullptr, nullptr, key) == 1) {
    ok = c.verify(ctx, reinterpret_cast<const unsigned char*>(signature.constData()),
                  static_cast<size_t>(signature.size()),
                  reinterpret_cast<const unsigned char*>(data.constData()),
                  static_cast<size_t>(data.size())) == 1;
  }
  // ctx may be null here; EVP_MD_CTX_free accepts a null pointer.
  c.freeContext(ctx);
  c.freeKey(key);
  return ok;
}

}  // namespace bv
