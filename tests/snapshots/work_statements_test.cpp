// The work tables' statements, prepared once per connection and kept between uses: a kept
// statement never serves two readers at once, never outlives its connection's file, and a
// failure leaves the connection usable.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QTemporaryDir>

#include "analysis/snapshots/work_tables.h"

namespace bv {
namespace {

constexpr char kConnection[] = "work-statements-test";
const QString kSelect = QStringLiteral("Select n From T Order by n");

class WorkStatementsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kConnection));
    open(QStringLiteral("a.db"), {1, 2, 3});
  }
  void TearDown() override {
    ForgetWorkStatements(QLatin1String(kConnection));
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(QLatin1String(kConnection));
  }
  // (Re)opens the connection on a new file holding the numbers in table T.
  void open(const QString& file, const QList<int>& numbers) {
    if (db_.isOpen()) db_.close();
    db_.setDatabaseName(dir_.filePath(file));
    ASSERT_TRUE(db_.open());
    ExecuteWork(db_, QStringLiteral("Create Table T (n Integer)"));
    for (int n : numbers) ExecuteWork(db_, QStringLiteral("Insert Into T Values (?)"), {n});
  }
  QList<int> readAll(WorkQuery& q) {
    QList<int> out;
    while (q.next()) out.push_back(q.value(0).toInt());
    return out;
  }

  QTemporaryDir dir_;
  QSqlDatabase db_;
};

TEST_F(WorkStatementsTest, TheSameTextReadTwiceAtOnceGivesEachReaderAllRows) {
  for (int round = 0; round < 2; ++round) {  // the second round runs on kept statements
    WorkQuery outer = SelectWork(db_, kSelect);
    ASSERT_TRUE(outer.next());
    EXPECT_EQ(outer.value(0).toInt(), 1);
    WorkQuery inner = SelectWork(db_, kSelect);
    EXPECT_EQ(readAll(inner), (QList<int>{1, 2, 3}));
    EXPECT_EQ(readAll(outer), (QList<int>{2, 3}));
  }
}

TEST_F(WorkStatementsTest, KeptStatementsFollowTheConnectionToAReopenedFile) {
  {
    WorkQuery q = SelectWork(db_, kSelect);
    EXPECT_EQ(readAll(q), (QList<int>{1, 2, 3}));
  }
  open(QStringLiteral("b.db"), {7, 8});
  WorkQuery q = SelectWork(db_, kSelect);
  EXPECT_EQ(readAll(q), (QList<int>{7, 8}));
}

TEST_F(WorkStatementsTest, AFailingStatementRaisesAndTheNextUseRunsAnew) {
  const QString insert = QStringLiteral("Insert Into T Values (?)");
  ExecuteWork(db_, QStringLiteral("Create Unique Index TN On T (n)"));
  EXPECT_THROW(ExecuteWork(db_, insert, {2}), AnalysisDatabaseError);
  ExecuteWork(db_, insert, {4});
  {
    WorkQuery prepared = PrepareWork(db_, insert);
    prepared.addBindValue(5);
    ExecutePrepared(prepared);
    prepared.addBindValue(6);
    ExecutePrepared(prepared);
  }
  WorkQuery q = SelectWork(db_, kSelect);
  EXPECT_EQ(readAll(q), (QList<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_THROW(SelectWork(db_, QStringLiteral("Select n From Missing")), AnalysisDatabaseError);
}

}  // namespace
}  // namespace bv
