#pragma once
// A line appended to the purchase journal or to the file beside it: one write, then flushed
// to the disk, the line starting on a line of its own and carrying its check, linked to the
// last whole line of the file (journal_lines.h). The file is locked for the append (flock on
// its open), so that two processes appending at once each link to the line before their own.
#include <QString>

namespace bv::journal {

// Appends the record's line (ending in its comma) to the file with its check, in one write, and
// flushes the file (and, for a new file, its folder) to the disk; false when any of that failed.
// When an earlier write stopped short (a full disk, a power cut) and left bytes without a line
// end, the fragment is closed first by the mark kFragmentEnd, which no whole line ends in, so
// that it never takes the record with it and is never read as one, wherever it was cut.
bool appendSynced(const QString& file, const QString& record);

}  // namespace bv::journal
