#pragma once
// Plain query rows for the bracket-quinella database tests, and a small analysis database
// (work table, two pattern tables, the three queries) on a named SQLite connection.
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include "analysis/patterns/bracket_database_fill.h"

namespace bv::test {

// A pattern table's fields: mo, no, wninki, SRITU, sritukei, KODDS, HSISU, KRITU.
PatternTableFields Table(QVariant mo, QVariant no, QVariant wninki, QVariant sritu,
                         QVariant sritukei, QVariant kodds, QVariant hsisu, QVariant kritu);
// A table with an appearance % only (the rest plain numbers).
PatternTableFields Sritu(QVariant sritu);
// A row of the joined query.
DatabaseQueryRow Row(const QString& wakuRen, const PatternTableFields& p,
                     const PatternTableFields& b, float odds = 5.0f, qint16 ninki = 1,
                     const QString& dsp = QStringLiteral("12"));

// Opens an in-memory database on the connection with WK_WakuBunseki1, "p-dbase",
// "b-dbase" and the queries WKQ_PtnBunseki1, WKQ_PtnBunsekiP and WKQ_PtnBunsekiB.
QSqlDatabase OpenDatabaseFixture(const QString& connection);

}  // namespace bv::test
