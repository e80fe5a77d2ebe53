/*
 * Splits a page into tags the way a browser does: ReadTags scans for "<" followed by an ASCII
 * letter and passes each to readTag, which reads the name and then the attributes until a ">"
 * outside a quoted value. All positions are 0-based offsets into the page, so callers such as
 * MaskPageSecrets can splice the text by rawStart and rawEnd.
 */
#include "betting/page_tags.h"

namespace bv {

namespace {

bool isAsciiLetter(QChar c) {
  const char16_t u = c.unicode();
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

// Reads the tag whose "<" is at `at` (a letter follows it).
PageTag readTag(const QString& page, qsizetype at) {
  PageTag tag;
  tag.start = at;
  const qsizetype n = page.size();
  qsizetype i = at + 1;
  while (i < n && !IsTagBlank(page[i]) && page[i] != QLatin1Char('>') && page[i] != QLatin1Char('/'))
    ++i;
  tag.name = page.mid(at + 1, i - at - 1);
  for (;;) {
    while (i < n && (IsTagBlank(page[i]) || page[i] == QLatin1Char('/'))) ++i;
    if (i >= n) break;
    if (page[i] == QLatin1Char('>')) {
      ++i;
      break;
    }
    TagAttribute attribute;
    // For example, in <a =x> the attribute's name is "=x", and it has no value.
    const qsizetype nameStart = i++;  // a first "=" belongs to the name
    while (i < n && !IsTagBlank(page[i]) && page[i] != QLatin1Char('/') &&
           page[i] != QLatin1Char('>') && page[i] != QLatin1Char('='))
      ++i;
    attribute.name = page.mid(nameStart, i - nameStart);
    qsizetype j = i;
    while (j < n && IsTagBlank(page[j])) ++j;
    if (j < n && page[j] == QLatin1Char('=')) {
      ++j;
      while (j < n && IsTagBlank(page[j])) ++j;
      attribute.hasValue = true;
      attribute.rawStart = j;
      if (j < n && (page[j] == QLatin1Char('"') || page[j] == QLatin1Char('\''))) {
        const qsizetype close = page.indexOf(page[j], j + 1);
        attribute.valueStart = j + 1;
        // An unclosed quote runs the value to the end of the page, so the tag ends at the page
        // size.
        attribute.rawEnd = close < 0 ? n : close + 1;
        attribute.valueLength = (close < 0 ? n : close) - attribute.valueStart;
      } else {
        const qsizetype k = UnquotedValueEnd(page, j);
        attribute.valueStart = j;
        attribute.valueLength = k - j;
        attribute.rawEnd = k;
      }
      i = attribute.rawEnd;
    }
    tag.attributes.append(attribute);
  }
  tag.end = i;
  return tag;
}

}  // namespace

bool IsTagBlank(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
         c == QLatin1Char('\r') || c == QLatin1Char('\f');
}

qsizetype UnquotedValueEnd(const QString& page, qsizetype from) {
  qsizetype k = from;
  while (k < page.size() && !IsTagBlank(page[k]) && page[k] != QLatin1Char('>')) ++k;
  return k;
}

QList<PageTag> ReadTags(const QString& page) {
  QList<PageTag> tags;
  qsizetype at = page.indexOf(QLatin1Char('<'));
  // A "<" as the last character cannot begin a tag, so the loop stops there.
  while (at >= 0 && at + 1 < page.size()) {
    if (!isAsciiLetter(page[at + 1])) {
      at = page.indexOf(QLatin1Char('<'), at + 1);
      continue;
    }
    tags.append(readTag(page, at));
    // The search resumes after this tag's end, so a "<" inside a quoted value is never read as a
    // new tag.
    at = page.indexOf(QLatin1Char('<'), tags.last().end);
  }
  return tags;
}

}  // namespace bv
