#pragma once
// The mend that the start's message of a damaged line of the purchase journal (or of the file
// beside it) asks for, done as a user who follows the message word for word would: the line it
// says to delete deleted in an editor (or the lines, one after another in the order it says),
// or the file put back as the program wrote it from a backup.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QMap>
#include <QString>

namespace bv::test {

// The bytes of a file without its line `line` (from 1, lines counted as an editor counts them,
// each ended by LF, CR LF or CR) and its line end.
QByteArray WithoutLine(const QByteArray& bytes, int line);

// Does what the message asks of the file it names, in the folder: deletes the line it says to
// delete (or each line, in turn), or puts the file back as the program wrote it (its bytes in
// `backups`, by file name). Fails where the message asks neither.
::testing::AssertionResult FollowJournalMend(const QString& message, const QString& folder,
                                             const QMap<QString, QByteArray>& backups);

}  // namespace bv::test
