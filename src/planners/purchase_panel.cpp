// The purchase panel of the planners: buying and recording the account lines in the
// day's purchase list, saving and clearing it, the principal from the list's loss, and the
// window's activation that settles the list and carries the check memo into the table.
#include <algorithm>
#include <cmath>

#include "handover/ticket_orders.h"
#include "betting/unfinished_purchases.h"
#include "betting/vote_purchase.h"
#include "handover/purchase_journal.h"
#include "planners/planner_model.h"
#include "planners/purchase_orders.h"
#include "planners/purchase_settlement.h"
#include "autorun/runner_boxes.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "platform/vb_strings.h"
#include "platform/work_scope.h"
#include "racedata/day_store.h"
#include "racedata/pair_indices.h"
#include "run/run_state.h"
#include "run/run_tables.h"

namespace bv {

namespace {

// A purchase asked for while the deposit dialog is open and nothing runs.
const QString kBettingWindowOpen = QStringLiteral("入金画面が開いているため、購入できません。入金画面を閉じてから購入してください。");

DayStore& dayStore() { return runTables().dayStore; }

void addEntries(const std::vector<ShownAccountRow>& rows, const QString& receipt,
                const QString& raceLabel) {
  PurchaseList& list = dayStore().purchases();
  for (const ShownAccountRow& r : rows)
    list.entries.append({r.Kind, r.Combination, r.Stake, QString(), receipt, raceLabel, QString()});
}

// Saves the day's purchase list (its lines on the disk); the purchases whose lines it
// holds need nothing more of a start.
bool saveList() {
  if (!dayStore().AppendPurchaseLines()) return false;
  MarkSavedPurchasesKept(dayStore().dateKey(), dayStore().purchases());
  return true;
}

void settle() {
  SettlePurchaseList(dayStore().purchases(), BuildDayPayoutTable(dayStore().lines()));
}

}  // namespace

void PlannerModel::ImageClick(int index) {
  // While the bet-purchase window is shown or a purchase or deposit runs no button acts; a
  // purchase asked for meanwhile is refused with its true reason: another purchase or
  // deposit under way, or the deposit dialog open with nothing running.
  const bool running = ReadBettingExchangeRunning(*sources_);
  if (running || ReadBettingWindowVisible(*sources_)) {
    if (index == 0 && !(config_->quietUnderAutoRun && runState().autoRunFlag))
      messages::show(running ? BusyPurchaseReport() : kBettingWindowOpen);
    return;
  }
  switch (index) {
    case 0: BuyAccountRows(); break;
    case 1: RecordAccountRows(); break;
    case 2: SavePurchaseList(); break;
    case 3: ClearPurchaseList(); break;
    case 4: StakeFromBalance(); break;
    default: return;
  }
  notifyDisplay();
}

void PlannerModel::BuyAccountRows() {
  // The purchase with its question and messages is work: its window is not closed and the
  // program does not end under it.
  const WorkScope work;
  const PurchaseRace race = ReadPurchaseRace(*sources_);
  const bool quiet = config_->quietUnderAutoRun && runState().autoRunFlag;
  // A race without a post time (or none chosen) cannot pass the time rule.
  if (!race.Selected || !PurchaseTimeOpen(clock::now(), race.DateKey, ReadPostTime(*sources_))) {
    if (!quiet) messages::show(QStringLiteral("出走が完了しています。購入できません。"));
    return;
  }
  // The rows bought are the rows recorded: taken now, before the purchase lets the
  // user's clicks through to the account.
  const std::vector<ShownAccountRow> rows = ShownAccountRows(Display);
  if (!HasOrderRow(rows)) {  // an empty account list: nothing to ask about, nothing bought
    purchaseResults().PurchaseResult = 0;
    if (!quiet) messages::show(QStringLiteral("購入する買い目がありません。"));
    return;
  }
  if (messages::show(QStringLiteral("選択された買い目が購入されます。\r\nよろしいですか？"),
                     MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
    return;
  TicketOrderList orders;
  FillTicketOrders(orders, rows, config_->ticketBetType, race);
  PurchaseResults& results = purchaseResults();
  if (orders.OrderLastIndex < 0) {  // nothing to buy: ends as a purchase that bought nothing
    results.PurchaseResult = 0;
    return;
  }
  orders.OrderDateKey = race.DateKey;
  orders.OrderLabel = PurchaseRaceLabel(race);
  orders.Buyer = PurchaseBuyer::Planner;
  orders.BuyerName = config_->windowName;
  // The purchase stays held as under way until its lines are in the day file (or this
  // returns), so that the start of another process leaves it alone meanwhile.
  journal::LivePurchase live = BuyOrders(orders);  // unloads the bet-purchase window on every path
  QString receipt;
  switch (results.Outcome) {
    case VoteOutcome::Busy:
      if (!quiet) messages::show(results.Report);
      return;
    case VoteOutcome::NotSent:    // said by the purchase
    case VoteOutcome::OverLimit:  // said by the purchase; nothing was bought
    case VoteOutcome::NotBought: return;
    case VoteOutcome::MayHaveBought:
      // The service may have taken the votes (its message said so): the rows stay in the
      // list with their stake, marked unconfirmed until the user has checked its history;
      // the purchase's id keeps its lines apart from another purchase of the same rows.
      receipt = UnconfirmedReceiptOf(results.PurchaseId);
      break;
    case VoteOutcome::Bought:
    case VoteOutcome::BoughtUnrecorded:
      receipt = ConfirmedReceiptOf(results.ReceiptNumber, results.PurchaseId);
      break;
  }
  addEntries(rows, receipt, PurchaseRaceLabel(race));
  writePurchaseRows(false);
  Display.L_AT_Tousi = QString::number(SumPurchaseList(dayStore().purchases()).Stake);
  showBalance();
  notifyDisplay();
  // The journal learns that the lines are in the day file; lines not written (or, in the
  // automatic run, not saved) are written by the next start.
  const auto saveLines = [&live] {
    const bool saved = saveList();
    if (saved) live.markLinesKept();
    return saved;
  };
  if (results.Outcome == VoteOutcome::MayHaveBought) {
    if (!saveLines() && !quiet)
      messages::show(QStringLiteral("購入リストは保存できませんでしたので「保存」ボタンを押して下さい。"));
    return;
  }
  if (runState().autoRunFlag) {
    results.ReceiptNumber = 0;
    return;
  }
  const bool saved = saveLines();
  messages::show(QStringLiteral("投票番号：") + QString::number(results.ReceiptNumber) +
                 QStringLiteral("　にて無事に投票が完了しました。\r") +
                 (saved ? QStringLiteral("購入リストも保存しましたので、削除する場合は『全消去』をクリックしてください。")
                        : QStringLiteral("購入リストは保存できませんでしたので「保存」ボタンを押して下さい。")));
  results.ReceiptNumber = 0;
}

void PlannerModel::RecordAccountRows() {
  const PurchaseRace race = ReadPurchaseRace(*sources_);
  // Without a chosen race the rows have no race to be recorded for.
  if (race.Selected)
    addEntries(ShownAccountRows(Display), kRecordedReceipt, PurchaseRaceLabel(race));
  settle();
  RefreshPurchaseListGrid();
  notifyDisplay();
  messages::show(saveList()
                     ? QStringLiteral("確定処理を保存しました。\r購入リスト内を削除したい場合は『全消去』をクリックしてください。")
                     : QStringLiteral("保存できませんでした。"));
}

void PlannerModel::SavePurchaseList() {
  messages::show(saveList() ? QStringLiteral("保存しました。") : QStringLiteral("保存できませんでした。"));
}

void PlannerModel::ClearPurchaseList() {
  if (messages::show(QStringLiteral("保存されている購入リストを全て消去します。\r\nよろしいですか？"),
                     MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
    return;
  // The file as it is now loses its "KL" lines; every other line stays in its order. Once
  // that is on the disk, no start writes again the lines of the purchases that the list
  // held whole; one whose lines a start still owes keeps them owed. A purchase whose clear
  // the journal cannot take is written again by the next start, and the user is told so.
  const QString dateKey = dayStore().dateKey();
  if (!dayStore().RewriteDayFile(DropLinesStartingWith(QStringLiteral("KL")), false)) {
    messages::show(QStringLiteral("保存できませんでした。"));
    return;
  }
  const UnrecordedClear unrecorded =
      MarkClearedPurchasesKept(dateKey, dayStore().purchases(), dayStore().FlushDayFile(dateKey));
  dayStore().purchases().clear();
  for (auto& row : Display.KList) row.fill(QString());
  Display.KList.resize(Display.KList.size() + 35);
  Display.KListBack.assign(Display.KList.size(), colour::kWhite);
  Display.L_AT_Tousi = QStringLiteral("0");
  Display.L_AT_Balance = QStringLiteral("0");
  Display.L_AT_KRitu = QStringLiteral("000.0");
  Display.L_AT_Harai = QStringLiteral("0");
  if (const QString told = UnrecordedClearMessage(dateKey, unrecorded); !told.isEmpty()) {
    notifyDisplay();  // the list shows cleared behind the message
    messages::show(told, MsgButtons::Ok, MsgIcon::Exclamation);
  }
}

void PlannerModel::StakeFromBalance() {
  const qint64 balance = MoneyValue(Display.L_AT_Balance);
  if (balance >= 0) return;
  float s = 0.0f;
  for (const AccountRow& r : Accounts[0].Rows)
    if (r.ExpectedOdds > 0.0f) s += 1.0f / r.ExpectedOdds;
  qint64 p = MoneyValue(Display.T_Tousi);
  auto floorOfPrincipal = [&p] { return static_cast<double>(vb::RoundHalfEven(static_cast<double>(p) / 100.0)); };
  double x = 0;
  bool tooLarge = false;
  if (s != 0.0f) {
    const double gain = 1.0 / static_cast<double>(s) - 1.0;
    // A composite of 1 or below wins nothing back: the stake counts as negative.
    x = gain > 0.0 ? vb::RoundHalfEven(static_cast<double>(-balance) * 1.2 / gain) : -1.0;
    tooLarge = x > 2147483647.0;
    if (x < 0 && config_->lossStakeResets1000) {
      Display.T_Tousi = QStringLiteral("1000");
      p = 1000;
    }
    if (!tooLarge && static_cast<double>(p) / 100.0 > x) x = floorOfPrincipal();
  } else {
    x = floorOfPrincipal();
  }
  const double v = std::floor(x / 100.0) * 100.0;
  if (!tooLarge && v <= 10000000.0) {
    Display.T_Tousi = QString::number(static_cast<qint64>(v));
  } else {
    if (!(config_->quietUnderAutoRun && runState().autoRunFlag))
      messages::show(QStringLiteral("金額が大きすぎます。1000円に戻します"));
    Display.T_Tousi = QStringLiteral("1000");
  }
  ComputeAccountStakes();
  ShowAccountRows();
  settings::store().set(QStringLiteral("BV2"), QStringLiteral("Work"), QStringLiteral("T_Toushi"),
                        Display.T_Tousi);
}

void PlannerModel::Activate() {
  settle();
  RefreshPurchaseListGrid();
  if (Display.Option1.chosen == 5) {
    switch (config_->checkMemoUse) {
      case CheckMemoUse::BracketPairs: {
        ApplyCheckMemoToCombos();
        const int chosen = Display.Option3.chosen;
        const int filter = chosen >= 0 && chosen <= 19 ? chosen : 20;
        RestorePrincipal();
        FilterCandidates(filter);
        PaintCandidateList();
        break;
      }
      case CheckMemoUse::HorsePairs:
        ApplyCheckMemoToCombos();
        RestorePrincipal();
        Option1Click(5);
        break;
      case CheckMemoUse::None:
        RestorePrincipal();
        Option1Click(5);
        break;
    }
  }
  notifyDisplay();
}

void PlannerModel::writePurchaseRows(bool colours) {
  const QList<PurchaseEntry>& entries = dayStore().purchases().entries;
  auto& grid = Display.KList;
  Display.KListBack.resize(grid.size(), colour::kWhite);
  for (qsizetype i = 0; i < entries.size(); ++i) {
    while (static_cast<size_t>(i) + 3 >= grid.size()) {  // one blank row stays below the last
      grid.emplace_back();
      Display.KListBack.push_back(colour::kWhite);
    }
    const PurchaseEntry& e = entries[i];
    const auto row = static_cast<size_t>(i + 2);
    grid[row] = {QString(), QString(), e.raceLabel, e.kind, e.combination, e.stake, e.payout, ShownReceipt(e.receipt)};
    if (colours) Display.KListBack[row] = e.payout.isEmpty() ? colour::kWhite : kPaidColour;
  }
  // Rows below the list show no purchase that the list no longer holds.
  for (size_t row = static_cast<size_t>(entries.size()) + 2; row < grid.size(); ++row) {
    grid[row].fill(QString());
    Display.KListBack[row] = colour::kWhite;
  }
}

void PlannerModel::showBalance() {
  const qint64 payout = MoneyValue(Display.L_AT_Harai);
  const qint64 stake = MoneyValue(Display.L_AT_Tousi);
  Display.L_AT_Balance = QString::number(payout - stake);
  // Without a stake or a payout the rate keeps its caption.
  if (payout != 0 && stake != 0) Display.L_AT_KRitu = RecoveryRateText(payout, stake);
}

void PlannerModel::RefreshPurchaseListGrid() {
  writePurchaseRows(true);
  const PurchaseTotals totals = SumPurchaseList(dayStore().purchases());
  Display.L_AT_Tousi = QString::number(totals.Stake);
  Display.L_AT_Harai = QString::number(totals.Payout);
  showBalance();
}

void PlannerModel::ApplyCheckMemoToCombos() {
  const QString memo = ReadCheckMemo(*sources_);
  const bool bracketView = config_->checkMemoUse == CheckMemoUse::BracketPairs;
  const bool horseView1 = config_->checkMemoUse == CheckMemoUse::HorsePairs;
  for (int r = 0; r < 153; ++r) {
    Table[2][static_cast<size_t>(r)].DbMark = 0;
    if (horseView1) Table[1][static_cast<size_t>(r)].DbMark = 0;
  }
  const auto registered = static_cast<qint16>(vb::Trim(ReadRegisteredField(*sources_)).toInt());
  auto horsesOf = [registered](int bracket) {
    std::vector<qint16> horses;
    for (qint16 h = 1; h <= 18; ++h)
      if (GetHorseBracket(registered, h) == bracket) horses.push_back(h);
    return horses;
  };
  int m = 0;
  for (int a = 1; a <= 8; ++a) {
    for (int b = a; b <= 8; ++b, ++m) {
      // A memo shorter than 36 characters reads "0" where a character is missing.
      const bool marked = m < memo.size() && memo[m] == QLatin1Char('1');
      if (bracketView) Table[1][static_cast<size_t>(m)].DbMark = marked ? 1 : 0;
      if (!marked) continue;
      for (qint16 x : horsesOf(a)) {
        for (qint16 y : horsesOf(b)) {
          if (x == y) continue;
          const qint16 pair = GetHorsePairIndex(std::min(x, y), std::max(x, y));
          if (pair < 1) continue;
          Table[2][static_cast<size_t>(pair - 1)].DbMark = 1;
          if (horseView1) Table[1][static_cast<size_t>(pair - 1)].DbMark = 1;
        }
      }
    }
  }
}

}  // namespace bv
