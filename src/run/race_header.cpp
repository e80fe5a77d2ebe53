/*
 * Builds a race's three header lines and its weather text from the race's 41 parsed fields, its
 * race line and the date key, turning each code field into a name through the code tables.
 * ReloadWeatherTable refills the venue weather codes from the day's newest "WE" line.
 */
#include "run/race_header.h"

#include "platform/vb_strings.h"
#include "racedata/code_tables.h"
#include "racedata/race_lines.h"

namespace bv {

void WriteRaceHeader(const std::array<QString, 41>& f, const QString& raceLine,
                     const QString& dateKey, const QString& raceNumber,
                     RaceHeaderTexts& header) {
  const QString blanks3 = QStringLiteral("   ");
  // The 1-based characters 1-4, 5-6 and 7-8 of dateKey give year, month and day; characters 4-5 of
  // raceLine give the venue code.
  header.lines[0] = vb::Mid(dateKey, 1, 4) + QStringLiteral("年") + vb::Mid(dateKey, 5, 2) +
                    QStringLiteral("月") + vb::Mid(dateKey, 7, 2) + QStringLiteral("日   ") +
                    GetVenueName(vb::Mid(raceLine, 4, 2)) + raceNumber + QStringLiteral("R   ") +
                    f[18] + QStringLiteral("m   ");

  QString line2 = GetRaceTypeName(f[10]) + blanks3;
  if (!f[13].isEmpty()) line2 += GetRaceClassName(f[13]) + blanks3;
  // f[11] packs three one-character codes: the race symbol, the sex limit and the weight
  // condition.
  line2 += GetRaceSymbolName(vb::Mid(f[11], 1, 1));
  line2 += GetSexLimitName(vb::Mid(f[11], 2, 1));
  line2 += GetWeightConditionName(vb::Mid(f[11], 3, 1)) + blanks3;
  line2 += QStringLiteral("出走時刻") + PostTimeOfField(f[28]);
  header.lines[2] = line2;

  const long long edition = vb::ValInt(f[8]);
  // An edition of 0, which includes a field that reads as no number, leaves out the "第n回" prefix.
  header.lines[1] = (edition != 0 ? QStringLiteral("第%1回 ").arg(edition) : QString()) + f[5] +
                    QStringLiteral("        ") + GetGradeName(f[9]);

  // Without a weather field, header.weather is left as it was.
  if (f[33].isEmpty()) return;
  if (f[33] != QLatin1String("0")) header.weather = QStringLiteral("天気：") + GetWeatherName(f[33]);
  if (f[34] != QLatin1String("0"))
    header.weather += QStringLiteral("　芝：") + GetGoingName(f[34]);
  if (f[35] != QLatin1String("0"))
    header.weather += QStringLiteral("　ﾀﾞｰﾄ：") + GetGoingName(f[35]);
}

void ReloadWeatherTable(const QStringList& lines, WeatherTable& weather) {
  // Scanned from the end, and the return after the first match means only the last "WE" line is
  // read.
  for (qsizetype i = lines.size() - 1; i >= 0; --i) {
    const QString& line = lines[i];
    if (!line.startsWith(QLatin1String("WE"))) continue;
    // Groups begin at index 3, each being four characters and a comma: venue, weather, turf going
    // and dirt going. For example "5123," sets venue 5 to weather "1", turf "2" and dirt "3".
    qsizetype p = 3;
    while (p < line.size()) {
      const qsizetype q = line.indexOf(QLatin1Char(','), p);
      // A field longer than a group is the time stamp; a group without its comma ends too.
      if (q < 0 || q - p != 4) break;
      const QChar v = line[p];
      int venue = -1;
      // "A" stands for venue code 10; a group whose first character is neither a digit nor "A" is
      // passed over.
      if (v == QLatin1Char('A')) venue = 10;
      else if (v.isDigit()) venue = v.digitValue();
      if (venue >= 0) {
        weather.setCode(venue, WeatherTable::Weather, line.mid(p + 1, 1));
        weather.setCode(venue, WeatherTable::TurfGoing, line.mid(p + 2, 1));
        weather.setCode(venue, WeatherTable::DirtGoing, line.mid(p + 3, 1));
      }
      p = q + 1;
    }
    // Venues that are not in the line keep the codes they already held.
    return;
  }
}

}  // namespace bv
