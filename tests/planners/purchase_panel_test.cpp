// The purchase panel over the day's one purchase list: settlement against the payout
// lines, grid and totals, the time rule and the orders, buying through the stand-in
// betting service, recording, saving, clearing, the principal from the loss and the check
// memo's marks.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

#include <QDir>
#include <QFileInfo>


#include "betting/betting_exchange_guard.h"
#include "betting/deposit.h"
#include "betting/gui/purchase_window.h"
#include "betting/journal_filling.h"
#include "betting/purchase_window.h"
#include "betting/standin_fixture.h"
#include "betting/unfinished_purchases.h"
#include "handover/purchase_journal.h"
#include "kit/gui/form_registry.h"
#include "planners/planner_fixture.h"
#include "planners/purchase_orders.h"
#include "planners/purchase_settlement.h"
#include "platform/codec.h"
#include "platform/disk_sync.h"
#include "platform/line_file.h"
#include "racedata/day_store.h"
#include "run/run_state.h"
#include "run/run_tables.h"
#include "support/file_size_limit.h"
#include "support/journal_outcome_fault.h"
#include "support/qt_printers.h"

using namespace bv;
using namespace bv::test;

namespace {

// An "HR" line of race r at venue v: win (f0-f3), bracket quinella (f12-f15) and quinella
// (f16-f19) as given, every other field empty.
QString HrLine(const QString& venue, int race, const QStringList& win,
               const QStringList& bracket, const QStringList& quinella) {
  QStringList f(22);
  for (int i = 0; i < 4; ++i) f[i] = i < win.size() ? win[i] : (i % 2 ? "" : "  ");
  for (int i = 0; i < 4; ++i) f[12 + i] = i < bracket.size() ? bracket[i] : (i % 2 ? "" : " - ");
  for (int i = 0; i < 4; ++i) f[16 + i] = i < quinella.size() ? quinella[i] : (i % 2 ? "" : "  -  ");
  const QString key = "20260510" + venue + "0204" + QStringLiteral("%1").arg(race, 2, 10, QLatin1Char('0'));
  return "HR," + key + "," + f.join(',') + ",";
}

PurchaseEntry Entry(const QString& kind, const QString& combo, const QString& stake,
                    const QString& label, const QString& receipt = "1") {
  return {kind, combo, stake, QString(), receipt, label, QString()};
}

QStringList Payouts(const PurchaseList& list) {
  QStringList out;
  for (const auto& e : list.entries) out << e.payout;
  return out;
}

}  // namespace

TEST(PurchaseSettlement, PaysEachEntryFromTheLastLineOfItsRace) {
  const QStringList day = {
      HrLine("05", 11, {"07", "000000350", "  ", ""}, {"3-5", "000001230", " - ", ""},
             {"03-07", "000001230", "  -  ", ""}),
      // A dead heat: second winners in fields 2, 14 and 18.
      HrLine("06", 9, {"01", "000000200", "12", "000000410"}, {"1-2", "000000500", "4-8", "000123456"},
             {"01-02", "000000900", "01-12", "000010000"}),
      // No bracket result written as "0-0" and " - ".
      HrLine("05", 12, {}, {"0-0", "000000000", " - ", "000000000"}, {}),
      // A second line of race 05-11 that pays 3-5 differently: the later line decides.
      HrLine("05", 11, {"07", "000000350"}, {"3-5", "000001300"}, {}),
      "KL,枠,3-5,500,,1,東京11R,",
      HrLine("06", 1, {"03"}, {}, {}),  // cut short: the missing fields count as empty
  };
  const auto table = BuildDayPayoutTable(day);
  ASSERT_EQ(table.size(), 5u);
  EXPECT_EQ(table[0].RaceLabel, "東京11R");
  EXPECT_EQ(table[0].Items[2].text(), "3-5:12.30");
  EXPECT_EQ(table[1].Items[3].text(), "4-8:1,234.56");
  EXPECT_TRUE(table[2].Items[2].Combination.isEmpty());
  EXPECT_TRUE(table[2].Items[3].Combination.isEmpty());
  EXPECT_TRUE(table[4].Items[0].Combination == "03" && table[4].Items[0].Per100 == 0);

  PurchaseList list;
  list.entries = {Entry("枠", "3-5", "500", "東京11R"),     Entry("馬", "03-07", "1000", "東京11R"),
                  Entry("単", "12", "1000", "中山09R"),      Entry("枠", "4-8", "100", "中山09R"),
                  Entry("馬", "01-12", "100000", "中山09R"), Entry("枠", "0-0", "100", "東京12R"),
                  Entry("単", "07", "100", "東京10R"),       Entry("単", "07", "abc", "東京11R")};
  list.entries[6].payout = "999";  // an earlier payout stays when nothing matches
  SettlePurchaseList(list, table);
  EXPECT_EQ(Payouts(list), (QStringList{"6500", "12300", "4100", "123456", "10000000", "", "999", "0"}));
  // Without the second line of the race, 3-5 at 500 pays 6,150.
  PurchaseList one;
  one.entries = {Entry("枠", "3-5", "500", "東京11R")};
  SettlePurchaseList(one, BuildDayPayoutTable({day[0]}));
  EXPECT_EQ(Payouts(one), QStringList{"6150"});
}

TEST(PurchaseSettlement, MoneyTexts) {
  const struct { const char* text; qint64 value; } cases[] = {
      {"12300", 12300}, {"1,234", 1234}, {"1E+07", 10000000}, {"2.5", 2}, {"3.5", 4},
      {"", 0}, {"abc", 0}, {"-600", -600}, {"99999999999", 99999999999LL}};
  for (const auto& c : cases) EXPECT_EQ(MoneyValue(c.text), c.value) << c.text;
}

TEST(PurchaseOrders, TimeRuleRaceNumbersVenuesAndWeekdays) {
  const QDateTime at1047(QDate(2026, 5, 10), QTime(10, 47));
  EXPECT_TRUE(PurchaseTimeOpen(at1047, "20260510", "9:50:00"));
  EXPECT_FALSE(PurchaseTimeOpen(at1047.addSecs(60), "20260510", "9:50:00"));
  EXPECT_FALSE(PurchaseTimeOpen(at1047, "20260509", "15:50:00"));
  EXPECT_TRUE(PurchaseTimeOpen(at1047, "20260511", "0:10:00"));
  EXPECT_FALSE(PurchaseTimeOpen(at1047, "20260510", ""));
  EXPECT_FALSE(PurchaseTimeOpen(at1047, "20260510", "発走未定"));

  TicketOrderList o;
  const std::vector<ShownAccountRow> rows = {
      {"馬", "03-07", "1000"}, {"馬", "05-06", "500"}, {"馬", "", "100"}, {"馬", "01-02", "300"}};
  PurchaseRace saturday{true, "20260509", "05", "東京", "9R"};
  FillTicketOrders(o, rows, "4", saturday);
  EXPECT_EQ(o.OrderLastIndex, 2);
  EXPECT_EQ(o.OrderVenueCode, "5");
  EXPECT_EQ(o.OrderWeekday, "7");
  EXPECT_EQ(o.OrderRaceNumbers[0], "9");
  EXPECT_EQ(o.OrderBetTypes[2], "4");
  EXPECT_EQ(o.OrderCombinations[2], "01-02");
  EXPECT_EQ(o.OrderAmounts[1], 500);
  EXPECT_EQ(PurchaseRaceLabel(saturday), "東京09R");
  PurchaseRace kokura{true, "20260510", "10", "小倉", "11R"};
  FillTicketOrders(o, rows, "1", kokura);
  EXPECT_EQ(o.OrderVenueCode, "A");
  EXPECT_EQ(o.OrderWeekday, "1");
  EXPECT_EQ(PurchaseRaceLabel(kokura), "小倉11R");
}

