#pragma once
// How the purchase journal and the file beside it read: each line in turn (journal_lines.h),
// each checked against the line before it (its link), and the records they hold agreeing with
// one another (purchase_journal.h). The reading of the journal is kept, so that the read before
// a purchase's SENT line takes only the lines written since (`latest`).
#include <optional>

#include "handover/purchase_journal.h"

namespace bv::journal::reading {

// What a reading of the journal found.
struct JournalReading {
  enum class State { Read, Unreadable, Damaged } state = State::Read;
  Contents contents;    // with the answers that the file beside the journal keeps
  DamagedLine damaged;  // Damaged
};

// The whole journal read afresh, and the file beside it where a record has no outcome (that
// file is read only then); kept for `latest`.
JournalReading readAfresh();

// The journal as last read with the lines written to it since: read afresh where it was not
// read before in this process, or was changed otherwise than by lines added at its end (another
// file in its place, shorter, or its first or last lines read before no longer there), and
// where its last lines are no whole lines that a write cut short left. Whether it can be read,
// and whether it holds a purchase by the runner of the record's race, of one of its bet types,
// that the service took or may have taken (for a runner's record).
struct Latest {
  JournalReading::State state = JournalReading::State::Read;
  bool raceHeld = false;
};
Latest latest(const JournalRecord& record);

// Forgets the reading kept (for tests that write the journal's bytes themselves).
void forget();

}  // namespace bv::journal::reading
