/*
 * Opens, checks and builds the SQLite analysis database from SQL scripts kept as Qt resources,
 * which execAll splits into statements. OpenAnalysisConnection first probes that the file is a
 * database. It then rebuilds an older layout whose reference tables are empty, runs the work
 * schema, and reads every reference column and temporary view once. OpenMainDatabase does this on
 * the run-wide named connection. CreateAnalysisDatabase builds a new file inside one transaction
 * on a temporary file and renames it into place.
 */
#include "run/main_database.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QUuid>

#include "platform/app_paths.h"

namespace bv {

namespace {

// Whole-line "--" comments are dropped before the text is cut at every semicolon, so a script may
// hold semicolons only at statement ends. The first failing statement returns false; statements
// run before it stay applied unless the caller's transaction is rolled back. An empty script runs
// nothing and returns true.
bool execAll(QSqlDatabase& db, const QString& script) {
  QString text;
  for (const QString& line : script.split(QLatin1Char('\n'))) {
    if (!line.trimmed().startsWith(QLatin1String("--"))) text += line + QLatin1Char('\n');
  }
  for (const QString& statement : text.split(QLatin1Char(';'))) {
    if (statement.trimmed().isEmpty()) continue;
    QSqlQuery q(db);
    if (!q.exec(statement)) return false;
  }
  return true;
}

// Gives an empty string when the resource cannot be opened.
QString resourceText(const QString& name) {
  QFile f(name);
  if (!f.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(f.readAll());
}

// Gives -1 when the query fails or yields no row, so a failure is told apart from a count of 0.
int countOf(QSqlDatabase& db, const QString& sql) {
  QSqlQuery q(db);
  return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
}

// A database of the earlier layout (pair tables keyed by bracket pair) whose reference
// tables were never filled gets the present reference tables with the default set; one
// with reference rows is left as it is.
bool upgradeEmptyReferenceTables(QSqlDatabase& db) {
  // Only the earlier layout has a WakuRen column in "p-dbase". A failing count (-1) also counts as
  // the present layout.
  if (countOf(db, QStringLiteral("SELECT count(*) FROM pragma_table_info('p-dbase') "
                                 "WHERE name = 'WakuRen'")) <= 0)
    return true;
  // Any count other than 0, including -1 for a missing table, leaves the database unchanged.
  for (const char* table : {"\"p-dbase\"", "\"b-dbase\"", "KV01", "NewData01"})
    if (countOf(db, QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table)) != 0)
      return true;
  if (!db.transaction()) return false;
  QSqlQuery q(db);
  bool ok = true;
  for (const char* table : {"\"p-dbase\"", "\"b-dbase\"", "KV01", "NewData01", "meta"})
    ok = ok && q.exec(QStringLiteral("DROP TABLE IF EXISTS ") + QLatin1String(table));
  // The chain stops at the first failure, and the rollback then brings the dropped tables back.
  ok = ok && execAll(db, AnalysisSchema()) && execAll(db, DefaultReferenceSet()) && db.commit();
  if (!ok) db.rollback();
  return ok;
}

// Whether the reference tables and every stored query of the connection can be read: a
// view over a missing table or column is created without complaint and fails only when
// it is read, so each is read once (no rows) here, with the columns the analyses read
// from the two tables they read directly.
bool storedQueriesReadable(QSqlDatabase& db) {
  QStringList reads = {
      QStringLiteral("SELECT PTN, Ninki1, Ninki2, Ninki3, Ninki4, Ninki5, Ninki6, Ninki7, "
                     "Ninki8 FROM KV01 LIMIT 0"),
      QStringLiteral("SELECT Tousu, Ninki, TRituHi, TRituMe, TRituLo FROM NewData01 LIMIT 0")};
  {
    // sqlite_temp_master lists only TEMP objects, that is, the views this connection's work schema
    // created.
    QSqlQuery views(db);
    if (!views.exec(QStringLiteral("SELECT name FROM sqlite_temp_master WHERE type = 'view'")))
      return false;
    while (views.next())
      reads << QStringLiteral("SELECT * FROM \"%1\" LIMIT 0").arg(views.value(0).toString());
  }
  for (const QString& read : reads) {
    QSqlQuery q(db);
    // LIMIT 0 fetches no rows but still prepares the statement, so a missing table or column fails
    // here.
    if (!q.exec(read)) return false;
  }
  return true;
}

}  // namespace

bool OpenAnalysisConnection(QSqlDatabase& db, const QString& path) {
  // The path is checked before opening because SQLite would otherwise create an empty file there.
  if (!QFileInfo(path).isFile()) return false;
  // The same connection may be opened again, so an open one is closed before its file changes.
  if (db.isOpen()) db.close();
  db.setDatabaseName(path);
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kAnalysisBusyTimeoutMs));
  if (!db.open()) return false;
  QSqlQuery probe(db);
  // Opening succeeds on any file; only the first read shows whether the file is a SQLite database.
  const bool readable = probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
  // Ends the probe's read before the upgrade may start a transaction.
  probe.finish();
  // The upgrade runs before the work schema and the read checks, so the views are checked against
  // the rebuilt tables.
  if (!readable || !upgradeEmptyReferenceTables(db) || !execAll(db, WorkSchema()) ||
      !storedQueriesReadable(db)) {
    db.close();
    return false;
  }
  return true;
}

