#pragma once
// The analysis database (Data/Bv2.dat, SQLite): reference tables, work tables and stored
// queries of the analyses. Opened at start and held open for the whole run under the
// connection name kMainDatabaseConnection.
#include <QSqlDatabase>
#include <QString>

namespace bv {

inline constexpr char kMainDatabaseConnection[] = "MainDatabase";
// How long a statement waits for a lock that another process (the automatic run's child,
// a reference tool) holds on the database before it fails.
inline constexpr int kAnalysisBusyTimeoutMs = 5000;

// Opens paths::databasePath() shared and writable and creates the connection's own work
// tables and stored queries (TEMP objects, WorkSchema()). 0 when the database is open, 1 on
// any error (a missing file, a file that is not a database, reference tables missing or
// without the columns the stored queries and the analyses read); no message of its own.
int OpenMainDatabase();
// Opens the analysis database at path on a connection (QSQLITE) with its own work tables
// and stored queries, as OpenMainDatabase does; false on any error (closed then).
bool OpenAnalysisConnection(QSqlDatabase& db, const QString& path);
// The open database of the run (invalid before OpenMainDatabase succeeded).
QSqlDatabase mainDatabase();
// Closes the database (the end of a test; the program keeps it open to the end).
void CloseMainDatabase();

// The statements that build an empty analysis database (the program's schema).
QString AnalysisSchema();
// The statements that create one connection's work tables and stored queries.
QString WorkSchema();
// The statements that fill a new database's reference tables with the default reference
// set (data/reference_set.sql, made by scripts/make-reference-set).
QString DefaultReferenceSet();
// Builds a new database file at path from the schema and the default reference set:
// written to a temporary file and renamed into place, so a failure leaves no half-built
// file. False on any error or when a file already stands at path.
bool CreateAnalysisDatabase(const QString& path);
// Builds paths::databasePath() from the schema when no file stands there. True when a
// database file is there afterwards.
bool EnsureAnalysisDatabase();

}  // namespace bv
