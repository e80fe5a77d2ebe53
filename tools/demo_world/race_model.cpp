/*
 * Draws one race from the world seed and its key. buildRace seeds a generator for the race and
 * runs drawCard, drawRunners, drawChances, drawPools and drawResult in that order. Each step reads
 * what the earlier ones set: runners need the race type, weight type and post minute; chances need
 * the runners and announcements; the result needs winChance. Adding or removing a draw anywhere
 * changes every later value of that race. Weather comes from a generator of its own for the day.
 */
#include "demo_world/race_model.h"

#include <algorithm>
#include <cmath>

#include "demo_world/combinations.h"
#include "demo_world/names.h"
#include "demo_world/pools.h"
#include "demo_world/prng.h"

namespace bv::demo {

namespace {

// Index i weighs a field of 8 + i horses; the weights sum to 100, with 18 the likeliest.
constexpr std::array<int, 11> kRegisteredWeights = {2, 3, 4, 5, 6, 7, 10, 9, 22, 6, 26};  // 8..18

bool leftHanded(const QString& venue) {
  return venue == QLatin1String("04") || venue == QLatin1String("05") ||
         venue == QLatin1String("07");
}

// Class of the race (condition code) and the ages that run, by race number and season.
struct Conditions {
  QString code;  // 701 newcomers, 703 maidens, 005/010/016 1 to 3 wins, 999 open
  int ageGroup;  // 2 (2-year-olds), 3 (3-year-olds), 33 (3 and older), 44 (4 and older)
};

// Spring is months 1 to 5, when the older races take 4-year-olds and up; later they take
// 3-year-olds and up. For example, race 2 in July is for maiden 3-year-olds, race 1 in July for
// maiden 2-year-olds. Only races 10 and above draw from rng here.
Conditions conditionsFor(Rng& rng, int number, int month) {
  const bool spring = month <= 5;
  const int olderGroup = spring ? 44 : 33;
  switch (number) {
    case 1:
    case 2:
    case 3:
      if (spring) return {QStringLiteral("703"), 3};
      if (month <= 9 && number > 1) return {QStringLiteral("703"), 3};
      return {QStringLiteral("703"), 2};
    case 4:
    case 5:
      if (month <= 2) return {QStringLiteral("701"), 3};
      if (month >= 6) return {QStringLiteral("701"), 2};
      return {QStringLiteral("703"), 3};
    case 6:
      return {QStringLiteral("005"), spring ? 3 : 33};
    case 7:
    case 8:
      return {QStringLiteral("005"), olderGroup};
    case 9:
      return {QStringLiteral("010"), olderGroup};
    case 10:
      return {rng.chance(0.5) ? QStringLiteral("010") : QStringLiteral("016"), olderGroup};
    case 11:
      return {rng.chance(0.3) ? QStringLiteral("016") : QStringLiteral("999"), olderGroup};
    default:
      return {rng.chance(0.6) ? QStringLiteral("005") : QStringLiteral("010"), olderGroup};
  }
}

// The grade decides first; ungraded races go by condition code.
int firstPrize(const QString& code, QChar grade) {
  if (grade == QLatin1Char('A')) return 1500000;
  if (grade == QLatin1Char('B')) return 600000;
  if (grade == QLatin1Char('C')) return 400000;
  if (grade == QLatin1Char('L')) return 250000;
  if (code == QLatin1String("999")) return 220000;
  if (code == QLatin1String("016")) return 150000;
  if (code == QLatin1String("010")) return 104000;
  if (code == QLatin1String("005")) return 77000;
  if (code == QLatin1String("701")) return 72000;
  return 55000;
}

void drawCard(Rng& rng, Race& race) {
  const int month = race.day.date.month();
  const Conditions c = conditionsFor(rng, race.number, month);
  const bool special = race.number >= 9 && race.number <= 11;
  const bool sunday = race.day.weekdayCode() == 2;
  // Only an open race 11 can be graded. Grade A also needs the weekdayCode 2 day, and races 9 to
  // 11 that are not graded get grade E and a special name.
  if (race.number == 11 && c.code == QLatin1String("999")) {
    const double gradedChance = sunday && race.day.slot < 2 ? 0.6 : 0.25;
    if (rng.chance(gradedChance)) {
      const double g = rng.uniform();
      race.grade = g < 0.05 && sunday ? QLatin1Char('A')
                   : g < 0.3          ? QLatin1Char('B')
                                      : QLatin1Char('C');
      race.name = gradedRaceName(rng, race.day.venue);
      if (rng.chance(0.5)) race.subTitle = sponsorTitle(rng);
      race.edition = rng.between(20, 75);
      race.specialNumber = rng.between(1, 999);
    } else {
      race.grade = rng.chance(0.4) ? QLatin1Char('L') : QLatin1Char('E');
      race.name = specialRaceName(rng, race.day.venue);
    }
  } else if (special) {
    race.grade = QLatin1Char('E');
    race.name = specialRaceName(rng, race.day.venue);
  }
  // Age groups 2 and 3 fill one condition entry, 33 three and 44 two; the rest become "000".
  // conditions[4] always holds the code, and drawRunners reads it for newcomer races.
  switch (c.ageGroup) {
    case 2:
      race.raceType = QStringLiteral("11");
      race.conditions[0] = c.code;
      break;
    case 3:
      race.raceType = QStringLiteral("12");
      race.conditions[1] = c.code;
      break;
    case 33:
      race.raceType = QStringLiteral("13");
      race.conditions[1] = race.conditions[2] = race.conditions[3] = c.code;
      break;
    default:
      race.raceType = QStringLiteral("14");
      race.conditions[2] = race.conditions[3] = c.code;
      break;
  }
  for (QString& code : race.conditions)
    if (code.isEmpty()) code = QStringLiteral("000");
  race.conditions[4] = c.code;

  const bool graded = race.grade == QLatin1Char('A') || race.grade == QLatin1Char('B') ||
                      race.grade == QLatin1Char('C');
  const bool fillies = rng.chance(0.12);
  const QChar kind = graded ? QLatin1Char('N') : QLatin1Char('A');
  const QChar sex = fillies ? QLatin1Char('2') : QLatin1Char('0');
  const QChar weight =
      graded || race.grade == QLatin1Char('L') ? QLatin1Char('4') : QLatin1Char('3');
  // Three characters: kind, sex and weight. drawRunners takes a '2' in the middle as a fillies'
  // race.
  race.symbol = QString(kind) + sex + weight;
  if (c.code == QLatin1String("701") || c.code == QLatin1String("703"))
    race.weightType = 3;
  else
    race.weightType = special ? std::array<int, 3>{1, 2, 4}[rng.below(3)] : 4;

  const bool turf = rng.chance(0.5);
  static const std::array<int, 8> turfDistances = {1200, 1400, 1600, 1800, 2000, 2200, 2400, 2500};
  static const std::array<int, 7> dirtDistances = {1200, 1400, 1600, 1700, 1800, 1900, 2100};
  const bool left = leftHanded(race.day.venue);
  // The course letter steps every four nichi: 1 to 4 give A, 5 to 8 B, 9 to 12 C, 13 to 16 D, then
  // A again.
  if (turf) {
    race.distance = turfDistances[rng.below(turfDistances.size())];
    race.trackCode = left ? (rng.chance(0.3) ? 12 : 11) : (rng.chance(0.3) ? 18 : 17);
    // Course A for the first two weekends of a meeting, then B.
    race.course = QString(QChar(QLatin1Char('A').unicode() + (race.day.nichi - 1) / 4 % 4)) +
                  QLatin1Char(' ');
  } else {
    race.distance = dirtDistances[rng.below(dirtDistances.size())];
    race.trackCode = left ? 23 : 24;
    race.course = QStringLiteral("  ");
  }

  const int first = firstPrize(c.code, race.grade);
  static const std::array<int, 5> share = {100, 40, 25, 15, 10};
  // Whole-number division: a first prize of 77000 gives 77000, 30800, 19250, 11550 and 7700.
  for (int i = 0; i < 5; ++i) race.prizes[i] = first * share[i] / 100;
  // Set here because drawRunners draws scratch minutes before post time and drawChances sizes the
  // drift by the announcements.
  race.postMinute = postMinuteOf(race.day, race.number);
  race.announcements = announcementMinutes(race.postMinute);
}

int ageFor(Rng& rng, const QString& raceType) {
  if (raceType == QLatin1String("11")) return 2;
  if (raceType == QLatin1String("12")) return 3;
  static const std::array<int, 4> weights = {30, 35, 25, 10};
  // 3 to 6 years for type 13 and 4 to 7 otherwise, weighted 30, 35, 25 and 10.
  return (raceType == QLatin1String("13") ? 3 : 4) + rng.weighted(weights);
}

void drawRunners(Rng& rng, Race& race) {
  const int registered = 8 + rng.weighted(kRegisteredWeights);
  const bool fillies = race.symbol.mid(1, 1) == QLatin1String("2");
  const bool newcomers = race.conditions[4] == QLatin1String("701");
  for (int n = 1; n <= registered; ++n) {
    Runner r;
    r.number = n;
    r.bracket = bracketOf(n, registered);
    r.name = horseName(rng);
    r.age = ageFor(rng, race.raceType);
    // Birth year, then '1', then five random digits padded with zeros.
    r.registration = QString::number(race.day.date.year() - r.age) + QLatin1Char('1') +
                     QStringLiteral("%1").arg(rng.below(100000), 5, 10, QLatin1Char('0'));
    if (fillies) {
      r.sex = 2;
    } else {
      static const std::array<int, 3> weights = {55, 30, 15};
      r.sex = 1 + rng.weighted(weights);
      // Sex 3 is not drawn for 2-year-olds.
      if (r.sex == 3 && r.age == 2) r.sex = 1;
    }
    const int base = r.age == 2 ? 550 : r.age == 3 ? 560 : 570;
    // Weight type 1 moves the weight by -40 to +20 in steps of 10.
    r.carried = base - (r.sex == 2 ? 20 : 0) + (race.weightType == 1 ? 10 * rng.between(-4, 2) : 0);
    r.jockey = jockeyName(rng);
    r.trainer = trainerName(rng);
    r.bodyWeight = rng.between(420, 540) - (r.sex == 2 ? 16 : 0);
    r.firstStart = newcomers;
    // Halving truncates toward zero, so the change is even from -10 to 10, with 0 twice as likely
    // (from -1, 0 and 1).
    r.weightChange = newcomers ? 0 : rng.between(-10, 10) / 2 * 2;
    r.strength = std::clamp(rng.normal(), -2.5, 2.5);
    race.runners.append(r);
  }
  // Scratches: the field keeps at least eight starters.
  static const std::array<int, 3> scratchWeights = {80, 16, 4};
  // Up to two scratches, capped so that at least eight remain. A draw that lands on a runner
  // already out is skipped, not redrawn.
  const int scratches = qMin(rng.weighted(scratchWeights), registered - 8);
  for (int k = 0; k < scratches; ++k) {
    Runner& r = race.runners[rng.below(registered)];
    if (!r.runs()) continue;
    if (rng.chance(0.65)) {
      r.scratch = Scratch::BeforeSales;
    } else {
      r.scratch = Scratch::AfterSales;
      // Between five minutes after sales open and fifteen before post.
      r.scratchMinute = rng.between(kSalesOpen + 5, race.postMinute - 15);
    }
  }
}

void drawChances(Rng& rng, Race& race) {
  // beta lies in [0.6, 1.2) and sets how far strength separates the horses: at beta 1, strength 1
  // against 0 weighs e ≈ 2.7 to 1.
  const double beta = 0.6 + 0.6 * rng.uniform();
  race.weight.fill(0.0, race.registered());
  race.winChance.fill(0.0, race.registered());
  race.marketError.fill(0.0, race.registered());
  double total = 0;
  for (const Runner& r : race.runners) {
    // Every registered horse gets a weight, for the market to use while it is still in the
    // betting. Only starters share winChance.
    race.weight[r.number - 1] = std::exp(beta * r.strength);
    if (!r.runs()) continue;
    race.winChance[r.number - 1] = race.weight[r.number - 1];
    total += race.winChance[r.number - 1];
  }
  for (double& p : race.winChance) p /= total;
  for (double& e : race.marketError) e = 0.08 * rng.normal();
  // The market's mood drifts from one announcement to the next.
  const double rho = 0.85;
  // With rho 0.85 the innovation is about 0.53, so each horse's mood keeps unit variance from one
  // announcement to the next.
  const double innovation = std::sqrt(1 - rho * rho);
  race.drift.resize(race.announcements.size());
  QVector<double> mood(race.registered());
  for (double& m : mood) m = rng.normal();
  for (int k = 0; k < race.announcements.size(); ++k) {
    for (double& m : mood) m = rho * m + innovation * rng.normal();
    race.drift[k] = mood;
  }
}

void drawPools(Rng& rng, Race& race) {
  double importance = 1.0;
  if (race.number >= 9 && race.number <= 10) importance = 1.3;
  if (race.number == 12) importance = 1.2;
  if (race.number == 11)
    importance = race.grade == QLatin1Char('A')                                     ? 12.0
                 : race.grade == QLatin1Char('B') || race.grade == QLatin1Char('C') ? 4.0
                                                                                    : 2.2;
  const QString& v = race.day.venue;
  const bool main = v == QLatin1String("05") || v == QLatin1String("06") ||
                    v == QLatin1String("08") || v == QLatin1String("09");
  // Main venues ×1.2, others ×0.8, times random log-normal noise. For example, a grade B race 11
  // at venue 05 with no noise reaches 4 · 1.2 = 4.8 times the base.
  importance *= (main ? 1.2 : 0.8) * std::exp(0.2 * rng.normal());
  // One base per pool, in Pool's order, in votes.
  static const std::array<double, 8> base = {1.2e6, 1.3e6, 0.5e6, 2.5e6,
                                             1.5e6, 1.8e6, 3.5e6, 8.0e6};
  for (int p = 0; p < 8; ++p) race.finalPools[p] = base[p] * importance;
  // The bettors' liking of each combination of the exotic pools: up to a quarter above or
  // below what the horses' chances give.
  for (int p = 0; p < 8; ++p) {
    QVector<double>& taste = race.comboTaste[p];
    taste.fill(1.0, slotCount(static_cast<Pool>(p)));
    // Win and place keep taste 1; every exotic slot draws a taste in [0.75, 1.25).
    if (p <= static_cast<int>(Pool::Place)) continue;
    for (double& t : taste) t = 0.75 + 0.5 * rng.uniform();
  }
}

void drawResult(Rng& rng, Race& race) {
  QVector<double> chance = race.winChance;
  double left = 1.0;
  for (int place = 0; place < race.starters(); ++place) {
    // left is the chance still unplaced, so each pick is drawn in proportion to the chances of the
    // horses still unplaced. A placed horse is zeroed and skipped.
    double x = rng.uniform() * left;
    int pick = -1;
    for (int i = 0; i < chance.size(); ++i) {
      if (chance[i] <= 0) continue;
      // pick ends at the last positive chance if rounding leaves x past them all.
      pick = i;
      if (x < chance[i]) break;
      x -= chance[i];
    }
    race.result.order.append(pick + 1);
    left -= chance[pick];
    chance[pick] = 0;
  }
  // 2% of races tie at index pairs 0-1, 1-2 or 2-3.
  if (rng.chance(0.02)) race.result.deadHeat = 1 + rng.below(3);
  // Times: the winner near the course's usual pace, the others a few tenths apart (a dead
  // heat shares its time).
  const double metresPerSecond = race.onTurf() ? 16.7 : 16.0;
  // Tenths of a second: 1600 m on turf gives 16000 / 16.7 ≈ 958, plus or minus 8.
  int time = static_cast<int>(race.distance * 10 / metresPerSecond) + rng.between(-8, 8);
  for (int i = 0; i < race.result.order.size(); ++i) {
    // Equal places share a time, so a dead heat adds no gap.
    if (i > 0 && race.result.placeAt(i) != race.result.placeAt(i - 1)) time += rng.between(0, 6);
    race.result.times.append(time);
  }
}

}  // namespace

bool Runner::inBettingAt(int minute) const {
  // An after-sales scratch stays in the betting until its scratch minute.
  return scratch == Scratch::None || (scratch == Scratch::AfterSales && minute < scratchMinute);
}

Going VenueWeather::at(int minute) const {
  // A negative changeMinute means the going never changes.
  return changeMinute >= 0 && minute >= changeMinute ? changed : first;
}

int RaceResult::placeAt(int index) const {
  // The horse at index deadHeat shares the previous place: with deadHeat 1, indices 0 and 1 both
  // give place 1 and index 2 gives place 3.
  return deadHeat > 0 && index == deadHeat ? deadHeat : index + 1;
}

// A tied place returns two horses, and the place it skips returns none.
QList<int> RaceResult::horsesAtPlace(int place) const {
  QList<int> horses;
  for (int i = 0; i < order.size(); ++i)
    if (placeAt(i) == place) horses.append(order[i]);
  return horses;
}

int Race::starters() const {
  int n = 0;
  for (const Runner& r : runners) n += r.runs() ? 1 : 0;
  return n;
}

int Race::startersAt(int minute) const {
  int n = 0;
  for (const Runner& r : runners) n += r.inBettingAt(minute) ? 1 : 0;
  return n;
}

QString Race::raceKey() const {
  return day.dayKey() + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString Race::shortRaceKey() const {
  return dateKey(day.date) + day.venue + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// Eight or fewer horses get a bracket each. Otherwise each bracket holds registered / 8, and the
// last registered % 8 brackets hold one more. For example, 14 horses give brackets 1 and 2 one
// horse each and the rest two, so horse 5 is in bracket 4.
int bracketOf(int number, int registered) {
  if (registered <= 8) return number;
  const int base = registered / 8;
  const int extra = registered % 8;
  int last = 0;
  for (int b = 1; b <= 8; ++b) {
    last += base + (b > 8 - extra ? 1 : 0);
    if (number <= last) return b;
  }
  return 8;
}

QVector<int> announcementMinutes(int postMinute) {
  QVector<int> minutes;
  for (int t = kSalesOpen; t < postMinute;) {
    minutes.append(t);
    const int left = postMinute - t;
    // Over an hour before post: every 5 minutes until minute 600, then every 10. Then every 5
    // until 20 minutes remain, every 2 until 6 remain, then every minute. Post time is always the
    // last.
    t += left > 60 ? (t < 600 ? 5 : 10) : left > 20 ? 5 : left > 6 ? 2 : 1;
  }
  minutes.append(postMinute);
  return minutes;
}

VenueWeather buildWeather(std::uint64_t seed, const MeetingDay& day) {
  // Seeded by the day alone, so every race of the day gets the same weather whatever else was
  // drawn.
  Rng rng = Rng::forPart(seed, QStringLiteral("weather/") + day.dayKey());
  const bool winter = day.date.month() <= 2 || day.date.month() == 12;
  auto draw = [&](int previousWeather) {
    Going g;
    static const std::array<int, 4> weights = {50, 30, 10, 10};
    g.weather = 1 + rng.weighted(weights);
    if (winter && rng.chance(0.03)) g.weather = 6;
    // A changed going repeats the earlier weather half the time when that was 3 or above.
    if (previousWeather >= 3 && rng.chance(0.5)) g.weather = previousWeather;
    const bool wet = g.weather == 3 || g.weather == 4 || previousWeather == 3;
    g.turf = wet ? 2 + rng.below(2) : (rng.chance(0.85) ? 1 : 2);
    g.dirt = wet ? 3 + rng.below(2) : (rng.chance(0.75) ? 1 : 2);
    return g;
  };
  VenueWeather w;
  w.firstMinute = 8 * 60 + 20;
  w.first = draw(0);
  // A change comes on 15% of days, between minutes 660 and 900.
  if (rng.chance(0.15)) {
    w.changeMinute = rng.between(11 * 60, 15 * 60);
    w.changed = draw(w.first.weather);
  }
  return w;
}

Race buildRace(std::uint64_t seed, const MeetingDay& day, int number) {
  Race race;
  race.day = day;
  race.number = number;
  Rng rng = Rng::forPart(seed, QStringLiteral("race/") + race.raceKey());
  drawCard(rng, race);
  drawRunners(rng, race);
  drawChances(rng, race);
  drawPools(rng, race);
  drawResult(rng, race);
  race.weather = buildWeather(seed, day);
  return race;
}

}  // namespace bv::demo
