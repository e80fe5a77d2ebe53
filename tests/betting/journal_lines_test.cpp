// The purchase journal is read as written or not at all: with its line ends changed (saved or
// copied through another system) it reads as the same records, and a line that is neither a
// record nor what a write cut short leaves makes it a journal that cannot be read: the start
// names the line once, and no purchase or deposit is sent until it is mended.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "betting/unfinished_purchases.h"
#include "betting/vote_purchase.h"
#include "deposit_fixture.h"
#include "handover/journal_lines.h"
#include "handover/journal_shapes.h"
#include "handover/purchase_journal.h"
#include "journal_filling.h"
#include "platform/disk_sync.h"
#include "support/file_size_limit.h"
#include "support/first_versions_journal.h"
#include "support/one_order.h"

namespace bv::test {
namespace {

// A record as read, in one line of text, for comparing two readings of a journal.
QString readBack(const JournalRecord& r) {
  QStringList tickets;
  for (const JournalTicket& t : r.tickets) tickets << t.betType + ':' + t.combination + ':' + QString::number(t.amount);
  return QStringList{r.id, r.dateKey, r.venue, r.race, QString::number(int(r.buyer)), r.buyerName, r.label,
                     QString::number(r.stake), tickets.join(' '), r.voteString, QString::number(int(r.known().outcome)),
                     QString::number(r.known().receipt), r.linesKept ? "kept" : "", r.untold ? "untold" : ""}
      .join('|');
}
QString readBack(const DepositRecord& r) {
  return QStringList{r.id, r.dateKey, r.amount, QString::number(int(r.outcome)), r.untold ? "untold" : ""}.join('|');
}
QStringList readBack(const journal::Contents& contents) {
  QStringList out;
  for (const JournalRecord& r : contents.purchases) out << readBack(r);
  for (const DepositRecord& r : contents.deposits) out << readBack(r);
  return out;
}

class JournalLines : public DepositFixture {
 protected:
  // What the start says after the damaged line's number: the folder, and to put the line back.
  const QString kMendText = QStringLiteral("\r\nフォルダ：") + home.path() +
                            QStringLiteral("\r\nこの行を削除せず、バックアップなどからプログラムが書き込んだとおりに戻してください。");

  // The journal as the program writes it: a planner's purchase bought and its lines kept, the
  // runner's whose answer was lost and told, a deposit taken, and a trio purchase whose refusal
  // only the file beside the journal keeps.
  JournalLines() {
    TicketOrderList planner = OneOrder("3", "11", "1-2", 1000);
    planner.OrderDateKey = "20260510";
    planner.OrderLabel = "東京11R";
    planner.Buyer = PurchaseBuyer::Planner;
    planner.BuyerName = "RP4200";
    const JournalRecord p = journal::recordOf(planner);
    EXPECT_TRUE(journal::writeSent(p));
    EXPECT_TRUE(journal::writeOutcome(p.id, JournalOutcome::Bought, 42));
    EXPECT_TRUE(journal::writeLinesKept(p.id));

    TicketOrderList runner = OneOrder("3", "11", "3-4", 600);
    AddTicketOrder(runner, "3", "11", "5-6", 700);
    runner.OrderDateKey = "20260510";
    runner.OrderLabel = "東京11R";
    runner.Buyer = PurchaseBuyer::Runner;
    const JournalRecord r = journal::recordOf(runner);
    EXPECT_TRUE(journal::writeSent(r));
    EXPECT_TRUE(journal::writeToBeTold(r.id));
    EXPECT_TRUE(journal::writeOutcome(r.id, JournalOutcome::MayHaveBought));
    EXPECT_TRUE(journal::writeTold(r.id));

    DepositRecord d = journal::depositOf("5000");
    journal::LivePurchase live;
    EXPECT_EQ(journal::recordDeposit(d, live), journal::SentWrite::Written);
    EXPECT_TRUE(journal::writeOutcome(d.id, JournalOutcome::Deposited));
    live.release();

    TicketOrderList trio = OneOrder("7", "11", "01-02-03", 300);
    trio.OrderDateKey = "20260510";
    trio.Buyer = PurchaseBuyer::Trio;
    trio_ = journal::recordOf(trio);
    EXPECT_TRUE(journal::writeSent(trio_));
    KeepAnswerBesideTheJournal(trio_.id, JournalOutcome::Refused);
  }

  QString unwrittenFile() const { return home.file("purchase-journal-unwritten.txt"); }
  static void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }

