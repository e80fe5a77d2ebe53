/*
 * Turns observed races into reference tables and writes them to a database or as SQL text.
 * ObserveDayFolder groups each race's O1, O2 and HR lines by key, and ObserveRace reduces a race
 * to one Observation: the paid pair's popularity rank, the popularity pair it made, its odds and
 * the vote shares by popularity. BuildReferenceSet tallies observations over all races, per
 * starter count and per pattern, shrinking each level toward the next wider one so that sparse
 * patterns still get full rows. WriteReferenceSet and ReferenceSetSql both emit statementsOf's
 * statements, and CheckReferenceTables verifies what rowsOf and the standards guarantee.
 */
#include "reference_tables/reference_builder.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "analysis/design_constants.h"
#include "analysis/snapshots/bracket_statistics.h"
#include "analysis/snapshots/odds_snapshot_loader.h"
#include "analysis/snapshots/race_pattern.h"
#include "analysis/snapshots/reference_tables.h"
#include "platform/line_file.h"
#include "racedata/race_lines.h"

namespace bv::reference {

namespace {

// Weight, in races, of the starter count's figures in a pattern's figures.
constexpr double kShrinkRaces = 30.0;
// Weight, in hits, of the wider figure in a standard odds value.
constexpr double kShrinkHits = 5.0;

// Index of the pair a <= b among the 36 pairs of 1 to 8, in the same order CombinationText walks:
// (1,1) is 0, (1,8) is 7, (2,2) is 8, (8,8) is 35.
int pairIndex(int a, int b) { return (19 * a - a * a - 18) / 2 + (b - a); }

// Empty input gives 0; an even count averages the two middle values, e.g. {2, 4, 6, 8} gives 5.
double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Linear interpolation between sorted neighbours at position q * (n - 1), e.g. q 0.5 over four
// values lies halfway between the second and third; empty input gives 0.
double quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const double pos = q * (v.size() - 1);
  const size_t i = static_cast<size_t>(pos);
  const double f = pos - i;
  return i + 1 < v.size() ? v[i] * (1 - f) + v[i + 1] * f : v[i];
}

// Rounds halves upward through floor(x * s + 0.5), e.g. round(1.25, 1) gives floor(13.0) / 10 =
// 1.3.
double round(double x, int decimals) {
  const double s = std::pow(10.0, decimals);
  return std::floor(x * s + 0.5) / s;
}

// The sums of a group of races (a pattern, a starter count, all races).
struct Tally {
  // Per key, the odds of every race whose paid pair fell on it: pOdds by pair popularity rank,
  // bOdds by popularity combination.
  int races = 0;
  std::array<std::vector<double>, kPairs> pOdds, bOdds;  // winning odds by key
  // For each popularity 1 to 8, how many races had a bracket of that popularity in the paid pair.
  std::array<int, 8> kvHits{};
  // Expects pairRank from 1 to kPairs and combination below kPairs, which ObserveRace checks
  // before returning an Observation.
  void add(const Observation& o) {
    ++races;
    pOdds[o.pairRank - 1].push_back(o.odds);
    bOdds[o.combination].push_back(o.odds);
    for (int k = 0; k < 8; ++k) kvHits[k] += o.popularityHit[k] ? 1 : 0;
  }
};

// Per key of one table: appearance share, standard odds and return per race, each shrunk
// toward the prior's.
struct KeyFigures {
  double share = 0, odds = 0, ret = 0;
};
using Figures = std::array<KeyFigures, kPairs>;

// Share is hits per race and ret is summed odds per race, both pulled toward the prior by
// kShrinkRaces imaginary races: 2 hits in 10 races with a prior share of 0.05 give (2 + 1.5) / 40
// = 0.0875.
Figures figuresOf(const std::array<std::vector<double>, kPairs>& hits, int races,
                  const Figures* prior) {
  Figures f{};
  for (int k = 0; k < kPairs; ++k) {
    const auto& h = hits[k];
    const double count = static_cast<double>(h.size());
    const double sum = std::accumulate(h.begin(), h.end(), 0.0);
    const double m = prior ? kShrinkRaces : 0.0;
    const KeyFigures p = prior ? (*prior)[k] : KeyFigures{};
    const double n = races + m;
    f[k].share = n > 0 ? (count + m * p.share) / n : 0;
    f[k].ret = n > 0 ? (sum + m * p.ret) / n : 0;
    // The median of the hits' odds; with a prior it is weighed against the prior's odds by hit
    // count, e.g. 3 hits at median 12 and prior 20 give (36 + 100) / 8 = 17, and no hits give the
    // prior's odds.
    const double own = median(h);
    if (prior) {
      f[k].odds = (count * own + kShrinkHits * p.odds) / (count + kShrinkHits);
    } else {
      // Without a prior a key with no hits keeps odds 0, which fillMissingOdds fills for the top
      // level.
      f[k].odds = own;
    }
  }
  return f;
}

// Standard odds where no race gave any: the fair odds of the share at a 75 % payback.
void fillMissingOdds(Figures& f) {
  for (KeyFigures& k : f) {
    if (k.odds > 0) continue;
    // The share's floor of 0.001 keeps the division finite: share 0.05 gives 15, share 0 gives
    // 750.
    k.odds = 0.75 / std::max(k.share, 0.001);
  }
}

// no ranks keys by share and mo by return, both descending; the stable sorts give tied keys their
// key order, so each rank from 1 to kPairs is used once.
std::array<PairRow, kPairs> rowsOf(const Figures& f) {
  std::array<PairRow, kPairs> rows{};
  std::array<int, kPairs> byShare, byReturn;
  std::iota(byShare.begin(), byShare.end(), 0);
  byReturn = byShare;
  std::stable_sort(byShare.begin(), byShare.end(),
                   [&](int a, int b) { return f[a].share > f[b].share; });
  std::stable_sort(byReturn.begin(), byReturn.end(),
                   [&](int a, int b) { return f[a].ret > f[b].ret; });
  double cumulative = 0;
  for (int i = 0; i < kPairs; ++i) {
    PairRow& r = rows[byShare[i]];
    r.no = i + 1;
    r.SRITU = round(f[byShare[i]].share * 100, 3);
    cumulative += f[byShare[i]].share * 100;
    // The last row is set to exactly 100 so that rounding cannot leave the cumulative short;
    // earlier rows are capped at 100.
    r.sritukei = i == kPairs - 1 ? 100.0 : std::min(round(cumulative, 3), 100.0);
    rows[byReturn[i]].mo = i + 1;
  }
  for (int k = 0; k < kPairs; ++k) {
    PairRow& r = rows[k];
    // Standard odds are at least 1.0, and HSISU is share percent times them, e.g. share 0.1 at 8.0
    // gives 80.0.
    r.KODDS = std::max(round(f[k].odds, 1), 1.0);
    r.HSISU = round(f[k].share * 100 * r.KODDS, 1);
    r.KRITU = round(f[k].ret * 100, 1);
  }
  return rows;
}

// Every pattern code the classification gives for 9 to 18 starters.
QStringList possiblePatterns() {
  // The second and third arguments run 0 to 100.0 in steps of 0.5 with the third never above the
  // second, about 203,000 classifications; each code is kept once, in the order first met.
  QStringList codes;
  for (int s = 9; s <= 18; ++s)
    for (int top = 0; top <= 1000; top += 5)
      for (int second = 0; second <= top; second += 5) {
        const QString c = ClassifyRacePattern(static_cast<qint16>(s), top / 10.0f, second / 10.0f);
        if (!c.isEmpty() && !codes.contains(c)) codes << c;
      }
  return codes;
}

// Up to ten significant digits, with no trailing zeros.
QString num(double v) { return QString::number(v, 'g', 10); }

}  // namespace

