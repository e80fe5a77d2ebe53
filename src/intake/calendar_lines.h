#pragma once
// The lines of the race calendar file as the calendar download renews them: the form a
// line from the racing-data service or from the corrections file must have, the
// corrections file "upscr.xml", and the calendar sorted by date without repeats.
#include <QString>
#include <QStringList>

namespace bv {

// True for "yyyymmdd,VV,kai,nichi," with a real date, a venue code 01 to 10 and meeting
// number and day written as whole numbers from 1 without leading zeros. These texts become
// file names and list rows, so nothing else is taken from outside.
bool IsCalendarLine(const QString& line);

// Applies the corrections file's lines to the calendar lines. A line containing ">" is
// split at every ">"; pieces 4 and 5, each cut before its first "<", are the old and the
// new line. A correction replaces every line equal to its old line by the new line; one
// with an empty old line adds its new line once. A correction whose new line is empty or
// not of the calendar's form is passed over. A line with ">" that splits into fewer than
// six pieces, or whose piece 4 or 5 holds no "<", ends the corrections there (those made
// so far stay); ok, when given, is then set false.
QStringList ApplyCalendarCorrections(QStringList lines, const QStringList& corrections,
                                     bool* ok = nullptr);

// The calendar as written: the lines that contain a comma, in ascending order of their
// date (the text before the first comma read as a whole number; lines of one date keep
// their order), each line once.
QStringList SortedCalendar(const QStringList& lines);

}  // namespace bv
