#pragma once
// A started run for the race steps: the date's venues chosen and started, purchases and
// payout downloads recorded by fakes.
#include <QMap>

#include "autorun/payout_step.h"
#include "autorun/recovery_stake.h"
#include "autorun/runner_boxes.h"
#include "autorun/ticket_step.h"
#include "autorun_fixture.h"

namespace bv::test {

// A course line "KT" or "KO" of a race: fields 2 .. 325 from the map, the others empty.
inline QString CourseLine(const QString& tag, const QString& venueRace, const QMap<int, QString>& fields) {
  QStringList all(326);
  all[0] = tag;
  all[1] = venueRace;
  for (auto it = fields.begin(); it != fields.end(); ++it) all[it.key()] = it.value();
  return all.join(QLatin1Char(',')) + QLatin1Char(',');
}

// An "HR" line: the key, then 18 pairs of combination and nine-character payout; the
// pairs not given are empty (blank combination, nine blanks).
inline QString PayoutLine(const QString& key16, const QMap<int, std::pair<QString, int>>& pairs) {
  QString line = QStringLiteral("HR,") + key16 + QLatin1Char(',');
  for (int i = 0; i < 18; ++i) {
    if (pairs.contains(i)) {
      line += pairs[i].first + QLatin1Char(',') + QStringLiteral("%1").arg(pairs[i].second, 9, 10, QLatin1Char('0')) +
              QLatin1Char(',');
    } else {
      line += QStringLiteral("  ,         ,");
    }
  }
  return line;
}

class RunnerTest : public AutorunTest {
 protected:
  QList<TicketOrders> orders;
  bool purchaseSucceeds = true;
  // The outcome of a purchase that does not succeed, and its report.
  PurchaseReport failure;
  int payoutDownloads = 0;
  std::function<void(const QString&)> onPayoutDownload;

  void SetUp() override {
    AutorunTest::SetUp();
    autorun::setTicketBuyer([this](const TicketOrders& o) {
      orders << o;
      return purchaseSucceeds ? PurchaseReport{PurchaseOutcome::Bought, QString()} : failure;
    });
    autorun::setPayoutDownload([this](const QString& path, const QString&) {
      ++payoutDownloads;
      if (onPayoutDownload) onPayoutDownload(path);
    });
  }
  void TearDown() override {
    autorun::setTicketBuyer(nullptr);
    autorun::setPayoutDownload(nullptr);
    AutorunTest::TearDown();
  }

  // The 25th (東京 3回11日 and 京都 2回7日, twelve races each) chosen whole and started.
  void startPast(int accounting = 0) {
    writeDay(QStringLiteral("20240525"), VenueDay(QStringLiteral("05"), 1, 12, QTime(10, 0)) +
                                             VenueDay(QStringLiteral("08"), 1, 12, QTime(10, 15)));
    choose(1);
    ChooseAccounting(accounting);
    ClickVenueBox(0, true);
    ClickVenueBox(1, true);
    StartAutoPurchase();
    RunnerCommand1Click(0);
  }
  AutoRaceTable& table(int v) { return runner().venues[v].table; }
  RunnerVenue& venue(int v) { return runner().venues[v]; }
  // Writes ticket rows (combination:odds) into the column and returns the end row.
  int tickets(int v, int c, const QStringList& rows) {
    for (int i = 0; i < rows.size(); ++i) table(v).setText(kFirstTicketRow + i, c, rows.at(i));
    return kFirstTicketRow + static_cast<int>(rows.size());
  }
};

}  // namespace bv::test
