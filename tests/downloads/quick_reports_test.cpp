// The quick reports: horse weights dropped, weather and going into the weather table and
// the chosen race's race line.
#include "download_fixture.h"
#include "intake/quick_reports.h"

using namespace bv;
using namespace bv::test;

namespace {

// Only the race number and the three announced codes are set; the other head fields stay as
// RaceFields leaves them. The first test relies on the converted line starting "RA,05,<race>,".
QByteArray raceRecord(const QString& number, const QString& weather, const QString& turf,
                      const QString& dirt) {
  RaceFields f;
  f.head.raceNumber = number;
  f.weather = weather;
  f.turfGoing = turf;
  f.dirtGoing = dirt;
  return RaceRecord(f);
}

// Converts the single record as the converters alone would, keyed by kDate, and keeps the first
// line made. value(0) gives an empty string if nothing was made.
QString raceLine(const QString& number, const QString& weather, const QString& turf,
                 const QString& dirt) {
  return Converted({raceRecord(number, weather, turf, dirt)}, QStringLiteral("RA"), kDate).value(0);
}

// Fixture for the quick reports: the weather records are stored as the 0B14 real-time data of
// kDate, and read() asks for venue 05 and one race of kDate.
class QuickReports : public DownloadTest {
 protected:
  void weatherRecords(const QList<QByteArray>& records) {
    // 0B14 under kDate is where the quick reports look for the weather; the horse weights are
    // stored separately as 0B11.
    realtime(QStringLiteral("0B14"), kDate, records);
  }
  // The three characters of now become fields 33 to 35 of the race line, one each. "234" gives
  // weather 2, turf going 3 and dirt going 4, as the first test shows.
  static QByteArray weather(const QString& venue, const QString& now) {
    WeatherFields f;
    f.head.venue = venue;
    f.now = now;
    return WeatherRecord(f);
  }
  // Race "11" by default, matching the race lines the tests build.
  static void read(const QString& race = QStringLiteral("11")) {
    ReadQuickReports({kDate, QStringLiteral("05"), race});
  }
};

TEST_F(QuickReports, TheRacesLineTakesTheVenuesLastAnnouncedCodes) {
  const QString race11 = raceLine(QStringLiteral("11"), QStringLiteral("1"), QStringLiteral("1"),
                                  QStringLiteral("2"));
  const QString race1 = raceLine(QStringLiteral("01"), QStringLiteral("1"), QStringLiteral("1"),
                                 QStringLiteral("2"));
  ASSERT_TRUE(race11.startsWith(QStringLiteral("RA,05,11,")));
  // 37 commas means 38 fields, so indexes 33 to 35 exist. The rebuilt line is expected to gain
  // three empty fields at its end.
  ASSERT_EQ(race11.count(QLatin1Char(',')), 37);
  // The race's line from before the announcement, which its later line overrides.
  const QString early11 = raceLine(QStringLiteral("11"), QStringLiteral("0"), QStringLiteral("0"),
                                   QStringLiteral("0"));
  // An older race 11 line comes first and a KL line of its own sits between. Only the last race 11
  // line may change, and every line must keep its place.
  writeDayFile({early11, race1, QStringLiteral("KL,own,"), race11});
  days().load(kDate);
  // A weight record is served, but the expected file gets no line from it.
  realtime(QStringLiteral("0B11"), kDate, {HorseWeightRecord({})});
  // Venue 05 is announced twice, and the later "234" must win over "211". Venue 08 is not the
  // chosen venue, so its "333" reaches only the weather table.
  weatherRecords({weather(QStringLiteral("05"), QStringLiteral("211")),
                  weather(QStringLiteral("08"), QStringLiteral("333")),
                  weather(QStringLiteral("05"), QStringLiteral("234"))});
  read();

  // Worked expectation: race11's fields 33, 34 and 35 become 2, 3 and 4 from "234", and ",,," is
  // appended.
  QStringList f = race11.split(QLatin1Char(','));
  f[33] = QStringLiteral("2");
  f[34] = QStringLiteral("3");
  f[35] = QStringLiteral("4");
  const QString rebuilt = f.join(QLatin1Char(',')) + QStringLiteral(",,,");
  EXPECT_EQ(dayFile(), (QStringList{early11, race1, QStringLiteral("KL,own,"), rebuilt}));
  // The loaded day store must hold exactly what was written to disk.
  EXPECT_EQ(days().lines(), dayFile());
  // Venue 8's dirt going is the third digit of "333".
  EXPECT_EQ(runTables().weather.code(8, WeatherTable::DirtGoing), QStringLiteral("3"));
  EXPECT_TRUE(messages.shown().isEmpty());
  EXPECT_TRUE(closedAfterEveryOpen());
}

TEST_F(QuickReports, AChangedGoingAloneRewritesTheLineAndNoChangeWritesNothing) {
  const QString line = raceLine(QStringLiteral("11"), QStringLiteral("1"), QStringLiteral("1"),
                                QStringLiteral("2"));
  const QString early = raceLine(QStringLiteral("11"), QStringLiteral("0"), QStringLiteral("0"),
                                 QStringLiteral("0"));
  writeDayFile({early, line});
  days().load(kDate);
  // "112" equals the line's codes 1, 1, 2, so the read must leave the file untouched.
  weatherRecords({weather(QStringLiteral("05"), QStringLiteral("112"))});
  read();
  // The race's standing line holds the announcement already: nothing written, not even
  // to the earlier line that it overrides.
  EXPECT_EQ(dayFile(), (QStringList{early, line}));

  // "132" differs from the line only in the turf code (1 to 3), and that alone makes the line
  // rewrite.
  weatherRecords({weather(QStringLiteral("05"), QStringLiteral("132"))});
  read();
  ASSERT_EQ(dayFile().size(), 2);
  // The older race 11 line is never touched; only the last one is rewritten.
  EXPECT_EQ(dayFile()[0], early);
  EXPECT_EQ(dayFile()[1].split(QLatin1Char(',')).mid(33, 3),
            (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2")}));
}

// No 0B11 data is stored here, so the weight open fails. Its message is shown, yet the weather
// step still runs.
TEST_F(QuickReports, AFailedWeightOpenIsToldAndTheWeatherIsStillRead) {
  const QString line = raceLine(QStringLiteral("11"), QStringLiteral("1"), QStringLiteral("1"),
                                QStringLiteral("2"));
  writeDayFile({line});
  days().load(kDate);
  weatherRecords({weather(QStringLiteral("05"), QStringLiteral("212"))});
  read();
  EXPECT_EQ(messages.texts(),
            QStringList{QStringLiteral("読み込みに失敗しました。 Err ErrCode:-1 該当データなし Key:WH")});
  // The weather "212" still reaches field 33 after the failed weight open.
  EXPECT_EQ(dayFile()[0].split(QLatin1Char(','))[33], QStringLiteral("2"));
}

// Calls RebuildRaceLineWeather directly. An empty result means the line needs no rewrite.
TEST_F(QuickReports, RaceLineRebuildCases) {
  // A line written before the weather was announced holds 0 for each kind.
  const QString fresh = raceLine(QStringLiteral("11"), QStringLiteral("0"), QStringLiteral("0"),
                                 QStringLiteral("0"));
  const QString known = raceLine(QStringLiteral("11"), QStringLiteral("1"), QStringLiteral("0"),
                                 QStringLiteral("2"));
  using Codes = std::array<QString, 3>;
  const Codes announced = {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("1")};
  // In codes, an empty string means the kind was not announced, and "0" means it was announced as
  // not set. Neither replaces the line's field.
  struct Case {
    const char* what;
    QString line, venue, race;
    Codes codes;
    Codes expected;  // fields [33] to [35] of the rebuilt line; all empty: not rebuilt
  };
  // Worked case: "known" holds 1, 0, 2. Announcing "3", "" and "2" changes only the weather,
  // giving 3, 0, 2. Announcing "1", "" and "2" changes nothing, so the result is empty.
  const QList<Case> cases = {
      {"race 1 does not match race 11", fresh, QStringLiteral("05"), QStringLiteral("1"), announced, {}},
      {"other venue", fresh, QStringLiteral("08"), QStringLiteral("11"), announced, {}},
      {"a line written before the announcement takes each announced code", fresh,
       QStringLiteral("05"), QStringLiteral("11"), announced, announced},
      {"a known code takes the newer announcement", known, QStringLiteral("05"), QStringLiteral("11"),
       {QStringLiteral("3"), QString(), QStringLiteral("2")},
       {QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("2")}},
      {"a kind announced as not set keeps the line's code", known, QStringLiteral("05"),
       QStringLiteral("11"), {QStringLiteral("0"), QStringLiteral("4"), QStringLiteral("0")},
       {QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("2")}},
      {"the announced codes already held: no change", known, QStringLiteral("05"),
       QStringLiteral("11"), {QStringLiteral("1"), QString(), QStringLiteral("2")}, {}},
      {"no weather record: the old codes stay", fresh, QStringLiteral("05"), QStringLiteral("11"),
       {QString(), QString(), QString()}, {}},
  };
  for (const Case& c : cases) {
    const QString out = RebuildRaceLineWeather(c.line, c.venue, c.race, c.codes);
    // An expected array of all empty strings marks the cases that must not rebuild the line.
    if (c.expected[0].isEmpty()) {
      EXPECT_TRUE(out.isEmpty()) << c.what;
      continue;
    }
    // Rebuilds the expected line the same way as the first test: fields 33 to 35 replaced, then
    // ",,," appended.
    QStringList want = c.line.split(QLatin1Char(','));
    for (int k = 0; k < 3; ++k) want[33 + k] = c.expected[static_cast<size_t>(k)];
    EXPECT_EQ(out, want.join(QLatin1Char(',')) + QStringLiteral(",,,")) << c.what;
  }
}

}  // namespace
