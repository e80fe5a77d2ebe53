#pragma once
// A connection of its own on an analysis database file, with its own work tables (as a
// second process would have), removed with the object.
#include <QSqlDatabase>
#include <QString>

namespace bv::test {

class AnalysisConnection {
 public:
  explicit AnalysisConnection(const QString& path);
  ~AnalysisConnection();
  AnalysisConnection(const AnalysisConnection&) = delete;
  AnalysisConnection& operator=(const AnalysisConnection&) = delete;
  bool ok() const { return ok_; }
  QSqlDatabase& db() { return db_; }

 private:
  QString name_;
  QSqlDatabase db_;
  bool ok_ = false;
};

}  // namespace bv::test
