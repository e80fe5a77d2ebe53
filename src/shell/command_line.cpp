/*
 * Joins the program's arguments into one upper-cased command text and splits the automatic run's
 * comma-ended fields from it. It then checks three of those fields as a date row, a venue row and
 * a race number.
 */
#include "shell/command_line.h"

#include "platform/vb_strings.h"

namespace bv {

namespace {

bool isPlainNumber(const QString& s) {
  // Digits only, one to six of them, so toInt below cannot overflow, and signs, blanks and
  // full-width digits are refused.
  if (s.isEmpty() || s.size() > 6) return false;
  for (QChar c : s) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  }
  return true;
}

}  // namespace

QString CommandText(const QStringList& arguments) {
  return vb::Trim(arguments.join(QLatin1Char(' '))).toUpper();
}

bool IsAutoRunCommand(const QString& commandText) {
  return commandText.startsWith(QLatin1String("/A"));
}

std::array<QString, 6> SplitAutoRunArguments(const QString& commandText) {
  std::array<QString, 6> args;
  // p is 1-based, as vb::InStr and vb::Mid count; 4 skips "/A" and one character, so
  // "/A,TEST,3,1,11," gives TEST, 3, 1, 11 and leaves two fields empty.
  int p = 4;
  for (QString& arg : args) {
    const int comma = vb::InStr(commandText, QStringLiteral(","), p);
    if (comma == 0) break;
    arg = vb::Mid(commandText, p, comma - p);
    p = comma + 1;
  }
  return args;
}

std::optional<AutoRunTarget> ReadAutoRunTarget(const std::array<QString, 6>& arguments) {
  if (!isPlainNumber(arguments[1]) || !isPlainNumber(arguments[2]) ||
      !isPlainNumber(arguments[3]))
    return std::nullopt;
  AutoRunTarget t;
  t.dateIndex = arguments[1].toInt();
  t.venueIndex = arguments[2].toInt();
  t.raceNumber = arguments[3];
  if (t.venueIndex > 2) return std::nullopt;
  return t;
}

}  // namespace bv
