// Every line the program writes to the purchase journal (and to the file beside it) carries
// the CRC-32C of its bytes, linked to the check of the last whole line before it; two
// processes appending at once keep the chain; and the read before a purchase goes on from the
// journal as it last read it, taking the lines written since, by this process or another.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "betting/unfinished_purchases.h"
#include "handover/purchase_journal.h"
#include "platform/app_paths.h"
#include "platform/crc32c.h"
#include "platform/disk_sync.h"
#include "support/file_size_limit.h"
#include "support/one_order.h"
#include "support/temp_home.h"
#include "support/test_child.h"

namespace bv::test {
namespace {

// A line's check as written: "~<link>~<check>" after its record, each eight hexadecimal digits.
struct Check {
  quint32 link = 0;
  quint32 check = 0;
};
std::optional<Check> checkOf(const QByteArray& line) {
  const QList<QByteArray> parts = line.mid(line.lastIndexOf(',') + 1).split('~');
  if (parts.size() != 3 || !parts[0].isEmpty() || parts[1].size() != 8 || parts[2].size() != 8) return std::nullopt;
  bool linked = false;
  bool checked = false;
  const Check c{parts[1].toUInt(&linked, 16), parts[2].toUInt(&checked, 16)};
  if (!linked || !checked) return std::nullopt;
  return c;
}

JournalRecord runnersRecord(const char* combination, const char* race = "11") {
  TicketOrderList orders = OneOrder("3", race, combination, 700);
  orders.OrderDateKey = "20260510";
  orders.OrderLabel = "東京11R";
  orders.Buyer = PurchaseBuyer::Runner;
  return journal::recordOf(orders);
}

class JournalChecks : public ::testing::Test {
 protected:
  TempHome home;
};

// The check of each line is the CRC-32C of its bytes up to the second "~", and its link the
// check of the last whole line before it (0 for the first): a write cut short, closed by the
// next write's mark, is no whole line, and the line after it links to the one before it.
TEST_F(JournalChecks, EachLineCarriesItsCrcLinkedToTheLastWholeLineBeforeIt) {
  const JournalRecord r = runnersRecord("1-2");
  ASSERT_TRUE(journal::writeSent(r));
  {
    const FileSizeLimit full(QFileInfo(journal::path()).size() + 20);
    ASSERT_FALSE(journal::writeOutcome(r.id, JournalOutcome::Bought, 12));  // cut short
  }
  ASSERT_TRUE(journal::writeOutcome(r.id, JournalOutcome::Bought, 12));
  ASSERT_TRUE(journal::writeTold(r.id));
  const QList<QByteArray> lines = readBytes(journal::path()).split('\n');
  ASSERT_EQ(lines.size(), 5);  // SENT, the fragment closed by the mark, DONE, TOLD, nothing after
  ASSERT_TRUE(lines[1].endsWith("\x1f\r"));
  quint32 last = 0;
  for (const int whole : {0, 2, 3}) {
    SCOPED_TRACE(whole);
    const QByteArray& line = lines[whole];
    const std::optional<Check> c = checkOf(line);
    ASSERT_TRUE(c.has_value()) << line.toStdString();
    EXPECT_EQ(c->check, crc32c(line.chopped(8)));
    EXPECT_EQ(c->link, last);
    last = c->check;
  }
  EXPECT_EQ(journal::readAll().value(0).outcome, JournalOutcome::Bought);
}

// A line whose check holds and whose link is not the last whole line before it is said with
// every cause that puts it there: a line before it missing, added or moved. The mend is the
// file as the program wrote it, or without the line added.
TEST_F(JournalChecks, ALineLinkedToAnotherThanTheLineBeforeItIsSaidWithEveryCause) {
  const JournalRecord r = runnersRecord("1-2");
  ASSERT_TRUE(journal::writeSent(r));
  ASSERT_TRUE(journal::writeOutcome(r.id, JournalOutcome::Bought, 12));
  // The outcome's write cut just before its line end: the next write closes it with its mark,
  // and links to the SENT line.
  ASSERT_TRUE(QFile::resize(journal::path(), QFileInfo(journal::path()).size() - 1));
  ASSERT_TRUE(journal::writeOutcome(r.id, JournalOutcome::Bought, 12));
  ASSERT_TRUE(journal::writeTold(r.id));
  const QByteArray written = readBytes(journal::path());
  ASSERT_EQ(written.count('\x1f'), 1);
  ASSERT_TRUE(journal::readContents().has_value());
  const QList<QByteArray> lines = written.split('\n');  // SENT, the outcome closed, DONE, TOLD
  const struct {
    const char* name;
    QByteArray bytes;
    int line;  // the line named
  } cases[] = {
      {"a line deleted", written.mid(lines[0].size() + 1), 1},
      {"a line copied after itself", written + lines[3] + '\n', 5},
      // The outcome cut short then reads as a whole line, added before the one that follows.
      {"the mark closing a line cut short deleted", QByteArray(written).replace('\x1f', ""), 3},
      {"a line moved", lines[0] + '\n' + lines[1] + '\n' + lines[3] + '\n' + lines[2] + '\n', 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile file(journal::path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.bytes);
    file.close();
    EXPECT_FALSE(journal::readContents().has_value());
    EXPECT_EQ(UnreadableJournalMessage(),
              QStringLiteral("購入記録（purchase-journal.txt）の%1行目はその前の行が欠けているか、書き加えられているか、"
                             "順序が変わっている可能性があるため、購入記録を読み込めません。"
                             "読み込めるようになるまで投票と入金は送信されません。\r\nフォルダ：%2\r\n"
                             "バックアップなどからファイルをプログラムが書き込んだとおりに戻すか、"
                             "書き加えられた行があれば削除してください。")
                  .arg(c.line)
                  .arg(home.path()));
  }
}

constexpr int kLinesEach = 1500;

// Run only as the second process of the test below: appends TOLD lines of the record given.
TEST(JournalTwoProcesses, Writer) {
  const QString home = qEnvironmentVariable("BV_TEST_JOURNAL_HOME");
  if (home.isEmpty()) GTEST_SKIP() << "run by JournalTwoProcesses.KeepTheChainAppendingAtOnce";
  paths::setAppFolder(home);
  disk::setSyncCall([](int) { return 0; });
  for (int i = 0; i < kLinesEach; ++i) ASSERT_TRUE(journal::writeTold(qEnvironmentVariable("BV_TEST_JOURNAL_ID")));
}

// Two processes appending lines at once: each line links to the one before it, so that the
// journal reads whole, every line of both in it.
TEST(JournalTwoProcesses, KeepTheChainAppendingAtOnce) {
  TempHome home;
  const JournalRecord r = runnersRecord("1-2");
  ASSERT_TRUE(journal::writeSent(r));
  disk::setSyncCall([](int) { return 0; });
  struct Flushing {
    ~Flushing() { disk::setSyncCall(nullptr); }
  } flushing;
  const std::unique_ptr<QProcess> child =
      StartTestChild(QStringLiteral("JournalTwoProcesses.Writer"),
                     {{"BV_TEST_JOURNAL_HOME", home.path()}, {"BV_TEST_JOURNAL_ID", r.id}});
  // Once the other process writes, so that the two runs overlap.
  for (int i = 0; i < 2000 && !readBytes(journal::path()).contains("\nTOLD,"); ++i) QThread::msleep(2);
  for (int i = 0; i < kLinesEach; ++i) ASSERT_TRUE(journal::writeToBeTold(r.id));
  ServeUntilEnded({child.get()});
  ASSERT_EQ(child->exitCode(), 0) << child->readAllStandardOutput().toStdString();
  EXPECT_FALSE(journal::damagedLine().has_value());
  ASSERT_TRUE(journal::readContents().has_value());
  const QByteArray bytes = readBytes(journal::path());
  EXPECT_EQ(bytes.count("\nTELL,"), kLinesEach);
  EXPECT_EQ(bytes.count("\nTOLD,"), kLinesEach);
}

// The read before a purchase takes the lines written since the last read, by this process or
// another: a runner's race bought meanwhile is held, a refusal whose line end alone is missing
// frees it, and a journal put in the place of the one read is read afresh.
TEST_F(JournalChecks, ThePurchasesReadTakesTheLinesWrittenSinceTheLastRead) {
  journal::LivePurchase live;
  const auto buy = [&](const JournalRecord& r) {
    const journal::SentWrite written = journal::recordSent(r, live);
    live.release();
    return written;
  };
  const JournalRecord first = runnersRecord("1-2");
  ASSERT_EQ(buy(first), journal::SentWrite::Written);
  ASSERT_TRUE(journal::writeOutcome(first.id, JournalOutcome::Bought, 12));
  EXPECT_EQ(buy(runnersRecord("3-4")), journal::SentWrite::RaceHeld);  // read from the start

  // Race 12 bought after that read: its outcome, written since, holds it.
  const JournalRecord twelve = runnersRecord("1-2", "12");
  ASSERT_EQ(buy(twelve), journal::SentWrite::Written);
  ASSERT_TRUE(journal::writeOutcome(twelve.id, JournalOutcome::Bought, 13));
  EXPECT_EQ(buy(runnersRecord("3-4", "12")), journal::SentWrite::RaceHeld);

  // Race 10 bought and refused, the refusal's line end alone missing: the race stays free.
  const JournalRecord ten = runnersRecord("1-2", "10");
  ASSERT_EQ(buy(ten), journal::SentWrite::Written);
  ASSERT_TRUE(journal::writeOutcome(ten.id, JournalOutcome::Refused));
  ASSERT_TRUE(QFile::resize(journal::path(), QFileInfo(journal::path()).size() - 1));
  EXPECT_EQ(buy(runnersRecord("3-4", "10")), journal::SentWrite::Written);

  // Another journal in its place, a line of it changed: it is read afresh, and cannot be read.
  QByteArray changed = readBytes(journal::path());
  changed.replace(",700,", ",800,");
  const QString other = home.file("other.txt");
  {
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(changed);
  }
  ASSERT_TRUE(QFile::remove(journal::path()));
  ASSERT_TRUE(QFile::rename(other, journal::path()));
  EXPECT_EQ(buy(runnersRecord("5-6", "9")), journal::SentWrite::Unreadable);
}

}  // namespace
}  // namespace bv::test
