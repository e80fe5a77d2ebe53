#pragma once
// Weather and going of the selected date's venues: 33 one-character codes, entry
// v + 11 * k for venue code v (0 to 10) and kind k (0 weather, 1 turf going, 2 dirt going).
// Filled from the weather records of the quick reports and from the day's last "WE" line,
// emptied when a date is chosen.
#include <QString>
#include <array>

namespace bv {

struct WeatherTable {
  enum Kind { Weather = 0, TurfGoing = 1, DirtGoing = 2 };
  static constexpr int kVenues = 11;
  std::array<QString, 33> entries;

  QString code(int venue, Kind kind) const {
    const int i = venue + kVenues * kind;
    return venue >= 0 && venue < kVenues ? entries[i] : QString();
  }
  void setCode(int venue, Kind kind, const QString& value) {
    if (venue >= 0 && venue < kVenues) entries[venue + kVenues * kind] = value;
  }
  void clear() { entries.fill(QString()); }
};

}  // namespace bv