  JournalRecord trio_;
};

TEST_F(JournalLines, TheJournalReadsAsTheSameRecordsWhateverItsLineEnds) {
  const std::optional<journal::Contents> written = journal::readContents();
  ASSERT_TRUE(written.has_value());
  ASSERT_EQ(written->purchases.size(), 3);
  ASSERT_EQ(written->deposits.size(), 1);
  EXPECT_EQ(written->purchases[2].known().outcome, JournalOutcome::Refused);
  const QByteArray journalBytes = readBytes(journal::path());
  const QByteArray unwrittenBytes = readBytes(unwrittenFile());
  const auto crlf = [](QByteArray b) { return b.replace("\n", "\r\n"); };
  const struct {
    const char* name;
    std::function<QByteArray(const QByteArray&)> change;
  } cases[] = {
      {"every line CR LF", crlf},
      {"CR LF made twice over", [&](const QByteArray& b) { return crlf(crlf(b)); }},
      // Converted once, then written on by this program with bare line ends.
      {"the first lines CR LF, the rest LF",
       [&](const QByteArray& b) { return crlf(b.left(b.indexOf("DEPOSIT,"))) + b.mid(b.indexOf("DEPOSIT,")); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(journal::path(), c.change(journalBytes));
    writeBytes(unwrittenFile(), c.change(unwrittenBytes));
    const std::optional<journal::Contents> read = journal::readContents();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(readBack(*read), readBack(*written));
    EXPECT_FALSE(journal::damagedLine().has_value());
    // Written on, it goes on reading: the next line is a record of its own.
    ASSERT_TRUE(journal::writeOutcome(trio_.id, JournalOutcome::NotSent));
    EXPECT_EQ(journal::readAll().value(2).outcome, JournalOutcome::NotSent);
  }
}

// A byte changed in a line makes the journal (or the file beside it) one that cannot be read,
// never one with a record fewer: each such line is named at the start, once, and no purchase
// or deposit is sent.
TEST_F(JournalLines, ALineThatIsNoRecordIsNamedAndSendsNothing) {
  const QByteArray journalBytes = readBytes(journal::path());
  const QByteArray unwrittenBytes = readBytes(unwrittenFile());
  const QByteArray plannerId = journalBytes.split(',')[1];
  const QByteArray depositId = journalBytes.mid(journalBytes.indexOf("DEPOSIT,")).split(',')[1];
  // The journal's lines: 1 planner SENT, 2 DONE, 3 KEPT, 4 runner SENT, 5 TELL, 6 DONE, 7 TOLD,
  // 8 DEPOSIT, 9 its DONE, 10 trio SENT; the file beside it: 1 UNWRITTEN.
  const struct {
    const char* name;
    bool besideTheJournal;
    int line;
    const char* from;
    QByteArray to;
    bool crlf = false;
  } cases[] = {
      {"a ticket's colon", false, 4, "3:3-4:600", "3;3-4:600"},
      {"the runner's name", false, 4, ",runner,", ",rumner,"},
      {"a planner's name", false, 1, ",planner ", ",p1anner "},
      {"a date's digit", false, 1, ",20260510,", ",2026O510,"},
      {"the venue", false, 4, ",5,11,", ",S,11,"},
      {"the stake", false, 1, ",1000,", ",10O0,"},
      {"a comma lost", false, 1, ",東京11R,", ",東京11R"},
      {"the vote string's last comma", false, 10, "&,", "&;"},
      {"an outcome's name", false, 2, ",BOUGHT,", ",BOUGXT,"},
      {"a receipt", false, 2, ",42,", ",4Z,"},
      {"a deposit's amount", false, 8, ",5000,", ",50O0,"},
      {"a line of no kind", false, 5, "TELL,", "TEL1,"},
      // Many places where a line may begin, none of them ending a run of cut lines.
      {"a run of line heads", false, 2, ",BOUGHT,42,", ",BOUGHT,42," + QByteArray("DONE,").repeated(80) + "DONE,x,BOUGHTX"},
      {"a ticket's colon, every line CR LF", false, 4, "3:3-4:600", "3;3-4:600", true},
      // Lines that disagree with the records they name.
      {"a purchase's outcome a deposit's", false, 2, ",BOUGHT,42,", ",DEPOSITED,42,"},
      {"a deposit's outcome a purchase's", false, 9, ",DEPOSITED,", ",BOUGHT,"},
      {"a deposit's KEPT", false, 3, plannerId.constData(), depositId},
      {"an answer's receipt beside the journal", true, 1, ",0,", ",O,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QList<QByteArray> lines = (c.besideTheJournal ? unwrittenBytes : journalBytes).split('\n');
    QByteArray& line = lines[c.line - 1];
    ASSERT_TRUE(line.contains(c.from)) << line.toStdString();
    line.replace(line.indexOf(c.from), qstrlen(c.from), c.to);
    QByteArray bytes = lines.join('\n');
    if (c.crlf) bytes.replace("\n", "\r\n");
    writeBytes(journal::path(), c.besideTheJournal ? journalBytes : bytes);
    writeBytes(unwrittenFile(), c.besideTheJournal ? bytes : unwrittenBytes);

    EXPECT_FALSE(journal::readContents().has_value());
    const std::optional<journal::DamagedLine> damaged = journal::damagedLine();
    ASSERT_TRUE(damaged.has_value());
    EXPECT_EQ(damaged->file, c.besideTheJournal ? "purchase-journal-unwritten.txt" : "purchase-journal.txt");
    EXPECT_EQ(damaged->line, c.line);

    messages.clear();
    EXPECT_TRUE(ReportUnfinishedPurchases().isEmpty());  // the start
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("購入記録（%1）の%2行目は記録として読み取れないため、"
                                                           "購入記録を読み込めません。読み込めるようになるまで投票と入金は送信されません。")
                                                    .arg(damaged->file)
                                                    .arg(c.line) +
                                                kMendText});
    // Neither a purchase nor a deposit is sent, and the journal is left as it was.
    orderOne();
    BetAutos();
    EXPECT_EQ(purchaseResults().Outcome, VoteOutcome::NotSent);
    EXPECT_EQ(purchaseResults().Report, QStringLiteral("購入記録を読み込めないため、投票を送信しませんでした。"));
    autoRun().setup.Check4 = true;  // the automatic run's deposit: its outcome in the runner's status
    autoRun().runner.visible = true;
    IPAT_NyuKin(QStringLiteral("5000"));
    EXPECT_EQ(todaysLines().last(), "NG3,5000");
    EXPECT_EQ(readBytes(journal::path()), c.besideTheJournal ? journalBytes : bytes);
  }
  EXPECT_EQ(standin.count("/pw_070_i.cgi"), 0);
  EXPECT_TRUE(standin.votes().isEmpty());
  EXPECT_TRUE(standin.deposits().isEmpty());
}

// What a write cut short leaves is passed over wherever it was cut, also in a journal whose
// line ends are CR LF; a record whose line an earlier version closed just before its line end
// holds all of it and reads as that record.
TEST_F(JournalLines, AWriteCutShortIsPassedOverAndAWholeRecordIsRead) {
  const QByteArray journalBytes = readBytes(journal::path());
  const QByteArray sent = "SENT,20260510100500000-1-9-L,20260510,5,11,runner,東京11R,700,3:7-8:700,"
                          "01=1000" "5B103" "020000400000000" "007" "&,";
  for (const bool crlf : {false, true}) {
    for (qsizetype cut = 0; cut <= sent.size(); ++cut) {
      SCOPED_TRACE(std::to_string(cut) + (crlf ? " CR LF" : ""));
      QByteArray bytes = journalBytes;
      if (crlf) bytes.replace("\n", "\r\n");
      writeBytes(journal::path(), bytes + sent.left(cut));
      EXPECT_EQ(journal::readAll().size(), 3);  // the bytes after the last line end
      ASSERT_TRUE(journal::writeTold(trio_.id));  // closes them
      EXPECT_EQ(journal::readAll().size(), 3);
      EXPECT_FALSE(journal::damagedLine().has_value());
    }
  }
  // An earlier version closed its fragments with CR LF; this version wrote on after them.
  writeBytes(journal::path(), sent + "\r\n" + journalBytes);
  const QList<JournalRecord> records = journal::readAll();
  ASSERT_EQ(records.size(), 4);
  EXPECT_EQ(records[0].id, "20260510100500000-1-9-L");
  EXPECT_EQ(records[0].buyer, PurchaseBuyer::Runner);
}

// The changes of a journal's bytes that leave it as written: its line ends made CR LF or a
// carriage return alone (saved through another system), its final line end dropped (by an
// editor), or a CR LF journal cut between its last two bytes.
const struct {
  const char* name;
  std::function<QByteArray(QByteArray)> change;
} kReadAsWritten[] = {
    {"as written", [](QByteArray b) { return b; }},
    {"CR LF", [](QByteArray b) { return b.replace("\n", "\r\n"); }},
    {"CR", [](QByteArray b) { return b.replace("\n", "\r"); }},
    {"final line end dropped", [](QByteArray b) { return b.endsWith('\n') ? b.chopped(1) : b; }},
    {"CR LF cut before its last LF",
     [](QByteArray b) { return b.endsWith('\n') ? b.replace("\n", "\r\n").chopped(1) : b; }},
};

// Each state of the journal is read, whatever its line ends became, as it is as written; and
// this version's next write changes nothing of how it reads: the same records, with the one
// written added. What differs is added to `faults`; the reading as written is returned.
std::optional<journal::Contents> readsAsWrittenAndWrittenOn(const QByteArray& bytes, const JournalRecord& next,
                                                            const QString& name, QStringList& faults) {
  std::optional<journal::Contents> asWritten;
  QList<QByteArray> seen;
  for (const auto& change : kReadAsWritten) {
    const QString state = name + " " + change.name;
    const QByteArray changed = change.change(bytes);
    if (seen.contains(changed)) continue;  // a change that leaves these bytes as another did
    seen << changed;
    {
      QFile file(journal::path());
      if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(changed) != changed.size())
        faults << state + ": not set";
    }
    const std::optional<journal::Contents> before = journal::readContents();
    if (!before) {
      const int line = journal::damagedLine().value_or(journal::DamagedLine{}).line;
      faults << state + ": not read, damaged line " + QString::number(line);
      continue;
    }
    if (!asWritten) asWritten = before;
    if (readBack(*before) != readBack(*asWritten)) faults << state + ": reads otherwise than as written";
    if (!journal::writeSent(next)) faults << state + ": not written";
    const std::optional<journal::Contents> after = journal::readContents();
    QStringList expected = readBack(*before);
    expected.insert(before->purchases.size(), readBack(next));
    if (!after || readBack(*after) != expected)
      faults << state + ": reads otherwise once written on: " +
                    (after ? readBack(*after).join(" / ") : QStringLiteral("damaged"));
  }
  return asWritten;
}

// What is read, not when it reaches the disk, is at stake in the tests of every state that
// writes cut short leave: the flushes are skipped to keep the thousands of writes quick.
struct WithoutFlushes {
  WithoutFlushes() { disk::setSyncCall([](int) { return 0; }); }
  ~WithoutFlushes() { disk::setSyncCall(nullptr); }
};

// Every state of the journal that the program's writes leave (a write cut short at any byte,
// several in a row, inside the mark that closes the fragment before it too) reads, whatever
// its line ends became, as it does as written; and the program's next write changes nothing
// of how it reads: the same records, with the one written added.
TEST_F(JournalLines, AWriteNeverChangesHowTheLinesBeforeItRead) {
  const WithoutFlushes quick;
  // The journal's last line an outcome's mark, which holds all it says without its line end.
  ASSERT_TRUE(journal::writeToBeTold(trio_.id));
  TicketOrderList orders = OneOrder("3", "11", "7-8", 700);
  orders.OrderDateKey = "20260510";
  orders.OrderLabel = "東京11R";  // a write may be cut inside a character
  orders.Buyer = PurchaseBuyer::Runner;
  const JournalRecord cut = journal::recordOf(orders);
  const JournalRecord next = journal::recordOf(orders);
  using Write = std::function<bool()>;
  const Write sent = [&] { return journal::writeSent(cut); };
  // What the program writes when a SENT line could not be written whole.
  const Write notSent = [&] { return journal::writeOutcome(cut.id, JournalOutcome::NotSent); };
  const Write refused = [&] { return journal::writeOutcome(trio_.id, JournalOutcome::Refused); };
  const struct {
    const char* name;
    QList<Write> writes;  // each cut short at every byte in turn
  } scenarios[] = {
      {"SENT cut", {sent}},
      {"DONE cut", {refused}},
      {"SENT cut, then its NOTSENT cut", {sent, notSent}},
      {"DONE cut, then tried again and cut", {refused, refused}},
  };
  const QByteArray base = readBytes(journal::path());
  QStringList faults;
  int states = 0;
  // Each state that the writes from `at` on leave when each is cut short, after `bytes`.
  std::function<void(const QByteArray&, const QList<Write>&, qsizetype, const QString&)> cutEach =
      [&](const QByteArray& bytes, const QList<Write>& writes, qsizetype at, const QString& name) {
        if (at == writes.size()) {
          ++states;
          readsAsWrittenAndWrittenOn(bytes, next, name, faults);
          return;
        }
        for (qsizetype size = 0;; ++size) {
          writeBytes(journal::path(), bytes);
          bool written = false;
          {
            const FileSizeLimit full(bytes.size() + size);
            written = writes[at]();
          }
          if (written) break;  // the whole line: no cut
          cutEach(readBytes(journal::path()), writes, at + 1, name + " " + QString::number(size));
        }
      };
  for (const auto& scenario : scenarios) cutEach(base, scenario.writes, 0, scenario.name);
  EXPECT_GT(states, 5000);  // each byte of the writes was a place to cut them
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults in " << states << " states:\n"
                                << faults.mid(0, 20).join('\n').toStdString();
}

// What earlier versions wrote, their own writes cut short at every byte included, reads at
// least as they read it, never as damaged, before and after this version writes on: a SENT
// cut after its tickets' comma, its fragment closed by CR LF and its NOTSENT following (the
// versions that closed fragments so); a SENT cut inside a character of its label, the next
// SENT written on after it on the same line, and the same with the write after the cut SENT
// cut too, a few bytes into its head among them (the first versions, without a mark); a
// deposit's outcome and marks written after its DEPOSIT line could not be (the versions that
// sent the deposit all the same).
TEST_F(JournalLines, WhatEarlierVersionsWroteReadsAsTheyReadIt) {
  const WithoutFlushes quick;
  ASSERT_TRUE(QFile::remove(unwrittenFile()));  // it keeps an answer of this version's journal
  // A journal of an earlier version: a planner's purchase bought.
  const QByteArray base = "SENT,20260509093000000-1-1,20260509,5,11,planner RP4200,東京11R,1000,3:1-2:1000,\n"
                          "DONE,20260509093000000-1-1,BOUGHT,5,\n";
  const char* const kCrLf = "\r\n";
  const char* const kNoMark = "";
  // An earlier version's write of the line: `closing` first when the file ends in bytes
  // without a line end (CR LF, or nothing at all in the first versions).
  const auto write = [](const QByteArray& file, const QByteArray& line, const char* closing) {
    return file + (file.isEmpty() || file.endsWith('\n') ? "" : closing) + line + '\n';
  };
  const QByteArray sentWithVote = "SENT,20260510100500000-1-9-L,20260510,5,11,runner,東京11R,700,3:7-8:700,"
                                  "01=1000" "5B103" "020000400000000" "007" "&,";
  const QByteArray firstSent = "SENT,20260510094000000-7-1,20260510,5,11,runner,東京11R,600,3:1-2:600,";
  const QByteArray nextSent = "SENT,20260510094100000-7-2,20260510,5,11,trio,東京11R,300,7:01-02-03:300,";
  const QByteArray deposit = "DEPOSIT,20260510095000000-8-1,20260510,5000,";
  // The purchase written whole after the cuts, read once and bought: never sent again; the SENT
  // cut before it, where it was whole but for its last comma or its line end, counts as one that
  // may have been made (its line may be a whole one with that byte changed).
  const auto nextSentBought = [](const journal::Contents& c, bool firstWhole) {
    const qsizetype next = firstWhole ? 2 : 1;
    return c.purchases.size() == next + 1 && c.purchases[next].id == "20260510094100000-7-2" &&
           c.purchases[next].outcome == JournalOutcome::Bought &&
           (!firstWhole ||
            (c.purchases[1].id == "20260510094000000-7-1" && c.purchases[1].outcome == JournalOutcome::Open));
  };
  const struct {
    const char* name;
    QList<QByteArray> cut;  // the lines whose writes are cut in a row, each at every byte
    const char* closing;
    QList<QByteArray> after;  // the lines written after them, whole
    // What the versions read of the lines cut: never a purchase or deposit that counted, but a
    // first line cut whole but for its last comma or its line end (`firstWhole`).
    std::function<bool(const journal::Contents&, bool firstWhole)> asRead;
    // The first write cut only inside a character (the versions read the next write's bytes
    // after such a cut as part of the field cut short).
    bool firstCutInsideACharacter = false;
  } scenarios[] = {
      {"a SENT cut, its fragment closed by CR LF and its NOTSENT after it", {sentWithVote}, kCrLf,
       {"DONE,20260510100500000-1-9-L,NOTSENT,0,"},
       [](const journal::Contents& c, bool) {
         return c.purchases.size() == 1 ||
                (c.purchases.size() == 2 && c.purchases[1].outcome == JournalOutcome::NotSent);
       }},
      {"a SENT cut, the next SENT written on after it", {firstSent}, kNoMark,
       {nextSent, "DONE,20260510094100000-7-2,BOUGHT,12,"}, nextSentBought},
      {"a SENT cut inside a character, its NOTSENT cut, the next SENT written on after them",
       {firstSent, "DONE,20260510094000000-7-1,NOTSENT,0,"}, kNoMark,
       {nextSent, "DONE,20260510094100000-7-2,BOUGHT,12,"}, nextSentBought, true},
      {"a DEPOSIT cut, its outcome and marks after it", {deposit}, kCrLf,
       {"TELL,20260510095000000-8-1,", "DONE,20260510095000000-8-1,MAYBE,0,", "TOLD,20260510095000000-8-1,"},
       [](const journal::Contents& c, bool) {
         return c.purchases.size() == 1 &&
                (c.deposits.isEmpty() || (c.deposits.size() == 1 && c.deposits[0].outcome == JournalOutcome::MayHaveBought));
       }},
      {"a DEPOSIT cut, its outcome DEPOSITED after it", {deposit}, kCrLf,
       {"DONE,20260510095000000-8-1,DEPOSITED,0,"},
       [](const journal::Contents& c, bool) { return c.purchases.size() == 1 && c.deposits.size() <= 1; }},
  };
  TicketOrderList orders = OneOrder("3", "11", "7-8", 700);
  orders.OrderDateKey = "20260510";
  const JournalRecord next = journal::recordOf(orders);
  QStringList faults;
  int states = 0;
  for (const auto& scenario : scenarios) {
    // Each state that the writes from `at` on leave after `bytes`, each cut from none of its
    // bytes to all of them but its line end, then the lines written whole.
    bool firstWhole = false;
    const std::function<void(const QByteArray&, qsizetype, const QString&)> cutEach =
        [&](const QByteArray& bytes, qsizetype at, const QString& name) {
          if (at == scenario.cut.size()) {
            QByteArray file = bytes;
            for (const QByteArray& line : scenario.after) file = write(file, line, scenario.closing);
            ++states;
            const std::optional<journal::Contents> read = readsAsWrittenAndWrittenOn(file, next, name, faults);
            if (read && !scenario.asRead(*read, firstWhole)) faults << name + ": read as another record";
            return;
          }
          const QByteArray whole = write(bytes, scenario.cut[at], scenario.closing);
          for (qsizetype size = bytes.size(); size < whole.size(); ++size) {
            const QByteArray cut = whole.left(size);
            // The bytes before the cut are UTF-8 but where the cut falls inside a character.
            if (at == 0 && scenario.firstCutInsideACharacter && cut.isValidUtf8()) continue;
            if (at == 0) firstWhole = size - bytes.size() >= scenario.cut[0].size() - 1;
            cutEach(cut, at + 1, name + " " + QString::number(size - bytes.size()));
          }
        };
    cutEach(base, 0, QString::fromUtf8(scenario.name) + " at");
  }
  EXPECT_GT(states, 200);
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults in " << states << " states:\n"
                                << faults.mid(0, 20).join('\n').toStdString();
}

// A purchase of 東京1R on 2024-05-25 as the first versions recorded it.
JournalRecord firstVersionsPurchase(const char* id, PurchaseBuyer buyer, const QList<JournalTicket>& tickets) {
  return first_versions::purchase(QString::fromLatin1(id), "20240525", "1", buyer, tickets);
}

// Every line that the first versions' writes left when a full disk cut one, two or three of
// them in a row, each after any of its bytes (their SENT and their DONE, in every order), reads
// as those versions read it: what the writes cut short left records nothing (but a SENT cut
// whole but for its last comma or its line end, bytes after it: it may have been made), and the
// whole record written on after them on the line (a SENT or a DONE) is read. A line of
// cut writes alone, closed by a later version (a line end, or this version's mark when it writes
// on), is passed over, but where its last write was cut only before its line end: that record is
// read as a line so closed is (a DONE either way; a SENT where a line end closed it, not where
// the mark did, its write having failed). No such line is damaged.
TEST(JournalLinesOfTheFirstVersions, EveryLineTheirWritesCutInARowLeaveReadsAsTheyReadIt) {
  using journal::lines::LineRead;
  namespace lines = journal::lines;
  namespace shapes = journal::shapes;
  // A short id, window name and label keep the lines few: each is any text, cut anywhere alike.
  JournalRecord cutPurchase = firstVersionsPurchase("7-1", PurchaseBuyer::Planner, {{"3", "1-2", 100}});
  cutPurchase.buyerName = "P";
  cutPurchase.label = "東1R";
  const JournalRecord runners = firstVersionsPurchase("8-2", PurchaseBuyer::Runner, {{"3", "1-2", 1000}, {"3", "3-4", 300}});
  const QByteArray cut[] = {first_versions::sentLine(cutPurchase),
                            first_versions::doneLine(cutPurchase.id, JournalOutcome::NotSent)};
  const QByteArray whole[] = {first_versions::sentLine(runners),
                              first_versions::doneLine(runners.id, JournalOutcome::Bought, 12)};
  const auto fieldsOf = [](const QByteArray& line) { return QString::fromUtf8(line.chopped(1)).split(u','); };
  const auto shown = [](const LineRead& r) {
    return r.kind == LineRead::Kind::Damaged ? QStringLiteral("damaged")
           : r.kind == LineRead::Kind::Record ? r.fields.join(u',')
                                                : QStringLiteral("passed over");
  };
  QStringList faults;
  int read = 0;
  // The sizes the writes were cut at, each a SENT's (S) or a DONE's (D): the name of a state.
  QStringList cuts;
  // The cut SENTs whole but for their last comma or line end that bytes follow on the line (a
  // whole line after the cuts, `followed`; or the line end after the last of them, `lineEnd`):
  // each may have been made.
  const auto wholeSents = [&](bool followed, bool lineEnd) {
    qsizetype n = 0;
    for (qsizetype j = 0; j < cuts.size(); ++j) {
      const qsizetype size = cuts[j].mid(1).toLongLong();
      if (cuts[j].startsWith('S') && size + 2 >= cut[0].size() &&
          (j + 1 < cuts.size() || followed || (lineEnd && size + 2 == cut[0].size())))
        ++n;
    }
    return n;
  };
  const auto check = [&](const QByteArray& bytes, bool ended, const std::optional<QStringList>& record,
                         const QString& after, qsizetype sents) {
    ++read;
    const LineRead r = lines::readLine(lines::FileLine{bytes, 1, ended}, shapes::journal());
    const bool asRead = record ? r.kind == LineRead::Kind::Record && r.fields == *record
                               : r.kind == LineRead::Kind::PassedOver && r.fragment;
    const bool sentRead = r.sentBefore.size() == sents &&
                          std::all_of(r.sentBefore.begin(), r.sentBefore.end(), [&](const lines::LineRecord& s) {
                            return s.fields == fieldsOf(cut[0]);
                          });
    if ((!asRead || !sentRead) && faults.size() < 20)
      faults << cuts.join(' ') + after + ": " + shown(r) + ", " + QString::number(r.sentBefore.size()) + " SENT";
  };
  // The states that the cuts so far left (`bytes`; `lastCutBeforeItsLineEnd`, the line of the
  // last cut write where only its line end is missing), and each that one more cut leaves.
  const std::function<void(const QByteArray&, const QByteArray&)> cutAgain =
      [&](const QByteArray& bytes, const QByteArray& lastCutBeforeItsLineEnd) {
        for (const QByteArray& line : whole)
          check(bytes + line.chopped(1), true, fieldsOf(line), " then " + line.left(4), wholeSents(true, false));
        const bool cutSent = lastCutBeforeItsLineEnd.startsWith("SENT");
        for (const bool ended : {true, false}) {
          if (cuts.isEmpty()) break;
          std::optional<QStringList> record;
          if (!lastCutBeforeItsLineEnd.isEmpty() && (ended || !cutSent)) record = fieldsOf(lastCutBeforeItsLineEnd);
          check(ended ? bytes : bytes + lines::kFragmentEnd[0], true, record,
                ended ? " closed by a line end" : " closed by the mark", wholeSents(false, ended));
        }
        if (cuts.size() == 3) return;
        for (const QByteArray& line : cut) {
          for (qsizetype size = 1; size < line.size(); ++size) {
            cuts << line.left(1) + QString::number(size);
            cutAgain(bytes + line.first(size), size + 1 == line.size() ? line : QByteArray());
            cuts.removeLast();
          }
        }
      };
  cutAgain(QByteArray(), QByteArray());
  const qsizetype sizes = cut[0].size() - 1 + cut[1].size() - 1;
  EXPECT_EQ(read, 2 + 4 * (sizes + sizes * sizes + sizes * sizes * sizes));
  EXPECT_TRUE(faults.isEmpty()) << read << " lines read:\n" << faults.join('\n').toStdString();
}

// A journal of the first versions: a planner's purchase of 東京1R on 2024-05-25 sent, its
// outcome not written yet. Then their writes cut short by a full disk: the planner's next SENT
// or the first purchase's DONE, each cut after every byte, or several cut in a row as those
// versions left them (a SENT cut inside a character, in its date or after its head's first
// letter; a DONE in its outcome; the next writes cut inside their heads). Then a whole record
// written on after them on the same line (the runner's SENT of race 1, its DONE on the next
// line; the first purchase's outcome UNKNOWN, as their next start wrote it) or none, the disk
// still full. Whatever its line ends become, the journal reads as those versions read it, as
// the journal of its whole lines alone (a DONE cut only before its line end and closed as a
// fragment reads as written; the planner's next SENT cut whole but for its last comma or its
// line end, bytes after it on the line, as its whole line: it may have been made), never as
// damaged; this version writes on after it, and the runner's race bought is held, so that
// nothing is sent twice. Any other bytes make the line a line changed.
TEST_F(JournalLines, TheFirstVersionsWritesCutShortAreFragmentsBeforeTheRecordWrittenOnAfterThem) {
  const WithoutFlushes quick;
  ASSERT_TRUE(QFile::remove(unwrittenFile()));  // it keeps an answer of this version's journal
  const JournalRecord first =
      firstVersionsPurchase("20240525093000000-4242-1", PurchaseBuyer::Planner, {{"3", "1-2", 1000}, {"3", "3-4", 300}});
  const JournalRecord cutOne = firstVersionsPurchase("20240525094000000-4242-2", PurchaseBuyer::Planner, {{"3", "5-6", 500}});
  const JournalRecord runners =
      firstVersionsPurchase("20240525094500000-4243-1", PurchaseBuyer::Runner, {{"3", "1-2", 600}, {"3", "7-8", 700}});
  const QByteArray base = first_versions::sentLine(first);
  const QByteArray cutSent = first_versions::sentLine(cutOne);
  const QByteArray cutDone = first_versions::doneLine(first.id, JournalOutcome::Bought, 5);
  const auto upTo = [](const QByteArray& line, const char* through) {
    return line.left(line.indexOf(through) + qstrlen(through));
  };
  const QByteArray insideACharacter = upTo(cutSent, "\xE6\x9D");  // 東 cut after two of its bytes
  const QByteArray inItsDate = upTo(cutSent, ",20240525,").chopped(5);  // ",2024"
  // Where the planner's next SENT, cut whole but for its last comma or its line end, stands: such
  // a SENT counts as one that may have been made (its line may be a whole one whose last comma or
  // line end a byte took the place of) where bytes follow it on the line.
  enum class WholeSent { None, ThenBytes, AtTheEnd };
  struct Before {
    QString name;
    QByteArray bytes;  // on the line before the whole record
    // The last write cut only before its line end: its line (a DONE so closed reads as written).
    QByteArray cutBeforeItsLineEnd = {};
    WholeSent wholeSent = WholeSent::None;
  };
  QList<Before> befores = {
      {"a SENT cut inside a character, then S", insideACharacter + "S"},
      {"a SENT cut inside a character, then S and SENT", insideACharacter + "S" + "SENT"},
      {"a SENT cut inside a character, then SE and SE", insideACharacter + "SE" + "SE"},
      {"a SENT cut in its date, then SE", inItsDate + "SE"},
      {"a SENT cut after S, then SEN", "S" "SEN"},
      {"a DONE cut in its outcome, then S", upTo(cutDone, ",BOUG") + "S"},
      {"a SENT cut after its last comma, then DONE cut in its id", cutSent.chopped(1) + upTo(cutDone, ",2024"), {},
       WholeSent::ThenBytes},
  };
  for (const QByteArray& line : {cutSent, cutDone})
    for (qsizetype size = 1; size < line.size(); ++size)
      befores.append({line.left(4) + " cut after " + QString::number(size) + " bytes", line.first(size),
                      size + 1 == line.size() ? line : QByteArray(),
                      line == cutSent && size + 3 > line.size() ? WholeSent::AtTheEnd : WholeSent::None});
  const struct {
    const char* name;
    QList<QByteArray> lines;  // each whole, the first on the line of the cut writes
    bool runnersRace;
  } followers[] = {
      {"the runner's SENT", {first_versions::sentLine(runners), first_versions::doneLine(runners.id, JournalOutcome::Bought, 12)},
       true},
      {"UNKNOWN", {first_versions::doneLine(first.id, JournalOutcome::FoundOpen)}, false},
      {"nothing", {}, false},
  };
  TicketOrderList race1 = OneOrder("3", "1", "5-6", 700);
  race1.OrderDateKey = "20240525";
  race1.Buyer = PurchaseBuyer::Runner;
  TicketOrderList race2 = race1;
  race2.OrderRaceNumbers[0] = "2";
  const JournalRecord next = journal::recordOf(race2);

  // The journal of the whole lines alone, as read.
  const auto readingOf = [&](const QByteArray& bytes) {
    writeBytes(journal::path(), bytes);
    const std::optional<journal::Contents> read = journal::readContents();
    return read ? readBack(*read) : QStringList{"damaged"};
  };
  QStringList faults;
  int states = 0;
  for (const auto& follower : followers) {
    QByteArray lines;
    for (const QByteArray& line : follower.lines) lines += line;
    for (const Before& before : befores) {
      const QString name = before.name + " then " + follower.name;
      const bool closedAsWritten = follower.lines.isEmpty() && before.cutBeforeItsLineEnd.startsWith("DONE");
      const bool sentCounts = before.wholeSent == WholeSent::ThenBytes ||
                              (before.wholeSent == WholeSent::AtTheEnd && !follower.lines.isEmpty());
      const QStringList expected =
          readingOf(base + (sentCounts ? cutSent : QByteArray()) + (closedAsWritten ? before.cutBeforeItsLineEnd : lines));
      ++states;
      const std::optional<journal::Contents> read =
          readsAsWrittenAndWrittenOn(base + before.bytes + lines, next, name, faults);
      if (!read) continue;
      if (readBack(*read) != expected)
        faults << name + ": read as " + readBack(*read).join(" / ") + ", not " + expected.join(" / ");
      journal::LivePurchase live;
      const journal::SentWrite runnersRace = journal::recordSent(journal::recordOf(race1), live);
      if (follower.runnersRace && runnersRace != journal::SentWrite::RaceHeld) faults << name + ": the runner's race not held";
      live.release();
    }
  }
  // Each of their writes cut after every byte, and the rows above, before each record or none.
  EXPECT_EQ(states, qsizetype(std::size(followers)) * befores.size());
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults in " << states << " states:\n"
                                << faults.mid(0, 20).join('\n').toStdString();

  // A line of the first versions' writes holds nothing else: bytes that none of their writes
  // left, before a whole record or none, and a control character anywhere, make it a line
  // changed.
  const struct {
    const char* name;
    QByteArray bytes;
  } changed[] = {
      {"a character cut short, then X, before a whole record", insideACharacter + "X" + first_versions::sentLine(runners)},
      {"a character cut short, then DOX, before a whole record",
       insideACharacter + "DOX" + first_versions::sentLine(runners)},
      {"a character of a whole line ending in the beginning of a head",
       QByteArray(cutSent).replace("東", "\xE6" "DO")},
      {"a fragment, then a byte that begins no line", inItsDate + "X\n"},
      {"a NUL before a whole record", insideACharacter + '\0' + first_versions::sentLine(runners)},
  };
  for (const auto& c : changed) {
    SCOPED_TRACE(c.name);
    writeBytes(journal::path(), c.bytes);
    EXPECT_FALSE(journal::readContents().has_value());
    const std::optional<journal::DamagedLine> damaged = journal::damagedLine();
    ASSERT_TRUE(damaged.has_value());
    EXPECT_EQ(damaged->line, 1);
    EXPECT_EQ(damaged->kind, journal::DamagedLine::Kind::Changed);
  }
}

// The file beside the journal reads by the same rules: with its final line end dropped, its
// line ends a carriage return alone, or a CR LF cut before its LF, the answer it keeps is read;
// a line changed, or one that names no record of the journal, is said as damaged, never passed
// over with the answer it keeps.
TEST_F(JournalLines, TheFileBesideTheJournalKeepsItsAnswerOrIsSaidDamaged) {
  // Two answers of the record, the later counting.
  ASSERT_TRUE(QFile::remove(unwrittenFile()));
  KeepAnswerBesideTheJournal(trio_.id, JournalOutcome::MayHaveBought);
  KeepAnswerBesideTheJournal(trio_.id, JournalOutcome::Refused);
  const QByteArray answers = readBytes(unwrittenFile());
  ASSERT_EQ(answers.count('\n'), 2);
  for (const auto& change : kReadAsWritten) {
    SCOPED_TRACE(change.name);
    writeBytes(unwrittenFile(), change.change(answers));
    const std::optional<journal::Contents> read = journal::readContents();
    ASSERT_TRUE(read.has_value()) << journal::damagedLine().value_or(journal::DamagedLine{}).line;
    EXPECT_EQ(read->purchases.value(2).known().outcome, JournalOutcome::Refused);
  }
  const struct {
    const char* name;
    QByteArray bytes;
  } damagedCases[] = {
      {"a byte of its id changed", QByteArray(answers).replace(",2026", ",2025")},
      // An earlier version's line, without its check, of a record that is not in the journal.
      {"a line of a record not in the journal", "UNWRITTEN,20250510100500000-1-9-L,REFUSED,0,\n"},
  };
  for (const auto& c : damagedCases) {
    SCOPED_TRACE(c.name);
    writeBytes(unwrittenFile(), c.bytes);
    EXPECT_FALSE(journal::readContents().has_value());
    const std::optional<journal::DamagedLine> damaged = journal::damagedLine();
    ASSERT_TRUE(damaged.has_value());
    EXPECT_EQ(damaged->file, "purchase-journal-unwritten.txt");
    EXPECT_EQ(damaged->line, 1);
  }
}

}  // namespace
}  // namespace bv::test
