/*
 * xoshiro256** over four words of state, which splitmix64 fills from the seed. forPart hashes a
 * part name into the seed. uniform, below, between and normal all draw from next, so every call
 * advances the one state.
 */
#include "demo_world/prng.h"

#include <cmath>

namespace bv::demo {

namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Rng::Rng(std::uint64_t seed) {
  std::uint64_t x = seed;
  for (auto& s : s_) s = splitmix64(x);
}

Rng Rng::forPart(std::uint64_t seed, const QString& part) {
  // FNV-1a over the part's UTF-16 code units, then mixed with the seed.
  std::uint64_t h = 0xCBF29CE484222325ULL;
  for (QChar c : part) {
    h ^= c.unicode();
    h *= 0x100000001B3ULL;
  }
  std::uint64_t x = seed ^ h;
  return Rng(splitmix64(x));
}

std::uint64_t Rng::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

// Takes the top 53 bits, so the result is a multiple of 2^-53 below 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

int Rng::below(int n) {
  if (n <= 0) return 0;
  // Uses the top 31 bits.
  return static_cast<int>((next() >> 33) % static_cast<std::uint64_t>(n));
}

int Rng::between(int lo, int hi) { return lo + below(hi - lo + 1); }

double Rng::normal() {
  double u1 = uniform();
  while (u1 <= 0) u1 = uniform();
  const double u2 = uniform();
  return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
}

}  // namespace bv::demo
