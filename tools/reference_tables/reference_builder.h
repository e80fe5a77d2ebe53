#pragma once
// The pattern reference tables of the analysis database built from race history: per race
// with 9 or more starters, its Thru odds snapshot (cut and classified by the analysis's
// own code) and its bracket-quinella result give one observation; the builder sums them
// per race pattern and per starter count and writes p-dbase, b-dbase, KV01, NewData01 and
// meta. Patterns with few races are shrunk toward their starter count's figures, so every
// pattern the analysis can meet gets complete rows.
#include <QHash>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace bv::reference {

inline constexpr int kPairs = 36;

struct Observation {
  QString date;     // yyyymmdd
  int starters = 0;
  QString pattern;  // race pattern code of the Thru snapshot
  int pairRank = 0;          // the winning pair's popularity rank 1 to 36
  int combination = 0;       // index 0 to 35 of the two brackets' popularities ("11".."88")
  std::array<bool, 8> popularityHit{};  // popularity k+1 had a bracket in the winning pair
  std::array<float, 8> shareByPopularity{};
  double odds = 0;  // the winning pair's payout per unit stake
};

// One race from its day-file lines: the "O1" and "O2" entries (without their head) and
// its "HR" line. Nothing for fewer than 9 starters, odds that do not load, or no
// bracket-quinella result.
std::optional<Observation> ObserveRace(const QStringList& oddsEntries,
                                       const QStringList& quinellaEntries,
                                       const QString& payoutLine);

// Every race of the day files (yyyymmdd.data) in a folder, in date order.
std::vector<Observation> ObserveDayFolder(const QString& folder, int* daysRead = nullptr);

struct PairRow {
  int mo = 0, no = 0;
  double SRITU = 0, sritukei = 0, KODDS = 0, HSISU = 0, KRITU = 0;
};

struct PatternRows {
  std::array<PairRow, kPairs> p;  // by pair popularity 1 to 36
  std::array<PairRow, kPairs> b;  // by popularity combination "11" .. "88"
  std::array<double, 8> kv{};     // KV01 Ninki1 .. Ninki8
  int races = 0;
};

struct Standard {
  double Hi = 0, Me = 0, Lo = 0;
};

struct ReferenceSet {
  QMap<QString, PatternRows> patterns;
  QMap<int, std::array<Standard, 8>> standards;  // by starter count 9 to 18
  QMap<QString, QString> meta;
};

// The reference set of the observations; source names where they came from.
ReferenceSet BuildReferenceSet(const std::vector<Observation>& races, const QString& source);

// The popularity combination text of index 0 to 35 ("11", "12" .. "88").
QString CombinationText(int index);

// Replaces the reference rows of the database by the set (one transaction). False with a
// reason on failure.
bool WriteReferenceSet(QSqlDatabase& db, const ReferenceSet& set, QString* error = nullptr);
// The set as SQL statements (one per line), for a file the program runs on a new database.
QString ReferenceSetSql(const ReferenceSet& set);
// The problems of the reference tables of a database (empty when every check holds).
QStringList CheckReferenceTables(QSqlDatabase& db);

}  // namespace bv::reference
