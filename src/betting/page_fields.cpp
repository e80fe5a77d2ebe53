#include "betting/page_fields.h"

#include "betting/form_encoding.h"
#include "platform/vb_strings.h"

namespace bv {

using vb::Mid;

namespace {

// 1-based position of what in page at or after start, ignoring case; 0 when absent.
int find(const QString& page, const QString& what, int start = 1) {
  if (start < 1) start = 1;
  if (start > page.size()) return 0;
  const qsizetype at = page.indexOf(what, start - 1, Qt::CaseInsensitive);
  return at < 0 ? 0 : static_cast<int>(at) + 1;
}

// name, "=" and the `width` characters of the value of the first VALUE= at or after the
// marker: they start seven characters after its "V", inside the quotes.
QString fixedField(const QString& page, const QString& marker, const QString& name, int width) {
  const int at = find(page, marker);
  if (at == 0) return QString();
  const int v = find(page, QStringLiteral("VALUE="), at);
  if (v == 0) return QString();
  return name + QLatin1Char('=') + Mid(page, v + 7, width);
}

QString nyukinField(const QString& page) {
  const QString marker = QStringLiteral("name=\"NYUKIN\" ");
  if (find(page, marker) == 0) return QString();
  for (const QString& piece : page.split(QLatin1Char('<'))) {
    if (!piece.contains(marker)) continue;
    const QStringList parts = piece.split(QLatin1Char('"'));
    for (int k = 0; k + 1 < parts.size(); ++k) {
      if (parts[k].contains(QLatin1String("value")))
        return QStringLiteral("NYUKIN=") + EncodeFormValue(parts[k + 1]);
    }
    return QString();
  }
  return QString();
}

QString quotedField(const QString& page, const QString& name) {
  const int at = find(page, QStringLiteral("NAME=") + name + QLatin1Char(' '));
  if (at == 0 || find(page, QStringLiteral("VALUE="), at) == 0) return QString();
  const int open = find(page, QStringLiteral("\""), at);
  const int close = open == 0 ? 0 : find(page, QStringLiteral("\""), open + 1);
  if (close == 0) return QString();
  return name + QLatin1Char('=') + Mid(page, open + 1, close - open - 1);
}

}  // namespace

QString ReadUhField(const QString& page) {
  return fixedField(page, QStringLiteral("NAME=uh "), QStringLiteral("uh"), 6);
}

QString ReadUField(const QString& page) {
  return fixedField(page, QStringLiteral("NAME=u "), QStringLiteral("u"), 12);
}

QString CollectHiddenFields(const QString& page) {
  QString out;
  for (const auto& [name, value] : HiddenFields(page)) out += QLatin1Char('&') + name + QLatin1Char('=') + value;
  return out;
}

QList<std::pair<QString, QString>> HiddenFields(const QString& page) {
  QList<std::pair<QString, QString>> out;
  int p = find(page, QStringLiteral("POST"));
  if (p == 0) return out;
  while (const int at = find(page, QStringLiteral("NAME="), p)) {
    const int n = at + 5;
    const int e = find(page, QStringLiteral(" "), n);
    if (e == 0) break;
    const int v = find(page, QStringLiteral("VALUE="), e);
    if (v == 0) break;
    const int q = find(page, QStringLiteral("\""), v + 9);
    if (q == 0) break;
    out.append({Mid(page, n, e - n), Mid(page, v + 7, q - v - 7)});
    p = q + 1;
  }
  return out;
}

QString ReadDepositField(const QString& page, const QString& name) {
  if (name == QLatin1String("nbc")) return fixedField(page, "NAME=nbc ", name, 32);
  if (name == QLatin1String("nbf")) return fixedField(page, "NAME=nbf ", name, 1);
  if (name == QLatin1String("i")) return fixedField(page, "NAME=i ", name, 8);
  if (name == QLatin1String("m")) return fixedField(page, "name=\"m\" ", name, 32);
  if (name == QLatin1String("NYUKIN")) return nyukinField(page);
  return quotedField(page, name);
}

}  // namespace bv
