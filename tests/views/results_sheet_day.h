#pragma once
// A race day of two venues (東京 05 and 京都 08) as the results sheet reads it: race
// lines, payout lines and bet-list summaries.
#include <QString>
#include <QStringList>

#include "view_lines.h"

namespace bv::test {

// A race line: venue, race, name [5], edition [8], grade [9], post time [28].
inline QString raLine(const QString& venue, const QString& race, const QString& name,
               const QString& edition, const QString& grade, const QString& postTime) {
  QStringList f(37);
  f[0] = QStringLiteral("RA");
  f[1] = venue;
  f[2] = race;
  f[5] = name;
  f[8] = edition;
  f[9] = grade;
  f[28] = postTime;
  return f.join(QLatin1Char(',')) + QLatin1Char(',');
}

// A payout line: win pairs, bracket pairs and quinella pairs (combination, payout); the
// place and wide pairs without a result.
inline QString hrLine(const QString& venue, int race, const QStringList& win, const QStringList& bracket,
               const QStringList& quinella) {
  QString s = QStringLiteral("HR,20240526%1%2%3,").arg(venue, QStringLiteral("0312"),
                                                      bv::test::tenths(race, 2));
  auto pairs = [&s](const QStringList& p) {
    for (const QString& x : p) s += x + QLatin1Char(',');
  };
  pairs(win);
  for (int i = 0; i < 4; ++i) s += QStringLiteral("  ,         ,");
  pairs(bracket);
  pairs(quinella);
  for (int i = 0; i < 4; ++i) s += QStringLiteral("  -  ,         ,");
  return s;
}

// A bet-list summary: pattern code and the flags of the win, bracket and quinella courses
// (five each; the sixth of each group always empty).
inline QString ddLine(const QString& venue, int race, const QString& pattern, const QString& win,
               const QString& bracket, const QString& quinella) {
  QString s = QStringLiteral("DD,20240526%1%2,%3,晴,良,").arg(venue, bv::test::tenths(race, 2), pattern);
  for (const QString& group : {win, bracket, quinella}) {
    for (int i = 0; i < 5; ++i) s += (group[i] == QLatin1Char('1') ? QStringLiteral("1") : QString()) + QLatin1Char(',');
    s += QLatin1Char(',');
  }
  return s;
}

inline QStringList twoVenueDay() {
  return {
      raLine("05", "1", "", "0", "", "9:50:00"),
      raLine("05", "5", "A", "0", "0", "12:05:00"),  // a title of one character
      raLine("05", "11", "東京優駿　　　　", "70", "A", "15:40:00"),
      raLine("05", "12", "目黒記念", "0", "B", "16:20:00"),
      raLine("05", "12", "目黒記念", "0", "B", "16:25:00"),  // a later line overwrites
      raLine("05", "13", "幻の競走", "0", "B", "17:00:00"),  // no place on the sheet
      raLine("08", "11", "　　　　　　", "0", "", "15:35:00"),  // a name of blanks only
      hrLine("05", 11,
             {"03", "000000250", "05", "000000310"},
             {"2-3", "000000900", " - ", "         "},
             {"03-05", "000001500", "  -  ", "         "}),
      hrLine("05", 12, {"07", "000000480", "  ", "         "},
             {"0-0", "000000000", " - ", "         "},
             {"01-07", "000002210", "07-09", "000003300"}),
      hrLine("08", 11, {"01", "000000150", "  ", "         "},
             {"1-1", "000000720", " - ", "         "}, {"01-02", "000000640", "  -  ", "         "}),
      ddLine("05", 11, "HiMeML", "10000", "00100", "00001"),
      ddLine("05", 11, "LoLoLo", "01000", "00000", "00000"),
      ddLine("05", 12, "", "00000", "11111", "00010"),
      ddLine("05", 3, "MeMeMe", "11111", "11111", "11111"),  // no payouts: no hits
      ddLine("05", 7, "HiHiHi", "00000", "00000", "00000"),  // no race line
  };
}

inline const QStringList kVenues = {QStringLiteral("東京(3回12日)"), QStringLiteral("京都(2回8日)")};


}  // namespace bv::test
