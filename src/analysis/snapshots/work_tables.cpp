#include "analysis/snapshots/work_tables.h"

#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlResult>
#include <vector>

namespace bv {

namespace {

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

bool stillPrepared(const QSqlQuery& q) {
  const QSqlResult* result = q.result();
  if (!result || !q.driver() || !q.driver()->isOpen()) return false;
  const QVariant handle = result->handle();
  return handle.isValid() && *static_cast<void* const*>(handle.constData()) != nullptr;
}

// A statement of the connection ready to run: a kept one, or one prepared now.
QSqlQuery takeStatement(QSqlDatabase& db, const QString& sql, bool forwardOnly) {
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
  q.setForwardOnly(forwardOnly);
  if (!q.prepare(sql)) fail(sql, q.lastError());
  return q;
}

void keepStatement(QSqlQuery&& q, const QString& connection, const QString& sql) {
  q.finish();
  if (stillPrepared(q)) idle()[connection][sql].push_back(std::move(q));
}

}  // namespace

WorkQuery::WorkQuery(QSqlQuery query, QString connection, QString sql)
    : query_(std::move(query)), connection_(std::move(connection)), sql_(std::move(sql)) {}

WorkQuery::WorkQuery(WorkQuery&& other) noexcept
    : query_(std::move(other.query_)), connection_(std::move(other.connection_)),
      sql_(std::move(other.sql_)), held_(other.held_), fields_(std::move(other.fields_)),
      positions_(std::move(other.positions_)) {
  other.held_ = false;
}

WorkQuery::~WorkQuery() {
  if (held_) keepStatement(std::move(query_), connection_, sql_);
}

QVariant WorkQuery::field(const QString& name) {
  if (!fields_) fields_ = query_.record();
  auto at = positions_.constFind(name);
  if (at == positions_.constEnd()) at = positions_.insert(name, fields_->indexOf(name));
  return *at < 0 ? QVariant() : query_.value(*at);
}

void ForgetWorkStatements(const QString& connection) { idle().remove(connection); }

AnalysisDatabaseError::AnalysisDatabaseError(const QString& what)
    : std::runtime_error(what.toStdString()) {}

void ExecuteWork(QSqlDatabase& db, const QString& sql, const QVariantList& values) {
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
  WorkQuery q(takeStatement(db, sql, true), db.connectionName(), sql);
  ExecutePrepared(q);
  return q;
}

WorkQuery PrepareWork(QSqlDatabase& db, const QString& sql) {
  return WorkQuery(takeStatement(db, sql, false), db.connectionName(), sql);
}

void ExecutePrepared(WorkQuery& q) {
  if (!q.query().exec()) fail(q.query().lastQuery(), q.query().lastError());
}

QVariant FieldValue(const QSqlRecord& row, const QString& name) {
  const int i = row.indexOf(name);
  return i < 0 ? QVariant() : row.value(i);
}

WorkTransaction::WorkTransaction(QSqlDatabase& db) : db_(db) {
  if (!db_.transaction()) fail(QStringLiteral("BEGIN"), db_.lastError());
  open_ = true;
}

WorkTransaction::~WorkTransaction() {
  if (open_) db_.rollback();
}

void WorkTransaction::commit() {
  if (!db_.commit()) fail(QStringLiteral("COMMIT"), db_.lastError());
  open_ = false;
}

bool IsNullField(const QVariant& value) { return !value.isValid() || value.isNull(); }

QString FieldText(const QVariant& value) { return IsNullField(value) ? QString() : value.toString(); }

}  // namespace bv
