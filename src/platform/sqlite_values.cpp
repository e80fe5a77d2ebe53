/*
 * Binds and reads values directly on the sqlite3_stmt behind a prepared Qt query. statementOf gets
 * the handle, bindAll resets it and binds by position, step advances it and turns failures into
 * QSqlError, column and fields read the row's values and names, and release resets it and clears
 * its bindings. Text crosses in both directions as UTF-16, the form QString holds.
 */
#include "platform/sqlite_values.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlField>
#include <QSqlResult>
#include <QTime>
#include <QUuid>
#include <sqlite3.h>

namespace bv::sqlite {

namespace {

// Reads up to the terminating zero, the form in which SQLite returns these texts.
QString text16(const void* text) { return QString(static_cast<const QChar*>(text)); }

// The driver's error: its own text, SQLite's message of the connection and the code.
QSqlError driverError(sqlite3_stmt* stmt, const char* what, QSqlError::ErrorType type, int code) {
  // The first text is translated in the QSQLiteResult context, so it reads as Qt's driver messages
  // do; the SQLite result code becomes the error's code text.
  return QSqlError(QCoreApplication::translate("QSQLiteResult", what),
                   text16(sqlite3_errmsg16(sqlite3_db_handle(stmt))), type, QString::number(code));
}

// Whether the driver binds the value as Null.
bool isNullValue(const QVariant& v) {
  // Example: QString() binds NULL, while an empty but non-null string binds empty text.
  if (v.isNull()) return true;
  switch (v.typeId()) {
    case QMetaType::QString: return static_cast<const QString*>(v.constData())->isNull();
    case QMetaType::QByteArray: return static_cast<const QByteArray*>(v.constData())->isNull();
    case QMetaType::QDateTime: return !static_cast<const QDateTime*>(v.constData())->isValid();
    case QMetaType::QDate: return static_cast<const QDate*>(v.constData())->isNull();
    case QMetaType::QTime: return !static_cast<const QTime*>(v.constData())->isValid();
    case QMetaType::QUuid: return static_cast<const QUuid*>(v.constData())->isNull();
    default: return false;
  }
}

// The length is given in bytes (characters times two); SQLITE_TRANSIENT makes SQLite copy the
// text, so the temporary string may go right after.
int bindText(sqlite3_stmt* stmt, int at, const QString& text) {
  return sqlite3_bind_text16(stmt, at, text.utf16(), int(text.size()) * int(sizeof(QChar)),
                             SQLITE_TRANSIENT);
}

int bindOne(sqlite3_stmt* stmt, int at, const QVariant& v) {
  // Null checks come first, so the switch only sees values that carry content.
  if (isNullValue(v)) return sqlite3_bind_null(stmt, at);
  switch (v.typeId()) {
    case QMetaType::QByteArray: {
      const auto* bytes = static_cast<const QByteArray*>(v.constData());
      return sqlite3_bind_blob(stmt, at, bytes->constData(), int(bytes->size()), SQLITE_TRANSIENT);
    }
    // A bool binds as the integer 0 or 1.
    case QMetaType::Int:
    case QMetaType::Bool: return sqlite3_bind_int(stmt, at, v.toInt());
    case QMetaType::Double: return sqlite3_bind_double(stmt, at, v.toDouble());
    // UInt takes the 64-bit path because values above the int range would not fit
    // sqlite3_bind_int.
    case QMetaType::UInt:
    case QMetaType::LongLong: return sqlite3_bind_int64(stmt, at, v.toLongLong());
    case QMetaType::QDateTime:
      return bindText(stmt, at, v.toDateTime().toString(Qt::ISODateWithMs));
    case QMetaType::QTime: return bindText(stmt, at, v.toTime().toString(u"hh:mm:ss.zzz"));
    default: return bindText(stmt, at, v.toString());
  }
}

}  // namespace

// Only a handle whose type name is exactly "sqlite3_stmt*" is accepted; any other handle gives
// nullptr.
sqlite3_stmt* statementOf(const QSqlResult* result) {
  if (!result) return nullptr;
  const QVariant handle = result->handle();
  if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0) return nullptr;
  return *static_cast<sqlite3_stmt* const*>(handle.constData());
}

QSqlError bindAll(sqlite3_stmt* stmt, const QVariantList& values) {
  // Reset first: SQLite refuses bindings on a statement that has been stepped and not reset.
  sqlite3_reset(stmt);
  // A count mismatch is reported before anything is bound; two placeholders and three values fail
  // here.
  if (sqlite3_bind_parameter_count(stmt) != values.size())
    return QSqlError(QCoreApplication::translate("QSQLiteResult", "Parameter count mismatch"),
                     QString(), QSqlError::StatementError);
  for (qsizetype i = 0; i < values.size(); ++i) {
    // SQLite numbers parameters from 1, so value 0 goes to placeholder 1.
    const int res = bindOne(stmt, int(i) + 1, values[i]);
    if (res != SQLITE_OK)
      return driverError(stmt, "Unable to bind parameters", QSqlError::StatementError, res);
  }
  return QSqlError();
}

int step(sqlite3_stmt* stmt, QSqlError* error) {
  const int res = sqlite3_step(stmt);
  if (res == SQLITE_ROW) return 1;
  if (res == SQLITE_DONE) return 0;
  // Returns the statement to its start after a failure, so it can be bound and run again.
  sqlite3_reset(stmt);
  *error = driverError(stmt, "Unable to fetch row", QSqlError::ConnectionError, res);
  return -1;
}

QVariant column(sqlite3_stmt* stmt, int i) {
  switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_BLOB:
      return QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, i)),
                        sqlite3_column_bytes(stmt, i));
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT: return sqlite3_column_double(stmt, i);
    // SQL NULL comes back as a null QVariant of type QString, not as an invalid variant.
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
    default:
      // The byte count is read after the UTF-16 text and halved to get characters.
      return QString(static_cast<const QChar*>(sqlite3_column_text16(stmt, i)),
                     sqlite3_column_bytes16(stmt, i) / qsizetype(sizeof(QChar)));
  }
}

int columnCount(sqlite3_stmt* stmt) { return sqlite3_column_count(stmt); }

QSqlRecord fields(sqlite3_stmt* stmt) {
  QSqlRecord record;
  for (int i = 0; i < sqlite3_column_count(stmt); ++i)
    record.append(QSqlField(text16(sqlite3_column_name16(stmt, i)).remove(QLatin1Char('"')),
                            QMetaType(),
                            text16(sqlite3_column_table_name16(stmt, i)).remove(QLatin1Char('"'))));
  return record;
}

void release(sqlite3_stmt* stmt) {
  // Clears the bindings as well, so values from the last run are not carried into the next.
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
}

}  // namespace bv::sqlite
