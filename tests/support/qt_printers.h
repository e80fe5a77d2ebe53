/*
 * Gives gtest PrintTo overloads for Qt strings, dates and times, placed in the namespace of those
 * types so gtest's lookup by argument finds them when printing values.
 */
#pragma once
// Readable gtest output for Qt strings, dates and times.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& b, std::ostream* os) { *os << '"' << b.toStdString() << '"'; }
// Times print to the second, so milliseconds do not show.
inline void PrintTo(const QTime& t, std::ostream* os) { *os << t.toString(QStringLiteral("HH:mm:ss")).toStdString(); }
inline void PrintTo(const QDate& d, std::ostream* os) { *os << d.toString(Qt::ISODate).toStdString(); }
inline void PrintTo(const QDateTime& t, std::ostream* os) { *os << t.toString(Qt::ISODate).toStdString(); }
QT_END_NAMESPACE
