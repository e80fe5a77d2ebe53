#pragma once
// The lines of the purchase journal and of the file beside it: the escapes of their fields,
// the names of the outcomes, the rule of each field, where a line ends and how a line reads.
//
// A line ends at a line end (LF), at CR LF, or at a carriage return alone, so that line ends
// changed by another system, or a CR LF cut between its two bytes, leave every line as it
// was; a byte order mark at the file's start is no part of its first line. A line reads as
// one of three things:
// - a record: the whole line is one, in valid UTF-8. A line whose line end alone is missing
//   (the bytes after the last line end, or a fragment closed by the next write's mark) holds
//   all the record says and reads as it when its shape says so (an outcome, a mark, a kept
//   answer); a SENT or DEPOSIT so found is passed over, its write having failed;
// - passed over: an empty line, the marks alone, or a fragment that a write cut short left,
//   which is the beginning of a record, up to all of it but its line end (it may end inside
//   a character), or that several writes cut short in a row left, one after another (the
//   first versions closed no fragment): the bytes after the last line end; a fragment that
//   the next write of this version closed (kFragmentEnd; a cut inside that mark leaves one or
//   two of its bytes, each closing the fragment the same way); one that an earlier version
//   closed with a line end alone or with CR LF, when it is no whole record;
// - damaged: anything else, such as a record with a byte changed, a control character, or
//   bytes that are not UTF-8. A file holding such a line cannot be read: it is never read as
//   holding fewer records than it does.
// A line without a check that holds more than one write is what the first versions' writes
// left: they wrote each write on after what the ones before it left when a full disk cut them
// short. Such a line reads as those versions' writes: beginnings of their lines (SENT before
// the vote string was kept, DONE), one after another, and, where one ends the line, a whole
// record of theirs, which is read; any other bytes make the line damaged (the versions after
// them closed a write cut short with a line end or a mark, so that their lines hold one write
// each). A SENT or DEPOSIT whole but for its last comma or its line end, other bytes or the
// line end after it, may be a whole line whose last comma or line end a byte took the place
// of: it counts as one that may have been sent (LineRead::sentBefore), never as none.
//
// Every line that this version writes carries its check after the record's last comma
// (LineCheck): a line whose check does not hold is damaged. Lines without one were written
// by earlier versions and read by the rules above.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <span>

#include "handover/purchase_journal.h"

