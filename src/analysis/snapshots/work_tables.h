#pragma once
// The analyses' statements on the work tables of the analysis database: a failing
// statement raises AnalysisDatabaseError, which the per-race driver catches; a pass or a
// fill runs inside one WorkTransaction, so a failure leaves no half-written work rows.
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <optional>
#include <stdexcept>

struct sqlite3_stmt;

namespace bv {

class AnalysisDatabaseError : public std::runtime_error {
 public:
  explicit AnalysisDatabaseError(const QString& what);
};

// A statement of the work tables, prepared once per connection: while a WorkQuery holds
// it no one else runs it, and when the WorkQuery ends the statement is reset and kept for
// the next use of the same text on the same connection. The statement is run and its rows
// are read on SQLite's own handle, as Qt's SQLite driver runs it (the same bindings, the same
// values, the same errors), but a row's values are made only for the fields read.
class WorkQuery {
 public:
  WorkQuery(QSqlQuery query, QString connection, QString sql);
  ~WorkQuery();
  WorkQuery(WorkQuery&& other) noexcept;
  WorkQuery& operator=(WorkQuery&&) = delete;
  WorkQuery(const WorkQuery&) = delete;
  WorkQuery& operator=(const WorkQuery&) = delete;

  // The next row; false after the last one, or on a failure (lastError()).
  bool next();
  // The fields of the rows (names and tables), with the current row's values when on one.
  QSqlRecord record() const;
  QVariant value(int i) const;
  QVariant value(const QString& name) const;
  // A field of the current row by name, as FieldValue finds it in the row's record; each
  // name's position is looked up once for the statement.
  QVariant field(const QString& name);
  // The next value in order for the statement's next run; a run binds them from the first.
  void addBindValue(const QVariant& v);
  // The failure of the last run or row read; an invalid error when there was none.
  const QSqlError& lastError() const { return error_; }
  // Runs the statement with the values bound since its last run; false on a failure.
  bool run();
  const QString& sql() const { return sql_; }

 private:
  enum class At { Nothing, FirstRow, Row, End };
  // SQLite's statement, owned by the query; none once the connection was closed.
  sqlite3_stmt* statement() const;
  const QSqlRecord& fields() const;
  bool fail(const QSqlError& error);

  QSqlQuery query_;
  QString connection_;
  QString sql_;
  bool held_ = true;
  QVariantList values_;
  int bindCount_ = 0;
  At at_ = At::Nothing;
  QSqlError error_;
  mutable std::optional<QSqlRecord> fields_;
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
