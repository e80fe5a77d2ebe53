#include "betting/page_fields.h"

#include <algorithm>
#include <optional>

#include "betting/form_encoding.h"
#include "betting/page_tags.h"

namespace bv {

namespace {

// 0-based position of what in text at or after start, ignoring case; -1 when absent.
qsizetype find(const QString& text, const QString& what, qsizetype start = 0) {
  if (start < 0) start = 0;
  if (start > text.size()) return -1;
  return text.indexOf(what, start, Qt::CaseInsensitive);
}

// name, "=" and the value's bytes, form-encoded.
QString pair(const ServicePage& page, const QByteArray& name, qsizetype from, qsizetype length) {
  return EncodeFormBytes(name) + QLatin1Char('=') + EncodeFormBytes(page.bytesOf(from, length));
}

struct Span {
  qsizetype start = 0;
  qsizetype length = 0;
  qsizetype end = 0;  // after the value and its closing quote
};

// The value that follows the "VALUE=" at `at`: quoted up to its closing quote, else up
// to a blank or ">" as the tag reader ends it. Nothing when a quote is not closed.
std::optional<Span> valueAfter(const QString& text, qsizetype at) {
  const qsizetype v = at + 6;
  if (v < text.size() && (text[v] == QLatin1Char('"') || text[v] == QLatin1Char('\''))) {
    const qsizetype close = text.indexOf(text[v], v + 1);
    if (close < 0) return std::nullopt;
    return Span{v + 1, close - v - 1, close + 1};
  }
  const qsizetype start = std::min(v, text.size());
  const qsizetype e = UnquotedValueEnd(text, start);
  return Span{start, e - start, e};
}

// The field whose marker comes first in the page: name and the value of the first
// VALUE= at or after the marker.
QString markedField(const ServicePage& page, const QString& marker, const QByteArray& name) {
  const QString& text = page.text();
  const qsizetype at = find(text, marker);
  if (at < 0) return QString();
  const qsizetype v = find(text, QStringLiteral("VALUE="), at);
  if (v < 0) return QString();
  const std::optional<Span> value = valueAfter(text, v);
  return value ? pair(page, name, value->start, value->length) : QString();
}

// NYUKIN: the piece of the page between two "<" that holds the marker (exact case); the
// value is what follows, up to the next double quote, the first quote after a part
// holding "value".
QString nyukinField(const ServicePage& page) {
  const QString& text = page.text();
  const QString marker = QStringLiteral("name=\"NYUKIN\" ");
  if (find(text, marker) < 0) return QString();
  qsizetype pieceStart = 0;
  for (;;) {
    const qsizetype next = text.indexOf(QLatin1Char('<'), pieceStart);
    const qsizetype pieceEnd = next < 0 ? text.size() : next;
    const QString piece = text.mid(pieceStart, pieceEnd - pieceStart);
    if (piece.contains(marker)) {
      qsizetype partStart = 0;
      for (;;) {
        const qsizetype quote = piece.indexOf(QLatin1Char('"'), partStart);
        if (quote < 0) return QString();  // the last part has nothing after it
        if (piece.mid(partStart, quote - partStart).contains(QLatin1String("value"))) {
          const qsizetype close = piece.indexOf(QLatin1Char('"'), quote + 1);
          const qsizetype end = close < 0 ? piece.size() : close;
          return pair(page, "NYUKIN", pieceStart + quote + 1, end - quote - 1);
        }
        partStart = quote + 1;
      }
    }
    if (next < 0) return QString();
    pieceStart = next + 1;
  }
}

// Any other deposit field: "NAME=", the name and a blank; provided a VALUE= follows, the
// text between the first and the second double quote after it.
QString quotedField(const ServicePage& page, const QString& name) {
  const QString& text = page.text();
  const qsizetype at = find(text, QStringLiteral("NAME=") + name + QLatin1Char(' '));
  if (at < 0 || find(text, QStringLiteral("VALUE="), at) < 0) return QString();
  const qsizetype open = text.indexOf(QLatin1Char('"'), at);
  const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('"'), open + 1);
  if (close < 0) return QString();
  return pair(page, name.toLatin1(), open + 1, close - open - 1);
}

}  // namespace

QString ReadUhField(const ServicePage& page) {
  return markedField(page, QStringLiteral("NAME=uh "), "uh");
}

QString ReadUField(const ServicePage& page) {
  return markedField(page, QStringLiteral("NAME=u "), "u");
}

QString CollectHiddenFields(const ServicePage& page) {
  const QString& text = page.text();
  QString out;
  qsizetype p = find(text, QStringLiteral("POST"));
  if (p < 0) return out;
  for (qsizetype at; (at = find(text, QStringLiteral("NAME="), p)) >= 0;) {
    const qsizetype n = at + 5;
    const qsizetype e = text.indexOf(QLatin1Char(' '), n);
    if (e < 0) break;
    const qsizetype v = find(text, QStringLiteral("VALUE="), e);
    if (v < 0) break;
    const std::optional<Span> value = valueAfter(text, v);
    if (!value) break;
    out += QLatin1Char('&') + EncodeFormBytes(page.bytesOf(n, e - n)) + QLatin1Char('=') +
           EncodeFormBytes(page.bytesOf(value->start, value->length));
    p = std::max(value->end, v + 6);
  }
  return out;
}

QString ReadDepositField(const ServicePage& page, const QString& name) {
  if (name == QLatin1String("nbc")) return markedField(page, "NAME=nbc ", "nbc");
  if (name == QLatin1String("nbf")) return markedField(page, "NAME=nbf ", "nbf");
  if (name == QLatin1String("i")) return markedField(page, "NAME=i ", "i");
  if (name == QLatin1String("m")) return markedField(page, "name=\"m\" ", "m");
  if (name == QLatin1String("NYUKIN")) return nyukinField(page);
  return quotedField(page, name);
}

}  // namespace bv
