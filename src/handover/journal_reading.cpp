#include "handover/journal_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

#include "handover/journal_copies.h"
#include "handover/journal_lines.h"
#include "handover/journal_shapes.h"

namespace bv::journal::reading {

namespace {

using lines::LineRead;
using lines::plain;
using Kind = DamagedLine::Kind;

// The bytes of a file up to the last line end that no byte still to come can change: a line
// feed, or a carriage return that a byte other than a line feed follows. What comes after them
// may be a line whose write is under way or was cut short.
qsizetype settledEnd(QByteArrayView bytes) {
  for (qsizetype i = bytes.size() - 1; i >= 0; --i)
    if (bytes[i] == '\n' || (bytes[i] == '\r' && i + 1 < bytes.size())) return i + 1;
  return 0;
}

// The lines of a file in turn, each linked to the last whole line before it: a record that
// carries its check must link to the last one that did, and once a line carries one, every
// whole record after it must too. Before it the lines are an earlier version's, read by their
// own rules; a record of an id made by this version carries its check wherever it stands.
class LineChain {
 public:
  // How the line reads in its place: nullopt when as read (a record without its check and
  // without its line end, where it must carry one, is the beginning of a line cut short before
  // its check, and is passed over), else the damage.
  std::optional<Kind> take(LineRead& line) {
    if (line.kind == LineRead::Kind::Damaged) return Kind::Changed;
    // A SENT or DEPOSIT whole but for its last comma or line end, bytes after it: on a line of
    // this version, the beginning of its check that a write cut short left (where this version
    // closed it, else a line changed); no line of an earlier version follows one that carries
    // its check.
    for (qsizetype i = line.sentBefore.size() - 1; i >= 0; --i) {
      if (shapes::idCarriesChecks(plain(line.sentBefore[i].fields[1]))) {
        if (!line.unfinished) return Kind::Changed;
        line.sentBefore.removeAt(i);
      } else if (checking_) {
        return Kind::Changed;
      }
    }
    // This version closes what its writes cut short with its mark: a line with its line end that
    // holds the beginning of a record is a line changed.
    if (line.kind != LineRead::Kind::Record)
      return checking_ && line.fragment && !line.unfinished ? std::optional(Kind::Changed) : std::nullopt;
    if (line.check) {
      if (line.check->link != link_) return Kind::LinkBroken;
      if (!line.unfinished) {
        link_ = line.check->check;
        checking_ = true;
      }
      return std::nullopt;
    }
    if (!checking_ && !shapes::idCarriesChecks(plain(line.fields[1]))) return std::nullopt;
    if (!line.unfinished) return Kind::Changed;
    line.kind = LineRead::Kind::PassedOver;
    return std::nullopt;
  }