// Maps 0 to 35 onto "11", "12" … "18", "22" … "88"; any other index gives an empty string.
QString CombinationText(int index) {
  int k = 0;
  for (int a = 1; a <= 8; ++a)
    for (int b = a; b <= 8; ++b, ++k)
      if (k == index) return QString::number(a) + QString::number(b);
  return QString();
}

std::optional<Observation> ObserveRace(const QStringList& oddsEntries,
                                       const QStringList& quinellaEntries,
                                       const QString& payoutLine) {
  AnalysedRace race;
  OddsSnapshotArray odds;
  QuinellaOddsSnapshotArray quinella;
  // Any failure to load the snapshots, or fewer than 9 starters, drops the race.
  if (LoadOddsSnapshots(oddsEntries, quinellaEntries, QString::fromLatin1(design::kOddsCutOff),
                        race, odds, quinella) != 0)
    return std::nullopt;
  if (race.StarterCount < 9) return std::nullopt;
  // The payout line needs at least 16 comma fields: field 14 holds the pair as "a-b" and field 15
  // the payout; a pair outside 1 to 8 or a payout not above 0 drops the race.
  const QStringList f = payoutLine.split(QLatin1Char(','));
  if (f.size() < 16) return std::nullopt;
  const QStringList pair = f[14].trimmed().split(QLatin1Char('-'));
  bool okA = false, okB = false, okPay = false;
  if (pair.size() != 2) return std::nullopt;
  int a = pair[0].trimmed().toInt(&okA);
  int b = pair[1].trimmed().toInt(&okB);
  const double payout = f[15].trimmed().toDouble(&okPay);
  if (!okA || !okB || !okPay || payout <= 0 || a < 1 || b > 8 || b < 1 || a > 8)
    return std::nullopt;
  // The pair is put in ascending order so that pairIndex finds it; a pair of one bracket, such as
  // 3-3, stays as it is.
  if (a > b) std::swap(a, b);

  // Every bracket is marked present, and the pattern is classified from the first odds snapshot
  // with empty reference tables.
  BracketPresence present;
  present.fill(1);
  ComputeBracketShares(race, odds[0], present);
  MemoryReferenceTables none;
  BracketSnapshot s;
  AnalyseRacePattern(race, odds[0], present, none, s);
  if (s.RacePatternCode.isEmpty()) return std::nullopt;

  Observation o;
  o.date = race.Date;
  o.starters = race.StarterCount;
  o.pattern = s.RacePatternCode;
  o.pairRank = s.PairPopularityRanks[pairIndex(a, b)];
  if (o.pairRank < 1 || o.pairRank > kPairs) return std::nullopt;
  const int pa = s.Brackets[a - 1].Popularity;
  const int pb = s.Brackets[b - 1].Popularity;
  if (pa < 1 || pa > 8 || pb < 1 || pb > 8) return std::nullopt;
  // Combination indexes the pair of popularities, not of brackets: brackets 2 and 5 with
  // popularities 4 and 1 give pairIndex(1, 4) = 3.
  o.combination = pairIndex(std::min(pa, pb), std::max(pa, pb));
  // For a pair of one bracket both sides name the same popularity, so only one hit is set.
  o.popularityHit[pa - 1] = o.popularityHit[pb - 1] = true;
  for (const BracketStats& st : s.Brackets)
    if (st.Popularity >= 1 && st.Popularity <= 8) o.shareByPopularity[st.Popularity - 1] = st.VoteShare;
  // The payout is per 100 staked, so 1250 becomes odds 12.5.
  o.odds = payout / 100.0;
  return o;
}

