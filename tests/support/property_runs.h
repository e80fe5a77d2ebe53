#pragma once
// Property tests: a rule checked on random inputs. Each run draws its input from its own
// generator, seeded by the seed and the run's number, so a failing run is named and made
// again alone. The suite tries a few runs with a fixed seed; by hand, more:
//   BV_PROPERTY_RUNS=200000 BV_PROPERTY_SEED=$RANDOM build/tests/test_platform --gtest_filter='*Property*'
#include <QByteArray>
#include <QList>
#include <QtGlobal>
#include <algorithm>
#include <random>
#include <string>

namespace bv::test {

// BV_PROPERTY_RUNS when set (a whole number above 0), else the suite's number.
inline int propertyRuns(int suiteRuns) {
  const int set = qEnvironmentVariableIntValue("BV_PROPERTY_RUNS");
  return set > 0 ? set : suiteRuns;
}

// BV_PROPERTY_SEED when set, else 1.
inline quint64 propertySeed() {
  bool ok = false;
  const quint64 set = qEnvironmentVariable("BV_PROPERTY_SEED").toULongLong(&ok);
  return ok ? set : 1;
}

// The generator of one run, and the words that name it in a failure.
inline std::mt19937_64 runGenerator(int run) {
  std::seed_seq seq{propertySeed(), static_cast<quint64>(run)};
  return std::mt19937_64(seq);
}
inline std::string runName(int run) {
  return "BV_PROPERTY_SEED=" + std::to_string(propertySeed()) + " run " + std::to_string(run);
}

// A whole number from lo to hi.
inline int pick(std::mt19937_64& g, int lo, int hi) {
  return std::uniform_int_distribution<int>(lo, hi)(g);
}

// n random bytes.
inline QByteArray randomBytes(std::mt19937_64& g, int n) {
  QByteArray out(n, '\0');
  for (char& c : out) c = static_cast<char>(pick(g, 0, 255));
  return out;
}

// The data cut at random places into the pieces that arrive one after another.
inline QList<QByteArray> randomArrivals(std::mt19937_64& g, const QByteArray& data) {
  QList<QByteArray> pieces;
  for (qsizetype at = 0; at < data.size();) {
    const qsizetype n = std::min<qsizetype>(data.size() - at, pick(g, 0, 3) == 0 ? 1 : pick(g, 1, 64));
    pieces.append(data.mid(at, n));
    at += n;
  }
  return pieces;
}

}  // namespace bv::test
