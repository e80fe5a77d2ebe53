/*
 * Runs the work-table SQL on the SQLite statement beneath a Qt query, while pooling prepared
 * statements by connection name and statement text. takeStatement hands out a pooled statement
 * that is still prepared, or prepares a new one. WorkQuery binds, steps and reads rows itself, and
 * its destructor releases the statement and returns it to the pool. The free functions wrap this
 * and turn a failed run into AnalysisDatabaseError. WorkTransaction rolls back unless its commit
 * succeeds.
 */
#include "analysis/snapshots/work_tables.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlResult>
#include <utility>
#include <vector>

#include "platform/sqlite_values.h"

namespace bv {

namespace {

// The message is the statement text, ": ", then the driver's error text.
[[noreturn]] void fail(const QString& sql, const QSqlError& error) {
  throw AnalysisDatabaseError(sql + QStringLiteral(": ") + error.text());
}

// The statements not in use, by connection and text. A statement whose connection was
// closed (its handle finalized) or removed since is not reused.
using IdleStatements = QHash<QString, QHash<QString, std::vector<QSqlQuery>>>;
IdleStatements& idle() {
  static IdleStatements statements;
  return statements;
}

// The handle variant wraps SQLite's statement pointer. A statement is reusable only while its
// driver is open and that pointer is not null.
bool stillPrepared(const QSqlQuery& q) {
  const QSqlResult* result = q.result();
  if (!result || !q.driver() || !q.driver()->isOpen()) return false;
  const QVariant handle = result->handle();
  return handle.isValid() && *static_cast<void* const*>(handle.constData()) != nullptr;
}

// A statement of the connection ready to run: a kept one, or one prepared now.
QSqlQuery takeStatement(QSqlDatabase& db, const QString& sql, bool forwardOnly) {
  // Kept statements are taken from the back; any that are no longer prepared are dropped on the
  // way, so a stale entry costs one check and is then gone.
  const auto connection = idle().find(db.connectionName());
  if (connection != idle().end()) {
    const auto kept = connection->find(sql);
    if (kept != connection->end()) {
      std::vector<QSqlQuery>& free = *kept;
      while (!free.empty()) {
        QSqlQuery q = std::move(free.back());
        free.pop_back();
        if (stillPrepared(q)) return q;
      }
    }
  }
  QSqlQuery q(db);
  // Only a new statement gets this mode. A reused one keeps the mode it was prepared with, since
  // the pool is keyed by text alone.
  q.setForwardOnly(forwardOnly);
  if (!q.prepare(sql)) fail(sql, q.lastError());
  return q;
}

void keepStatement(QSqlQuery&& q, const QString& connection, const QString& sql) {
  // The query is finished before pooling; a statement that is no longer prepared after that is
  // dropped instead of kept.
  q.finish();
  if (stillPrepared(q)) idle()[connection][sql].push_back(std::move(q));
}

}  // namespace

WorkQuery::WorkQuery(QSqlQuery query, QString connection, QString sql)
    : query_(std::move(query)), connection_(std::move(connection)), sql_(std::move(sql)) {}

// held_ is exchanged to false so the moved-from object's destructor does not hand the same
// statement back to the pool a second time.
WorkQuery::WorkQuery(WorkQuery&& other) noexcept
    : query_(std::move(other.query_)), connection_(std::move(other.connection_)), sql_(std::move(other.sql_)),
      held_(std::exchange(other.held_, false)), values_(std::move(other.values_)),
      bindCount_(other.bindCount_), at_(other.at_), error_(std::move(other.error_)),
      fields_(std::move(other.fields_)), positions_(std::move(other.positions_)) {}

WorkQuery::~WorkQuery() {
  if (!held_) return;
  if (sqlite3_stmt* stmt = statement()) sqlite::release(stmt);
  keepStatement(std::move(query_), connection_, sql_);
}

sqlite3_stmt* WorkQuery::statement() const { return sqlite::statementOf(query_.result()); }

bool WorkQuery::fail(const QSqlError& error) {
  error_ = error;
  at_ = At::End;
  return false;
}

// Each run resets bindCount_, so the next addBindValue writes from slot 0. values_ keeps its
// length and is bound whole.
bool WorkQuery::run() {
  at_ = At::Nothing;
  error_ = QSqlError();
  bindCount_ = 0;
  sqlite3_stmt* stmt = statement();
  if (!stmt)
    return fail(QSqlError(QStringLiteral("no statement prepared on SQLite"), QString(),
                          QSqlError::StatementError));
  const QSqlError bound = sqlite::bindAll(stmt, values_);
  if (bound.isValid()) return fail(bound);
  // step reports 1 for a row and 0 for done; anything else is an error written into error_.
  switch (sqlite::step(stmt, &error_)) {
    // The first row is already stepped here, so the first next() only moves to Row without
    // stepping again.
    case 1: at_ = At::FirstRow; return true;
    case 0: at_ = At::End; return true;
    default: return fail(error_);
  }
}

bool WorkQuery::next() {
  switch (at_) {
    case At::FirstRow:
      at_ = At::Row;
      return true;
    case At::Row: {
      sqlite3_stmt* stmt = statement();
      if (!stmt)
        return fail(QSqlError(QStringLiteral("the connection was closed"), QString(),
                              QSqlError::ConnectionError));
      // Each later row steps the statement. Once done, at_ becomes End and every further next()
      // returns false without stepping.
      switch (sqlite::step(stmt, &error_)) {
        case 1: return true;
        case 0: at_ = At::End; return false;
        default: return fail(error_);
      }
    }
    default:
      return false;
  }
}

const QSqlRecord& WorkQuery::fields() const {
  // The field list is built once per WorkQuery and cached, even when it is empty because there is
  // no statement.
  if (!fields_) {
    sqlite3_stmt* stmt = statement();
    fields_ = stmt ? sqlite::fields(stmt) : QSqlRecord();
  }
  return *fields_;
}

QSqlRecord WorkQuery::record() const {
  QSqlRecord r = fields();
  // Values are filled in only on a row; before the first next() or after the end, the record has
  // names but no values.
  if (at_ == At::Row)
    for (int i = 0; i < r.count(); ++i) r.setValue(i, value(i));
  return r;
}

QVariant WorkQuery::value(int i) const {
  sqlite3_stmt* stmt = at_ == At::Row ? statement() : nullptr;
  // A negative or out-of-range index, including -1 from an unknown name, gives an invalid
  // QVariant.
  if (!stmt || i < 0 || i >= sqlite::columnCount(stmt)) return QVariant();
  return sqlite::column(stmt, i);
}

QVariant WorkQuery::value(const QString& name) const { return value(fields().indexOf(name)); }

QVariant WorkQuery::field(const QString& name) {
  auto at = positions_.constFind(name);
  // The position is cached even when it is -1, so a missing name is looked up once and then always
  // gives an invalid value.
  if (at == positions_.constEnd()) at = positions_.insert(name, fields().indexOf(name));
  return value(*at);
}

void WorkQuery::addBindValue(const QVariant& v) {
  // Slots from earlier runs are overwritten in order. With three values bound and run, and then
  // two added, slots 0 and 1 are replaced while slot 2 keeps its earlier value.
  if (bindCount_ < values_.size())
    values_[bindCount_] = v;
  else
    values_.append(v);
  ++bindCount_;
}

// Removes the connection's whole pool along with the QSqlQuery objects kept in it.
void ForgetWorkStatements(const QString& connection) { idle().remove(connection); }

AnalysisDatabaseError::AnalysisDatabaseError(const QString& what)
    : std::runtime_error(what.toStdString()) {}

void ExecuteWork(QSqlDatabase& db, const QString& sql, const QVariantList& values) {
  // The WorkQuery ends at return or on a throw, and hands the statement back to the pool either
  // way.
  WorkQuery q(takeStatement(db, sql, false), db.connectionName(), sql);
  for (const QVariant& v : values) q.addBindValue(v);
  ExecutePrepared(q);
}

void ExecuteStoredQuery(QSqlDatabase& db, const QString& name) {
  // Drops from the refilled pair table any row without odds, so that the pattern queries
  // see priced pairs only.
  if (name.compare(QLatin1String("WKQ_KaimeBunseki4"), Qt::CaseInsensitive) == 0) {
    ExecuteWork(db, QStringLiteral("Delete From WK_WakuBunseki1 Where Odds Is Null Or Odds <= 0"));
    return;
  }
  throw AnalysisDatabaseError(QStringLiteral("no stored query ") + name);
}

WorkQuery SelectWork(QSqlDatabase& db, const QString& sql) {
  // The statement stays held by the returned WorkQuery until that object ends.
  WorkQuery q(takeStatement(db, sql, true), db.connectionName(), sql);
  ExecutePrepared(q);
  return q;
}

WorkQuery PrepareWork(QSqlDatabase& db, const QString& sql) {
  return WorkQuery(takeStatement(db, sql, false), db.connectionName(), sql);
}

void ExecutePrepared(WorkQuery& q) {
  // Turns run()'s false into an exception carrying the statement text.
  if (!q.run()) fail(q.sql(), q.lastError());
}

QVariant FieldValue(const QSqlRecord& row, const QString& name) {
  const int i = row.indexOf(name);
  return i < 0 ? QVariant() : row.value(i);
}

WorkTransaction::WorkTransaction(QSqlDatabase& db) : db_(db) {
  // open_ is set only after BEGIN succeeds; when it fails, the throw leaves the constructor
  // unfinished, so the destructor never runs.
  if (!db_.transaction()) fail(QStringLiteral("BEGIN"), db_.lastError());
  open_ = true;
}

WorkTransaction::~WorkTransaction() {
  // The rollback's result is not checked.
  if (open_) db_.rollback();
}

void WorkTransaction::commit() {
  if (!db_.commit()) fail(QStringLiteral("COMMIT"), db_.lastError());
  // When COMMIT fails, open_ stays true, so the destructor still rolls back.
  open_ = false;
}

// Treats both an invalid QVariant, as value() gives for a missing field, and a null one as Null.
bool IsNullField(const QVariant& value) { return !value.isValid() || value.isNull(); }

QString FieldText(const QVariant& value) { return IsNullField(value) ? QString() : value.toString(); }

}  // namespace bv
