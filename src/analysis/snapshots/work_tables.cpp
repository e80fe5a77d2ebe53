#include "analysis/snapshots/work_tables.h"

#include <QSqlError>

namespace bv {

namespace {

[[noreturn]] void fail(const QString& sql, const QSqlError& error) {
  throw AnalysisDatabaseError(sql + QStringLiteral(": ") + error.text());
}

}  // namespace

AnalysisDatabaseError::AnalysisDatabaseError(const QString& what)
    : std::runtime_error(what.toStdString()) {}

void ExecuteWork(QSqlDatabase& db, const QString& sql, const QVariantList& values) {
  QSqlQuery q(db);
  if (!q.prepare(sql)) fail(sql, q.lastError());
  for (const QVariant& v : values) q.addBindValue(v);
  if (!q.exec()) fail(sql, q.lastError());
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

QSqlQuery SelectWork(QSqlDatabase& db, const QString& sql) {
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (!q.exec(sql)) fail(sql, q.lastError());
  return q;
}

QSqlQuery PrepareWork(QSqlDatabase& db, const QString& sql) {
  QSqlQuery q(db);
  if (!q.prepare(sql)) fail(sql, q.lastError());
  return q;
}

void ExecutePrepared(QSqlQuery& q) {
  if (!q.exec()) fail(q.lastQuery(), q.lastError());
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