std::vector<Observation> ObserveDayFolder(const QString& folder, int* daysRead) {
  std::vector<Observation> out;
  // Files whose names are eight characters plus ".data", read in name order; an unreadable file is
  // skipped and not counted as a day.
  const QStringList files =
      QDir(folder).entryList({QStringLiteral("????????.data")}, QDir::Files, QDir::Name);
  int days = 0;
  for (const QString& name : files) {
    const linefile::ReadResult read = linefile::readLines(QDir(folder).filePath(name));
    if (read.status != linefile::ReadStatus::Ok) continue;
    ++days;
    QMap<QString, QStringList> o1, o2;
    QMap<QString, QString> hr;
    for (const QString& line : read.lines) {
      if (line.size() < 3 || line[2] != QLatin1Char(',')) continue;
      const QString tag = line.left(2);
      if (tag != QLatin1String("O1") && tag != QLatin1String("O2") && tag != QLatin1String("HR"))
        continue;
      const QString head = LineHead(line);
      // Only lines with a 19-character head count; the key is the head after its tag and comma,
      // and O1 and O2 keep the text after the head.
      if (head.size() != 19) continue;
      const QString key = head.mid(3);
      if (tag == QLatin1String("O1")) o1[key] << line.mid(head.size() + 1);
      else if (tag == QLatin1String("O2")) o2[key] << line.mid(head.size() + 1);
      else hr[key] = line;
    }
    for (auto it = hr.cbegin(); it != hr.cend(); ++it) {
      // A race needs an HR line and O1 lines; missing O2 lines reach ObserveRace as an empty list.
      if (!o1.contains(it.key())) continue;
      if (auto o = ObserveRace(o1.value(it.key()), o2.value(it.key()), it.value())) out.push_back(*o);
    }
  }
  if (daysRead) *daysRead = days;
  return out;
}

