#pragma once
// One race of the demo world: its card, its runners with their strengths, the market's
// view of them over the morning, and the result. Everything is drawn once, from the world
// seed and the race's identity alone, so a race is the same whatever span of dates is
// made and whatever the time of day: the time only decides which of its records exist yet.
#include <QList>
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>

#include "demo_world/calendar.h"

namespace bv::demo {

// Betting opens for the day's races at 09:00 (minutes of the day).
inline constexpr int kSalesOpen = 9 * 60;

enum class Scratch { None, BeforeSales, AfterSales };

struct Runner {
  int number = 0;
  int bracket = 0;
  QString name;
  QString registration;  // blood registration number, 10 digits
  int sex = 1;           // 1 colt, 2 filly, 3 gelding
  int age = 3;
  int carried = 550;  // weight carried, tenths of a kilogram
  QString jockey;
  QString trainer;
  int bodyWeight = 480;  // kg
  int weightChange = 0;  // kg since the last start
  bool firstStart = false;
  double strength = 0;
  Scratch scratch = Scratch::None;
  int scratchMinute = -1;  // minute of the day of a scratch after sales began
  bool runs() const { return scratch == Scratch::None; }
  // True while the horse is in the betting at the minute of the day.
  bool inBettingAt(int minute) const;
};

// Weather and going codes of the service (weather 1 fine .. 6 light snow; going 1 good ..
// 4 heavy).
struct Going {
  int weather = 1;
  int turf = 1;
  int dirt = 1;
};

// The announcements of a venue's weather and going on one day.
struct VenueWeather {
  int firstMinute = 0;  // minute of the day of the first announcement
  Going first;
  int changeMinute = -1;  // a later change, or -1
  Going changed;
  Going at(int minute) const;
};

struct RaceResult {
  QList<int> order;  // horse numbers of the starters, winner first
  int deadHeat = 0;  // 0, or k (1 to 3): the horses at places k and k + 1 finished level
  QList<int> times;  // finishing time of each position of order, tenths of a second
  // Finishing place of each position of order (1-based; two equal places after a dead heat).
  int placeAt(int index) const;
  // The horses that finished at the place (two after a dead heat there).
  QList<int> horsesAtPlace(int place) const;
};

struct Race {
  MeetingDay day;
  int number = 0;
  // The card.
  QString name;
  QString subTitle;
  int edition = 0;        // nth running of a graded race (0 for the others)
  int specialNumber = 0;  // the service's number of a graded race (0 for the others)
  QChar grade = QLatin1Char(' ');
  QString raceType;                   // 2 digits
  QString symbol;                     // 3 characters
  int weightType = 3;                 // 1 handicap, 2 allowance, 3 age, 4 set weights
  std::array<QString, 5> conditions;  // 2-year-olds, 3, 4, 5 and older, youngest group
  int distance = 1600;
  int trackCode = 17;           // service's track code: below 20 turf, 20 to 29 dirt
  QString course;               // course division, 2 characters
  std::array<int, 5> prizes{};  // places 1 to 5, in hundreds of yen
  int postMinute = 600;         // minute of the day
  QList<Runner> runners;        // horse numbers 1 to registered, in order
  VenueWeather weather;
  // The world behind the card.
  QVector<double> weight;          // per horse number - 1: its weight in the race and the market
  QVector<double> winChance;       // true chance of winning, per horse number - 1 (0: scratched)
  QVector<double> marketError;     // the market's lasting error about each horse
  QVector<int> announcements;      // minutes of the day of the odds announcements, post time last
  QVector<QVector<double>> drift;  // per announcement, per horse: the market's passing mood
  std::array<double, 8> finalPools{};         // final votes of each pool (hundreds of yen)
  std::array<QVector<double>, 8> comboTaste;  // per pool and slot: the bettors' liking
  RaceResult result;

  int registered() const { return static_cast<int>(runners.size()); }
  int starters() const;
  int startersAt(int minute) const;
  bool sellsBracketQuinella() const { return registered() >= 9; }
  bool onTurf() const { return trackCode < 20; }
  // yyyymmddJJKKHHRR and yyyymmddJJRR.
  QString raceKey() const;
  QString shortRaceKey() const;
  // Minute at which the result is confirmed and its records appear.
  int resultMinute() const { return postMinute + 12; }
  // Minute of the horse-weight announcement.
  int weightMinute() const { return postMinute - 70; }
};

// The race's bracket of horse number n among registered horses (the service's rule: eight
// brackets; from nine horses on the brackets fill with a second horse from bracket 8 down,
// a third from 17 horses on).
int bracketOf(int number, int registered);

VenueWeather buildWeather(std::uint64_t seed, const MeetingDay& day);
Race buildRace(std::uint64_t seed, const MeetingDay& day, int number);
// The announcement minutes of a race with this post time: from 09:00 every five minutes
// until 10:00, every ten until an hour before post, every five, then two, then one.
QVector<int> announcementMinutes(int postMinute);

}  // namespace bv::demo
