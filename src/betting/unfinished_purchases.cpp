#include "betting/unfinished_purchases.h"

#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <functional>
#include <optional>

#include "betting/deposit.h"
#include "betting/owned_purchase_lines.h"
#include "betting/vote_purchase.h"
#include "platform/app_paths.h"
#include "platform/line_file.h"
#include "platform/messages.h"
#include "racedata/purchase_list.h"
#include "run/run_tables.h"

namespace bv {

namespace {

// The day files a start looks into, each read once as the start first finds it: the
// purchase log's confirmations and the planners' lines come from the same reading.
class DayFilesRead {
 public:
  // The date's file as read: its lines (none for a missing file), or nullptr when it
  // cannot be read.
  const QStringList* linesOf(const QString& dateKey) {
    auto read = files_.constFind(dateKey);
    if (read == files_.cend()) {
      linefile::ReadResult result = linefile::readLines(paths::dayFilePath(dateKey));
      read = files_.insert(dateKey, result.status == linefile::ReadStatus::Failed
                                        ? std::nullopt
                                        : std::optional<QStringList>(std::move(result.lines)));
    }
    return read->has_value() ? &**read : nullptr;
  }

 private:
  QHash<QString, std::optional<QStringList>> files_;
};

// The planners' lines of the day files as the start finds them, each date's read once.
class PlannerLinesFound {
 public:
  explicit PlannerLinesFound(DayFilesRead& files) : files_(files) {}

  // The lines of the date's file; nullptr when it cannot be read.
  OwnedPurchaseLines* linesOf(const QString& dateKey) {
    if (const auto found = found_.find(dateKey); found != found_.end()) return &*found;
    const QStringList* lines = files_.linesOf(dateKey);
    if (!lines) return nullptr;
    PurchaseList list;
    list.rebuildFrom(*lines);
    return &*found_.insert(dateKey, OwnedPurchaseLines(list.entries));
  }

 private:
  DayFilesRead& files_;
  QHash<QString, OwnedPurchaseLines> found_;
};

// The planner's purchase into its date's list: a line for each of its tickets that has
// none of its own in the file yet, with the receipt field given (a confirmed one's number
// or the unconfirmed mark, each with the record's id), then the file flushed to the disk.
// A purchase's lines are counted by ticket, not by text: two equal tickets (the same row
// twice) are two lines, so a line equal to one already in the file is written all the
// same. False when the file could not be read, written or flushed.
bool keepPlannerPurchase(const JournalRecord& record, int receipt, const QString& receiptField,
                         PlannerLinesFound& found) {
  DayStore& store = runTables().dayStore;
  OwnedPurchaseLines* held = found.linesOf(record.dateKey);
  if (!held) return false;
  for (const JournalTicket& t : record.tickets) {
    if (held->take(record, receipt, t)) continue;
    const PurchaseEntry entry{PlannerKindOf(t.betType), t.combination, QString::number(t.amount), QString(),
                              receiptField, record.label, QString()};
    if (!store.RecordDayLine(record.dateKey, entry.toLine())) return false;
    if (store.dateKey() == record.dateKey) store.purchases().entries.append(entry);
  }
  return store.FlushDayFile(record.dateKey);
}

// The start of the purchase log's line of the record when it was confirmed:
// "PAT,<VoteString>:BUY/". A record written before the journal kept the vote string has
// it built again from its tickets.
QString confirmedLinePrefix(const JournalRecord& record) {
  if (!record.voteString.isEmpty()) return QStringLiteral("PAT,") + record.voteString + QStringLiteral(":BUY/");
  const QString line = PurchaseLogLine(BuildVoteString(journal::ordersOf(record), nullptr), 0);
  return line.left(line.size() - 1);  // without the receipt "0"
}

// The confirmations that the purchase log holds and no record of the journal has as its
// outcome: a record left without an outcome whose PAT line is among them was confirmed
// (its outcome alone could not be written). A purchase's PAT line is in the day file of
// the day it was sent (its id begins with it) or, past midnight, of the next.
class UnclaimedConfirmations {
 public:
  // The confirmed records claim their lines, in whichever file they are.
  UnclaimedConfirmations(const QList<JournalRecord>& records, DayFilesRead& files) : files_(files) {
    for (const JournalRecord& r : records) {
      const UnwrittenAnswer known = r.known();
      if (known.outcome == JournalOutcome::Bought) --left_[confirmedLinePrefix(r) + QString::number(known.receipt)];
    }
  }

