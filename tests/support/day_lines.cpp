/*
 * Builds comma-separated day-file lines with fixed test values and padded race names.
 */
#include "support/day_lines.h"

#include <QStringList>

namespace bv::test {

QString RaceLineOfVenue05(int race, const QString& postTime) {
  // Fields not set stay empty; joining the 37 fields and adding the trailing comma gives 37
  // commas.
  QStringList f(37);
  f[0] = QStringLiteral("RA");
  f[1] = QStringLiteral("05");
  f[2] = QString::number(race);
  f[3] = QStringLiteral("3");
  f[4] = QStringLiteral("12");
  f[5] = QStringLiteral("レース%1").arg(race);
  f[8] = QStringLiteral("0");
  f[9] = QStringLiteral("E");
  f[10] = QStringLiteral("13");
  f[11] = QStringLiteral("A00");
  f[18] = QStringLiteral("1600");
  f[28] = postTime;
  f[33] = QStringLiteral("1");
  f[34] = QStringLiteral("2");
  f[35] = QStringLiteral("0");
  return f.join(QLatin1Char(',')) + QLatin1Char(',');
}

// A name of 4 characters gets 26 full-width blanks, 30 in all.
QString PaddedRaceName(const QString& name) { return name + QString(30 - name.size(), QChar(0x3000)); }

}  // namespace bv::test