namespace {

class PurchasePanel : public StandinFixture {
 protected:
  PurchasePanel() {
    ResetSharedPlannerState();
    race.Sources.purchaseRace = [this] { return chosen; };
    race.Sources.checkMemo = [this] { return memo; };
    race.PostTime = "15:35:00";
    runTables().dayStore.load("20260510");
  }
  // Account lines as the window shows them.
  static void ShowLines(PlannerModel& m, const QList<QStringList>& lines) {
    for (auto& l : m.Display.Lines) l = AccountLine();
    for (qsizetype i = 0; i < lines.size(); ++i) {
      auto& l = m.Display.Lines[static_cast<size_t>(i)];
      l.Kbn = lines[i][0];
      l.Kaime = lines[i][1];
      l.Tousi = lines[i][2];
    }
  }
  PurchaseList& list() { return runTables().dayStore.purchases(); }
  QString dayFile() const { return home.file("Data/20260510.data"); }
  // Lines of the day before any purchase, more bytes than the journal will hold, so that a
  // file-size limit can fill the day file while the journal still takes its lines.
  void fillDayBeforePurchases() {
    writeCp932Lines(dayFile(), QStringList(20, QString("RA,%1,").arg(QString(40, 'x'))));
    runTables().dayStore.load("20260510");
  }
  // The journal record of the quinella planner's purchase of the rows in the chosen race,
  // as its buyer records it before the confirmation is sent.
  JournalRecord quinellaRecord(const std::vector<ShownAccountRow>& rows) const {
    TicketOrderList o;
    FillTicketOrders(o, rows, "4", chosen);
    o.OrderDateKey = chosen.DateKey;
    o.OrderLabel = PurchaseRaceLabel(chosen);
    o.Buyer = PurchaseBuyer::Planner;
    o.BuyerName = "RP4200";
    return journal::recordOf(o);
  }
  // A purchase of the rows made in the automatic run, which leaves its lines to the list
  // until the user saves it (its process then ends before they are saved).
  void buyInTheAutomaticRun(const QList<QStringList>& rows) {
    ShowLines(quinella, rows);
    runState().autoRunFlag = true;
    messages.answer(MsgAnswer::Yes);
    quinella.ImageClick(0);
    runState().autoRunFlag = false;
  }
  QStringList klLines() {
    QStringList out;
    for (const QString& l : todaysLines())
      if (l.startsWith("KL")) out << l;
    return out;
  }
  // Two starts that each list the total, silently; the day file then holds the purchase
  // lines given, and the journal's first purchase is kept.
  void expectEachStartLists(const QString& total, const QStringList& lines) {
    messages.clear();
    for (int start = 0; start < 2; ++start) EXPECT_EQ(StartAgain(quinella, "20260510"), total) << start;
    EXPECT_EQ(klLines(), lines);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(journal::readAll().value(0).linesKept);
  }

  PlannerRace race;
  PurchaseRace chosen{true, "20260510", "05", "東京", "11R"};
  QString memo;
  PlannerModel bracket{BracketPlannerConfig(), &race.Sources};
  PlannerModel quinella{QuinellaPlannerConfig(), &race.Sources};
  PlannerModel win{WinPlannerConfig(), &race.Sources};
};

}  // namespace

TEST_F(PurchasePanel, BuyRecordsTheRowsBoughtSavesThemAndTellsTheReceipt) {
  quinella.Setup();
  list().entries = {Entry("枠", "3-5", "500", "東京11R")};
  list().entries[0].payout = "6150";
  quinella.RefreshPurchaseListGrid();
  ShowLines(quinella, {{"馬", "03-07", "1000"}, {"馬", "05-06", "500"}});
  messages.answer(MsgAnswer::Yes);
  quinella.ImageClick(0);
  ASSERT_EQ(standin.votes().size(), 2u);  // one per order
  ASSERT_EQ(list().count(), 3);
  // The receipt carries the purchase's id, so that its lines stay its own.
  const QString receipt = "1#" + purchaseResults().PurchaseId;
  EXPECT_EQ(list().entries[1].toLine(), "KL,馬,03-07,1000,,1#" + purchaseResults().PurchaseId + ",東京11R,");
  EXPECT_EQ(list().entries[2].receipt, receipt);
  EXPECT_EQ(list().entries[0].payout, "6150");
  EXPECT_EQ(klLines(), (QStringList{"KL,枠,3-5,500,,1,東京11R,", "KL,馬,03-07,1000,,%1,東京11R,",
                                    "KL,馬,05-06,500,,%1,東京11R,"})
                           .replaceInStrings("%1", receipt));
  EXPECT_EQ(quinella.Display.KList[4][7], "1");
  EXPECT_EQ(quinella.Display.KList[3][4], "03-07");
  EXPECT_EQ(quinella.Display.L_AT_Tousi, "2000");
  EXPECT_EQ(quinella.Display.L_AT_Harai, "6150");
  EXPECT_EQ(quinella.Display.L_AT_Balance, "4150");
  ASSERT_EQ(messages.texts().size(), 2);
  EXPECT_EQ(messages.texts()[1],
            "投票番号：1　にて無事に投票が完了しました。\r購入リストも保存しましたので、削除する場合は『全消去』をクリックしてください。");
  EXPECT_EQ(purchaseResults().ReceiptNumber, 0);
}