  struct Confirmation {
    int receipt = 0;
    QString dateKey;  // the day file that holds its line
  };
  // The record's confirmation, taken so that no other record has it.
  std::optional<Confirmation> take(const JournalRecord& record) {
    const QString prefix = confirmedLinePrefix(record);
    const QDate sent = QDate::fromString(record.id.left(8), QStringLiteral("yyyyMMdd"));
    if (!sent.isValid()) return std::nullopt;
    for (const QDate& day : {sent, sent.addDays(1)}) {
      const QString dateKey = day.toString(QStringLiteral("yyyyMMdd"));
      for (const QString& line : logLines(dateKey)) {
        if (!line.startsWith(prefix) || left_.value(line) <= 0) continue;
        --left_[line];
        return Confirmation{line.mid(prefix.size()).toInt(), dateKey};
      }
    }
    return std::nullopt;
  }

 private:
  // The PAT lines of a day file (none of one that cannot be read), counted when first
  // looked at.
  const QStringList& logLines(const QString& dateKey) {
    if (const auto read = lines_.constFind(dateKey); read != lines_.cend()) return *read;
    QStringList pat;
    if (const QStringList* lines = files_.linesOf(dateKey))
      for (const QString& line : *lines)
        if (line.startsWith(QLatin1String("PAT,"))) {
          pat << line;
          ++left_[line];
        }
    return *lines_.insert(dateKey, pat);
  }

