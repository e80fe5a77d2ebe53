#pragma once
// The copies of lines in the purchase journal (or in the file beside it): lines that are, byte
// for byte (their line ends aside), another line of the file, and whose deletion alone gives
// back the file as the program wrote it.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <functional>
#include <optional>
#include <span>

#include "handover/journal_lines.h"
#include "handover/purchase_journal.h"

namespace bv::journal::copies {

// The bytes of a file without the lines given (their numbers, as lines::splitLines counts
// them) and their line ends.
QByteArray withoutLines(QByteArrayView file, const QList<int>& numbers);

// The lines of a file (read with `shapes`) that are copies of others, each with the line it
// repeats; nullopt where the file's links cannot all be made to hold by deleting copies alone,
// or where the file without them does not read clean (`readsClean`).
//
// No two lines that the program writes are alike: each line's check covers its link, the check
// of the line before it. So of lines alike, one at most stands where the program wrote it, the
// one that links to the last whole line before it; the others were added. Read in turn, a line
// that carries its check is the next one written where it links to the last line taken, and is
// taken; one that does not is a copy where another line is alike (the line taken of them is the
// one it repeats), else the file is not mended by deleting copies. A copy put right before its
// original links to the line before it as its original does: the first of the two is taken,
// and the second named, deleting either giving back the same bytes. Lines are alike byte for
// byte, never by their record's id alone: an outcome names the id of its SENT, and where a line
// between the two was deleted the outcome breaks the chain, which deleted would take the
// purchase's outcome away.
std::optional<QList<DamagedLine::Copy>> copiesIn(QByteArrayView file, std::span<const lines::LineShape> shapes,
                                                 const std::function<bool(QByteArrayView)>& readsClean);

// The damaged line told as the copies of its file, where it is a line whose link is broken and
// the file's copies are found (copiesIn); else as it was.
DamagedLine toldIfCopies(DamagedLine damaged, QByteArrayView file, std::span<const lines::LineShape> shapes,
                         const std::function<bool(QByteArrayView)>& readsClean);

}  // namespace bv::journal::copies
