// The work tables' statements, prepared once per connection and kept between uses: a kept
// statement never serves two readers at once, never outlives its connection's file, and a
// failure leaves the connection usable; they bind and read values as Qt's driver does.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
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

// A read cut short by its connection's closing fails, and its statement is not kept.
TEST_F(WorkStatementsTest, AReadWhoseConnectionClosesFailsAndIsNotKept) {
  {
    WorkQuery q = SelectWork(db_, kSelect);
    ASSERT_TRUE(q.next());
    db_.close();
    EXPECT_FALSE(q.next());
    EXPECT_TRUE(q.lastError().isValid());
    EXPECT_FALSE(q.value(0).isValid());
  }
  ASSERT_TRUE(db_.open());
  WorkQuery q = SelectWork(db_, kSelect);
  EXPECT_EQ(readAll(q), (QList<int>{1, 2, 3}));
}

// Every kind of value the analyses bind is stored as Qt's driver stores it, and every kind
// of stored value is read back with the driver's type and value; a row's record names its
// fields with their tables and holds the row's values.
TEST_F(WorkStatementsTest, ValuesAreBoundAndReadAsQtsDriverDoesIt) {
  ExecuteWork(db_, QStringLiteral("Create Table V (who Text, v)"));
  const QVariantList values = {QVariant(7),        QVariant(-2.5),         QVariant(9.25f),
                               QVariant(qint64(1) << 40), QVariant(true),  QVariant(qint16(12)),
                               QVariant(QStringLiteral("枠連")), QVariant(QString("")),
                               QVariant(QString()), QVariant(),             QVariant(QByteArray("\x01z", 2))};
  const QString insert = QStringLiteral("Insert Into V Values (?, ?)");
  for (const QVariant& v : values) {
    ExecuteWork(db_, insert, {QStringLiteral("work"), v});
    QSqlQuery qt(db_);
    ASSERT_TRUE(qt.prepare(insert));
    qt.addBindValue(QStringLiteral("qt"));
    qt.addBindValue(v);
    ASSERT_TRUE(qt.exec());
  }
  const QString read = QStringLiteral("Select who, v, typeof(v) From V Where who = ? Order by rowid");
  QSqlQuery qt(db_);
  ASSERT_TRUE(qt.prepare(read));
  qt.addBindValue(QStringLiteral("qt"));
  ASSERT_TRUE(qt.exec());
  WorkQuery work = PrepareWork(db_, read);
  work.addBindValue(QStringLiteral("work"));
  ExecutePrepared(work);
  int rows = 0;
  while (qt.next()) {
    ASSERT_TRUE(work.next()) << rows;
    for (int c = 1; c <= 2; ++c) {
      EXPECT_EQ(work.value(c).metaType(), qt.value(c).metaType()) << rows << c;
      EXPECT_EQ(work.value(c), qt.value(c)) << rows << c;
      EXPECT_EQ(work.value(c).isNull(), qt.value(c).isNull()) << rows << c;
    }
    const QSqlRecord record = work.record();
    EXPECT_EQ(record.fieldName(1), QStringLiteral("v"));
    EXPECT_EQ(record.field(1).tableName(), QStringLiteral("V"));
    EXPECT_EQ(record.indexOf(QStringLiteral("v.who")), 0);
    EXPECT_EQ(record.value(2), qt.value(2));
    ++rows;
  }
  EXPECT_FALSE(work.next());
  EXPECT_EQ(rows, values.size());
  // Too few values for the placeholders: the run fails, as the driver's does.
  WorkQuery short_ = PrepareWork(db_, insert);
  short_.addBindValue(1);
  EXPECT_THROW(ExecutePrepared(short_), AnalysisDatabaseError);
}

}  // namespace
}  // namespace bv
