#pragma once
// Lines of the day file as the race views read them, built field by field.
#include <QString>
#include <QStringList>
#include <map>
#include <ostream>

namespace bv::test {

inline QString padded(QString s, int width) { return s.leftJustified(width, QLatin1Char(' '), true); }
inline QString tenths(int value, int width) {
  return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// The announcement time of the i-th of a series of entries a minute apart from 10:00.
inline QString minuteTime(int i) {
  return QStringLiteral("%1%2").arg(10 + i / 60, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0')) +
         QStringLiteral("00");
}

// An "O1" entry (the text after "O1,", the RaceKey and the comma): win fields of horses
// 1 to 18 (4 characters each, blanks when not given), place fields (3 + 3), bracket fields.
struct O1Entry {
  QString date = QStringLiteral("20240526");
  QString time = QStringLiteral("100000");
  std::map<int, QString> win, placeLow, placeHigh, bracket;
  QString text() const {
    QString s = QString(20, QLatin1Char('x')) + date + time;
    s = padded(s, 68);
    for (int h = 1; h <= 18; ++h) s += win.count(h) ? win.at(h) : QStringLiteral("    ");
    for (int h = 1; h <= 18; ++h) {
      s += placeLow.count(h) ? placeLow.at(h) : QStringLiteral("   ");
      s += placeHigh.count(h) ? placeHigh.at(h) : QStringLiteral("   ");
    }
    for (int k = 1; k <= 36; ++k) s += bracket.count(k) ? bracket.at(k) : QStringLiteral("    ");
    return s;
  }
};

struct O2Entry {
  QString date = QStringLiteral("20240526");
  QString time = QStringLiteral("100000");
  std::map<int, QString> quinella;
  QString text() const {
    QString s = padded(QString(20, QLatin1Char('x')) + date + time, 46);
    for (int k = 1; k <= 153; ++k) s += quinella.count(k) ? quinella.at(k) : QStringLiteral("     ");
    return s;
  }
};

// A "3H" line: entries (a, b, c, odds field of 6, rank field of 3).
struct TrioEntry {
  int a, b, c;
  QString odds, rank;
};
inline QString trioLine(const QString& shortKey, const QList<TrioEntry>& entries) {
  QString s = QStringLiteral("3H,") + shortKey + QLatin1Char(',');
  for (const TrioEntry& e : entries)
    s += tenths(e.a, 2) + tenths(e.b, 2) + tenths(e.c, 2) + padded(e.odds, 6) + padded(e.rank, 3);
  return s + QStringLiteral("0000012345");
}
inline QString trifectaLine(const QString& shortKey, const QList<TrioEntry>& entries) {
  QString s = QStringLiteral("3T,") + shortKey + QLatin1Char(',');
  for (const TrioEntry& e : entries)
    s += tenths(e.a, 2) + tenths(e.b, 2) + tenths(e.c, 2) + padded(e.odds, 7) + padded(e.rank, 4);
  return s + QStringLiteral("0000012345");
}

// An "SE" line of venue 05, race 11.
inline QString seLine(const QString& bracket, const QString& horse, const QString& name,
                      const QString& sex = QStringLiteral("1"), const QString& change = QString(),
                      const QString& popularity = QStringLiteral("1"),
                      const QString& odds = QStringLiteral("35")) {
  return QStringLiteral("SE,0511,%1,%2,%3,%4,4,480Kg,%5,騎手,%6,%7,")
      .arg(bracket, horse, name, sex, change, popularity, odds);
}

}  // namespace bv::test

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE
