#pragma once
// Records of the racing-data service for the tests, built from named fields at their real
// lengths and byte positions (record_layouts.h). Every field not named stays blank, as the
// service leaves unused entries. The defaults describe one real-looking race: Tokyo (05),
// meeting 2, day 12, race 11 on 2024-05-26.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "intake/record_bytes.h"

namespace bv::test {

struct RecordHead {
  QString dataKind = QStringLiteral("2");
  QString created = QStringLiteral("20240524");
  QString date = QStringLiteral("20240526");
  QString venue = QStringLiteral("05");
  QString meetingNumber = QStringLiteral("02");
  QString meetingDay = QStringLiteral("12");
  QString raceNumber = QStringLiteral("11");
  // yyyymmddJJKKHHRR and yyyymmddJJRR of the head.
  QString raceKey() const;
  QString shortRaceKey() const;
};

// A record of the length (CR LF included) with the head written; the race number only in
// the records of one race.
RecordBuilder StartRecord(const QString& type, int length, const RecordHead& head,
                          bool ofOneRace = true);

struct RaceFields {
  RecordHead head;
  QString name = QStringLiteral("東京優駿");
  QString subTitle = QStringLiteral("日本ダービー");
  QString parenthesisName;
  QString edition = QStringLiteral("091");
  QString grade = QStringLiteral("A");
  QString raceType = QStringLiteral("12");
  QString raceSymbol = QStringLiteral("A00");
  QString weightType = QStringLiteral("3");
  QString condition2yo = QStringLiteral("000");
  QString condition3yo = QStringLiteral("999");
  QString condition4yo = QStringLiteral("000");
  QString condition5yoUp = QStringLiteral("000");
  QString conditionYoungest = QStringLiteral("999");
  QString distance = QStringLiteral("2400");
  QString track = QStringLiteral("11");
  QString courseDivision = QStringLiteral("B ");
  QStringList prizes = {QStringLiteral("00030000"), QStringLiteral("00012000"),
                        QStringLiteral("00007500"), QStringLiteral("00004500"),
                        QStringLiteral("00003000"), QStringLiteral("00000000"),
                        QStringLiteral("00000000")};
  QString postTime = QStringLiteral("1540");
  QString postTimeBefore = QStringLiteral("0000");
  QString registered = QStringLiteral("18");
  QString starters = QStringLiteral("17");
  QString finishers = QStringLiteral("00");
  QString weather = QStringLiteral("1");
  QString turfGoing = QStringLiteral("1");
  QString dirtGoing = QStringLiteral("2");
  QString updateFlag = QStringLiteral("0");
};
QByteArray RaceRecord(const RaceFields& f);

struct RunnerFields {
  RecordHead head;
  QString bracket = QStringLiteral("7");
  QString horseNumber = QStringLiteral("13");
  QString horseName = QStringLiteral("ダノンデサイル");
  QString sex = QStringLiteral("1");
  QString age = QStringLiteral("03");
  QString jockey = QStringLiteral("横山典弘");
  QString bodyWeight = QStringLiteral("486");
  QString weightChange = QStringLiteral("-004");
  QString winOdds = QStringLiteral("0468");
  QString winPopularity = QStringLiteral("09");
};
QByteArray RunnerRecord(const RunnerFields& f);

// One payout entry: the combination's numbers (each at its block's width) and the yen.
struct PayoutEntry {
  QStringList numbers;
  long long yen = 0;
  int popularity = 1;
};
struct PayoutFields {
  RecordHead head;
  QList<PayoutEntry> win, place, bracketQuinella, quinella, wide, exacta, trio, trifecta;
};
QByteArray PayoutRecord(const PayoutFields& f);

struct OddsHead {
  RecordHead head;
  QString announcedAt = QStringLiteral("05261512");  // MMDDhhmm
  QString registered = QStringLiteral("18");
  QString starters = QStringLiteral("17");
};

struct WinOdds {
  QString horse;
  QString odds;
};
struct PlaceOdds {
  QString horse;
  QString lower;
  QString upper;
};
struct PairOdds {
  QString pair;  // bracket pair "18" (O1) or horse pair "0118" (O2)
  QString odds;
};
struct WinPlaceOddsFields {
  OddsHead odds;
  QList<WinOdds> win;
  QList<PlaceOdds> place;
  QList<PairOdds> bracketQuinella;
  QString winVotes = QStringLiteral("00012345678");
  QString placeVotes = QStringLiteral("00002345678");
  QString bracketQuinellaVotes = QStringLiteral("00000345678");
};
QByteArray WinPlaceOddsRecord(const WinPlaceOddsFields& f);

struct QuinellaOddsFields {
  OddsHead odds;
  QList<PairOdds> quinella;
  QString votes = QStringLiteral("00045678901");
};
QByteArray QuinellaOddsRecord(const QuinellaOddsFields& f);

// Trio (O5) or trifecta (O6) odds: entries of three horses "010203", odds and popularity
// written one after the other from the first entry on.
struct TripleOddsFields {
  OddsHead odds;
  QStringList entries;
  QString votes = QStringLiteral("00098765432");
};
QByteArray TrioOddsRecord(const TripleOddsFields& f);
QByteArray TrifectaOddsRecord(const TripleOddsFields& f);

struct WeatherFields {
  RecordHead head;
  QString now = QStringLiteral("121");     // weather, turf going, dirt going
  QString before = QStringLiteral("000");  // the codes before the change
};
QByteArray WeatherRecord(const WeatherFields& f);

QByteArray ScheduleRecord(const RecordHead& head);
QByteArray HorseWeightRecord(const RecordHead& head);

}  // namespace bv::test
