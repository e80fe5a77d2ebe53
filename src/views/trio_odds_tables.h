#pragma once
// TrioOddsTables: the trio odds (plane 0), trifecta odds (plane 1) and trio popularity
// ranks (plane 2) of one race, indexed by three horse numbers 1 to 18 (index 0 carries no
// data), one flat array of 19 x 19 x 19 x 3 texts. Trio entries stand under all six
// orders of their horses, trifecta entries once, in finishing order.
#include <QString>
#include <QStringList>
#include <vector>

namespace bv {

struct TrioOddsTables {
  static constexpr int kSize = 19 * 19 * 19 * 3;
  std::vector<QString> entries = std::vector<QString>(kSize);

  static int index(int first, int second, int third, int plane) {
    return ((first * 19 + second) * 19 + third) * 3 + plane;
  }
  const QString& at(int first, int second, int third, int plane) const {
    return entries[index(first, second, third, plane)];
  }
  QString& at(int first, int second, int third, int plane) {
    return entries[index(first, second, third, plane)];
  }
  void clear() { std::fill(entries.begin(), entries.end(), QString()); }
};

// A number in two digits with a leading zero (5 gives 05): horse and race numbers.
QString TwoDigits(int n);
// The ShortRaceKey of a race: date (yyyymmdd), venue code and race number in two digits.
QString ShortRaceKeyOf(const QString& dateKey, int venueCode, int raceNumber);

// LoadTrioOddsTables: empties the tables and loads the newest "3H" and "3T" lines of the
// race shortRaceKey among dayLines (the one nearest the end).
void LoadTrioOddsTables(TrioOddsTables& tables, const QStringList& dayLines,
                        const QString& shortRaceKey);

}  // namespace bv