TEST_F(PurchasePanel, RefusedFailedAndEmptyPurchasesRecordNothing) {
  ShowLines(win, {{"単", "07", "1000"}});
  // Past the time rule, and a race without a post time: refused before the question.
  clock::setFixed(QDateTime(QDate(2026, 5, 10), QTime(16, 33)));
  win.ImageClick(0);
  race.PostTime = "";
  clock::setFixed(QDateTime(QDate(2026, 5, 10), QTime(10, 0)));
  win.ImageClick(0);
  chosen.Selected = false;
  win.ImageClick(0);
  EXPECT_EQ(messages.texts(), QStringList(3, "出走が完了しています。購入できません。"));
  chosen.Selected = true;
  race.PostTime = "15:35:00";
  // "No" to the question; then a purchase the service fails; then an empty account.
  messages.clear();
  messages.answer(MsgAnswer::No);
  win.ImageClick(0);
  // (a failure before the confirmation: the service cannot have taken the votes)
  standin.failAt(standin::Step::Total, standin::Fault::MissingWords);
  messages.answer(MsgAnswer::Yes);
  win.ImageClick(0);
  standin.clearFaults();
  // Only BetAutos's own failure message besides the two questions.
  EXPECT_EQ(messages.texts().size(), 3);
  // An account list without an order (no line, or lines without a stake or combination):
  // said at once, without the question.
  const QList<QList<QStringList>> empties = {
      {}, {{"単", "07", ""}}, {{"単", "", "1000"}}};
  for (const QList<QStringList>& lines : empties) {
    messages.clear();
    ShowLines(win, lines);
    messages.answer(MsgAnswer::Yes);
    win.ImageClick(0);
    EXPECT_EQ(messages.texts(), QStringList{"購入する買い目がありません。"});
  }
  EXPECT_EQ(list().count(), 0);
  EXPECT_TRUE(klLines().isEmpty());
  EXPECT_TRUE(standin.votes().isEmpty());
  // While a purchase or a deposit runs no button acts.
  messages.clear();
  race.Betting = true;
  win.ImageClick(2);
  EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(PurchasePanel, APurchaseWhoseAnswerIsLostStaysInTheListUnconfirmed) {
  // The service takes the votes; the answer never comes, or comes without its words.
  for (const standin::Fault fault : {standin::Fault::TakenThenDropped, standin::Fault::TakenWithoutWords}) {
    SCOPED_TRACE(static_cast<int>(fault));
    list().clear();
    messages.clear();
    ASSERT_TRUE(runTables().dayStore.RewriteDayFile(DropLinesStartingWith("KL"), false));
    quinella.Setup();
    ShowLines(quinella, {{"馬", "03-07", "1000"}, {"馬", "05-06", "500"}});
    standin.failAt(standin::Step::Confirm, fault, 1);
    messages.answer(MsgAnswer::Yes);
    quinella.ImageClick(0);
    ASSERT_EQ(list().count(), 2);
    const QString receipt = "未確認#" + purchaseResults().PurchaseId;
    EXPECT_FALSE(purchaseResults().PurchaseId.isEmpty());
    EXPECT_EQ(klLines(), (QStringList{"KL,馬,03-07,1000,,%1,東京11R,", "KL,馬,05-06,500,,%1,東京11R,"}).replaceInStrings("%1", receipt));
    EXPECT_EQ(quinella.Display.KList[2][7], "未確認");
    EXPECT_EQ(quinella.Display.L_AT_Tousi, "1500");
    // The question, then the purchase's own message that the votes may have been taken.
    ASSERT_EQ(messages.texts().size(), 2);
    EXPECT_TRUE(messages.texts()[1].endsWith("IPATの投票履歴をご確認ください。"));
    // Settled later as any purchase of the list.
    quinella.RefreshPurchaseListGrid();
    EXPECT_EQ(quinella.Display.L_AT_Tousi, "1500");
  }
}

// Rows above the account's balance: the service answers with the purchase limit's text and
// takes nothing. The planner lists nothing (no unconfirmed line, the stake of the list as
// it was), and no start lists anything either. After a deposit the same rows are bought,
// and every start counts them once.
TEST_F(PurchasePanel, RowsAboveTheBalanceAreNotListedAndAreBoughtOnceAfterADeposit) {
  standin::Ledger ledger = standin.ledger();
  ledger.balance = 1000;
  standin.restore(ledger);
  quinella.Setup();
  const QString investedBefore = quinella.Display.L_AT_Tousi;
  ShowLines(quinella, {{"馬", "03-07", "1000"}, {"馬", "05-06", "500"}});
  messages.answer(MsgAnswer::Yes);
  quinella.ImageClick(0);
  EXPECT_TRUE(standin.votes().isEmpty());
  EXPECT_EQ(messages.texts(), (QStringList{"選択された買い目が購入されます。\r\nよろしいですか？",
                                           "IPAT投票のページから「購入限度額を超えました」と回答が来ました。"}));
  EXPECT_EQ(list().count(), 0);
  EXPECT_TRUE(klLines().isEmpty());
  EXPECT_FALSE(todaysLines().join('|').contains("未確認"));
  EXPECT_EQ(quinella.Display.L_AT_Tousi, investedBefore);
  messages.clear();
  EXPECT_EQ(StartAgain(quinella, "20260510"), investedBefore);
  EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
  EXPECT_TRUE(klLines().isEmpty());

  IPAT_NyuKin(QStringLiteral("5000"));
  messages.answer(MsgAnswer::Yes);
  quinella.ImageClick(0);
  ASSERT_EQ(standin.votes().size(), 2);
  const QString receipt = "1#" + purchaseResults().PurchaseId;
  const QStringList bought =
      QStringList{"KL,馬,03-07,1000,,%1,東京11R,", "KL,馬,05-06,500,,%1,東京11R,"}.replaceInStrings("%1", receipt);
  EXPECT_EQ(klLines(), bought);
  EXPECT_EQ(quinella.Display.L_AT_Tousi, "1500");
  messages.clear();
  for (int start = 0; start < 2; ++start) EXPECT_EQ(StartAgain(quinella, "20260510"), "1500") << start;
  EXPECT_EQ(klLines(), bought);
  EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
}

TEST_F(PurchasePanel, APurchaseRefusedWhileAnotherRunsIsSaid) {
  quinella.Setup();
  ShowLines(quinella, {{"馬", "03-07", "1000"}});
  messages.answer(MsgAnswer::Yes);
  {
    // Another purchase or deposit takes the busy flag after the button looked (while the
    // question is open, say): the purchase itself is refused.
    race.Sources.bettingExchangeRunning = [] { return false; };
    const BettingExchangeGuard other;  // a purchase or deposit waiting for its page
    quinella.ImageClick(0);
    race.Sources.bettingExchangeRunning = nullptr;
  }
  EXPECT_EQ(messages.texts(), (QStringList{"選択された買い目が購入されます。\r\nよろしいですか？",
                                           "他の購入または入金を実行中のため、購入できませんでした。"}));
  // Another purchase's window is shown (a planner's, the trio window's or the runner's):
  // the buy button says why it does nothing.
  messages.clear();
  race.Betting = true;
  {
    const BettingExchangeGuard other;
    quinella.ImageClick(0);
  }
  EXPECT_EQ(messages.texts(), QStringList{"他の購入または入金を実行中のため、購入できませんでした。"});
  EXPECT_TRUE(standin.seen().isEmpty());
  EXPECT_EQ(list().count(), 0);
  EXPECT_TRUE(klLines().isEmpty());
}

// The deposit dialog open with nothing running holds the buy button as any shown betting
// window does, and the button says so truly: no other purchase or deposit runs.
TEST_F(PurchasePanel, TheDepositDialogOpenHoldsAPurchaseAndSaysSo) {
  race.Sources.bettingExchangeRunning = nullptr;  // the betting client's own flag, as in the program
  race.Sources.bettingWindowVisible = [] {
    const QWidget* w = forms::loaded(QStringLiteral("IPAT_D"));
    return w && w->isVisible();
  };
  RegisterBettingForms();
  struct Unregister {
    ~Unregister() {
      forms::reset();
      purchase_window::setProvider({});
    }
  } unregister;
  quinella.Setup();
  PurchaseWindow* dialog = purchase_window::load();
  ASSERT_NE(dialog, nullptr);
  dialog->showDepositDialog(DepositCountText(0), true);
  ASSERT_TRUE(forms::loaded("IPAT_D")->isVisible());

  ShowLines(quinella, {{"馬", "03-07", "1000"}});
  quinella.ImageClick(0);
  EXPECT_EQ(messages.texts(),
            QStringList{"入金画面が開いているため、購入できません。入金画面を閉じてから購入してください。"});
  EXPECT_TRUE(standin.seen().isEmpty());
  EXPECT_EQ(list().count(), 0);

  // A deposit under way: another purchase or deposit runs.
  messages.clear();
  {
    const BettingExchangeGuard deposit;
    quinella.ImageClick(0);
  }
  EXPECT_EQ(messages.texts(), QStringList{"他の購入または入金を実行中のため、購入できませんでした。"});

  // The dialog closed, the purchase goes through.
  messages.clear();
  dialog->unloadWindow();
  messages.answer(MsgAnswer::Yes);
  quinella.ImageClick(0);
  EXPECT_EQ(standin.votes().size(), 1u);
  EXPECT_EQ(list().count(), 1);
}

TEST_F(PurchasePanel, APlannerPurchaseLeftUnderWayCountsAtTheNextStart) {
  const JournalRecord record = quinellaRecord({{"馬", "03-07", "1000"}, {"馬", "05-06", "500"}});
  ASSERT_TRUE(journal::writeSent(record));  // the process ended here
  ReportUnfinishedPurchases();
  ASSERT_EQ(messages.texts().size(), 1);
  EXPECT_TRUE(messages.texts()[0].startsWith("2026/05/10 東京11Rの購入は"));
  EXPECT_EQ(klLines(), (QStringList{"KL,馬,03-07,1000,,%1,東京11R,", "KL,馬,05-06,500,,%1,東京11R,"})
                           .replaceInStrings("%1", "未確認#" + record.id));
  quinella.Setup();
  quinella.RefreshPurchaseListGrid();
  EXPECT_EQ(quinella.Display.L_AT_Tousi, "1500");
  EXPECT_EQ(quinella.Display.KList[3][7], "未確認");
  // Reported once: the next start finds nothing open.
  ReportUnfinishedPurchases();
  EXPECT_EQ(messages.texts().size(), 1);
  EXPECT_EQ(list().count(), 2);
}

// A purchase of the automatic run saves no lines (the list holds them until the user
// saves it); the next start writes them, once. A journal written before it kept the vote
// string is left as it was: its buyers wrote their own lines.
TEST_F(PurchasePanel, LinesNotSavedComeAtTheNextStartAndAnOlderJournalIsLeftAsItWas) {
  const QByteArray older =
      "SENT,20260510093000000-1-1,20260510,5,11,planner RP4200,東京11R,500,4:01-02:500,\n"
      "DONE,20260510093000000-1-1,BOUGHT,5,\n";
  {
    QFile file(journal::path());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(older);
  }
  quinella.Setup();
  ShowLines(quinella, {{"馬", "03-07", "1000"}, {"馬", "05-06", "700"}});
  standin.setNextReceipt(37);
  runState().autoRunFlag = true;
  messages.answer(MsgAnswer::Yes);
  quinella.ImageClick(0);
  runState().autoRunFlag = false;
  ASSERT_EQ(standin.votes().size(), 2u);
  EXPECT_EQ(list().count(), 2);
  EXPECT_TRUE(klLines().isEmpty());

  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    messages.clear();
    EXPECT_TRUE(ReportUnfinishedPurchases().isEmpty());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_EQ(klLines(), (QStringList{"KL,馬,03-07,1000,,%1,東京11R,", "KL,馬,05-06,700,,%1,東京11R,"})
                             .replaceInStrings("%1", "37#" + journal::readAll()[1].id));
    runTables().dayStore.load("20260510");
    runTables().dayStore.RebuildPurchaseList();
    quinella.RefreshPurchaseListGrid();
    EXPECT_EQ(quinella.Display.L_AT_Tousi, "1700");
  }
  EXPECT_TRUE(test::readBytes(journal::path()).startsWith(older));
  EXPECT_FALSE(journal::readAll()[0].linesKept);
}