  DayFilesRead& files_;
  QHash<QString, QStringList> lines_;
  QHash<QString, int> left_;
};

}  // namespace

namespace {

// "購入リスト（<yyyymmdd>.data）": the date's purchase list as the messages name it.
QString purchaseListName(const QString& dateKey) {
  return QStringLiteral("購入リスト（") + QFileInfo(paths::dayFilePath(dateKey)).fileName() + QStringLiteral("）");
}

// What a start says of a purchase or a deposit that may have been made: what it was, that
// the program ended before its result came (or before the user saw it), and what to check.
QString endedBeforeResult(const QString& subject, const QString& check) {
  return subject + QStringLiteral("は、結果を受け取る前にプログラムが終了しました。\r\n") + check;
}
QString endedBeforeTold(const QString& subject, const QString& check) {
  return subject + QStringLiteral("は、結果をお知らせする前にプログラムが終了しました。\r\n") + check;
}
// Of one whose answer came and whose outcome the journal could not take: what it was, that
// its outcome is not in the journal, and what the answer was.
QString outcomeUnwritten(const QString& subject, const QString& answer) {
  return subject + QStringLiteral("は、") + journal::outcomeUnwrittenText() + QStringLiteral("\r\n") + answer;
}

QString purchaseText(const JournalRecord& record) { return journal::raceText(record) + QStringLiteral("の購入"); }
// "2026/05/10の5000円の入金"
QString depositText(const DepositRecord& record) {
  return journal::dateText(record.dateKey) + QStringLiteral("の") + record.amount + QStringLiteral("円の入金");
}

// What a start says of the answer that the file beside the journal keeps: a deposit taken
// with its amount, a refusal as the service gave it, a request that never reached the
// service, else (an answer lost, or none kept) that it may have been made.
QString purchaseAnswerText(JournalOutcome answer) {
  switch (answer) {
    case JournalOutcome::Refused: return ConnectErrMessage(7) + QStringLiteral("購入はされていません。");
    case JournalOutcome::NotSent: return QStringLiteral("投票はIPATに届かなかったため、購入はされていません。");
    default: return kMayHaveBoughtText;
  }
}
QString depositAnswerText(const DepositRecord& record, JournalOutcome answer) {
  switch (answer) {
    case JournalOutcome::Deposited: return QStringLiteral("IPATは") + record.amount + QStringLiteral("円の入金を受け付けました。");
    case JournalOutcome::Refused: return QStringLiteral("暗証番号に誤りがあるため、入金はされていません。");
    case JournalOutcome::NotSent: return QStringLiteral("入金の依頼はIPATに届かなかったため、入金はされていません。");
    default: return kMayHaveDepositedText;
  }
}

}  // namespace

QString UnfinishedPurchaseMessage(const JournalRecord& record) {
  return record.unwritten ? outcomeUnwritten(purchaseText(record), purchaseAnswerText(record.unwritten->outcome))
                          : endedBeforeResult(purchaseText(record), kMayHaveBoughtText);
}

QString UntoldPurchaseMessage(const JournalRecord& record) {
  return endedBeforeTold(purchaseText(record), kMayHaveBoughtText);
}

QString UnfinishedDepositMessage(const DepositRecord& record) {
  return record.unwritten ? outcomeUnwritten(depositText(record), depositAnswerText(record, record.unwritten->outcome))
                          : endedBeforeResult(depositText(record), kMayHaveDepositedText);
}

QString UntoldDepositMessage(const DepositRecord& record) {
  return endedBeforeTold(depositText(record), kMayHaveDepositedText);
}

QString UnreadableJournalMessage() {
  // The mend is the file as the program wrote it, no line deleted: a line deleted would leave
  // the lines that name its record naming none, and a purchase whose lines are all gone leaves
  // its purchase log line to be read as the automatic runner's. A line whose link is not the
  // line before it is itself as the program wrote it: a line is missing before it, or this
  // line or one before it was added or moved; deleting it, or the lines after it, takes their
  // records away and reads clean without them. Only the copies of other lines hold nothing
  // those lines do not: they alone are to be deleted, all of them at once, from the last up so
  // that each line named keeps its number while the user deletes them.
  if (const std::optional<journal::DamagedLine> damaged = journal::damagedLine()) {
    const auto lineText = [](int line) { return QStringLiteral("%1行目").arg(line); };
    QString why;
    QString mend;
    switch (damaged->kind) {
      case journal::DamagedLine::Kind::Changed:
        why = lineText(damaged->line) + QStringLiteral("は記録として読み取れない");
        mend = QStringLiteral("この行を削除せず、バックアップなどからプログラムが書き込んだとおりに戻してください。");
        break;
      case journal::DamagedLine::Kind::LinkBroken:
        why = lineText(damaged->line) +
              QStringLiteral("はプログラムがこの行の直前に書き込んだ行がその前になく、行が欠けているか、"
                             "書き加えられているか、順序が変わっている可能性がある");
        mend = QStringLiteral("どの行も削除せず、バックアップなどからファイルをプログラムが書き込んだとおりに戻してください。"
                              "この行やその後の行を削除すると、その購入や入金の記録が失われます。");
        break;
      case journal::DamagedLine::Kind::Copy: {
        QStringList pairs;
        QStringList fromLast;
        for (const journal::DamagedLine::Copy& copy : damaged->copies) {
          pairs << lineText(copy.line) + QStringLiteral("は") + lineText(copy.original) + QStringLiteral("と");
          fromLast.prepend(lineText(copy.line));
        }
        why = pairs.join(QStringLiteral("、")) + QStringLiteral("同じ行の複製である");
        if (damaged->copies.size() == 1) {
          const journal::DamagedLine::Copy& copy = damaged->copies.first();
          mend = QStringLiteral("%1だけを削除してください。%2と同じ内容のため、削除しても記録は失われません。")
                     .arg(lineText(copy.line), lineText(copy.original));
        } else {
          mend = QStringLiteral("行番号がずれないよう、%1の順に、この%2行だけを削除してください。"
                                "いずれも複製元の行と同じ内容のため、削除しても記録は失われません。")
                     .arg(fromLast.join(QStringLiteral("、")))
                     .arg(damaged->copies.size());
        }
        break;
      }
    }
    return QStringLiteral("購入記録（%1）の%2ため、購入記録を読み込めません。"
                          "読み込めるようになるまで投票と入金は送信されません。\r\n"
                          "フォルダ：%3\r\n%4")
        .arg(damaged->file, why, QFileInfo(journal::path()).absolutePath(), mend);
  }
  return QStringLiteral("購入記録（purchase-journal.txt）を読み込めません。読み込めるようになるまで投票は送信されません。");
}

QString UnwrittenPurchaseMessage(const JournalRecord& record) {
  return journal::raceText(record) + QStringLiteral("の購入を") + purchaseListName(record.dateKey) +
         QStringLiteral("に書き込めませんでした。次回の起動時にもう一度書き込みます。");
}

namespace {

// A record the start works on: one without an outcome, or a planner's purchase that may
// count whose lines its day file may lack. A record written before the journal kept the
// vote string (and KEPT) had its lines written by its buyer. A deposit's record is worked
// on for its outcome and its telling only.
template <typename Record>
bool needsOutcome(const Record& r) {
  return r.outcome == JournalOutcome::Open;
}
// Of a record whose outcome is, or is to be, `outcome`.
bool needsLines(const JournalRecord& r, JournalOutcome outcome) {
  return r.buyer == PurchaseBuyer::Planner && OutcomeMayCount(outcome) && !r.linesKept &&
         (needsOutcome(r) || !r.voteString.isEmpty());
}
bool needsLines(const JournalRecord& r) { return needsLines(r, r.outcome); }
// An uncertain outcome whose message nobody answered (its process ended first).
template <typename Record>
bool needsTelling(const Record& r) {
  return r.outcome == JournalOutcome::MayHaveBought && r.untold;
}
bool needsWork(const JournalRecord& r) { return needsOutcome(r) || needsLines(r) || needsTelling(r); }
bool needsWork(const DepositRecord& r) { return needsOutcome(r) || needsTelling(r); }

// The outcome that a start records for a record without one, whose answer the file beside
// the journal may keep: that answer (an uncertain one whose message was marked to be told
// gets TOLD first, since the start's message tells it), else "found open".
template <typename Record>
JournalOutcome answeredOrFoundOpen(const Record& record) {
  const JournalOutcome answer = record.unwritten ? record.unwritten->outcome : JournalOutcome::Open;
  if (answer == JournalOutcome::MayHaveBought && record.untold) journal::writeTold(record.id);
  return answer == JournalOutcome::Open ? JournalOutcome::FoundOpen : answer;
}

// Says once what a start has to say of a deposit: one without an outcome (its process ended
// before the answer, or the answer came and its outcome could not be written) then gets the
// answer that the file beside the journal keeps, else the outcome "found open"; one whose
// uncertain outcome nobody saw gets TOLD; each after its message.
void reportDeposit(const DepositRecord& record) {
  if (needsOutcome(record)) {
    messages::show(UnfinishedDepositMessage(record), MsgButtons::Ok, MsgIcon::Exclamation);
    journal::writeOutcome(record.id, answeredOrFoundOpen(record));
  } else if (needsTelling(record)) {
    messages::show(UntoldDepositMessage(record), MsgButtons::Ok, MsgIcon::Exclamation);
    journal::writeTold(record.id);
  }
}

// How much of a purchase's lines a list holds.
enum class ListHolds { Whole, Part };

// Passes to `held` each planner purchase of the date that a start would still write lines
// for and that the list holds a line of, with whether it holds a line of each ticket; a
// purchase under way (in this process or another) is left to its buyer. False when the
// journal cannot be read.
bool forEachHeld(const QString& dateKey, const PurchaseList& list,
                 const std::function<void(const JournalRecord&, ListHolds)>& held) {
  const std::optional<QList<JournalRecord>> records = journal::read();
  if (!records) return false;
  journal::IdleRecords idle;
  OwnedPurchaseLines lines(list.entries);
  for (const JournalRecord& r : *records) {
    if (r.dateKey != dateKey || !needsLines(r) || !idle.take(r.id)) continue;
    const qsizetype taken = lines.takeEach(r, r.outcome == JournalOutcome::Bought ? r.receipt : 0);
    if (taken > 0) held(r, taken == r.tickets.size() ? ListHolds::Whole : ListHolds::Part);
  }
  return true;
}

// "<date> <race>、<date> <race>の購入は、<why>、次回の起動時に購入リスト（<file>）に<how>書き込まれます。"
QString writtenAgainText(const QString& dateKey, const QList<JournalRecord>& records, const QString& why,
                         const QString& how) {
  QStringList races;
  for (const JournalRecord& r : records) races << journal::raceText(r);
  races.removeDuplicates();
  return races.join(QStringLiteral("、")) + QStringLiteral("の購入は、") + why + QStringLiteral("、次回の起動時に") +
         purchaseListName(dateKey) + QStringLiteral("に") + how + QStringLiteral("書き込まれます。");
}

}  // namespace

void MarkSavedPurchasesKept(const QString& dateKey, const PurchaseList& list) {
  // A mark that cannot be written (or a journal that cannot be read, said at the start and
  // by every purchase) loses nothing: the lines are in the file, where the next start finds
  // them.
  forEachHeld(dateKey, list, [](const JournalRecord& r, ListHolds holds) {
    if (holds == ListHolds::Whole) journal::writeLinesKept(r.id);
  });
}

UnrecordedClear MarkClearedPurchasesKept(const QString& dateKey, const PurchaseList& cleared, bool clearOnDisk) {
  UnrecordedClear unrecorded;
  // A purchase without an outcome (this process could not write it) is not marked: the
  // start is still to look it up, report it where it finds no confirmation, and list it.
  const bool read = forEachHeld(dateKey, cleared, [&](const JournalRecord& r, ListHolds holds) {
    if (holds == ListHolds::Part)
      unrecorded.partlyHeld << r;
    else if (needsOutcome(r) || !clearOnDisk || !journal::writeLinesKept(r.id))
      unrecorded.unmarked << r;
  });
  unrecorded.journalUnread =
      !read && std::any_of(cleared.entries.cbegin(), cleared.entries.cend(),
                           [](const PurchaseEntry& e) { return e.receipt != kRecordedReceipt; });
  return unrecorded;
}

QString UnrecordedClearMessage(const QString& dateKey, const UnrecordedClear& clear) {
  if (clear.journalUnread)
    return QStringLiteral("購入記録（purchase-journal.txt）を読み込めないため、全消去を記録できませんでした。"
                          "消去した購入は、購入記録を読み込めるようになった後の起動時に") +
           purchaseListName(dateKey) + QStringLiteral("にもう一度書き込まれることがあります。");
  QStringList texts;
  if (!clear.unmarked.isEmpty())
    texts << writtenAgainText(dateKey, clear.unmarked, QStringLiteral("全消去を購入記録（purchase-journal.txt）に記録できなかったため"),
                              QStringLiteral("もう一度"));
  if (!clear.partlyHeld.isEmpty())
    texts << writtenAgainText(dateKey, clear.partlyHeld, QStringLiteral("買い目の一部がまだ購入リストになかったため"),
                              QStringLiteral("すべての買い目がもう一度"));
  return texts.join(QStringLiteral("\r\n"));
}

QList<JournalRecord> ReportUnfinishedPurchases() {
  QList<JournalRecord> found;
  const auto unreadable = [] { messages::show(UnreadableJournalMessage(), MsgButtons::Ok, MsgIcon::Exclamation); };
  const std::optional<journal::Contents> first = journal::readContents();
  if (!first) {
    unreadable();
    return found;
  }
  // A purchase or a deposit still under way in another process is left alone; the records
  // taken are read again, so that one that finished meanwhile is seen finished.
  journal::IdleRecords idle;
  bool any = false;
  const auto take = [&idle, &any](const auto& record) {
    if (needsWork(record) && idle.take(record.id)) any = true;
  };
  for (const JournalRecord& record : first->purchases) take(record);
  for (const DepositRecord& record : first->deposits) take(record);
  if (!any) return found;
  const std::optional<journal::Contents> contents = journal::readContents();
  if (!contents) {
    unreadable();
    return found;
  }
  for (const DepositRecord& record : contents->deposits)
    if (idle.holds(record.id) && needsWork(record)) reportDeposit(record);
  const QList<JournalRecord>& records = contents->purchases;
  DayFilesRead dayFiles;
  UnclaimedConfirmations confirmations(records, dayFiles);
  PlannerLinesFound plannerLines(dayFiles);
  for (const JournalRecord& record : records) {
    if (!idle.holds(record.id) || !needsWork(record)) continue;
    // Bought, its outcome not written (the file beside the journal keeps it, or the purchase
    // log holds its confirmation): the outcome is written now, and the purchase stays what it
    // was, silently. Every other record without an outcome is said once: one whose answer the
    // file keeps (refused, not sent, its answer lost) gets that answer, any other "found open".
    JournalOutcome outcome = record.outcome;
    int receipt = record.receipt;
    if (needsOutcome(record)) {
      const UnwrittenAnswer kept = record.known();
      std::optional<UnclaimedConfirmations::Confirmation> confirmed;
      if (kept.outcome == JournalOutcome::Open) confirmed = confirmations.take(record);
      outcome = kept.outcome == JournalOutcome::Bought || confirmed ? JournalOutcome::Bought
                                                                    : answeredOrFoundOpen(record);
      receipt = confirmed ? confirmed->receipt : kept.receipt;
      // The outcome vouches for the confirmation's line: it is on the disk first, else the
      // record waits for the next start as it is.
      if (confirmed && !runTables().dayStore.FlushDayFile(confirmed->dateKey)) continue;
      if (outcome != JournalOutcome::Bought) {
        if (OutcomeMayCount(outcome)) found << record;
        messages::show(UnfinishedPurchaseMessage(record), MsgButtons::Ok, MsgIcon::Exclamation);
      }
    }
    if (needsTelling(record)) {
      messages::show(UntoldPurchaseMessage(record), MsgButtons::Ok, MsgIcon::Exclamation);
      journal::writeTold(record.id);
    }
    // The lines first, on the disk, then what the journal says of them: a record whose
    // lines could not be written is taken up again at the next start.
    const bool linesOwed = needsLines(record, outcome);
    if (linesOwed) {
      const bool bought = outcome == JournalOutcome::Bought;
      const QString field = bought ? ConfirmedReceiptOf(receipt, record.id) : UnconfirmedReceiptOf(record.id);
      if (!keepPlannerPurchase(record, bought ? receipt : 0, field, plannerLines)) {
        messages::show(UnwrittenPurchaseMessage(record), MsgButtons::Ok, MsgIcon::Exclamation);
        continue;
      }
    }
    if (needsOutcome(record)) journal::writeOutcome(record.id, outcome, receipt);
    if (linesOwed) journal::writeLinesKept(record.id);
  }
  return found;
}

}  // namespace bv
