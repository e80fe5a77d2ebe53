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

// A payout field of nine digits ("000000250").
inline QString payout(int yen) { return QStringLiteral("%1").arg(yen, 9, 10, QLatin1Char('0')); }
inline const QStringList kNoWinPair = {QStringLiteral("  "), QStringLiteral("         ")};
inline const QStringList kNoBracketPair = {QStringLiteral(" - "), QStringLiteral("         ")};
inline const QStringList kNoQuinellaPair = {QStringLiteral("  -  "), QStringLiteral("         ")};

// A day of 東京 and 京都 with a dead heat of each kind: 東京 1R for first place (a second win
// pair, "02:250 / 12:200"), 東京 5R for second place (a second bracket-quinella and quinella
// pair, "1-3:350/1-8:830", "01-06:420/01-16:1170"), and 京都 11R both, with seven-digit
// payouts, under 東京 11R of one pair each; the courses' hits of 東京 1R and 京都 11R.
inline QStringList deadHeatDay() {
  return {
      raLine("05", "1", "", "0", "", "10:05:00"),
      raLine("05", "5", "", "0", "", "12:20:00"),
      raLine("05", "11", "東京優駿", "70", "A", "15:40:00"),
      raLine("08", "11", "", "0", "", "15:35:00"),
      hrLine("05", 1, {"02", payout(250), "12", payout(200)}, QStringList{"1-6", payout(330)} + kNoBracketPair,
             QStringList{"02-12", payout(510)} + kNoQuinellaPair),
      hrLine("05", 5, QStringList{"06", payout(390)} + kNoWinPair, {"1-3", payout(350), "1-8", payout(830)},
             {"01-06", payout(420), "01-16", payout(1170)}),
      hrLine("05", 11, QStringList{"14", payout(980)} + kNoWinPair, QStringList{"7-8", payout(2740)} + kNoBracketPair,
             QStringList{"14-15", payout(6420)} + kNoQuinellaPair),
      hrLine("08", 11, {"11", payout(1234490), "14", payout(4567810)},
             {"2-8", payout(2811110), "3-8", payout(6781840)},
             {"03-17", payout(8448470), "06-17", payout(9879830)}),
      ddLine("05", 1, "HiMeML", "10100", "00000", "00000"),
      ddLine("08", 11, "LoLoLo", "01000", "00100", "00001"),
  };
}

// The widest sheet real race days give: 東京, 京都 and 阪神 with a dead heat of each kind in
// every race, every payout of seven digits, two-digit horse numbers.
inline QStringList widestDeadHeatDay() {
  QStringList lines;
  for (const char* venue : {"05", "08", "09"}) {
    for (int race = 1; race <= 12; ++race) {
      const QString v = QString::fromLatin1(venue);
      lines << raLine(v, QString::number(race), QString(), QStringLiteral("0"), QString(), QStringLiteral("15:45:00"))
            << hrLine(v, race, {"17", payout(8888888), "18", payout(8888888)},
                      {"7-8", payout(8888888), "8-8", payout(8888888)},
                      {"16-17", payout(8888888), "17-18", payout(8888888)})
            << ddLine(v, race, "HiMeML", "11111", "11111", "11111");
    }
  }
  return lines;
}

// A day of 東京 and 京都 without a dead heat, every race paying seven digits: the widest
// results of one pair.
inline QStringList widestDayWithoutDeadHeats() {
  QStringList lines;
  for (const char* venue : {"05", "08"}) {
    for (int race = 1; race <= 12; ++race) {
      const QString v = QString::fromLatin1(venue);
      lines << raLine(v, QString::number(race), QString(), QStringLiteral("0"), QString(), QStringLiteral("15:45:00"))
            << hrLine(v, race, QStringList{"18", payout(8888888)} + kNoWinPair,
                      QStringList{"8-8", payout(8888888)} + kNoBracketPair,
                      QStringList{"17-18", payout(8888888)} + kNoQuinellaPair)
            << ddLine(v, race, "HiMeML", "11111", "11111", "11111");
    }
  }
  return lines;
}


}  // namespace bv::test
