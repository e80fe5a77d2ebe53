/*
 * Provides two ways to read the KV01 and NewData01 reference rows: MemoryReferenceTables answers
 * from hashes filled by its setters, and DatabaseReferenceTables runs a bound select on the main
 * database connection. Database reads go through static HeldReads keyed by pattern code or by
 * StandardKey, so while a HeldReferenceRows lives, a row or its absence is read only once.
 * referenceTables() hands out the tables passed to setReferenceTables, or else a single static
 * database instance.
 */
#include "analysis/snapshots/reference_tables.h"

#include <QSqlError>
#include <QVariant>

#include "analysis/snapshots/work_tables.h"
#include "platform/vb_strings.h"
#include "run/main_database.h"

namespace bv {

namespace {

ReferenceTables* g_tables = nullptr;

// Packs the two numbers into one key: 12 starters with popularity 3 give 1203. Keys stay distinct
// while popularity is below 100.
int StandardKey(int starters, int popularity) { return starters * 100 + popularity; }

// The rows kept, missing ones included, while a HeldReferenceRows lives.
HeldReads<QString, std::optional<PatternTableRow>>& heldPatterns() {
  static HeldReads<QString, std::optional<PatternTableRow>> reads;
  return reads;
}
HeldReads<int, std::optional<StandardShares>>& heldStandards() {
  static HeldReads<int, std::optional<StandardShares>> reads;
  return reads;
}

// A field's value as a 32-bit float: Null or a text that is not a number gives 0.
float FieldValue(WorkQuery& q, const QString& name) {
  // Null and non-numeric text both read as 0, so a caller cannot tell them apart from a stored 0.
  const QVariant v = q.field(name);
  if (v.isNull()) return 0.0f;
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? static_cast<float>(d) : 0.0f;
}

// Runs a select with bound values (a statement kept for the connection) and hands its first
// row to `read`; false when the table has no such row. A select that fails (a locked
// database, a missing table) is a database error, never taken for a missing row.
template <class Read>
bool FirstRow(const QString& text, const QVariantList& values, Read read) {
  QSqlDatabase db = mainDatabase();
  WorkQuery q = PrepareWork(db, text);
  for (const QVariant& v : values) q.addBindValue(v);
  ExecutePrepared(q);
  // Only the first row is read; any further matching rows are ignored.
  if (q.next()) {
    read(q);
    return true;
  }
  if (!q.lastError().isValid()) return false;
  throw AnalysisDatabaseError(text + QStringLiteral(": ") + q.lastError().text());
}

}  // namespace

void MemoryReferenceTables::setPatternTableRow(const QString& patternCode,
                                               const PatternTableRow& row) {
  // QHash::insert replaces an earlier row stored under the same code.
  patterns_.insert(patternCode, row);
}

void MemoryReferenceTables::setStandardShares(int starters, int popularity,
                                              const StandardShares& shares) {
  standards_.insert(StandardKey(starters, popularity), shares);
}

std::optional<PatternTableRow> MemoryReferenceTables::patternTableRow(const QString& code) {
  // The lookup uses the exact text, case included, unlike the upper-cased comparison in
  // IsPatternAcceptedAtLevel.
  const auto it = patterns_.constFind(code);
  if (it == patterns_.constEnd()) return std::nullopt;
  return *it;
}

std::optional<StandardShares> MemoryReferenceTables::standardShares(int starters,
                                                                    int popularity) {
  const auto it = standards_.constFind(StandardKey(starters, popularity));
  if (it == standards_.constEnd()) return std::nullopt;
  return *it;
}

HeldReferenceRows::HeldReferenceRows() : patterns_(heldPatterns()), standards_(heldStandards()) {}

std::optional<PatternTableRow> DatabaseReferenceTables::patternTableRow(const QString& code) {
  // The loader returns empty for a missing row, so the absence is held like a found row; an
  // AnalysisDatabaseError from FirstRow passes straight through.
  return heldPatterns().get(code, [&code]() -> std::optional<PatternTableRow> {
    PatternTableRow row{};
    if (!FirstRow(QStringLiteral("Select * From KV01 Where PTN=?"), {code}, [&row](WorkQuery& q) {
          // Fields Ninki1 to Ninki8 fill row[0] to row[7].
          for (int r = 1; r <= 8; ++r) row[r - 1] = FieldValue(q, QStringLiteral("Ninki%1").arg(r));
        }))
      return std::nullopt;
    return row;
  });
}

std::optional<StandardShares> DatabaseReferenceTables::standardShares(int starters,
                                                                      int popularity) {
  auto read = [starters, popularity]() -> std::optional<StandardShares> {
    StandardShares shares{};
    // Tousu is bound as two-digit text and Ninki without padding: 8 starters with popularity 3
    // bind "08" and "3".
    if (!FirstRow(QStringLiteral("Select * From NewData01 Where Tousu=? And Ninki=?"),
                  {vb::Format(starters, QStringLiteral("00")),
                   vb::Format(popularity, QStringLiteral("0"))},
                  [&shares](WorkQuery& q) {
                    shares = StandardShares{FieldValue(q, QStringLiteral("TRituHi")),
                                            FieldValue(q, QStringLiteral("TRituMe")),
                                            FieldValue(q, QStringLiteral("TRituLo"))};
                  }))
      return std::nullopt;
    return shares;
  };
  return heldStandards().get(StandardKey(starters, popularity), read);
}

ReferenceTables& referenceTables() {
  static DatabaseReferenceTables database;
  // The static instance is built on the first call and is used whenever no tables have been set.
  return g_tables ? *g_tables : database;
}

// Only the pointer is kept, so the tables must outlive every use through referenceTables() until
// it is reset to nullptr.
void setReferenceTables(ReferenceTables* tables) { g_tables = tables; }

}  // namespace bv