// Purchases of the same rows whose answers were lost each keep their own lines and stake,
// also after the day file is read again and beside a purchase left under way by an ended
// process; day files of earlier versions, with a bare "未確認", read as before.
TEST_F(PurchasePanel, UnconfirmedPurchasesOfTheSameRowsEachCountAfterAReload) {
  quinella.Setup();
  ShowLines(quinella, {{"馬", "03-07", "1000"}, {"馬", "05-06", "700"}});
  for (int i = 0; i < 2; ++i) {
    standin.failAt(standin::Step::Confirm, standin::Fault::TakenThenDropped, 1);
    messages.answer(MsgAnswer::Yes);
    quinella.ImageClick(0);
  }
  ASSERT_EQ(standin.votes().size(), 4u);  // the service took both
  EXPECT_EQ(quinella.Display.L_AT_Tousi, "3400");
  // A third purchase of the same rows whose process ended before the answer.
  ASSERT_TRUE(journal::writeSent(quinellaRecord({{"馬", "03-07", "1000"}, {"馬", "05-06", "700"}})));
  // A line an earlier version wrote.
  ASSERT_TRUE(linefile::appendLine(home.file("Data/20260510.data"), "KL,単,07,300,,未確認,東京11R,"));
  ReportUnfinishedPurchases();

  runTables().dayStore.load("20260510");  // the program started again
  runTables().dayStore.RebuildPurchaseList();
  quinella.RefreshPurchaseListGrid();
  EXPECT_EQ(klLines().size(), 7);
  EXPECT_EQ(list().count(), 7);
  EXPECT_EQ(quinella.Display.L_AT_Tousi, "5400");
  for (int row = 2; row < 9; ++row) EXPECT_EQ(quinella.Display.KList[static_cast<size_t>(row)][7], "未確認");
}

// A confirmed purchase whose outcome the journal could not take is said so with its
// receipt, and at the next starts it stays the one confirmed purchase it was: no
// unconfirmed lines beside it, no word of a program that ended before the answer.
TEST_F(PurchasePanel, AConfirmedPurchaseWhoseOutcomeCannotBeWrittenCountsOnce) {
  quinella.Setup();
  ShowLines(quinella, {{"馬", "03-07", "1000"}, {"馬", "05-06", "700"}});
  standin.setNextReceipt(37);
  {
    const JournalOutcomeUnwritable unwritable;
    messages.answer(MsgAnswer::Yes);
    quinella.ImageClick(0);
  }
  ASSERT_EQ(standin.votes().size(), 2u);
  ASSERT_EQ(messages.texts().size(), 3);
  EXPECT_EQ(messages.texts()[1],
            "購入は受付番号37で完了しましたが、購入記録（purchase-journal.txt）を完了できませんでした。");
  EXPECT_TRUE(messages.texts()[2].startsWith("投票番号：37　にて無事に投票が完了しました。"));
  const QString receipt = "37#" + purchaseResults().PurchaseId;
  EXPECT_EQ(klLines(), (QStringList{"KL,馬,03-07,1000,,%1,東京11R,", "KL,馬,05-06,700,,%1,東京11R,"})
                           .replaceInStrings("%1", receipt));

  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    messages.clear();
    EXPECT_TRUE(ReportUnfinishedPurchases().isEmpty());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    runTables().dayStore.load("20260510");
    runTables().dayStore.RebuildPurchaseList();
    quinella.RefreshPurchaseListGrid();
    EXPECT_EQ(quinella.Display.L_AT_Tousi, "1700");
  }
  const QList<JournalRecord> records = journal::readAll();
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records[0].outcome, JournalOutcome::Bought);  // the outcome written at the start
  EXPECT_EQ(records[0].receipt, 37);
}

