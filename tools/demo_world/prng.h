#pragma once
// The demo world's own random numbers: xoshiro256** seeded through splitmix64, so that the
// same seed gives the same world with every compiler and standard library (the standard
// library's distributions differ between versions and are not used).
#include <QString>
#include <cstdint>

namespace bv::demo {

class Rng {
 public:
  explicit Rng(std::uint64_t seed);
  // A generator of its own for one part of the world: the world seed and a name of the
  // part ("race/20240106/06/11"), so that each part is the same whatever else is made.
  static Rng forPart(std::uint64_t seed, const QString& part);

  std::uint64_t next();
  // Uniform in [0, 1).
  double uniform();
  // Uniform whole number in [0, n); 0 when n <= 0.
  int below(int n);
  // Uniform whole number in [lo, hi].
  int between(int lo, int hi);
  bool chance(double p) { return uniform() < p; }
  // Standard normal (Box-Muller).
  double normal();
  // An index drawn with the given weights (not all zero).
  template <typename Container>
  int weighted(const Container& weights) {
    double total = 0;
    for (double w : weights) total += w;
    double x = uniform() * total;
    int i = 0;
    for (double w : weights) {
      if (x < w) return i;
      x -= w;
      ++i;
    }
    return i - 1;
  }

 private:
  std::uint64_t s_[4];
};

}  // namespace bv::demo
