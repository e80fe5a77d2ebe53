#pragma once
// Values bound to and read from a statement on SQLite's own handle, exactly as Qt's SQLite
// driver binds and reads them, for statements that Qt prepared and keeps: a run binds no
// placeholder names and a row makes only the values read.
#include <QSqlError>
#include <QSqlRecord>
#include <QVariant>

struct sqlite3_stmt;
class QSqlResult;

namespace bv::sqlite {

// The statement of a prepared Qt query on SQLite; null when it has none.
sqlite3_stmt* statementOf(const QSqlResult* result);
// Binds the values to the statement's placeholders in order, after a reset; an invalid
// error when all were bound.
QSqlError bindAll(sqlite3_stmt* stmt, const QVariantList& values);
// Steps the statement: 1 for a row, 0 at the end, -1 on a failure (`error` set).
int step(sqlite3_stmt* stmt, QSqlError* error);
// The current row's value of a column.
QVariant column(sqlite3_stmt* stmt, int i);
int columnCount(sqlite3_stmt* stmt);
// The fields of the statement's rows: names and tables, no values.
QSqlRecord fields(sqlite3_stmt* stmt);
// Resets the statement and lets go of its bound values.
void release(sqlite3_stmt* stmt);

}  // namespace bv::sqlite
