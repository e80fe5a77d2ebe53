/*
 * Computes CRC-32C by slicing eight bytes at a time. The first table is the byte-at-a-time table
 * of the polynomial. Each further table carries an entry of the one before it through one more
 * zero byte, so a step folds eight input bytes through eight lookups at once.
 */
#include "platform/crc32c.h"

#include <array>

namespace bv {

namespace {

// Eight tables, so that eight bytes are taken a step (slicing by 8).
using Tables = std::array<std::array<std::uint32_t, 256>, 8>;

constexpr Tables makeTables() {
  constexpr std::uint32_t kPolynomial = 0x82F63B78u;  // Castagnoli, reflected
  Tables t{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? (c >> 1) ^ kPolynomial : c >> 1;
    t[0][i] = c;
  }
  for (std::uint32_t i = 0; i < 256; ++i)
    for (size_t k = 1; k < t.size(); ++k) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFFu];
  return t;
}

constexpr Tables kTables = makeTables();

}  // namespace

std::uint32_t crc32c(QByteArrayView bytes, std::uint32_t crc) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  qsizetype n = bytes.size();
  // The running value is kept inverted, so the default seed starts from all ones, and a result
  // passed back as `crc` resumes exactly where the earlier call stopped.
  std::uint32_t c = ~crc;
  const auto& t = kTables;
  while (n >= 8) {
    // The first four bytes are joined little-endian whatever the host's byte order, matching the
    // reflected tables, and only they meet the running value.
    const std::uint32_t lo = c ^ (std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                                  std::uint32_t(p[3]) << 24);
    c = t[7][lo & 0xFFu] ^ t[6][(lo >> 8) & 0xFFu] ^ t[5][(lo >> 16) & 0xFFu] ^ t[4][lo >> 24] ^ t[3][p[4]] ^
        t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
    p += 8;
    n -= 8;
  }
  while (n-- > 0) c = (c >> 8) ^ t[0][(c ^ *p++) & 0xFFu];
  return ~c;
}

}  // namespace bv