// The service answers a planner's purchase and the disk is full once its SENT line is written
// (the day file, larger than the journal, takes no line either): the purchase says at once
// that its outcome could not be recorded, and every start books it as the service answered:
// rows above the balance, refused, as no purchase (no line, nothing invested), said once as
// an outcome not in the journal with nothing bought, never as one that may have been made;
// rows bought as bought, their lines carrying the receipt, silently.
TEST_F(PurchasePanel, AnAnswerTheJournalCannotTakeIsBookedAsItWasAtEveryStart) {
  const struct {
    const char* name;
    long long balance;
    QString invested;
    QStringList lines;  // "%1": the purchase's id
    QStringList said;
    JournalOutcome outcome;
  } cases[] = {
      {"refused", 1000, "0", {},
       {"2026/05/10 東京11Rの購入は、結果を購入記録（purchase-journal.txt）に書き込めませんでした。\r\n"
        "IPAT投票のページから「購入限度額を超えました」と回答が来ました。購入はされていません。"},
       JournalOutcome::Refused},
      {"bought", 100000, "1700", {"KL,馬,03-07,1000,,37#%1,東京11R,", "KL,馬,05-06,700,,37#%1,東京11R,"}, {},
       JournalOutcome::Bought},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(journal::path());
    QFile::remove(home.file("purchase-journal-unwritten.txt"));
    fillDayBeforePurchases();
    standin::Ledger ledger = standin.ledger();
    ledger.balance = c.balance;
    standin.restore(ledger);
    standin.setNextReceipt(37);
    quinella.Setup();
    ShowLines(quinella, {{"馬", "03-07", "1000"}, {"馬", "05-06", "700"}});
    messages.clear();
    {
      JournalBreak broken(JournalBreak::Kind::DiskFull);
      broken.whenSent();
      messages.answer(MsgAnswer::Yes);
      quinella.ImageClick(0);
    }
    EXPECT_TRUE(messages.texts().join('|').contains("購入記録（purchase-journal.txt）")) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(klLines().isEmpty());
    ASSERT_EQ(journal::readAll().size(), 1);
    const QString id = journal::readAll()[0].id;

    messages.clear();
    for (int start = 0; start < 2; ++start) EXPECT_EQ(StartAgain(quinella, "20260510"), c.invested) << start;
    EXPECT_EQ(messages.texts(), c.said);
    EXPECT_FALSE(messages.texts().join('|').contains(kMayHaveBoughtText));
    EXPECT_EQ(klLines(), QStringList(c.lines).replaceInStrings("%1", id));
    EXPECT_EQ(journal::readAll()[0].outcome, c.outcome);
  }
}

TEST_F(PurchasePanel, RecordingSettlesAndSavesEachLineOnce) {
  runTables().dayStore.AppendDayLine("20260510", HrLine("05", 11, {}, {"3-5", "000001230"}, {}), false);
  ShowLines(bracket, {{"枠", "3-5", "500"}, {"枠", "1-2", "300"}});
  bracket.Setup();
  ShowLines(bracket, {{"枠", "3-5", "500"}, {"枠", "1-2", "300"}});
  bracket.ImageClick(1);
  bracket.ImageClick(1);
  EXPECT_EQ(list().count(), 4);
  EXPECT_EQ(Payouts(list()), (QStringList{"6150", "", "6150", ""}));
  EXPECT_EQ(klLines(), (QStringList{"KL,枠,3-5,500,,確定処理,東京11R,", "KL,枠,1-2,300,,確定処理,東京11R,"}));
  EXPECT_EQ(bracket.Display.KListBack[2], kPaidColour);
  EXPECT_EQ(bracket.Display.KListBack[3], colour::kWhite);
  EXPECT_EQ(bracket.Display.L_AT_Tousi, "1600");
  EXPECT_EQ(bracket.Display.L_AT_Harai, "12300");
  EXPECT_EQ(bracket.Display.L_AT_KRitu, "768.8％");
  EXPECT_EQ(messages.texts().last(),
            "確定処理を保存しました。\r購入リスト内を削除したい場合は『全消去』をクリックしてください。");
  bracket.ImageClick(2);
  EXPECT_EQ(messages.texts().last(), "保存しました。");
}

TEST_F(PurchasePanel, GridRowsAndTotals) {
  quinella.Setup();
  for (int i = 0; i < 40; ++i) list().entries.append(Entry("馬", "01-02", "100", "東京11R"));
  quinella.RefreshPurchaseListGrid();
  EXPECT_EQ(quinella.Display.KList.size(), 43u);
  EXPECT_EQ(quinella.Display.KList[41][2], "東京11R");
  EXPECT_TRUE(quinella.Display.KList[42][2].isEmpty());
  EXPECT_EQ(quinella.Display.L_AT_Tousi, "4000");
  EXPECT_EQ(quinella.Display.L_AT_Balance, "-4000");
  EXPECT_EQ(quinella.Display.L_AT_KRitu, "000.0");  // no payout: the rate keeps its text
  list().entries = {Entry("馬", "01-02", "3000", "東京11R")};
  list().entries[0].payout = "3600";
  quinella.RefreshPurchaseListGrid();
  EXPECT_EQ(quinella.Display.L_AT_Balance, "600");
  EXPECT_EQ(quinella.Display.L_AT_KRitu, "120.0％");
  EXPECT_TRUE(quinella.Display.KList[3][2].isEmpty());  // the old rows are blanked
  // An empty list (cleared by another planner): no rows, totals "0".
  list().clear();
  quinella.Activate();
  EXPECT_TRUE(quinella.Display.KList[2][4].isEmpty());
  EXPECT_EQ(quinella.Display.KListBack[2], colour::kWhite);
  EXPECT_EQ(quinella.Display.L_AT_Tousi, "0");
  EXPECT_EQ(quinella.Display.L_AT_Harai, "0");
  EXPECT_EQ(quinella.Display.L_AT_Balance, "0");
}

TEST_F(PurchasePanel, ClearAllDropsOnlyThePurchaseLinesOfTheFileAsItIsNow) {
  DayStore& store = runTables().dayStore;
  store.AppendDayLine("20260510", "RA,first,", false);
  list().entries = {Entry("馬", "01-02", "100", "東京11R"), Entry("単", "03", "200", "東京11R")};
  ASSERT_TRUE(store.AppendPurchaseLines());
  store.AppendDayLine("20260510", "SE,after,", false);
  store.WriteDayLine("20260510", "PAT,01=x:BUY/1", false);  // behind DayLines
  quinella.RefreshPurchaseListGrid();
  messages.answer(MsgAnswer::No);
  quinella.ImageClick(3);
  EXPECT_EQ(list().count(), 2);
  messages.answer(MsgAnswer::Yes);
  quinella.ImageClick(3);
  EXPECT_EQ(todaysLines(), (QStringList{"RA,first,", "SE,after,", "PAT,01=x:BUY/1"}));
  EXPECT_EQ(list().count(), 0);
  const auto& d = quinella.Display;
  EXPECT_EQ((QStringList{d.L_AT_Tousi, d.L_AT_Harai, d.L_AT_Balance, d.L_AT_KRitu}),
            (QStringList{"0", "0", "0", "000.0"}));
  EXPECT_TRUE(d.KList[2][2].isEmpty());
  EXPECT_EQ(messages.texts().size(), 2);  // the two questions only
  // A file that cannot be rewritten: the message, and nothing changes.
  store.forget();
  list().entries = {Entry("馬", "01-02", "100", "東京11R")};
  messages.answer(MsgAnswer::Yes);
  quinella.ImageClick(3);
  EXPECT_EQ(messages.texts().last(), "保存できませんでした。");
  EXPECT_EQ(list().count(), 1);
}

namespace {

// Every flush to the disk in order: the file's name and, for a file, its last line then
// (its head: the tag and what follows in ASCII).
struct Flush {
  QString file;
  QString lastLine;
};
QList<Flush> flushes;

int recordFlush(int fd) {
  Flush f;
  char target[4096];
  const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target);
  if (n > 0) f.file = QFileInfo(QString::fromLocal8Bit(target, n)).fileName();
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    const off_t from = std::max<off_t>(0, st.st_size - 4096);
    QByteArray tail(static_cast<qsizetype>(st.st_size - from), '\0');
    if (::pread(fd, tail.data(), static_cast<size_t>(tail.size()), from) == tail.size())
      f.lastLine = QString::fromLatin1(tail.trimmed().split('\n').last().trimmed());
  }
  flushes << f;
  return ::fsync(fd);
}

// Records the flushes while it lives.
class FlushRecorder {
 public:
  FlushRecorder() {
    flushes.clear();
    disk::setSyncCall(recordFlush);
  }
  ~FlushRecorder() { disk::setSyncCall(nullptr); }
  FlushRecorder(const FlushRecorder&) = delete;
  FlushRecorder& operator=(const FlushRecorder&) = delete;

