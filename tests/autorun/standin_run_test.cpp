// The automatic run in purchase mode buying through the betting client from the stand-in
// betting service on loopback: a run started again on the same day never buys a race
// twice, and a purchase that may have been made, or was made without its record, stays
// bought, is named in the runner's log and stops the run.
#include <signal.h>
#include <sys/resource.h>

#include "betting/gui/purchase_window.h"
#include "betting/standin_fixture.h"
#include "engine_fixture.h"
#include "kit/gui/form_registry.h"

namespace bv::test {
namespace {

class StandinRun : public EngineTest {
 protected:
  standin::BettingStandin standin{loopbackTls().serverConfiguration};

  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(standin.listen());
    UseStandin(standin, home);
    RegisterBettingForms();  // the runner buys through the betting client
  }
  void TearDown() override {
    forms::reset();
    purchase_window::setProvider({});
    LeaveStandin();
    EngineTest::TearDown();
  }

  // Today's run in purchase mode; race 1 of 東京 (10:00, bet time 09:45) on the bracket
  // quinella course whose tickets are 1-2 at 3.0 and 3-4 at 8.0.
  void startBuying(bool writeTheDay = true) {
    if (writeTheDay) {
      startToday();
    } else {  // the day file stays as the earlier run left it
      choose(0);
      ChooseAccounting(0);
      ClickVenueBox(0, true);
      ClickVenueBox(1, true);
      StartAutoPurchase();
      RunnerCommand1Click(0);
    }
    setup().Option1 = 1;
    setup().venues[0].Text2 = QStringLiteral("1200");
    table(0).setText(kCourseCodeRow, 3, QStringLiteral("13"));
  }
  QStringList dayLines() const { return readCp932Lines(paths::dayFilePath(QStringLiteral("20240526"))); }
  QStringList linesStartingWith(const QString& head) const {
    QStringList out;
    for (const QString& line : dayLines())
      if (line.startsWith(head)) out << line;
    return out;
  }
  qint64 ticketAmounts(int v, int c) {
    qint64 sum = 0;
    for (int row = kFirstTicketRow; row <= 25; ++row) sum += WholeYen(table(v).text(row, c).section(':', 2, 2));
    return sum;
  }
};

TEST_F(StandinRun, ARunStartedAgainBuysNoRaceTwiceAndSettlesItOnce) {
  // The second start in the same program (the runs' own record), and after the program
  // itself was started again (the PAT line of the day file).
  for (const bool programRestarted : {false, true}) {
    SCOPED_TRACE(programRestarted ? "program restarted" : "same program");
    resetAutoRun();
    const qsizetype votes = standin.votes().size();
    const int confirmations = standin.count("/pw_070_i.cgi");
    at(9, 45);
    startBuying();
    ticks(1, 10);
    ASSERT_EQ(standin.votes().size(), votes + 2) << messages.texts().join('|').toStdString();
    const QString stake = table(0).text(kStakeRow, 3);
    const QStringList tickets = {table(0).text(8, 3), table(0).text(9, 3)};
    ASSERT_EQ(linesStartingWith("PAT,").size(), 1);

    RunnerCommand1Click(1);
    EndAutoPurchase();
    if (programRestarted) autoRun().bought.clear();
    at(9, 50);
    startBuying(false);
    ticks(1, 10);
    EXPECT_EQ(standin.count("/pw_070_i.cgi"), confirmations + 1);  // nothing sent for race 1
    EXPECT_EQ(standin.votes().size(), votes + 2);
    EXPECT_EQ(raceState(0, 1), QStringLiteral("1"));
    EXPECT_EQ(table(0).text(kStakeRow, 3), stake);
    EXPECT_EQ(table(0).text(8, 3), tickets[0]);
    EXPECT_EQ(table(0).text(9, 3), tickets[1]);
    EXPECT_EQ(runner().L_AT_Tousi, stake);  // the day's totals count the stake once

    // The payout arrives: 1-2 pays 12.40 per yen; race 1 is settled once.
    linefile::appendLine(paths::dayFilePath(QStringLiteral("20240526")),
                         PayoutLine(QStringLiteral("2024052605031201"), {{6, {QStringLiteral("1-2"), 1240}}}));
    at(10, 10);
    ticks(1, 10);
    EXPECT_EQ(raceState(0, 1), kRaceDone);
    const qint64 paid = WholeYen(tickets[0].section(':', 2, 2)) * 1240 / 100;
    EXPECT_EQ(venue(0).Harai, QString::number(paid));
    EXPECT_EQ(venue(0).TRuison, stake);
    EXPECT_EQ(runner().L_AT_Balance, QString::number(paid - WholeYen(stake)));
    EXPECT_EQ(linesStartingWith("PAT,").size(), 1);
  }
}

TEST_F(StandinRun, AConfirmationWhoseAnswerIsLostStaysBoughtUnderEveryPolicy) {
  for (const int policy : {0, 1, 2}) {
    SCOPED_TRACE(policy);
    resetAutoRun();
    const qsizetype votes = standin.votes().size();
    const int confirmations = standin.count("/pw_070_i.cgi");
    at(9, 45);
    startBuying();
    liveOptions().P_Opt2 = policy;
    standin.failAt(standin::Step::Confirm, standin::Fault::TakenThenDropped, 1);
    ticks(1, 10);
    EXPECT_EQ(standin.count("/pw_070_i.cgi"), confirmations + 1);  // never sent again
    ASSERT_EQ(standin.votes().size(), votes + 2);                   // the service took the votes
    const qint64 stake = ticketAmounts(0, 3);
    EXPECT_GT(stake, 0);
    EXPECT_EQ(table(0).text(kStakeRow, 3), QStringLiteral("購入ERR"));
    EXPECT_EQ(raceState(0, 1), QStringLiteral("1"));
    EXPECT_EQ(venue(0).TRuison, QString::number(stake));
    EXPECT_EQ(venue(0).Ruison, QString::number(stake));
    EXPECT_EQ(runner().L_AT_Tousi, QString::number(stake));
    EXPECT_FALSE(runner().anyTimerOn());
    EXPECT_EQ(table(0).status(), kStatusStopped);
    EXPECT_EQ(table(0).cells[kPostTimeRow][3].back, colourValue(192, 192, 192));
    ASSERT_EQ(runner().log.size(), 1);
    EXPECT_EQ(runner().log[0],
              "09:45:00 東京1R: IPAT投票のページから返事が来ませんでした "
              "投票が受け付けられている可能性があります。IPATの投票履歴をご確認ください。");
    EXPECT_EQ(linesStartingWith("ERR,"), QStringList{"ERR,ConnectErr :6PAT Err"});
  }
}

// Appends beyond the size the day file has fail while it is in force (for every user,
// root included): the day file cannot be written.
class DayFileFull {
 public:
  explicit DayFileFull(const QString& path) {
    getrlimit(RLIMIT_FSIZE, &before_);
    signal(SIGXFSZ, SIG_IGN);
    rlimit full = before_;
    full.rlim_cur = static_cast<rlim_t>(QFileInfo(path).size());
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~DayFileFull() {
    setrlimit(RLIMIT_FSIZE, &before_);
    signal(SIGXFSZ, SIG_DFL);
  }

 private:
  rlimit before_{};
};

TEST_F(StandinRun, APurchaseWhoseRecordCannotBeWrittenIsShownAndStopsTheRun) {
  at(9, 45);
  startBuying();
  // The race's course lines are in the day file already: no child writes to it.
  const QString day = paths::dayFilePath(QStringLiteral("20240526"));
  for (const QString& line : FullCourseLines(QStringLiteral("0501"))) linefile::appendLine(day, line);
  const QStringList before = dayLines();
  standin.setNextReceipt(37);
  {
    const DayFileFull full(day);
    ticks(1, 10);
  }
  ASSERT_EQ(standin.votes().size(), 2);
  EXPECT_EQ(dayLines(), before);  // no PAT line could be written
  const qint64 stake = ticketAmounts(0, 3);
  EXPECT_EQ(table(0).text(kStakeRow, 3), QString::number(stake));
  EXPECT_EQ(raceState(0, 1), QStringLiteral("1"));
  EXPECT_EQ(venue(0).TRuison, QString::number(stake));
  EXPECT_FALSE(runner().anyTimerOn());
  ASSERT_EQ(runner().log.size(), 1);
  const QString& line = runner().log[0];
  EXPECT_TRUE(line.startsWith("09:45:00 東京1R: 購入しましたが、購入記録を書き込めませんでした。 PAT,01=10005110")) << line.toStdString();
  EXPECT_TRUE(line.endsWith(":BUY/37")) << line.toStdString();
  EXPECT_EQ(autoRun().bought.count(QStringLiteral("20240526/05/1")), 1u);  // never bought again
}

}  // namespace
}  // namespace bv::test
