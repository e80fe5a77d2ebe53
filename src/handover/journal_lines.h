#pragma once
// The lines of the purchase journal and of the file beside it: the escapes of their fields,
// the names of the outcomes, the rule of each field, and how a line of the file reads.
//
// A line reads as one of three things:
// - a record: the whole line is one, read as written whether it ends in a bare line end or in
//   CR LF (a journal saved or copied through another system);
// - passed over: an empty line, or a fragment that a write cut short left, which is the
//   beginning of a record, up to all of it but its line end: the bytes after the last line
//   end; a fragment that the next write of this version closed (kFragmentEnd); one that an
//   earlier version closed with a line end alone or with CR LF, when it is no whole record
//   (one cut just before its line end then reads as the record it holds);
// - damaged: anything else, such as a record with a byte changed. A file holding such a line
//   cannot be read: it is never read as holding fewer records than it does.
// A line that an earlier version wrote onto its own fragment (fragments, then a whole record,
// on one line) reads as that record.
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <span>

#include "handover/purchase_journal.h"

namespace bv::journal::lines {

// What a write puts before its line when the file ends in bytes without a line end: a mark
// that no whole line ends in (each ends in a comma) and that no change of line ends makes or
// takes away, then a carriage return (by which earlier versions pass the fragment over) and
// a line end.
inline constexpr char kFragmentEnd[] = "\x1f\r\n";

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
  // For a record found after a fragment on its line: whether its fields are whole enough to
  // be told from a part of the fragment (nullptr: they are).
  bool (*wholeAfterFragment)(const QStringList& fields) = nullptr;
  // For the beginning of a line cut short in its last field: whether that field is as far as
  // a write of the line can have come, given the fields before it (nullptr: its rule says).
  bool (*cutFieldHolds)(const QStringList& fields) = nullptr;
};

// A line of a file as read with the shapes of its records.
struct LineRead {
  enum class Kind { Record, PassedOver, Damaged };
  Kind kind = Kind::PassedOver;
  const LineShape* shape = nullptr;  // a record's
  QStringList fields;                // a record's: its head, its fields (as written) and the empty rest
  bool afterFragment = false;        // a record an earlier version wrote onto a fragment
};

// How a line reads: `line` without its line end (LF), `last` for the bytes after the last line
// end of the file (a write cut short, passed over unless they cannot be one).
LineRead readLine(QStringView line, std::span<const LineShape> shapes, bool last);

}  // namespace bv::journal::lines
