#pragma once
// Detached Ed25519 signatures of the updater. The maker's public key is a setting
// ("UpdatePublicKey", application "BV2", section "Config": the 32 key bytes in base64);
// the signature file holds the 64 signature bytes, raw or in base64.
#include <QByteArray>
#include <QString>

namespace bv {

// The public key from its base64 text; empty when the text is not 32 bytes of base64.
QByteArray DecodeUpdatePublicKey(const QString& base64);
// The signature bytes of a signature file (64 raw bytes, or their base64 text); empty when
// the file holds neither.
QByteArray DecodeSignatureFile(const QByteArray& file);
// True only when signature is a valid Ed25519 signature of data under publicKey.
bool VerifyEd25519(const QByteArray& publicKey, const QByteArray& data,
                   const QByteArray& signature);

}  // namespace bv
