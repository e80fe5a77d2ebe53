/*
 * Opens a uniquely named SQLite connection on the file, removed again with the object.
 */
#include "support/analysis_connection.h"

#include <QUuid>

#include "run/main_database.h"

namespace bv::test {

AnalysisConnection::AnalysisConnection(const QString& path)
    : name_(QStringLiteral("analysis-") + QUuid::createUuid().toString()) {
  db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
  ok_ = OpenAnalysisConnection(db_, path);
}

AnalysisConnection::~AnalysisConnection() {
  db_.close();
  // Released first, so no copy remains when the name is removed.
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(name_);
}

}  // namespace bv::test
