// Downloads that append to the day file: a race's odds series (mode 2), payouts (modes 5,
// 6 and 7), trio and trifecta odds (mode 8), the odds series of a day or a venue (modes 19
// and 29).
#include "download_fixture.h"
#include "intake/jv_link_errors.h"
#include "racedata/schedule_table.h"

using namespace bv;
using namespace bv::test;

namespace {

// Head of a race of kDate. For tokyo11 the key is date, venue, kai, nichi and race concatenated:
// 20240526 + 05 + 02 + 12 + 11.
RecordHead raceHead(const QString& venue, const QString& kai, const QString& nichi,
                    const QString& race) {
  return MeetingHead(kDate, venue, kai, nichi, race);
}

// One win entry per record. at is the announcement time, so two records with the same head and
// time are identical bytes, which lets mode 19's repeat dropping be checked.
QByteArray winOdds(const RecordHead& h, const QString& at) {
  WinPlaceOddsFields f;
  f.odds.head = h;
  f.odds.announcedAt = at;
  f.win = {{QStringLiteral("01"), QStringLiteral("0034")}};
  return WinPlaceOddsRecord(f);
}

// One quinella entry; the same head and time give equal records, as with winOdds.
QByteArray quinellaOdds(const RecordHead& h, const QString& at) {
  QuinellaOddsFields f;
  f.odds.head = h;
  f.odds.announcedAt = at;
  f.quinella = {{QStringLiteral("0102"), QStringLiteral("000123")}};
  return QuinellaOddsRecord(f);
}

// The date is the payout's own. A payout dated other than kDate makes the current day's data count
// as holding no payout for the day.
QByteArray payout(const QString& date = kDate) {
  PayoutFields f;
  f.head.date = date;
  f.win = {{{QStringLiteral("13")}, 460, 1}};
  return PayoutRecord(f);
}

// Remembers every progress state the downloads show.
class ProgressLog : public ProgressView {
 public:
  void moveToTwips(int, int) override {}
  // Keeps every state's first label rather than the last, so a test can check that a text was
  // shown at some point of the run.
  void showState(const ProgressState& s) override { firstTexts << s.label1; }
  void present() override {}
  void clearTopmost() override {}
  void hide() override {}
  QStringList firstTexts;
};

// Tokyo race 11 of kDate, shared by the race tests. tokyo11Key must match what raceHead's fields
// concatenate to.
class RaceDownload : public DownloadTest {
 protected:
  const RecordHead tokyo11 = raceHead(QStringLiteral("05"), QStringLiteral("02"),
                                      QStringLiteral("12"), QStringLiteral("11"));
  const QString tokyo11Key = QStringLiteral("2024052605021211");
};

// Mode 2 opens 0B41 and then 0B42 for the race key. Repeating the start opens both again but
// appends no line already in the file.
TEST_F(RaceDownload, Mode2AppendsTheRacesTwoOddsSeriesOnce) {
  const QList<QByteArray> o1 = {winOdds(tokyo11, QStringLiteral("05261500")),
                                winOdds(tokyo11, QStringLiteral("05261510"))};
  const QList<QByteArray> o2 = {quinellaOdds(tokyo11, QStringLiteral("05261500"))};
  realtime(QStringLiteral("0B41"), tokyo11Key, o1);
  realtime(QStringLiteral("0B42"), tokyo11Key, o2);
  // A line of the user's own, which must stay first with the odds appended after it.
  writeDayFile({QStringLiteral("KL,own line,")});
  days().load(kDate);
  const QStringList expected = Converted(o1, QStringLiteral("O1"), tokyo11Key) +
                               Converted(o2, QStringLiteral("O2"), tokyo11Key);
  start(2, tokyo11Key);
  start(2, tokyo11Key);  // a second time adds nothing
  EXPECT_EQ(dayFile(), QStringList{QStringLiteral("KL,own line,")} + expected);
  EXPECT_EQ(days().lines(), dayFile());
  const QStringList once = {QStringLiteral("OpenRealtimeData(0B41,2024052605021211)"),
                            QStringLiteral("OpenRealtimeData(0B42,2024052605021211)")};
  // The second start reopens both series; only the appending skips what is held.
  EXPECT_EQ(opens(), once + once);
  EXPECT_TRUE(closedAfterEveryOpen());
}

// Modes 5 and 7 differ in the kind their payout lines are converted as: HR and HR2.
TEST_F(RaceDownload, PayoutModesReadTheCurrentDayAndFallBackToTheStoredData) {
  struct Case {
    int mode;
    const char* kind;
  };
  for (const Case c : {Case{5, "HR"}, Case{7, "HR2"}}) {
    SCOPED_TRACE(c.mode);
    const QString kind = QString::fromLatin1(c.kind);
    // The current day's data holds the date's payout: no fallback.
    QFile::remove(dayPath());
    // Forgets the loaded day along with deleting its file, so each mode starts with no day at all.
    days().forget();
    link->clearCalls();
    // Runner records make no line. Only the kDate payout is expected in the file, and no stored
    // open follows.
    realtime(QStringLiteral("0B12"), kDate, {RunnerRecord({}), payout()});
    start(c.mode);
    EXPECT_EQ(opens(), QStringList{QStringLiteral("OpenRealtimeData(0B12,20240526)")});
    EXPECT_EQ(dayFile(), Converted({payout()}, kind, kDate));

    // Only runner records today (and a payout of another date): the stored data is read.
    QFile::remove(dayPath());
    link->clearCalls();
    // The only payout in the current day's data is dated 20240525. The run then falls back to the
    // stored RACE data from 20240526000000.
    realtime(QStringLiteral("0B12"), kDate, {RunnerRecord({}), payout(QStringLiteral("20240525"))});
    stored(QStringLiteral("HR"), QStringLiteral("20240526170000"), {payout()});
    start(c.mode);
    EXPECT_EQ(opens(), (QStringList{QStringLiteral("OpenRealtimeData(0B12,20240526)"),
                                    QStringLiteral("OpenStoredData(RACE,20240526000000,1)")}));
    EXPECT_EQ(dayFile(), Converted({payout()}, kind, kDate));
    EXPECT_TRUE(closedAfterEveryOpen());
  }
}

// Mode 6 keeps the RA line before the HR line and drops the runner record, all from one 0B12 open.
TEST_F(RaceDownload, Mode6AppendsPayoutsAndRaceLinesOfTheCurrentDay) {
  RaceFields ra;
  ra.head = tokyo11;
  realtime(QStringLiteral("0B12"), kDate, {RaceRecord(ra), RunnerRecord({}), payout()});
  start(6, tokyo11Key);
  EXPECT_EQ(dayFile(), Converted({RaceRecord(ra)}, QStringLiteral("RA"), tokyo11Key) +
                           Converted({payout()}, QStringLiteral("HR"), tokyo11Key));
  EXPECT_EQ(opens(), QStringList{QStringLiteral("OpenRealtimeData(0B12,20240526)")});
}

// Race 08 gets only the trio series (0B35); from race 09 the trifecta series (0B36) is opened and
// appended too.
TEST_F(RaceDownload, Mode8ReadsTrifectaOddsFromRaceNineOn) {
  for (const QString& race : {QStringLiteral("08"), QStringLiteral("09")}) {
    SCOPED_TRACE(race.toStdString());
    TripleOddsFields f;
    f.odds.head = raceHead(QStringLiteral("05"), QStringLiteral("02"), QStringLiteral("12"), race);
    f.entries = {QStringLiteral("010203001234005")};
    const QString key = f.odds.head.shortRaceKey();
    realtime(QStringLiteral("0B35"), key, {TrioOddsRecord(f)});
    realtime(QStringLiteral("0B36"), key, {TrifectaOddsRecord(f)});
    // Deletes the day file each round, so the expected lines are only this race's.
    QFile::remove(dayPath());
    link->clearCalls();
    start(8, key);
    QStringList expectedOpens = {QStringLiteral("OpenRealtimeData(0B35,%1)").arg(key)};
    QStringList expected = Converted({TrioOddsRecord(f)}, QStringLiteral("O5"), key);
    if (race == QLatin1String("09")) {
      expectedOpens << QStringLiteral("OpenRealtimeData(0B36,%1)").arg(key);
      expected += Converted({TrifectaOddsRecord(f)}, QStringLiteral("O6"), key);
    }
    EXPECT_EQ(opens(), expectedOpens);
    EXPECT_EQ(dayFile(), expected);
  }
}

TEST_F(RaceDownload, Mode19FetchesEveryRaceOfTheDayWithoutPausesAndDropsRepeats) {
  // A schedule line "20240526,05,2,12," becomes venue code 050212 in the keys: venue 05, kai 2 as
  // 02, nichi 12.
  runTables().schedule = ScheduleTable::fromLines(
      {QStringLiteral("20240526,05,2,12,"), QStringLiteral("20240526,08,3,4,")});
  const RecordHead kyoto1 = raceHead(QStringLiteral("08"), QStringLiteral("03"),
                                     QStringLiteral("04"), QStringLiteral("01"));
  // a and b differ only in their time. The 0B41 data of race 11 serves a, a, b, a, and the file
  // must hold a and b once each.
  const QByteArray a = winOdds(tokyo11, QStringLiteral("05261500"));
  const QByteArray b = winOdds(tokyo11, QStringLiteral("05261510"));
  const QByteArray k = winOdds(kyoto1, QStringLiteral("05260900"));
  const QByteArray q = quinellaOdds(kyoto1, QStringLiteral("05260900"));
  realtime(QStringLiteral("0B41"), tokyo11Key, {a, a, b, a});
  realtime(QStringLiteral("0B41"), QStringLiteral("2024052608030401"), {k});
  realtime(QStringLiteral("0B42"), QStringLiteral("2024052608030401"), {q, q});
  ProgressLog log;
  progress::setView(&log);
  // A step delay is set so the zero requested pause below shows mode 19 pauses nowhere.
  runState().downloadStepDelay = 800;
  start(19, kDate);
  progress::setView(nullptr);

  QStringList expectedOpens;
  // Order of opens: data spec outermost, then venue, then race. That is 2 × 2 × 12 = 48 opens,
  // including races with nothing stored.
  for (const QString& spec : {QStringLiteral("0B41"), QStringLiteral("0B42")})
    for (const QString& venue : {QStringLiteral("050212"), QStringLiteral("080304")})
      for (int race = 1; race <= 12; ++race)
        expectedOpens << QStringLiteral("OpenRealtimeData(%1,20240526%2%3)")
                             .arg(spec, venue)
                             .arg(race, 2, 10, QLatin1Char('0'));
  EXPECT_EQ(opens(), expectedOpens);
  EXPECT_EQ(pauser::requestedMs(), 0);
  // Rows a, b, a, k, q: five records built.
  EXPECT_TRUE(log.firstTexts.contains(QStringLiteral("5件のデータを構築中です。")));
  // a, b and k are converted under the Tokyo key, and the first two lines are kept for a and b. k
  // is converted again under its own Kyoto key.
  EXPECT_EQ(dayFile(), Converted({a, b, k}, QStringLiteral("O1"), tokyo11Key).mid(0, 2) +
                           Converted({k}, QStringLiteral("O1"), QStringLiteral("2024052608030401")) +
                           Converted({q}, QStringLiteral("O2"), QStringLiteral("2024052608030401")));
  EXPECT_TRUE(messages.shown().isEmpty());
}

// Key = date + venue code, here 20240526 + 050212. Races run in the outer loop and both series for
// each race, so 12 × 2 = 24 opens.
TEST_F(RaceDownload, Mode29FetchesTheVenuesRacesInTurnWithPauses) {
  const QByteArray a = winOdds(tokyo11, QStringLiteral("05261500"));
  const QByteArray q = quinellaOdds(tokyo11, QStringLiteral("05261500"));
  realtime(QStringLiteral("0B41"), tokyo11Key, {a});
  realtime(QStringLiteral("0B42"), tokyo11Key, {q});
  runState().downloadStepDelay = 800;
  start(29, QStringLiteral("20240526050212"));
  QStringList expectedOpens;
  for (int race = 1; race <= 12; ++race)
    for (const QString& spec : {QStringLiteral("0B41"), QStringLiteral("0B42")})
      expectedOpens << QStringLiteral("OpenRealtimeData(%1,20240526050212%2)")
                           .arg(spec)
                           .arg(race, 2, 10, QLatin1Char('0'));
  EXPECT_EQ(opens(), expectedOpens);
  // One 800 ms pause is requested per open: 24 × 800 = 19200 ms.
  EXPECT_EQ(pauser::requestedMs(), 24 * 800);
  EXPECT_EQ(dayFile(), Converted({a}, QStringLiteral("O1"), tokyo11Key) +
                           Converted({q}, QStringLiteral("O2"), tokyo11Key));
}

// Nothing is stored for any race. The two starts give two messages in all, and no day file is
// created.
TEST_F(RaceDownload, OddsSeriesWithNothingStoredTellTheLastOpensResult) {
  runTables().schedule = ScheduleTable::fromLines({QStringLiteral("20240526,05,2,12,")});
  start(19, kDate);
  start(29, QStringLiteral("20240526050212"));
  EXPECT_EQ(messages.texts(),
            (QStringList{QStringLiteral("読込失敗 Err ErrCode:-1 該当データなし Key:0B41"),
                         QStringLiteral("読込失敗 Err ErrCode:-1 該当データなし Key:0B42")}));
  EXPECT_FALSE(QFileInfo::exists(dayPath()));
}

// In the automatic run, the open error -504 planned for 0B41 becomes the run's first error instead
// of a shown message.
TEST_F(RaceDownload, AFailedLastStepBecomesTheRunsFirstErrorWithoutAMessage) {
  runState().autoRunFlag = true;
  link->planOpen({.dataId = QStringLiteral("0B41"), .openError = -504});
  start(2, tokyo11Key);
  EXPECT_EQ(runState().firstJVLinkError, JVLinkErrorMessage(-504));

  // A current-day open that finds nothing is no error when the stored data has the payout.
  runState().firstJVLinkError.clear();
  stored(QStringLiteral("HR"), QStringLiteral("20240526170000"), {payout()});
  // No 0B12 data is stored, so the current-day open finds nothing. The stored HR payout then fills
  // the day file, and no error is recorded.
  start(5);
  EXPECT_TRUE(runState().firstJVLinkError.isEmpty());
  EXPECT_EQ(dayFile(), Converted({payout()}, QStringLiteral("HR"), kDate));
  EXPECT_TRUE(messages.shown().isEmpty());
}

}  // namespace
