// Every line the program writes to the purchase journal (and to the file beside it) carries
// the CRC-32C of its bytes, linked to the check of the last whole line before it; two
// processes appending at once keep the chain; and the read before a purchase goes on from the
// journal as it last read it, taking the lines written since, by this process or another.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include "betting/unfinished_purchases.h"
#include "handover/purchase_journal.h"
#include "journal_filling.h"
#include "platform/app_paths.h"
#include "platform/crc32c.h"
#include "platform/disk_sync.h"
#include "support/file_size_limit.h"
#include "support/journal_mend.h"
#include "support/one_order.h"
#include "support/qt_printers.h"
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

// The purchases of a journal as booked: each one's id, its outcome and its receipt (or the
// answer the file beside the journal keeps), in the order written.
QStringList booked(const journal::Contents& contents) {
  QStringList out;
  for (const JournalRecord& r : contents.purchases)
    out << r.id + ' ' + QString::number(int(r.known().outcome)) + ' ' + QString::number(r.known().receipt);
  return out;
}

// What the start says of a line whose check holds where the line before it is not the one it
// links to: a copy of a line before it is to be deleted, and nothing else is; each cause, its
// message followed word for word, leaves a journal that reads as written, every purchase in it
// once.
TEST_F(JournalChecks, ALineLinkedToAnotherThanTheLineBeforeItIsSaidWithTheMendOfItsCause) {
  const JournalRecord r1 = runnersRecord("1-2");
  ASSERT_TRUE(journal::writeSent(r1));
  ASSERT_TRUE(journal::writeOutcome(r1.id, JournalOutcome::Bought, 12));
  // The outcome's write cut just before its line end: the next write closes it with its mark,
  // and links to the SENT line; so the outcome written again is the same line.
  ASSERT_TRUE(QFile::resize(journal::path(), QFileInfo(journal::path()).size() - 1));
  ASSERT_TRUE(journal::writeOutcome(r1.id, JournalOutcome::Bought, 12));
  ASSERT_TRUE(journal::writeTold(r1.id));
  const JournalRecord r2 = runnersRecord("1-2", "12");
  ASSERT_TRUE(journal::writeSent(r2));
  ASSERT_TRUE(journal::writeOutcome(r2.id, JournalOutcome::Bought, 13));
  // A SENT cut just before its line end, and its NOTSENT.
  const JournalRecord r3 = runnersRecord("1-2", "10");
  ASSERT_TRUE(journal::writeSent(r3));
  ASSERT_TRUE(QFile::resize(journal::path(), QFileInfo(journal::path()).size() - 1));
  ASSERT_TRUE(journal::writeOutcome(r3.id, JournalOutcome::NotSent));
  // A purchase whose answer only the file beside the journal keeps.
  const JournalRecord r4 = runnersRecord("1-2", "9");
  ASSERT_TRUE(journal::writeSent(r4));
  KeepAnswerBesideTheJournal(r4.id, JournalOutcome::Bought, 14);

  const QString journalFile = QStringLiteral("purchase-journal.txt");
  const QString besideFile = QStringLiteral("purchase-journal-unwritten.txt");
  const QMap<QString, QByteArray> written{{journalFile, readBytes(journal::path())},
                                          {besideFile, readBytes(journal::unwrittenPath())}};
  const std::optional<journal::Contents> asWritten = journal::readContents();
  ASSERT_TRUE(asWritten.has_value());
  ASSERT_EQ(booked(*asWritten).size(), 3);  // r3 was never sent
  // The journal's lines as an editor counts them (the marks' CR LF one line end): r1's SENT, its
  // outcome closed, its outcome, TOLD, r2's SENT and outcome, r3's SENT closed, its NOTSENT,
  // r4's SENT.
  QList<QByteArray> lines = written[journalFile].split('\n');
  ASSERT_EQ(lines.size(), 10);
  lines.removeLast();
  for (QByteArray& line : lines) line += '\n';
  ASSERT_TRUE(lines[1].endsWith("\x1f\r\n") && lines[6].endsWith("\x1f\r\n"));
  ASSERT_TRUE(lines[6].startsWith("SENT,") && lines[7].contains(",NOTSENT,"));
  const auto joined = [](const QList<QByteArray>& each) { return each.join(QByteArray()); };
  const auto insertedAt = [&](int at, const QByteArray& line) {
    QList<QByteArray> each = lines;
    each.insert(at, line);
    return joined(each);
  };
  const auto movedTo = [&](int from, int to) {
    QList<QByteArray> each = lines;
    each.move(from, to);
    return joined(each);
  };
  const auto withoutMark = [&](int at) {
    QList<QByteArray> each = lines;
    each[at].replace("\x1f", "");
    return joined(each);
  };
  // A line that carries its check, of another journal: linked to its own first line.
  QByteArray otherJournals = "TELL," + r2.id.toUtf8() + ",~00000000~";
  otherJournals += QByteArray::number(crc32c(otherJournals), 16).toUpper().rightJustified(8, '0') + '\n';

  enum class Said { Changed, LinkBroken, Copy };
  const struct {
    const char* name;
    QString file;
    QByteArray bytes;
    Said said;
    int line;       // the line named
    int copyOf = 0;  // the line it repeats
  } cases[] = {
      {"the first line deleted", journalFile, WithoutLine(written[journalFile], 1), Said::LinkBroken, 1},
      {"a SENT deleted in the middle", journalFile, WithoutLine(written[journalFile], 5), Said::LinkBroken, 5},
      {"a line copied after itself", journalFile, insertedAt(6, lines[5]), Said::Copy, 7, 6},
      {"the last line copied after itself", journalFile, written[journalFile] + lines[8], Said::Copy, 10, 9},
      {"a line copied before itself", journalFile, insertedAt(4, lines[4]), Said::Copy, 6, 5},
      {"a SENT copied to a later place", journalFile, insertedAt(5, lines[0]), Said::Copy, 6, 1},
      // The copy stands before its original, which links to the line before it where it stands.
      {"a line copied to an earlier place", journalFile, insertedAt(3, lines[5]), Said::Copy, 4, 7},
      // Lines alike, neither of them where the program wrote it: deleting them is no mend of a copy.
      {"a line of another journal added twice", journalFile, insertedAt(6, otherJournals + otherJournals),
       Said::LinkBroken, 7},
      // Deleting the copy leaves a line missing: the file is to be put back whole.
      {"a line copied before its original, and a later line deleted", journalFile,
       WithoutLine(insertedAt(2, lines[5]), 9), Said::LinkBroken, 3},
      {"a line moved", journalFile, movedTo(3, 5), Said::LinkBroken, 4},
      {"a line moved to the end", journalFile, movedTo(2, 8), Said::LinkBroken, 3},
      // The outcome cut short then reads as a whole line, and the same outcome written after it
      // repeats it.
      {"the mark closing an outcome cut short deleted", journalFile, withoutMark(1), Said::Copy, 3, 2},
      // The SENT cut short then reads as a whole line, which its NOTSENT does not link to.
      {"the mark closing a SENT cut short deleted", journalFile, withoutMark(6), Said::LinkBroken, 8},
      {"a line of another journal added", journalFile, insertedAt(6, otherJournals), Said::LinkBroken, 7},
      {"a line without a check added", journalFile, insertedAt(6, "TOLD," + r2.id.toUtf8() + ",\n"), Said::Changed, 7},
      {"a line of the file beside the journal copied after itself", besideFile,
       written[besideFile] + written[besideFile], Said::Copy, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const QString& file : {journalFile, besideFile}) {
      QFile out(QDir(home.path()).filePath(file));
      ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(file == c.file ? c.bytes : written[file]);
    }
    EXPECT_FALSE(journal::readContents().has_value());
    const QString head = QStringLiteral("購入記録（%1）の%2行目は").arg(c.file).arg(c.line);
    const QString folder = QStringLiteral("ため、購入記録を読み込めません。読み込めるようになるまで投票と入金は送信されません。"
                                          "\r\nフォルダ：%1\r\n")
                               .arg(home.path());
    QString said;
    switch (c.said) {
      case Said::Changed:
        said = head + QStringLiteral("記録として読み取れない") + folder +
               QStringLiteral("この行を削除せず、バックアップなどからプログラムが書き込んだとおりに戻してください。");
        break;
      case Said::LinkBroken:
        said = head +
               QStringLiteral("プログラムがこの行の直前に書き込んだ行がその前になく、行が欠けているか、"
                              "書き加えられているか、順序が変わっている可能性がある") +
               folder +
               QStringLiteral("どの行も削除せず、バックアップなどからファイルをプログラムが書き込んだとおりに戻してください。"
                              "この行やその後の行を削除すると、その購入や入金の記録が失われます。");
        break;
      case Said::Copy:
        said = head + QStringLiteral("%1行目と同じ行の複製である").arg(c.copyOf) + folder +
               QStringLiteral("%1行目だけを削除してください。%2行目と同じ内容のため、削除しても記録は失われません。")
                   .arg(c.line)
                   .arg(c.copyOf);
        break;
    }
    const QString message = UnreadableJournalMessage();
    EXPECT_EQ(message, said);
    ASSERT_TRUE(FollowJournalMend(message, home.path(), written));
    EXPECT_FALSE(journal::damagedLine().has_value()) << UnreadableJournalMessage().toStdString();
    const std::optional<journal::Contents> mended = journal::readContents();
    ASSERT_TRUE(mended.has_value());
    EXPECT_EQ(booked(*mended), booked(*asWritten));
  }
}

