#pragma once
// The analyses' statements on the work tables of the analysis database: a failing
// statement raises AnalysisDatabaseError, which the per-race driver catches; a pass or a
// fill runs inside one WorkTransaction, so a failure leaves no half-written work rows.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <stdexcept>

namespace bv {

class AnalysisDatabaseError : public std::runtime_error {
 public:
  explicit AnalysisDatabaseError(const QString& what);
};

// Runs one statement with its values bound in order; raises on failure.
void ExecuteWork(QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// Runs a stored action query by name ("WKQ_KaimeBunseki4"); raises for an unknown name.
void ExecuteStoredQuery(QSqlDatabase& db, const QString& name);
// Opens a select text to read forward; raises on failure.
QSqlQuery SelectWork(QSqlDatabase& db, const QString& sql);
// Prepares a statement to be run once per row of values; raises on failure.
QSqlQuery PrepareWork(QSqlDatabase& db, const QString& sql);
// Runs a prepared statement with the values bound since its last run; raises on failure.
void ExecutePrepared(QSqlQuery& q);

// A field of a query row by name, without regard to case; Null when the row has no such
// field.
QVariant FieldValue(const QSqlRecord& row, const QString& name);
// Whether a field value is Null (or no value at all).
bool IsNullField(const QVariant& value);
// A field value as text; Null gives an empty text.
QString FieldText(const QVariant& value);

// A transaction on the database that rolls back unless committed.
class WorkTransaction {
 public:
  explicit WorkTransaction(QSqlDatabase& db);
  ~WorkTransaction();
  WorkTransaction(const WorkTransaction&) = delete;
  WorkTransaction& operator=(const WorkTransaction&) = delete;
  void commit();

 private:
  QSqlDatabase& db_;
  bool open_ = false;
};

}  // namespace bv
