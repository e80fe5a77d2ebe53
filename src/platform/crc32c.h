#pragma once
// CRC-32C (Castagnoli), the check that storage formats give each record: a change of any
// byte, or of a run of up to 32 bits, always changes it.
#include <QByteArrayView>
#include <cstdint>

namespace bv {

// The CRC-32C of the bytes; `crc` carries on from an earlier call's result, so that the
// CRC of two pieces is crc32c(b, crc32c(a)).
std::uint32_t crc32c(QByteArrayView bytes, std::uint32_t crc = 0);

}  // namespace bv