 private:
  quint32 link_ = 0;
  bool checking_ = false;
};

// Where the record of an id is: a purchase's or a deposit's, and its index.
struct Place {
  bool deposit = false;
  qsizetype index = 0;
};

// The journal read up to a line: its records, and what reading on needs.
struct JournalState {
  Contents contents;  // without the answers that the file beside the journal keeps
  QHash<QString, Place> byId;
  QHash<QString, QList<qsizetype>> runnerRaces;  // the runner's purchases of each race
  qsizetype open = 0;                           // the records without an outcome
  LineChain chain;
  int lines = 0;  // the lines read
};

QString raceKey(const JournalRecord& r) { return r.dateKey + QLatin1Char('|') + r.venue + QLatin1Char('|') + r.race; }

// Takes a record of the journal: nullopt while it agrees with itself and the records before
// it, else the damage. A record that carries its check is as the program wrote it: the rules
// of its fields need not be checked again.
std::optional<Kind> takeRecord(JournalState& s, const LineRead& line) {
  const QStringList& f = line.fields;
  const QString id = plain(f[1]);
  const auto at = s.byId.constFind(id);
  Contents& c = s.contents;
  // A record is sent once: its first line (SENT, DEPOSIT) names an id of its own.
  if (line.shape == &shapes::kSent || line.shape == &shapes::kSentBeforeVoteString) {
    JournalRecord sent = shapes::readSent(f);
    if (at != s.byId.cend() || (!line.check && !shapes::sentAgrees(sent))) return Kind::Changed;
    s.byId.insert(id, Place{false, c.purchases.size()});
    if (sent.buyer == PurchaseBuyer::Runner) s.runnerRaces[raceKey(sent)] << c.purchases.size();
    c.purchases << std::move(sent);
    ++s.open;
    return std::nullopt;
  }
  if (line.shape == &shapes::kDeposit) {
    if (at != s.byId.cend()) return Kind::Changed;
    s.byId.insert(id, Place{true, c.deposits.size()});
    DepositRecord deposit;
    deposit.id = id;
    deposit.dateKey = plain(f[2]);
    deposit.amount = plain(f[3]);
    c.deposits << deposit;
    ++s.open;
    return std::nullopt;
  }
  // Every other line names a record earlier in the journal, but the NOTSENT that follows a
  // first line that could not be written whole and flushed (passed over as a fragment, or
  // not a byte of it in the file). Earlier versions wrote a deposit's outcome and marks also
  // where its DEPOSIT line could not be written (its id without the mark of linesCarryId, its
  // outcome any but a purchase's), and read them as naming nothing.
  const JournalOutcome named =
      line.shape == &shapes::kDone ? lines::outcomeNamed(f[2]).value_or(JournalOutcome::Open) : JournalOutcome::Open;
  if (at == s.byId.cend()) {
    if (named == JournalOutcome::NotSent) return std::nullopt;
    const bool depositOfEarlierVersion = !line.check && !id.endsWith(shapes::kLinesCarryIdMark) &&
                                         line.shape != &shapes::kKept && named != JournalOutcome::Bought;
    return depositOfEarlierVersion ? std::nullopt : std::optional<Kind>(Kind::Changed);
  }
  JournalRecord* purchase = at->deposit ? nullptr : &c.purchases[at->index];
  if (line.shape == &shapes::kKept) {
    if (!purchase) return Kind::Changed;  // a deposit has no lines in a day file
    purchase->linesKept = true;
  } else if (line.shape == &shapes::kTell || line.shape == &shapes::kTold) {
    (purchase ? purchase->untold : c.deposits[at->index].untold) = line.shape == &shapes::kTell;
  } else {  // an answer of its kind of record
    if (named == (purchase ? JournalOutcome::Deposited : JournalOutcome::Bought)) return Kind::Changed;
    JournalOutcome& outcome = purchase ? purchase->outcome : c.deposits[at->index].outcome;
    if (outcome == JournalOutcome::Open) --s.open;
    outcome = named;
    if (purchase) purchase->receipt = f[3].toInt();
  }
  return std::nullopt;
}

DamagedLine damagedAt(const QString& file, int line, Kind kind) {
  return DamagedLine{QFileInfo(file).fileName(), line, kind, {}};
}

// Reads the lines of the bytes (the file's from its start, or from a line's start) into the
// state; the first damaged line, if any.
std::optional<DamagedLine> takeLines(JournalState& s, QByteArrayView bytes, bool atFileStart) {
  for (const lines::FileLine& each : lines::splitLines(bytes, atFileStart)) {
    ++s.lines;
    LineRead line = lines::readLine(each, shapes::journal());
    std::optional<Kind> damage = s.chain.take(line);
    // Each SENT or DEPOSIT on the line whole but for its last comma or line end may have been
    // sent: it counts before the line's record.
    for (const lines::LineRecord& sent : line.sentBefore) {
      if (damage) break;
      LineRead before;
      before.kind = LineRead::Kind::Record;
      before.shape = sent.shape;
      before.fields = sent.fields;
      before.afterFragment = true;
      before.line = line.line;
      damage = takeRecord(s, before);
    }
    if (!damage && line.kind == LineRead::Kind::Record) damage = takeRecord(s, line);
    if (damage) return damagedAt(journal::path(), s.lines, *damage);
  }
  return std::nullopt;
}

// A damaged line of the journal (its bytes from the file's start), told as the copies of the
// journal where deleting them alone leaves it reading clean.
DamagedLine toldIfCopies(const DamagedLine& damaged, QByteArrayView file) {
  return copies::toldIfCopies(damaged, file, shapes::journal(), [](QByteArrayView mended) {
    JournalState fresh;
    return !takeLines(fresh, mended, true);
  });
}

// Whether none of the bytes' lines is more than what a write cut short leaves (or still
// writes): they change nothing of what the lines before them read as.
bool onlyPassedOver(QByteArrayView bytes) {
  const QList<lines::FileLine> found = lines::splitLines(bytes, false);
  return std::all_of(found.begin(), found.end(), [](const lines::FileLine& each) {
    const LineRead line = lines::readLine(each, shapes::journal());
    return line.kind == LineRead::Kind::PassedOver && line.sentBefore.isEmpty();
  });
}

// The answers that the file beside the journal keeps for the records of the journal without an
// outcome, each one of its kind of record (else its record named without an answer), the later
// of two lines of a record counting; or its first damaged line (one that is neither a record
// nor a fragment, or names no record of the journal). None when the file is missing or cannot
// be read: the records read as they would without it.
struct Answers {
  QHash<QString, UnwrittenAnswer> byId;
  std::optional<DamagedLine> damaged;
};
Answers answersIn(const JournalState& s, QByteArrayView bytes) {
  Answers answers;
  LineChain chain;
  for (const lines::FileLine& each : lines::splitLines(bytes, true)) {
    LineRead line = lines::readLine(each, shapes::unwritten());
    std::optional<Kind> damage = chain.take(line);
    if (damage) {
      answers.damaged = damagedAt(unwrittenPath(), each.number, *damage);
      return answers;
    }
    if (line.kind != LineRead::Kind::Record) continue;
    const QString id = plain(line.fields[1]);
    const auto place = s.byId.constFind(id);
    // Its line is written only once the record's first line is on the disk.
    if (place == s.byId.cend()) {
      answers.damaged = damagedAt(unwrittenPath(), each.number, Kind::Changed);
      return answers;
    }
    UnwrittenAnswer kept;
    if (line.shape == &shapes::kUnwrittenAnswer) {
      kept.outcome = lines::outcomeNamed(line.fields[2]).value_or(JournalOutcome::Open);
      kept.receipt = line.fields[3].toInt();
    }
    const JournalOutcome kinds[] = {place->deposit ? JournalOutcome::Deposited : JournalOutcome::Bought,
                                    JournalOutcome::MayHaveBought, JournalOutcome::NotSent, JournalOutcome::Refused};
    if (std::find(std::begin(kinds), std::end(kinds), kept.outcome) == std::end(kinds)) kept = {};
    const JournalOutcome outcome =
        place->deposit ? s.contents.deposits[place->index].outcome : s.contents.purchases[place->index].outcome;
    if (outcome != JournalOutcome::Open) continue;  // the journal's outcome counts
    UnwrittenAnswer& answer = answers.byId[id];
    // A line that names no answer takes none away.
    if (kept.outcome != JournalOutcome::Open || answer.outcome == JournalOutcome::Open) answer = kept;
  }
  return answers;
}

// The answers of the file beside the journal, as read from it; a copy of its lines told as such.
Answers keptAnswers(const JournalState& s) {
  QFile file(unwrittenPath());
  if (!file.open(QIODevice::ReadOnly)) return Answers();
  const QByteArray bytes = file.readAll();
  Answers answers = answersIn(s, bytes);
  if (answers.damaged)
    answers.damaged = copies::toldIfCopies(*answers.damaged, bytes, shapes::unwritten(), [&](QByteArrayView mended) {
      return !answersIn(s, mended).damaged;
    });
  return answers;
}

// The reading of the journal kept in this process: the state after its settled bytes, and
// what tells that the file is still the one read, with lines added at most.
constexpr qint64 kProbeBytes = 512;
struct Kept {
  QString path;
  dev_t device = 0;
  ino_t inode = 0;
  qint64 settled = 0;  // the bytes read into the state
  QByteArray head;     // the file's first bytes
  QByteArray end;      // the bytes before `settled`
  JournalState state;
};
std::optional<Kept>& kept() {
  static std::optional<Kept> reading;
  return reading;
}

QByteArray bytesAt(int fd, qint64 from, qint64 size) {
  QByteArray bytes(size, Qt::Uninitialized);
  if (size > 0 && ::pread(fd, bytes.data(), size_t(size), from) != size) return QByteArray();
  return bytes;
}

// The journal's state after its lines, read afresh or (`fromKept`) going on from the reading
// kept; and the reading kept for the next read, where its last lines are settled.
struct Read {
  JournalReading::State state = JournalReading::State::Read;
  JournalState journal;
  DamagedLine damaged;
};
Read readJournal(bool fromKept) {
  Read read;
  const QString name = path();
  const int fd = ::open(QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    kept().reset();
    if (errno != ENOENT) read.state = JournalReading::State::Unreadable;
    return read;  // a journal that does not exist is empty: no purchase recorded yet
  }
  struct Closing {
    int fd;
    ~Closing() { ::close(fd); }
  } closing{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    kept().reset();
    read.state = JournalReading::State::Unreadable;
    return read;
  }
  std::optional<Kept>& was = kept();
  const bool goesOn = fromKept && was && was->path == name && was->device == st.st_dev && was->inode == st.st_ino &&
                      was->settled <= st.st_size && bytesAt(fd, 0, was->head.size()) == was->head &&
                      bytesAt(fd, was->settled - was->end.size(), was->end.size()) == was->end;
  Kept next;
  if (goesOn) {
    next = std::move(*was);
  } else {
    next.path = name;
    next.device = st.st_dev;
    next.inode = st.st_ino;
  }
  was.reset();
  const QByteArray bytes = bytesAt(fd, next.settled, st.st_size - next.settled);
  if (bytes.size() != st.st_size - next.settled) {
    read.state = JournalReading::State::Unreadable;
    return read;
  }
  const bool atFileStart = next.settled == 0;
  // A damaged line, told as a copy where the lines before it are at hand, as in a read afresh
  // (the read that goes on from the one kept tells only whether the journal can be read).
  const auto damagedRead = [&](const DamagedLine& damaged) {
    read.state = JournalReading::State::Damaged;
    read.damaged = atFileStart ? toldIfCopies(damaged, bytes) : damaged;
    return read;
  };
  const qsizetype settled = settledEnd(bytes);
  const QByteArrayView settledBytes = QByteArrayView(bytes).first(settled);
  const QByteArrayView rest = QByteArrayView(bytes).sliced(settled);
  if (const std::optional<DamagedLine> damaged = takeLines(next.state, settledBytes, atFileStart))
    return damagedRead(*damaged);
  next.settled += settled;
  if (onlyPassedOver(rest)) {
    // The first and last bytes read so far, from those known and those just read.
    if (next.head.size() < kProbeBytes) next.head = QByteArray(next.head).append(settledBytes).left(kProbeBytes);
    next.end = QByteArray(next.end).append(settledBytes).right(kProbeBytes);
    read.journal = next.state;
    was = std::move(next);
    return read;
  }
  // Its last lines hold a record whose line end alone is missing (or a damaged line): read
  // with them, and afresh the next time.
  read.journal = std::move(next.state);
  if (const std::optional<DamagedLine> damaged = takeLines(read.journal, rest, false)) return damagedRead(*damaged);
  return read;
}

}  // namespace

JournalReading readAfresh() {
  Read read = readJournal(false);
  JournalReading reading;
  reading.state = read.state;
  reading.damaged = read.damaged;
  if (read.state != JournalReading::State::Read) return reading;
  const Answers answers = read.journal.open > 0 ? keptAnswers(read.journal) : Answers();
  if (answers.damaged) {
    reading.state = JournalReading::State::Damaged;
    reading.damaged = *answers.damaged;
    return reading;
  }
  reading.contents = std::move(read.journal.contents);
  for (auto a = answers.byId.cbegin(); a != answers.byId.cend(); ++a) {
    const Place place = read.journal.byId.value(a.key());
    (place.deposit ? reading.contents.deposits[place.index].unwritten
                   : reading.contents.purchases[place.index].unwritten) = a.value();
  }
  return reading;
}

Latest latest(const JournalRecord& record) {
  const Read read = readJournal(true);
  Latest found;
  found.state = read.state;
  if (read.state != JournalReading::State::Read) return found;
  Answers answers;
  if (read.journal.open > 0) answers = keptAnswers(read.journal);
  if (answers.damaged) {
    found.state = JournalReading::State::Damaged;
    return found;
  }
  if (record.buyer != PurchaseBuyer::Runner) return found;
  const QList<JournalRecord>& purchases = read.journal.contents.purchases;
  const QList<qsizetype> race = read.journal.runnerRaces.value(raceKey(record));
  found.raceHeld = std::any_of(race.begin(), race.end(), [&](qsizetype index) {
    JournalRecord r = purchases[index];
    if (r.outcome == JournalOutcome::Open && answers.byId.contains(r.id)) r.unwritten = answers.byId.value(r.id);
    return runnerHolds({r}, record);
  });
  return found;
}

void forget() { kept().reset(); }

}  // namespace bv::journal::reading
