#pragma once
// Builders of stored odds entries ("O1" and "O2" lines without tag and race key) for the
// snapshot tests: every field at its column, unset odds as "0000".
#include <QString>
#include <QStringList>
#include <array>

namespace bv::test {

struct RaceHead {
  QString date = QStringLiteral("20240310");
  QString venue = QStringLiteral("06");
  QString meeting = QStringLiteral("02");
  QString day = QStringLiteral("04");
  QString race = QStringLiteral("05");
  QString registered = QStringLiteral("12");
  QString starters = QStringLiteral("12");
};

struct OddsEntry {
  RaceHead head;
  QString dataDate = QStringLiteral("20240310");
  QString time = QStringLiteral("093000");  // hhmmss
  qint64 winVotes = 1000, placeVotes = 2000, bracketVotes = 3000;
  std::array<QString, 18> win;             // 4-character fields; empty: "0000"
  std::array<QString, 18> placeLow, placeHigh;  // 3 characters; empty: "000"
  std::array<QString, 36> bracket;         // 4 characters; empty: "0000"
  QString text() const;
};

struct QuinellaEntry {
  RaceHead head;
  QString dataDate = QStringLiteral("20240310");
  QString time = QStringLiteral("093000");
  qint64 votes = 5000;
  std::array<QString, 153> odds;  // 5 characters; empty: "00000"
  QString text() const;
};

// Tenths as a zero-padded field of the width (52 -> "0052").
QString Tenths(int tenths, int width = 4);

// The odds entry with every win and pair field at `tenths` (the pair fields all
// the same), at the given time.
OddsEntry UniformEntry(const QString& time, int tenths = 100);
QuinellaEntry UniformQuinella(const QString& time, int tenths = 100);

}  // namespace bv::test
