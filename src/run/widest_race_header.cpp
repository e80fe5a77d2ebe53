#include "run/widest_race_header.h"

#include <QSet>
#include <QStringList>

#include "racedata/code_tables.h"
#include "racedata/race_lines.h"
#include "run/race_header.h"
#include "run/widest_digits.h"

namespace bv {

namespace {

// The numbers from..to written in decimal, as the day file writes a number field.
QStringList numbers(int from, int to) {
  QStringList out;
  for (int i = from; i <= to; ++i) out << QString::number(i);
  return out;
}

// Every character a one-byte text field can hold but a blank, which the field's reading trims.
QStringList characters() {
  QStringList out;
  for (char c = '!'; c <= '~'; ++c) out << QString(QLatin1Char(c));
  return out;
}

// Of the codes, the one whose name is widest; each name measured once.
QString widestCode(const QStringList& codes, QString (*name)(const QString&), const TextWidth& widthOf) {
  QSet<QString> measured;
  QString widest = codes.value(0);
  int widestWidth = -1;
  for (const QString& code : codes) {
    const QString shown = name(code);
    if (measured.contains(shown)) continue;
    measured.insert(shown);
    const int width = widthOf(shown);
    if (width > widestWidth) {
      widest = code;
      widestWidth = width;
    }
  }
  return widest;
}

}  // namespace

std::array<QString, 3> WidestRaceHeaderLines(const TextWidth& widthOf) {
  const WidestDigits digit(widthOf);
  const QStringList chars = characters();
  QStringList venueCodes;
  for (int v = 0; v <= 99; ++v) venueCodes << TwoDigits(v);

  std::array<QString, 41> f;
  f[5] = QString(30, QChar(0x99AC));  // 馬: every full-width character is one em wide
  f[8] = digit.number(3);
  f[9] = widestCode(chars, GetGradeName, widthOf);
  f[10] = widestCode(numbers(0, 99), GetRaceTypeName, widthOf);
  f[11] = widestCode(chars, GetRaceSymbolName, widthOf) + widestCode(chars, GetSexLimitName, widthOf) +
          widestCode(chars, GetWeightConditionName, widthOf);
  f[13] = widestCode(numbers(0, 999), GetRaceClassName, widthOf);
  f[18] = digit.number(4);
  f[28] = digit.number(2) + QLatin1Char(':') + digit.digits(2) + QStringLiteral(":00");
  const QString raceLine =
      QStringLiteral("RA,") + widestCode(venueCodes, GetVenueName, widthOf) + QLatin1Char(',');
  RaceHeaderTexts header;
  WriteRaceHeader(f, raceLine, digit.digits(8), digit.number(2), header);
  return header.lines;
}

}  // namespace bv