ReferenceSet BuildReferenceSet(const std::vector<Observation>& races, const QString& source) {
  Tally all;
  QMap<int, Tally> byStarters;
  QMap<QString, Tally> byPattern;
  QMap<int, std::array<std::vector<double>, 8>> shares;
  for (const Observation& o : races) {
    all.add(o);
    byStarters[o.starters].add(o);
    byPattern[o.pattern].add(o);
    for (int k = 0; k < 8; ++k) shares[o.starters][k].push_back(o.shareByPopularity[k]);
  }
  // The all-races figures have no prior, so their missing odds are filled to give every wider
  // level odds above 0.
  Figures allP = figuresOf(all.pOdds, all.races, nullptr);
  Figures allB = figuresOf(all.bOdds, all.races, nullptr);
  fillMissingOdds(allP);
  fillMissingOdds(allB);
  std::array<double, 8> allKv{};
  for (int k = 0; k < 8; ++k) allKv[k] = all.races ? double(all.kvHits[k]) / all.races : 0;

  ReferenceSet set;
  // Every classifiable pattern gets rows even with no races, plus any observed code the
  // classification list lacks.
  QStringList patterns = possiblePatterns();
  for (auto it = byPattern.cbegin(); it != byPattern.cend(); ++it)
    if (!patterns.contains(it.key())) patterns << it.key();
  for (const QString& code : patterns) {
    // The starter count is read from the code's first two characters; a count with no races gives
    // an empty Tally, so its figures equal the all-races ones.
    const int starters = code.left(2).toInt();
    const Tally group = byStarters.value(starters);
    const Figures gP = figuresOf(group.pOdds, group.races, &allP);
    const Figures gB = figuresOf(group.bOdds, group.races, &allB);
    const Tally own = byPattern.value(code);
    PatternRows rows;
    rows.races = own.races;
    rows.p = rowsOf(figuresOf(own.pOdds, own.races, &gP));
    rows.b = rowsOf(figuresOf(own.bOdds, own.races, &gB));
    for (int k = 0; k < 8; ++k) {
      // The popularity hit rate is shrunk twice, pattern toward starter count toward all races; a
      // pattern with no races gets 100 times the starter count's rate.
      const double g = (group.kvHits[k] + kShrinkRaces * allKv[k]) / (group.races + kShrinkRaces);
      rows.kv[k] = round(100 * (own.kvHits[k] + kShrinkRaces * g) / (own.races + kShrinkRaces), 1);
    }
    set.patterns.insert(code, rows);
  }
  std::array<std::vector<double>, 8> allShares;
  for (const auto& s : shares)
    for (int k = 0; k < 8; ++k) allShares[k].insert(allShares[k].end(), s[k].begin(), s[k].end());
  for (int starters = 9; starters <= 18; ++starters) {
    // Each race adds one share to all eight lists, so the first list's size is the race count: at
    // least 8 races of that starter count are needed, otherwise all races are pooled.
    const auto& own = shares.contains(starters) && shares[starters][0].size() >= 8
                          ? shares[starters]
                          : allShares;
    std::array<Standard, 8> row{};
    for (int k = 0; k < 8; ++k) {
      Standard& s = row[k];
      // Quartiles of the vote share, with Lo at least 0.1, Me at least Lo and Hi at least Me, so
      // Hi >= Me >= Lo > 0 holds even with no observations, when all three are 0.1.
      s.Lo = std::max(round(quantile(own[k], 0.25), 1), 0.1);
      s.Me = std::max(round(quantile(own[k], 0.5), 1), s.Lo);
      s.Hi = std::max(round(quantile(own[k], 0.75), 1), s.Me);
    }
    set.standards.insert(starters, row);
  }
  QStringList dates;
  for (const Observation& o : races) dates << o.date;
  // The date range comes from sorting dates as text.
  std::sort(dates.begin(), dates.end());
  set.meta.insert(QStringLiteral("source"), source);
  set.meta.insert(QStringLiteral("first_date"), dates.isEmpty() ? QString() : dates.first());
  set.meta.insert(QStringLiteral("last_date"), dates.isEmpty() ? QString() : dates.last());
  set.meta.insert(QStringLiteral("races"), QString::number(races.size()));
  for (auto it = set.patterns.cbegin(); it != set.patterns.cend(); ++it)
    set.meta.insert(QStringLiteral("races:") + it.key(), QString::number(it->races));
  return set;
}

