/*
 * Performs on a file the mend that a start-up message asks for, as a user following it literally
 * would. The file name comes from the message's opening and the instruction from its last CR
 * LF-separated line. Depending on which pattern matches, it deletes one line, deletes several
 * lines in the stated order, or restores the file's bytes from a backup, and then writes the
 * result over the file. WithoutLine does each deletion, counting lines as an editor does.
 */
#include "support/journal_mend.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "support/temp_home.h"

namespace bv::test {

QByteArray WithoutLine(const QByteArray& bytes, int line) {
  qsizetype start = 0;
  for (int n = 1; start < bytes.size(); ++n) {
    qsizetype end = start;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    if (end < bytes.size()) end += bytes.mid(end, 2) == "\r\n" ? 2 : 1;
    if (n == line) return bytes.left(start) + bytes.mid(end);
    start = end;
  }
  // A line number of zero or below, or one past the last line, records a test failure and leaves
  // the bytes as they were.
  ADD_FAILURE() << "no line " << line;
  return bytes;
}

::testing::AssertionResult FollowJournalMend(const QString& message, const QString& folder,
                                             const QMap<QString, QByteArray>& backups) {
  // The file name is the text between the full-width brackets at the very start of the message.
  const QRegularExpressionMatch file = QRegularExpression(QStringLiteral("^購入記録（([^）]+)）の")).match(message);
  if (!file.hasMatch()) return ::testing::AssertionFailure() << "no file named: " << message.toStdString();
  const QString path = QDir(folder).filePath(file.captured(1));
  // The instruction is the text after the last CR LF, or the whole message when it has none.
  const QString mend = message.section(QStringLiteral("\r\n"), -1);
  QByteArray bytes;
  const QRegularExpressionMatch deleted = QRegularExpression(QStringLiteral("^(\\d+)行目だけを削除してください。")).match(mend);
  const QRegularExpressionMatch inTurn =
      QRegularExpression(QStringLiteral("^行番号がずれないよう、((?:\\d+行目、)+\\d+行目)の順に、この(\\d+)行だけを削除してください。"))
          .match(mend);
  if (deleted.hasMatch()) {
    bytes = WithoutLine(readBytes(path), deleted.captured(1).toInt());
  } else if (inTurn.hasMatch()) {
    // Each line named deleted in the order said, the file as it then stands.
    const QStringList named = inTurn.captured(1).split(QStringLiteral("、"));
    // The number of lines named must equal the count the message states.
    if (named.size() != inTurn.captured(2).toInt())
      return ::testing::AssertionFailure() << "lines named unlike their count: " << message.toStdString();
    bytes = readBytes(path);
    // chopped(2) drops the two-character suffix after each number. Each deletion applies to the
    // file as the earlier ones left it, so the numbers are used in the message's order.
    for (const QString& line : named) bytes = WithoutLine(bytes, line.chopped(2).toInt());
  } else if (mend.contains(QStringLiteral("バックアップなどから")) && mend.contains(QStringLiteral("戻してください。"))) {
    // Backups are keyed by file name, not by path.
    if (!backups.contains(file.captured(1))) return ::testing::AssertionFailure() << "no backup of " << path.toStdString();
    bytes = backups.value(file.captured(1));
  } else {
    return ::testing::AssertionFailure() << "no mend asked: " << message.toStdString();
  }
  QFile out(path);
  // The file is truncated before writing, and a short write counts as a failure.
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
    return ::testing::AssertionFailure() << "cannot write " << path.toStdString();
  return ::testing::AssertionSuccess();
}

}  // namespace bv::test
