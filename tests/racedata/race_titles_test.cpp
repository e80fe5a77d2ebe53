/*
 * Checks the race titles built from an AnalysedRace. The short title joins the date (with year,
 * month and day marks), the venue written for its code, and the race number. The long title adds
 * the starter and registered counts, then one or two asterisks when the retry count is 1 or 2.
 */
#include <gtest/gtest.h>

#include "racedata/race_titles.h"

using namespace bv;

namespace {

// This is the base race of every test here; each test changes one field of it to isolate that
// field's effect on the text.
AnalysedRace tokyo11() {
  AnalysedRace race;
  race.Date = QStringLiteral("20050105");
  race.VenueCode = QStringLiteral("05");
  race.RaceNumber = 11;
  race.StarterCount = 16;
  race.RegisteredCount = 18;
  return race;
}

}  // namespace

TEST(RaceTitles, TitleJoinsDateVenueAndRaceNumber) {
  AnalysedRace race = tokyo11();
  EXPECT_EQ(GetRaceTitle(race), QStringLiteral("2005年01月05日 東京 11 R"));
  race.RaceNumber = 1;
  EXPECT_EQ(GetRaceTitle(race), QStringLiteral("2005年01月05日 東京 1 R"));
  race.VenueCode = QStringLiteral("12");
  // Code 12 gives no name, so two full-width blanks stand in its place, keeping the same width as
  // the two-character name.
  EXPECT_EQ(GetRaceTitle(race), QStringLiteral("2005年01月05日 　　 1 R"));
}

TEST(RaceTitles, CountsTitleMarksOneOrTwoRestartsAfterTheParenthesis) {
  const QString plain = QStringLiteral("2005年01月05日 東京 11 R (出走頭数:16頭/登録頭数:18頭)");
  const struct {
    qint16 retries;
    QString expected;
  } cases[] = {
      {0, plain}, {1, plain + QStringLiteral("*")}, {2, plain + QStringLiteral("**")},
      {3, plain}, {-1, plain},
  };
  // A count of 3 or -1 adds no mark, just as 0 does, so only 1 and 2 add asterisks.
  for (const auto& c : cases) EXPECT_EQ(GetRaceTitleWithCounts(tokyo11(), c.retries), c.expected) << c.retries;
}

TEST(RaceTitles, CountsAreWrittenWithoutPadding) {
  AnalysedRace race = tokyo11();
  race.StarterCount = 8;
  race.RegisteredCount = 0;
  EXPECT_EQ(GetRaceTitleWithCounts(race, 0),
            QStringLiteral("2005年01月05日 東京 11 R (出走頭数:8頭/登録頭数:0頭)"));
}
