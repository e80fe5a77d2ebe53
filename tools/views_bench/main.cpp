// Times ColourAxisGrid over a full trio and trifecta axis grid (18 horses, every cell with
// odds) with 50 pending bets and 32,767 bought bets of the race, and reports the median and
// the slowest of the runs. The target is below 100 ms per run; exits 1 when the median
// misses it.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "views/trio_axis_grid.h"

using namespace bv;

// Builds every input once: odds for each ordered triple of distinct horses, an 18-row race card,
// one trio and one trifecta result, 50 pending bets and a full purchase list. It then runs 20
// rounds over both axis kinds. Each round lays out and fills a fresh grid outside the timed span
// and times only the colouring call. It returns 2 as soon as a sampled cell lacks a background,
// otherwise sorts the 40 samples for the report.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  TrioOddsTables odds;
  for (int a = 1; a <= 18; ++a)
    for (int b = 1; b <= 18; ++b)
      for (int c = 1; c <= 18; ++c)
        if (a != b && b != c && a != c) {
          odds.setCell(a, b, c, TrioOddsTables::TrioOdds, QString::number((a * b * c) % 500 + 1.5));
          odds.setCell(a, b, c, TrioOddsTables::TrifectaOdds, QString::number((a * 7 + b * 3 + c) % 3000 + 10.5));
        }
  RaceCardTable card;
  for (int h = 1; h <= 18; ++h) {
    // Two horses per bracket, capped at 8: horses 1 and 2 get bracket 1, while 15 to 18 all get
    // bracket 8, since (17+1)/2 = 9 is capped.
    card.rows[h].Bracket = QString::number((h + 1) / 2 > 8 ? 8 : (h + 1) / 2);
    card.rows[h].HorseNumber = QString::number(h);
  }
  const RaceCardGrid cardGrid = BuildRaceCardGrid(card, OddsDisplayTables{}, QString(), 0);
  ResultPanel results;
  results.L_3RenH[0] = QStringLiteral("01-02-03");
  results.L_3RenT[0] = QStringLiteral("05-03-01");
  TrioPendingBets pending;
  for (int n = 0; n < 50; ++n)
    pending.add({n % 2 ? QStringLiteral("1") : QStringLiteral("0"),
                 QStringLiteral("05-%1-%2").arg(n % 17 + 1, 2, 10, QLatin1Char('0')).arg(n % 13 + 2, 2, 10, QLatin1Char('0')),
                 QStringLiteral("12.3"), QStringLiteral("100")});
  TrioPurchaseList bought;
  // Counts n in base 18 across the three fields: n = 325 gives "02-01-02". Two of every three
  // entries carry the 東京11R label, the rest 中山11R.
  for (int n = 0; n < TrioPurchaseList::kCapacity; ++n)
    bought.entries.append({n % 2 ? QStringLiteral("1") : QStringLiteral("0"),
                           QStringLiteral("%1-%2-%3")
                               .arg(n % 18 + 1, 2, 10, QLatin1Char('0'))
                               .arg((n / 18) % 18 + 1, 2, 10, QLatin1Char('0'))
                               .arg((n / 324) % 18 + 1, 2, 10, QLatin1Char('0')),
                           QStringLiteral("45.6"), QStringLiteral("0000100"),
                           n % 3 ? QStringLiteral("東京11R 0012") : QStringLiteral("中山11R 0012")});
  AxisColourInputs in{&cardGrid, &results, &pending, &bought, QStringLiteral("東京11")};

  std::vector<double> times;
  for (int run = 0; run < 20; ++run) {
    for (AxisKind kind : {AxisKind::Trio, AxisKind::Trifecta}) {
      AxisGrid grid;
      LayOutAxisGrid(grid, 18);
      FillAxisGrid(grid, kind, QStringLiteral("5番 馬"), odds, 18);
      QElapsedTimer clock;
      clock.start();
      const AxisGridColours colours = ColourAxisGrid(grid, kind, in);
      // Nanoseconds divided by 1e6 give milliseconds as a fraction.
      times.push_back(clock.nsecsElapsed() / 1e6);
      if (!colours.background[21][20]) return 2;  // every odds cell is painted
    }
  }
  std::sort(times.begin(), times.end());
  // With 40 samples this takes index 20, the upper of the two middle values.
  const double median = times[times.size() / 2];
  std::printf("ColourAxisGrid, 18 horses, 50 pending, %d bought: median %.2f ms, slowest %.2f ms (%d runs)\n",
              TrioPurchaseList::kCapacity, median, times.back(), static_cast<int>(times.size()));
  return median < 100.0 ? 0 : 1;
}
