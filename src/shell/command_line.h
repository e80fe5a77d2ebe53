#pragma once
// The command line: the normal start, or the automatic run of one race, which the
// automatic runner starts as "/A,test,<date index>,<venue index>,<race number>,".
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace bv {

// The arguments (without the program) as one text, blanks around it removed, upper-cased.
QString CommandText(const QStringList& arguments);
// True when the command text asks for the automatic run ("/A" at its start).
bool IsAutoRunCommand(const QString& commandText);

// The six comma-ended fields after "/A" and one more character: from the 4th character
// on, each field runs up to the next comma; the split stops at the first field without a
// comma, leaving it and the following ones empty. Fields after the sixth are ignored.
std::array<QString, 6> SplitAutoRunArguments(const QString& commandText);

// What the automatic run selects: a date row, a venue row and the race list's text
// (the race number followed by "R").
struct AutoRunTarget {
  int dateIndex = 0;
  int venueIndex = 0;
  QString raceNumber;  // as given, e.g. "11"
};

// The target of the split arguments; nothing when the date index, the venue index or the
// race number is missing or not a plain whole number, or the venue index is above 2.
std::optional<AutoRunTarget> ReadAutoRunTarget(const std::array<QString, 6>& arguments);

// Exit code of an automatic run whose arguments name no race that can be selected.
inline constexpr int kExitBadAutoRunArguments = 2;

}  // namespace bv