namespace {

// The statements of the set, each with its values.
struct Statement {
  QString sql;
  QVariantList values;
};

// Per pattern, 36 p-dbase rows with wninki 1 to 36, 36 b-dbase rows keyed by CombinationText and
// one KV01 row of the code and eight rates; then eight NewData01 rows per starter count, with the
// count as two digits, then meta pairs.
std::vector<Statement> statementsOf(const ReferenceSet& set) {
  std::vector<Statement> out;
  const QString pairSql = QStringLiteral(
      "INSERT INTO \"%1\" (ptn, wninki, mo, no, SRITU, sritukei, KODDS, HSISU, KRITU) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
  for (auto it = set.patterns.cbegin(); it != set.patterns.cend(); ++it) {
    for (int k = 0; k < kPairs; ++k) {
      const PairRow& p = it->p[k];
      out.push_back({pairSql.arg(QStringLiteral("p-dbase")),
                     {it.key(), k + 1, p.mo, p.no, p.SRITU, p.sritukei, p.KODDS, p.HSISU, p.KRITU}});
    }
    for (int k = 0; k < kPairs; ++k) {
      const PairRow& b = it->b[k];
      out.push_back({pairSql.arg(QStringLiteral("b-dbase")),
                     {it.key(), CombinationText(k), b.mo, b.no, b.SRITU, b.sritukei, b.KODDS,
                      b.HSISU, b.KRITU}});
    }
    QVariantList kv{it.key()};
    for (double v : it->kv) kv << v;
    out.push_back({QStringLiteral("INSERT INTO KV01 VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"), kv});
  }
  for (auto it = set.standards.cbegin(); it != set.standards.cend(); ++it)
    for (int k = 0; k < 8; ++k)
      out.push_back({QStringLiteral("INSERT INTO NewData01 VALUES (?, ?, ?, ?, ?)"),
                     {QStringLiteral("%1").arg(it.key(), 2, 10, QLatin1Char('0')),
                      QString::number(k + 1), (*it)[k].Hi, (*it)[k].Me, (*it)[k].Lo}});
  for (auto it = set.meta.cbegin(); it != set.meta.cend(); ++it)
    out.push_back({QStringLiteral("INSERT INTO meta VALUES (?, ?)"), {it.key(), it.value()}});
  return out;
}

QString literal(const QVariant& v) {
  if (v.typeId() == QMetaType::QString) {
    QString t = v.toString();
    t.remove(QLatin1Char(';'));
    return QLatin1Char('\'') + t.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
  }
  return num(v.toDouble());
}

}  // namespace

// All deletes and inserts run in one transaction: the five tables are emptied first so they hold
// only this set, and any failure rolls back and returns its text through error.
bool WriteReferenceSet(QSqlDatabase& db, const ReferenceSet& set, QString* error) {
  auto fail = [&](const QSqlError& e) {
    if (error) *error = e.text();
    db.rollback();
    return false;
  };
  if (!db.transaction()) return fail(db.lastError());
  QSqlQuery q(db);
  for (const char* table : {"\"p-dbase\"", "\"b-dbase\"", "KV01", "NewData01", "meta"})
    if (!q.exec(QStringLiteral("DELETE FROM ") + QLatin1String(table))) return fail(q.lastError());
  for (const Statement& s : statementsOf(set)) {
    if (!q.prepare(s.sql)) return fail(q.lastError());
    for (const QVariant& v : s.values) q.addBindValue(v);
    if (!q.exec()) return fail(q.lastError());
  }
  if (!db.commit()) return fail(db.lastError());
  return true;
}

// The head is the statement text before " VALUES "; e.g. a pattern's 36 p-dbase rows make one
// statement, and 80 NewData01 rows make statements of 36, 36 and 8.
QString ReferenceSetSql(const ReferenceSet& set) {
  // Consecutive rows of one table go into one statement of at most 36 rows.
  QString out;
  QString head;
  int rows = 0;
  for (const Statement& s : statementsOf(set)) {
    const int at = s.sql.indexOf(QLatin1String(" VALUES "));
    const QString thisHead = s.sql.left(at);
    QStringList values;
    for (const QVariant& v : s.values) values << literal(v);
    const QString tuple = QLatin1Char('(') + values.join(QLatin1Char(',')) + QLatin1Char(')');
    // The same head with room left extends the open statement; otherwise it is closed and a new
    // one begins.
    if (thisHead == head && rows < kPairs) {
      out += QStringLiteral(",\n") + tuple;
      ++rows;
    } else {
      if (!head.isEmpty()) out += QStringLiteral(";\n");
      out += thisHead + QStringLiteral(" VALUES\n") + tuple;
      head = thisHead;
      rows = 1;
    }
  }
  if (!head.isEmpty()) out += QStringLiteral(";\n");
  return out;
}

// Returns one message per broken rule, an empty list when every check passes; a query that fails
// adds its error and skips its rows.
QStringList CheckReferenceTables(QSqlDatabase& db) {
  QStringList problems;
  auto each = [&](const QString& sql, const std::function<void(QSqlQuery&)>& row) {
    QSqlQuery q(db);
    if (!q.exec(sql)) {
      problems << sql + QStringLiteral(": ") + q.lastError().text();
      return;
    }
    while (q.next()) row(q);
  };
  for (const char* table : {"p-dbase", "b-dbase"}) {
    const QString t = QStringLiteral("\"%1\"").arg(QLatin1String(table));
    each(QStringLiteral("SELECT ptn, count(*), count(DISTINCT no), min(no), max(no), "
                        "count(DISTINCT mo), min(mo), max(mo), max(sritukei), min(KODDS), "
                        "sum(SRITU) FROM %1 GROUP BY ptn").arg(t),
         [&](QSqlQuery& q) {
           const QString p = QLatin1String(table) + QLatin1Char(' ') + q.value(0).toString();
           if (q.value(1).toInt() != kPairs) problems << p + QStringLiteral(": not 36 rows");
           // count(DISTINCT) of 36 with min 1 and max 36 proves that no and mo are each a
           // permutation of 1 to 36.
           if (q.value(2).toInt() != kPairs || q.value(3).toInt() != 1 || q.value(4).toInt() != kPairs)
             problems << p + QStringLiteral(": no is not 1 to 36");
           if (q.value(5).toInt() != kPairs || q.value(6).toInt() != 1 || q.value(7).toInt() != kPairs)
             problems << p + QStringLiteral(": mo is not 1 to 36");
           if (std::abs(q.value(8).toDouble() - 100.0) > 1e-6)
             problems << p + QStringLiteral(": sritukei does not reach 100");
           if (!(q.value(9).toDouble() > 0)) problems << p + QStringLiteral(": KODDS not above 0");
           // SRITU values are rounded to three decimals, so their sum may drift from 100 by up to
           // 0.1.
           if (std::abs(q.value(10).toDouble() - 100.0) > 0.1)
             problems << p + QStringLiteral(": SRITU does not sum to 100");
         });
  }
  // Every pattern in either pair table must have a KV01 row.
  each(QStringLiteral("SELECT count(*) FROM (SELECT ptn FROM \"p-dbase\" UNION "
                      "SELECT ptn FROM \"b-dbase\") WHERE ptn NOT IN (SELECT PTN FROM KV01)"),
       [&](QSqlQuery& q) {
         if (q.value(0).toInt() > 0) problems << QStringLiteral("KV01: patterns without a row");
       });
  each(QStringLiteral("SELECT Tousu, Ninki, TRituHi, TRituMe, TRituLo FROM NewData01"),
       [&](QSqlQuery& q) {
         const double hi = q.value(2).toDouble(), me = q.value(3).toDouble(),
                      lo = q.value(4).toDouble();
         if (!(hi >= me && me >= lo && lo > 0))
           problems << QStringLiteral("NewData01 %1/%2: not Hi >= Me >= Lo > 0")
                           .arg(q.value(0).toString(), q.value(1).toString());
       });
  each(QStringLiteral("SELECT count(*) FROM \"p-dbase\""), [&](QSqlQuery& q) {
    if (q.value(0).toInt() == 0) problems << QStringLiteral("p-dbase: empty");
  });
  return problems;
}

}  // namespace bv::reference
