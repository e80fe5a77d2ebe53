#pragma once
// The analyses' statements on the work tables of the analysis database: a failing
// statement raises AnalysisDatabaseError, which the per-race driver catches; a pass or a
// fill runs inside one WorkTransaction, so a failure leaves no half-written work rows.
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <optional>
#include <stdexcept>

namespace bv {

class AnalysisDatabaseError : public std::runtime_error {
 public:
  explicit AnalysisDatabaseError(const QString& what);
};

// A statement of the work tables, prepared once per connection: while a WorkQuery holds
// it no one else runs it, and when the WorkQuery ends the statement is reset and kept for
// the next use of the same text on the same connection.
class WorkQuery {
 public:
  WorkQuery(QSqlQuery query, QString connection, QString sql);
  ~WorkQuery();
  WorkQuery(WorkQuery&& other) noexcept;
  WorkQuery& operator=(WorkQuery&&) = delete;
  WorkQuery(const WorkQuery&) = delete;
  WorkQuery& operator=(const WorkQuery&) = delete;

  bool next() { return query_.next(); }
  QSqlRecord record() const { return query_.record(); }
  QVariant value(int i) const { return query_.value(i); }
  QVariant value(const QString& name) const { return query_.value(name); }
  // A field of the current row by name, as FieldValue finds it in the row's record; each
  // name's position is looked up once for the statement.
  QVariant field(const QString& name);
  void addBindValue(const QVariant& v) { query_.addBindValue(v); }
  QSqlQuery& query() { return query_; }

 private:
  QSqlQuery query_;
  QString connection_;
  QString sql_;
  bool held_ = true;
  std::optional<QSqlRecord> fields_;
  QHash<QString, int> positions_;
};

// Runs one statement with its values bound in order; raises on failure.
void ExecuteWork(QSqlDatabase& db, const QString& sql, const QVariantList& values = {});
// Runs a stored action query by name ("WKQ_KaimeBunseki4"); raises for an unknown name.
void ExecuteStoredQuery(QSqlDatabase& db, const QString& name);
// Opens a select text to read forward; raises on failure.
WorkQuery SelectWork(QSqlDatabase& db, const QString& sql);
// Prepares a statement to be run once per row of values; raises on failure.
WorkQuery PrepareWork(QSqlDatabase& db, const QString& sql);
// Runs a prepared statement with the values bound since its last run; raises on failure.
void ExecutePrepared(WorkQuery& q);
// Drops the statements kept for a connection (before it is closed or opened anew).
void ForgetWorkStatements(const QString& connection);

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