namespace bv::journal::lines {

// What a write puts before its line when the file ends in bytes without a line end: a mark
// that no whole line ends in (each ends in a comma, or in its check) and that no change of line ends makes or
// takes away, then a carriage return (by which earlier versions pass the fragment over) and
// a line end.
inline constexpr char kFragmentEnd[] = "\x1f\r\n";

// What ends every line that this version writes, after its record's last comma:
// "~<link>~<check>", each eight hexadecimal digits (upper case). The check is the CRC-32C of
// the line's bytes up to and with the second "~"; the link is the check of the last whole line
// written before it in its file (a line with its line end, not closed as a fragment), or 0
// where that line carries none (an earlier version's, or the file's first). So a byte of a line
// changed is told by its own check, and a line deleted, added or moved by the link of the line
// after it.
struct LineCheck {
  quint32 link = 0;
  quint32 check = 0;
  bool operator==(const LineCheck&) const = default;
};
inline constexpr qsizetype kCheckSize = 18;
// The bytes of a record's line (ending in its comma) with their check, linked to `link`.
QByteArray withCheck(QByteArrayView record, quint32 link);
// The check that a line's bytes end in, as written (whether it holds is not looked at);
// nullopt when they end in none.
std::optional<LineCheck> checkAtEnd(QByteArrayView bytes);
// The check of the last whole line of a file's last bytes (its tail, from a line's start or
// the file's: `fromFileStart`), which the next line written links to: 0 when that line
// carries none; nullopt when the tail holds no whole line (a longer tail is to be looked at,
// unless it begins the file).
std::optional<quint32> linkAfter(QByteArrayView tail, bool fromFileStart);

// A field as written: "%", ",", ":", the blank, CR and LF percent-encoded, so that it reads
// back exactly as it was whatever it holds.
QString escaped(const QString& text);
// A field as read: the escapes above decoded, any other text as it stands.
QString plain(const QString& text);

// The name of an outcome in the files (nullptr for Open, which is no outcome), and the
// outcome of a name (nullopt for a name of none).
const char* outcomeName(JournalOutcome outcome);
std::optional<JournalOutcome> outcomeNamed(QStringView name);

// What a field may hold.
enum class FieldRule {
  Text,     // anything (its separators escaped)
  Id,       // anything but empty
  Digits,   // plain digits, or empty
  Number,   // a whole number: digits, a minus sign before them
  Venue,    // a vote string's venue ("1".."9", "A"), or empty
  Buyer,    // "runner", "trio", "planner" or "planner <window>"
  Tickets,  // "<bet type>:<combination>:<yen>" joined by blanks
  Outcome,  // the name of an outcome
};

// A kind of line: its head and its fields, each line ending in a comma.
struct LineShape {
  QStringView head;
  std::span<const FieldRule> fields;
  // For a record without its check: whether its fields are whole enough to be told from what
  // writes cut short left, a part of a fragment before it on its line or fragments after its
  // last field (nullptr: they are).
  bool (*wholeAfterFragment)(const QStringList& fields) = nullptr;
  // For the beginning of a line cut short in its last field: whether that field is as far as
  // a write of the line can have come, given the fields before it (nullptr: its rule says).
  bool (*cutFieldHolds)(const QStringList& fields) = nullptr;
  // Whether a whole line of the shape is none, but the beginning of a longer one that a write
  // cut short (nullptr: it never is).
  bool (*wholeIsCut)(const QStringList& fields) = nullptr;
  // Whether a whole line of the shape without its line end reads as its record: it holds all
  // the record says (an outcome, a mark), and its write having failed changes nothing of
  // it. A line that records what is about to be sent (SENT, DEPOSIT) is no such line: its
  // write failed, so nothing was sent.
  bool wholeWithoutLineEnd = false;
  // Whether the first versions wrote lines of the shape: they closed no write cut short, so
  // that a line of theirs may hold several writes, the last one whole.
  bool firstVersions = false;
  // For a line that records what is about to be sent (SENT, DEPOSIT): whether its fields (a
  // whole line of the shape, without its check) hold all that such a line holds as written,
  // its vote string and stake those of its tickets, its amount given (nullptr: the shape
  // records no sending).
  bool (*sentWhole)(const QStringList& fields) = nullptr;
};

// A line of a file: its bytes without its line end (a view into the file's bytes), its number
// (from 1) as an editor counts lines, and whether a line end ends it (the bytes after the last
// line end have none).
struct FileLine {
  QByteArrayView bytes;
  int number = 0;
  bool ended = false;
};
// The lines of a file's bytes (from its start, where a byte order mark is no part of its first
// line, or from a line's start); each a view into the bytes, which must outlive it.
QList<FileLine> splitLines(QByteArrayView file, bool atFileStart = true);

// A record of a line: its shape, its head and its fields (as written) and the empty rest.
struct LineRecord {
  const LineShape* shape = nullptr;
  QStringList fields;
};

// A line of a file as read with the shapes of its records.
struct LineRead {
  enum class Kind { Record, PassedOver, Damaged };
  Kind kind = Kind::PassedOver;
  const LineShape* shape = nullptr;  // a record's
  QStringList fields;                // a record's: its head, its fields (as written) and the empty rest
  bool afterFragment = false;        // a record an earlier version wrote onto a fragment
  bool unfinished = false;           // without its line end, or closed as a fragment
  bool fragment = false;             // passed over as the beginning of a record that a write cut short
  std::optional<LineCheck> check;    // a record's check, where it carries one (it holds)
  int line = 0;                      // the line's number in its file
  // SENT and DEPOSIT lines that writes cut short left on the line whole but for their last
  // comma or their line end, other bytes or the line's line end after them, in their order:
  // each counts as one that may have been sent, before the line's record (whatever its kind).
  QList<LineRecord> sentBefore;
};

// How a line of a file reads.
LineRead readLine(const FileLine& line, std::span<const LineShape> shapes);

}  // namespace bv::journal::lines