// A copy of a line of the journal put in it: the line (from 0, in the journal as written) and
// where, counted from its original: 1 next after it, 2 with a line between them, and so on;
// -1 right before it, -2 with a line between them.
struct Copied {
  int line;
  int from;
};

// The journal's lines (each with its line end) with the copies put in, each placed from its
// original where it stands once the copies before it in the list are in; empty where a copy
// falls outside the file.
QByteArray withCopies(const QList<QByteArray>& lines, const QList<Copied>& copies) {
  QList<int> order;  // the line each place holds; a copy as -1 - its line
  for (int i = 0; i < lines.size(); ++i) order << i;
  for (const Copied& c : copies) {
    const int original = int(order.indexOf(c.line));
    const int at = c.from > 0 ? original + c.from : original + c.from + 1;
    if (at < 0 || at > order.size()) return QByteArray();
    order.insert(at, -1 - c.line);
  }
  QByteArray bytes;
  for (const int each : order) bytes += lines[each < 0 ? -1 - each : each];
  return bytes;
}

// A day's journal (the runner's race bought, the trio window's purchase whose answer was lost
// and was told, a deposit, the runner's next race bought) with each of its lines copied next
// to its original or further away, before it or after it, once, twice, or with another line
// copied too: the start names every copy at once, each with the line it repeats, and says to
// delete them alone, from the last up; done so, the journal is byte for byte as the program
// wrote it, reads clean and books every purchase as written.
TEST_F(JournalChecks, EveryCopyOfALineBeforeOrAfterItsOriginalIsNamedAtOnceWithItsDeletionAlone) {
  const JournalRecord runner = runnersRecord("1-2");
  ASSERT_TRUE(journal::writeSent(runner));
  ASSERT_TRUE(journal::writeOutcome(runner.id, JournalOutcome::Bought, 12));
  TicketOrderList trioOrders = OneOrder("5", "11", "01-02-03", 300);
  trioOrders.OrderDateKey = "20260510";
  trioOrders.Buyer = PurchaseBuyer::Trio;
  const JournalRecord trio = journal::recordOf(trioOrders);
  ASSERT_TRUE(journal::writeSent(trio));
  ASSERT_TRUE(journal::writeToBeTold(trio.id));
  ASSERT_TRUE(journal::writeOutcome(trio.id, JournalOutcome::MayHaveBought));
  ASSERT_TRUE(journal::writeTold(trio.id));
  {
    const DepositRecord deposit = journal::depositOf("5000");
    journal::LivePurchase live;
    ASSERT_EQ(journal::recordDeposit(deposit, live), journal::SentWrite::Written);
    ASSERT_TRUE(journal::writeOutcome(deposit.id, JournalOutcome::Deposited));
  }
  const JournalRecord twelve = runnersRecord("3-4", "12");
  ASSERT_TRUE(journal::writeSent(twelve));
  ASSERT_TRUE(journal::writeOutcome(twelve.id, JournalOutcome::Bought, 13));

  const QByteArray written = readBytes(journal::path());
  const std::optional<journal::Contents> asWritten = journal::readContents();
  ASSERT_TRUE(asWritten.has_value());
  ASSERT_EQ(booked(*asWritten).size(), 3);
  ASSERT_EQ(asWritten->deposits.size(), 1);
  QList<QByteArray> lines = written.split('\n');
  lines.removeLast();
  for (QByteArray& line : lines) line += '\n';
  ASSERT_EQ(lines.size(), 10);

  QList<QList<Copied>> cases;
  for (int line = 0; line < lines.size(); ++line) {
    for (const int from : {-4, -3, -2, -1, 1, 2, 3, 4}) cases << QList<Copied>{{line, from}};
    const std::pair<int, int> twice[] = {{-1, 1}, {-3, 2}, {1, 3}, {-1, -3}, {2, 2}};
    for (const auto& [first, second] : twice) cases << QList<Copied>{{line, first}, {line, second}};
    // Another line copied too, before or after its own original.
    cases << QList<Copied>{{line, 2}, {(line + 4) % 10, -2}} << QList<Copied>{{line, -3}, {(line + 1) % 10, 1}};
  }
  const QString journalFile = QStringLiteral("purchase-journal.txt");
  const QString folder = QStringLiteral("\r\nフォルダ：%1\r\n").arg(home.path());
  for (const QList<Copied>& copies : cases) {
    const QByteArray changed = withCopies(lines, copies);
    if (changed.isEmpty()) continue;  // a copy outside the file
    std::string name;
    for (const Copied& c : copies) name += "line " + std::to_string(c.line + 1) + " at " + std::to_string(c.from) + "; ";
    SCOPED_TRACE(name);
    {
      QFile out(journal::path());
      ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(changed);
    }
    EXPECT_FALSE(journal::readContents().has_value());
    const QString message = UnreadableJournalMessage();
    // Each copy named with the line it repeats, in the order of the lines; the lines to delete
    // named from the last up.
    const QString head = QStringLiteral("購入記録（%1）の").arg(journalFile);
    const QString reason = QStringLiteral("同じ行の複製であるため、購入記録を読み込めません。読み込めるようになるまで投票と入金は送信されません。");
    ASSERT_TRUE(message.startsWith(head) && message.contains(reason + folder)) << message.toStdString();
    const QString named = message.mid(head.size(), message.indexOf(reason) - head.size());
    const QStringList changedLines = QString::fromUtf8(changed).split(u'\n');
    QStringList pairs;
    QStringList fromLast;
    int before = 0;
    for (const QString& pair : named.split(QStringLiteral("、"))) {
      const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)行目は(\\d+)行目と$")).match(pair);
      ASSERT_TRUE(m.hasMatch()) << message.toStdString();
      const int copy = m.captured(1).toInt();
      const int original = m.captured(2).toInt();
      EXPECT_GT(copy, before);
      EXPECT_NE(copy, original);
      EXPECT_EQ(changedLines.value(copy - 1), changedLines.value(original - 1));
      before = copy;
      pairs << pair;
      fromLast.prepend(QStringLiteral("%1行目").arg(copy));
    }
    ASSERT_EQ(pairs.size(), copies.size()) << message.toStdString();
    const QString mend = message.section(QStringLiteral("\r\n"), -1);
    if (copies.size() == 1)
      EXPECT_EQ(mend, QStringLiteral("%1だけを削除してください。%2と同じ内容のため、削除しても記録は失われません。")
                          .arg(fromLast.first(), pairs.first().sliced(pairs.first().indexOf(u'は') + 1).chopped(1)));
    else
      EXPECT_EQ(mend, QStringLiteral("行番号がずれないよう、%1の順に、この%2行だけを削除してください。"
                                     "いずれも複製元の行と同じ内容のため、削除しても記録は失われません。")
                          .arg(fromLast.join(QStringLiteral("、")))
                          .arg(copies.size()));

    ASSERT_TRUE(FollowJournalMend(message, home.path(), {}));
    EXPECT_EQ(readBytes(journal::path()), written);
    EXPECT_FALSE(journal::damagedLine().has_value()) << UnreadableJournalMessage().toStdString();
    const std::optional<journal::Contents> mended = journal::readContents();
    ASSERT_TRUE(mended.has_value());
    EXPECT_EQ(booked(*mended), booked(*asWritten));
    EXPECT_EQ(mended->deposits.size(), 1);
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
