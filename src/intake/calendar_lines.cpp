/*
 * Checks, corrects and orders race calendar lines: ApplyCalendarCorrections reads correction lines
 * split at ">", accepting a new line only when IsCalendarLine passes it, and SortedCalendar then
 * orders the result by its leading date and drops repeats.
 */
#include "intake/calendar_lines.h"

#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace bv {

bool IsCalendarLine(const QString& line) {
  static const QRegularExpression form(
      QStringLiteral("^(\\d{8}),(0[1-9]|10),[1-9]\\d?,[1-9]\\d?,$"));
  const QRegularExpressionMatch m = form.match(line);
  // The pattern alone lets through a day 31 in a 30-day month; QDate rejects such a date.
  return m.hasMatch() && QDate::fromString(m.captured(1), QStringLiteral("yyyyMMdd")).isValid();
}

QStringList ApplyCalendarCorrections(QStringList lines, const QStringList& corrections,
                                     bool* ok) {
  if (ok) *ok = true;
  // Takes the text before the first "<"; no "<" fails and ends the corrections.
  const auto cut = [](const QString& piece, QString& out) {
    const qsizetype lt = piece.indexOf(QLatin1Char('<'));
    if (lt < 0) return false;
    out = piece.left(lt);
    return true;
  };
  for (const QString& correction : corrections) {
    if (!correction.contains(QLatin1Char('>'))) continue;
    const QStringList pieces = correction.split(QLatin1Char('>'));
    QString oldLine, newLine;
    if (pieces.size() < 6 || !cut(pieces[4], oldLine) || !cut(pieces[5], newLine)) {
      if (ok) *ok = false;
      break;
    }
    if (newLine.isEmpty() || !IsCalendarLine(newLine)) continue;
    if (oldLine.isEmpty()) {
      lines.append(newLine);
      continue;
    }
    // Every equal line changes, so repeated old lines all become the new one.
    for (QString& line : lines) {
      if (line == oldLine) line = newLine;
    }
  }
  return lines;
}

QStringList SortedCalendar(const QStringList& lines) {
  struct Row {
    long long date;
    QString line;
  };
  QList<Row> rows;
  for (const QString& line : lines) {
    if (!line.contains(QLatin1Char(','))) continue;
    bool isNumber = false;
    const long long date = line.section(QLatin1Char(','), 0, 0).toLongLong(&isNumber);
    // A date that is not a number sorts as 0, ahead of every real date.
    rows.append({isNumber ? date : 0, line});
  }
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Row& a, const Row& b) { return a.date < b.date; });
  QStringList out;
  QSet<QString> seen;
  // Sorting comes first, so the first copy in sorted order is the one kept.
  for (const Row& row : rows) {
    if (seen.contains(row.line)) continue;
    seen.insert(row.line);
    out.append(row.line);
  }
  return out;
}

}  // namespace bv