// Reuses the named connection when it already exists, so calling this again reopens that
// connection instead of adding the name a second time.
int OpenMainDatabase() {
  QSqlDatabase db = QSqlDatabase::contains(QLatin1String(kMainDatabaseConnection))
                        ? QSqlDatabase::database(QLatin1String(kMainDatabaseConnection), false)
                        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                    QLatin1String(kMainDatabaseConnection));
  return OpenAnalysisConnection(db, paths::databasePath()) ? 0 : 1;
}

QSqlDatabase mainDatabase() {
  // Passing false returns the handle as it is; it is never opened here.
  return QSqlDatabase::database(QLatin1String(kMainDatabaseConnection), false);
}

void CloseMainDatabase() {
  if (!QSqlDatabase::contains(QLatin1String(kMainDatabaseConnection))) return;
  {
    // The handle is scoped so that it is gone before removeDatabase, which Qt requires to drop a
    // connection cleanly.
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(kMainDatabaseConnection), false);
    db.close();
  }
  QSqlDatabase::removeDatabase(QLatin1String(kMainDatabaseConnection));
}

QString AnalysisSchema() { return resourceText(QStringLiteral(":/schema.sql")); }

QString WorkSchema() { return resourceText(QStringLiteral(":/work_schema.sql")); }

QString DefaultReferenceSet() { return resourceText(QStringLiteral(":/reference_set.sql")); }

bool CreateAnalysisDatabase(const QString& path) {
  if (QFileInfo::exists(path)) return false;
  const QString schema = AnalysisSchema();
  // A missing schema resource stops the build before any file is made.
  if (schema.isEmpty()) return false;
  const QString temp = path + QStringLiteral(".new");
  // A leftover temporary file is removed so the schema runs on an empty database.
  QFile::remove(temp);
  // A unique connection name keeps this build apart from the main connection.
  const QString connection = QStringLiteral("schema-") + QUuid::createUuid().toString();
  bool ok = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(temp);
    if (db.open()) {
      ok = db.transaction() && execAll(db, schema) && execAll(db, DefaultReferenceSet()) && db.commit();
      db.close();
    }
  }
  QSqlDatabase::removeDatabase(connection);
  // QFile::rename does not overwrite, so a file that appeared at path meanwhile is kept and the
  // temporary file is removed.
  if (ok) ok = QFile::rename(temp, path);
  if (!ok) QFile::remove(temp);
  return ok;
}

bool EnsureAnalysisDatabase() {
  const QString path = paths::databasePath();
  return QFileInfo(path).isFile() || CreateAnalysisDatabase(path);
}

}  // namespace bv
