#pragma once
// The tags of a page read as a browser reads them: a tag begins at "<" and a letter, its
// attributes come one by one (name, "=", a value in double or single quotes, or one
// without quotes up to a blank or ">"), and it ends at the first ">" outside a quoted
// value (or at the end of the page).
#include <QList>
#include <QString>

namespace bv {

struct TagAttribute {
  QString name;
  bool hasValue = false;
  // The value as it stands in the page (0-based, without its quotes), and the whole of it
  // with its quotes.
  qsizetype valueStart = 0;
  qsizetype valueLength = 0;
  qsizetype rawStart = 0;
  qsizetype rawEnd = 0;
};

struct PageTag {
  QString name;
  qsizetype start = 0;  // its "<"
  qsizetype end = 0;    // after its ">"
  QList<TagAttribute> attributes;
};

// Every tag of the page, in order.
QList<PageTag> ReadTags(const QString& page);

// A blank between a tag's parts: space, tab, line feed, carriage return, form feed (and
// nothing else: a full-width space belongs to a value).
bool IsTagBlank(QChar c);
// The end of a value without quotes that begins at `from`: the first blank or ">".
qsizetype UnquotedValueEnd(const QString& page, qsizetype from);

}  // namespace bv