  // The first flush of the file whose last line begins with the head (and holds the text
  // given); -1 for none.
  static qsizetype first(const QString& file, const QString& head, const QString& holding = QString()) {
    for (qsizetype i = 0; i < flushes.size(); ++i)
      if (flushes[i].file == file && flushes[i].lastLine.startsWith(head) && flushes[i].lastLine.contains(holding))
        return i;
    return -1;
  }

  // The day file was flushed with its last line beginning with the day's head before the
  // journal was with its last line beginning with the journal's head (holding the text).
  static void expectDayFileFirst(const QString& dayHead, const QString& journalHead,
                                 const QString& holding = QString()) {
    SCOPED_TRACE((dayHead + " before " + journalHead + holding).toStdString());
    const qsizetype day = first(QStringLiteral("20260510.data"), dayHead);
    const qsizetype journal = first(QStringLiteral("purchase-journal.txt"), journalHead, holding);
    EXPECT_GE(day, 0);
    EXPECT_GE(journal, 0);
    EXPECT_LT(day, journal);
  }
};

}  // namespace

// A journal line that vouches for lines of the day file is flushed to the disk only after
// them: a purchase's outcome after its purchase log line, its KEPT after its purchase
// list's lines, and the same for the start that writes what a purchase left undone.
TEST_F(PurchasePanel, TheDayFileIsOnTheDiskBeforeTheJournalVouchesForIt) {
  quinella.Setup();
  ShowLines(quinella, {{"馬", "03-07", "1000"}, {"馬", "05-06", "700"}});
  {
    const FlushRecorder recorder;
    messages.answer(MsgAnswer::Yes);
    quinella.ImageClick(0);
    FlushRecorder::expectDayFileFirst("PAT,", "DONE,", ",BOUGHT,");
    FlushRecorder::expectDayFileFirst("KL,", "KEPT,");
  }
  // Made in the automatic run (no lines saved), its outcome not written: the start finds
  // its confirmation in the purchase log and writes its lines.
  runState().autoRunFlag = true;
  {
    const JournalOutcomeUnwritable unwritable;
    messages.answer(MsgAnswer::Yes);
    quinella.ImageClick(0);
  }
  runState().autoRunFlag = false;
  ASSERT_EQ(journal::readAll().last().outcome, JournalOutcome::Open);
  const FlushRecorder recorder;
  EXPECT_EQ(StartAgain(quinella, "20260510"), "3400");
  FlushRecorder::expectDayFileFirst("", "DONE,", ",BOUGHT,");  // the confirmation's file
  FlushRecorder::expectDayFileFirst("KL,", "KEPT,");
  EXPECT_TRUE(journal::readAll().last().linesKept);
}

// The service's receipt numbers have four digits and come round again: purchases of the
// same rows and stake that carry one receipt number each keep their own lines, whether
// their buyer saved them or the start writes them (made in the automatic run), and every
// start counts each once.
TEST_F(PurchasePanel, PurchasesOfTheSameRowsWithOneReceiptNumberEachCount) {
  for (const bool automatic : {false, true}) {
    SCOPED_TRACE(automatic ? "made in the automatic run" : "saved by the planner");
    QFile::remove(journal::path());
    QFile::remove(home.file("Data/20260510.data"));
    runTables().dayStore.load("20260510");
    quinella.Setup();
    ShowLines(quinella, {{"馬", "03-07", "300"}});
    runState().autoRunFlag = automatic;
    for (int n = 0; n < 3; ++n) {
      standin.setNextReceipt(7);
      messages.answer(MsgAnswer::Yes);
      quinella.ImageClick(0);
    }
    runState().autoRunFlag = false;
    messages.clear();
    for (int start = 0; start < 2; ++start) EXPECT_EQ(StartAgain(quinella, "20260510"), "900") << start;
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    QStringList expected;
    for (const JournalRecord& r : journal::readAll()) {
      EXPECT_EQ(r.receipt, 7);
      expected << "KL,馬,03-07,300,,7#" + r.id + ",東京11R,";
    }
    EXPECT_EQ(klLines(), expected);
    for (size_t row = 2; row < 5; ++row) EXPECT_EQ(quinella.Display.KList[row][7], "7");
  }
}

// A purchase whose lines the user saved with 保存 (after its own save failed, or made in
// the automatic run) or never saved (made in the automatic run), then cleared with 全消去:
// no start writes its lines again.
TEST_F(PurchasePanel, AListTheUserClearedStaysEmptyAtEveryStart) {
  const struct {
    const char* name;
    bool automatic;
    bool saveFails;  // the day file is full while the purchase saves its lines
    bool saved;      // 保存 clicked before 全消去
  } cases[] = {
      {"saved with 保存 after a failed save", false, true, true},
      {"made in the automatic run, saved with 保存", true, false, true},
      {"made in the automatic run, never saved", true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(journal::path());
    fillDayBeforePurchases();
    quinella.Setup();
    ShowLines(quinella, {{"馬", "03-07", "1000"}, {"馬", "05-06", "700"}});
    runState().autoRunFlag = c.automatic;
    {
      std::optional<FileSizeLimit> full;
      if (c.saveFails) full.emplace(QFileInfo(dayFile()).size());
      messages.answer(MsgAnswer::Yes);
      quinella.ImageClick(0);
    }
    runState().autoRunFlag = false;
    ASSERT_EQ(list().count(), 2);
    EXPECT_TRUE(klLines().isEmpty());
    if (c.saved) {
      quinella.ImageClick(2);
      EXPECT_EQ(messages.texts().last(), "保存しました。");
      EXPECT_EQ(klLines().size(), 2);
    }
    messages.answer(MsgAnswer::Yes);
    quinella.ImageClick(3);
    EXPECT_TRUE(klLines().isEmpty());
    messages.clear();
    for (int start = 0; start < 2; ++start) EXPECT_EQ(StartAgain(quinella, "20260510"), "0") << start;
    EXPECT_TRUE(klLines().isEmpty());
    EXPECT_EQ(list().count(), 0);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(journal::readAll().value(0).linesKept);
  }
}

// A start that could write only a part of a purchase's lines (the disk filled after the
// first) leaves the purchase owed: 保存 of a list holding that part marks nothing, and the
// next start writes the missing line alone.
TEST_F(PurchasePanel, APurchaseSavedWithALineMissingStaysOwedUntilEveryLineIsWritten) {
  fillDayBeforePurchases();
  quinella.Setup();
  standin.setNextReceipt(37);
  buyInTheAutomaticRun({{"馬", "03-07", "1000"}, {"馬", "05-06", "700"}});
  const JournalRecord record = journal::readAll().value(0);
  const QString receipt = "37#" + record.id;
  const QString first = "KL,馬,03-07,1000,,%1,東京11R,", second = "KL,馬,05-06,700,,%1,東京11R,";
  messages.clear();
  {
    const FileSizeLimit full(QFileInfo(dayFile()).size() + toCp932(QString(first).arg(receipt)).size() + 2);
    EXPECT_EQ(StartAgain(quinella, "20260510"), "1000");
  }
  EXPECT_EQ(klLines(), QStringList{QString(first).arg(receipt)});
  EXPECT_EQ(messages.texts(), QStringList{UnwrittenPurchaseMessage(record)});
  // The user, with the day open, saves the list that holds the one line.
  quinella.ImageClick(2);
  EXPECT_EQ(messages.texts().last(), "保存しました。");
  EXPECT_FALSE(journal::readAll().value(0).linesKept);

  expectEachStartLists("1700", (QStringList{first, second}).replaceInStrings("%1", receipt));
}

// 全消去 clears what the list held: a purchase whose lines the start could not write yet
// (the disk full) was never in it, and the next start still writes them.
TEST_F(PurchasePanel, ClearingTheListLeavesAPurchaseTheStartOwesOwed) {
  fillDayBeforePurchases();
  quinella.Setup();
  ShowLines(quinella, {{"馬", "01-02", "500"}});
  messages.answer(MsgAnswer::Yes);
  quinella.ImageClick(0);  // bought and saved
  buyInTheAutomaticRun({{"馬", "03-07", "1000"}});
  const JournalRecord owed = journal::readAll().value(1);
  messages.clear();
  {
    const FileSizeLimit full(QFileInfo(dayFile()).size());
    EXPECT_EQ(StartAgain(quinella, "20260510"), "500");  // the day opened: the list shows the 500
  }
  EXPECT_EQ(messages.texts(), QStringList{UnwrittenPurchaseMessage(owed)});
  messages.answer(MsgAnswer::Yes);
  quinella.ImageClick(3);
  EXPECT_TRUE(klLines().isEmpty());
  EXPECT_FALSE(journal::readAll().value(1).linesKept);

  messages.clear();
  for (int start = 0; start < 2; ++start) EXPECT_EQ(StartAgain(quinella, "20260510"), "1000") << start;
  EXPECT_EQ(klLines(), QStringList{"KL,馬,03-07,1000,,2#" + owed.id + ",東京11R,"});
  EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
}

// A purchase of the same row twice is two tickets, bought twice, and two lines: whether
// the planner saves them or the start writes them (made in the automatic run), every start
// lists both, and the start writes a line equal to one already in the file for the second.
TEST_F(PurchasePanel, APurchaseOfTheSameRowTwiceKeepsALineForEachTicket) {
  for (const bool automatic : {false, true}) {
    SCOPED_TRACE(automatic ? "made in the automatic run" : "saved by the planner");
    QFile::remove(journal::path());
    QFile::remove(dayFile());
    runTables().dayStore.load("20260510");
    quinella.Setup();
    const qsizetype votes = standin.votes().size();
    standin.setNextReceipt(37);
    ShowLines(quinella, {{"馬", "03-07", "1000"}, {"馬", "03-07", "1000"}});
    runState().autoRunFlag = automatic;
    messages.answer(MsgAnswer::Yes);
    quinella.ImageClick(0);
    runState().autoRunFlag = false;
    EXPECT_EQ(standin.votes().size() - votes, 2);
    const JournalRecord record = journal::readAll().value(0);
    ASSERT_EQ(record.tickets.size(), 2);
    EXPECT_EQ(record.stake, 2000);
    EXPECT_EQ(klLines().size(), automatic ? 0 : 2);

    const QString line = "KL,馬,03-07,1000,,37#" + record.id + ",東京11R,";
    expectEachStartLists("2000", {line, line});
  }
}

namespace {

// A flush to the disk that fails.
int failFlush(int) {
  errno = EIO;
  return -1;
}

}  // namespace

// 全消去 of a purchase whose clear the journal does not come to hold (its mark cannot be
// written, the day file cleared cannot be flushed, the journal cannot be read, the record
// has no outcome, or the list held only the line a start could write so far): the list is
// cleared and the user is told that the next start writes the purchase again, which it
// then does, each ticket once.
TEST_F(PurchasePanel, AClearTheJournalCannotHoldIsSaidAndTheNextStartListsThePurchaseOnce) {
  enum class Fault { JournalFull, FlushFails, JournalUnreadable, NoOutcome, ListHeldAPart };
  const QString writtenAgain =
      "2026/05/10 東京11Rの購入は、全消去を購入記録（purchase-journal.txt）に記録できなかったため、"
      "次回の起動時に購入リスト（20260510.data）にもう一度書き込まれます。";
  const struct {
    const char* name;
    Fault fault;
    QString told;
  } cases[] = {
      {"the journal cannot take the mark", Fault::JournalFull, writtenAgain},
      {"the day file cannot be flushed", Fault::FlushFails, writtenAgain},
      {"the journal cannot be read", Fault::JournalUnreadable,
       "購入記録（purchase-journal.txt）を読み込めないため、全消去を記録できませんでした。消去した購入は、"
       "購入記録を読み込めるようになった後の起動時に購入リスト（20260510.data）にもう一度書き込まれることがあります。"},
      {"the purchase's outcome was not written", Fault::NoOutcome, writtenAgain},
      {"the list held one line of two", Fault::ListHeldAPart,
       "2026/05/10 東京11Rの購入は、買い目の一部がまだ購入リストになかったため、"
       "次回の起動時に購入リスト（20260510.data）にすべての買い目がもう一度書き込まれます。"},
  };
  const QString first = "KL,馬,03-07,1000,,%1,東京11R,", second = "KL,馬,05-06,700,,%1,東京11R,";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(journal::path());
    writeCp932Lines(dayFile(), {"RA,1,"});  // with the purchase log, fewer bytes than the journal
    runTables().dayStore.load("20260510");
    quinella.Setup();
    standin.setNextReceipt(37);
    {
      std::optional<JournalOutcomeUnwritable> unwritable;
      if (c.fault == Fault::NoOutcome) unwritable.emplace();
      buyInTheAutomaticRun({{"馬", "03-07", "1000"}, {"馬", "05-06", "700"}});
    }
    const QString receipt = "37#" + journal::readAll().value(0).id;
    EXPECT_EQ(journal::readAll().value(0).outcome,
              c.fault == Fault::NoOutcome ? JournalOutcome::Open : JournalOutcome::Bought);
    if (c.fault == Fault::ListHeldAPart) {  // the disk filled after the start's first line
      const FileSizeLimit full(QFileInfo(dayFile()).size() + toCp932(QString(first).arg(receipt)).size() + 2);
      EXPECT_EQ(StartAgain(quinella, "20260510"), "1000");
    }
    ASSERT_EQ(list().count(), c.fault == Fault::ListHeldAPart ? 1 : 2);

    messages.clear();
    messages.answer(MsgAnswer::Yes);
    {
      // Room for the day file's rewrite, none for a line more of the journal.
      const qint64 room = QFileInfo(dayFile()).size() + 8;
      std::optional<FileSizeLimit> journalFull;
      if (c.fault == Fault::JournalFull) {
        ASSERT_GT(QFileInfo(journal::path()).size(), room);
        journalFull.emplace(room);
      }
      if (c.fault == Fault::FlushFails) disk::setSyncCall(failFlush);
      if (c.fault == Fault::JournalUnreadable) {
        ASSERT_TRUE(QFile::rename(journal::path(), journal::path() + ".away"));
        ASSERT_TRUE(QDir().mkpath(journal::path()));
      }
      quinella.ImageClick(3);
      disk::setSyncCall(nullptr);
    }
    if (c.fault == Fault::JournalUnreadable) {
      ASSERT_TRUE(QDir(journal::path()).removeRecursively());
      ASSERT_TRUE(QFile::rename(journal::path() + ".away", journal::path()));
    }
    ASSERT_EQ(messages.texts().size(), 2);
    EXPECT_EQ(messages.texts()[1], c.told);
    EXPECT_TRUE(klLines().isEmpty());
    EXPECT_EQ(readCp932Lines(dayFile()).value(0), "RA,1,");  // the day's other lines stay
    EXPECT_EQ(list().count(), 0);
    EXPECT_EQ(quinella.Display.L_AT_Tousi, "0");
    EXPECT_FALSE(journal::readAll().value(0).linesKept);

    expectEachStartLists("1700", (QStringList{first, second}).replaceInStrings("%1", receipt));
  }
}

// A line that an earlier version wrote with the bare receipt number is a purchase's own
// only where it can be no other's: for a purchase that the earlier version recorded, of
// the same race, kind, combination and stake as one of its tickets, and for one ticket of
// one purchase only. A purchase recorded now owns only the lines with its id.
TEST_F(PurchasePanel, ALineWithoutAnIdIsOnlyThePurchaseOfAnEarlierVersionItCanBe) {
  const struct {
    const char* name;
    bool earlierRecords;  // the purchases recorded by an earlier version (else bought now)
    int purchases;        // each 03-07, 1,000 yen, receipt 7
    const char* bareLine;
    const char* total;
    int lines;
  } cases[] = {
      {"bought now, beside a line of another stake", false, 1, "KL,馬,03-07,300,,7,東京11R,", "1300", 2},
      {"bought now, beside a line of its own rows", false, 1, "KL,馬,03-07,1000,,7,東京11R,", "2000", 2},
      {"recorded before, with its own line", true, 1, "KL,馬,03-07,1000,,7,東京11R,", "1000", 1},
      {"recorded before, beside a line of another stake", true, 1, "KL,馬,03-07,300,,7,東京11R,", "1300", 2},
      {"recorded before, beside a line of another kind", true, 1, "KL,枠,03-07,1000,,7,東京11R,", "2000", 2},
      {"recorded before, beside a line of another receipt", true, 1, "KL,馬,03-07,1000,,8,東京11R,", "2000", 2},
      {"two recorded before, with one line", true, 2, "KL,馬,03-07,1000,,7,東京11R,", "2000", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(journal::path());
    writeCp932Lines(dayFile(), {c.bareLine});
    runTables().dayStore.load("20260510");
    quinella.Setup();
    for (int n = 0; n < c.purchases; ++n) {
      if (!c.earlierRecords) {
        standin.setNextReceipt(7);
        buyInTheAutomaticRun({{"馬", "03-07", "1000"}});
        continue;
      }
      JournalRecord record = quinellaRecord({{"馬", "03-07", "1000"}});
      record.id = QString("20260510093000000-1-%1").arg(n + 1);  // as an earlier version wrote it
      ASSERT_FALSE(record.linesCarryId());
      ASSERT_TRUE(journal::writeSent(record));
      ASSERT_TRUE(journal::writeOutcome(record.id, JournalOutcome::Bought, 7));
    }
    messages.clear();
    for (int start = 0; start < 2; ++start) EXPECT_EQ(StartAgain(quinella, "20260510"), c.total) << start;
    EXPECT_EQ(klLines().size(), c.lines);
    EXPECT_EQ(klLines().value(0), c.bareLine);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
    for (const JournalRecord& r : journal::readAll()) EXPECT_TRUE(r.linesKept);
  }
}

TEST_F(PurchasePanel, StakeFromBalance) {
  const struct {
    PlannerModel* model;
    qint64 balance;
    std::vector<float> odds;
    QString principal;
    QString expected;
    bool tooLarge;
  } cases[] = {
      {&quinella, -3000, {4.0f, 4.0f}, "10000", "3600", false},
      {&quinella, -1234, {4.0f, 4.0f}, "10000", "1400", false},
      {&quinella, -3000, {2.5f, 2.5f}, "10000", "14400", false},
      {&quinella, -100, {8.0f, 8.0f}, "10000", "100", false},
      {&quinella, -3000, {}, "10000", "100", false},
      {&quinella, -3000, {2.0f, 2.0f, 2.0f}, "10000", "100", false},
      {&win, -3000, {2.0f, 2.0f, 2.0f}, "10000", "0", false},
      {&win, -3000, {4.0f, 4.0f, 4.0f, 4.0f}, "10000", "0", false},  // composite 1: nothing won back
      {&quinella, -5000000, {4.0f, 4.0f}, "10000", "6000000", false},
      {&bracket, -9000000, {4.0f, 4.0f}, "10000", "1000", true},
      {&quinella, -3000000000LL, {4.0f, 4.0f}, "10000", "1000", true},  // beyond 32 bits
      {&quinella, 0, {4.0f}, "10000", "10000", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected.toStdString() + " " + std::to_string(c.balance));
    messages.clear();
    PlannerModel& m = *c.model;
    m.Accounts[0] = PlannerAccount();
    for (float o : c.odds) {
      AccountRow& r = m.Accounts[0].Rows[m.Accounts[0].RowCount++];
      r.Kind = m.config().kind;
      r.Combination = "01-02";
      r.Odds = o;
      r.ExpectedOdds = o;
    }
    m.Display.L_AT_Balance = QString::number(c.balance);
    m.Display.T_Tousi = c.principal;
    m.ImageClick(4);
    EXPECT_EQ(m.Display.T_Tousi, c.expected);
    EXPECT_EQ(messages.texts().size(), c.tooLarge ? 1 : 0);
    if (c.balance < 0) {
      EXPECT_EQ(settings::store().get("BV2", "Work", "T_Toushi", ""), c.expected);
    }
  }
}

TEST_F(PurchasePanel, CheckMemoMarks) {
  race.Registered = "16";  // two horses a bracket
  // Pair 1-2 marked (index 1): horses 1-2 against 3-4.
  memo = "01";
  quinella.ApplyCheckMemoToCombos();
  QStringList marked, view1;
  for (int a = 1; a <= 16; ++a)
    for (int b = a + 1; b <= 16; ++b) {
      if (quinella.Table[2][HorseIndex(a, b)].DbMark) marked << QStringLiteral("%1-%2").arg(a).arg(b);
      if (quinella.Table[1][HorseIndex(a, b)].DbMark) view1 << QStringLiteral("%1-%2").arg(a).arg(b);
    }
  EXPECT_EQ(marked, (QStringList{"1-3", "1-4", "2-3", "2-4"}));
  EXPECT_EQ(view1, marked);
  // Only 1-1 marked in the bracket planner: the horse pair 1-2, the bracket pair 1-1.
  memo = "1";
  bracket.ApplyCheckMemoToCombos();
  int horsePairs = 0, bracketPairs = 0;
  for (int r = 0; r < 153; ++r) horsePairs += bracket.Table[2][r].DbMark;
  for (int r = 0; r < 36; ++r) bracketPairs += bracket.Table[1][r].DbMark;
  EXPECT_EQ(horsePairs, 1);
  EXPECT_EQ(bracket.Table[2][HorseIndex(1, 2)].DbMark, 1);
  EXPECT_EQ(bracketPairs, 1);
  // 3-3 with 12 horses (bracket 3: horses 3 and 4 ... by the rule): only the pair of its horses.
  race.Registered = "18";
  memo = QString(36, '0');
  memo[BracketIndex(3, 3)] = '1';
  quinella.ApplyCheckMemoToCombos();
  QStringList three;
  for (int a = 1; a <= 18; ++a)
    for (int b = a + 1; b <= 18; ++b)
      if (quinella.Table[2][HorseIndex(a, b)].DbMark) three << QStringLiteral("%1-%2").arg(a).arg(b);
  EXPECT_EQ(three, (QStringList{"5-6"}));
  memo.clear();
  quinella.ApplyCheckMemoToCombos();
  int any = 0;
  for (int r = 0; r < 153; ++r) any += quinella.Table[2][r].DbMark + quinella.Table[1][r].DbMark;
  EXPECT_EQ(any, 0);
}
