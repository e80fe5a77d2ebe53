// Properties of the page readers on random pages: the copy of a page keeps no hidden
// value however its tags are written and keeps every other value, and a notice form's
// values go back as the bytes the page holds. More runs by hand: BV_PROPERTY_RUNS
// (docs/betting.md).
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "support/property_runs.h"
#include "support/qt_printers.h"

#include "betting/page_fields.h"
#include "betting/page_text.h"

using namespace bv;
using namespace bv::test;

namespace {

QString oneOf(std::mt19937_64& g, const QStringList& list) {
  return list[pick(g, 0, static_cast<int>(list.size()) - 1)];
}

QString randomCase(std::mt19937_64& g, const QString& text) {
  QString out;
  for (const QChar c : text) out += pick(g, 0, 1) ? c.toUpper() : c.toLower();
  return out;
}

// name=value with the value quoted in a way that holds it (no quotes when it can go
// without), and blanks around "=" at times.
QString attribute(std::mt19937_64& g, const QString& name, const QString& value) {
  const QString eq = pick(g, 0, 4) == 0 ? QStringLiteral(" = ") : QStringLiteral("=");
  const bool bare = !value.isEmpty() && !value.contains(QRegularExpression("[\\s\"'>=`<]"));
  const int style = bare ? pick(g, 0, 2) : (value.contains('"') ? 1 : value.contains('\'') ? 0 : pick(g, 0, 1));
  if (style == 0) return randomCase(g, name) + eq + '"' + value + '"';
  if (style == 1) return randomCase(g, name) + eq + '\'' + value + '\'';
  return randomCase(g, name) + eq + value;
}

// Text between the tags: anything but "<", with the words and signs of tags in it.
QString junk(std::mt19937_64& g) {
  static const QStringList words = {"a", " ", "\"", "'", "=", ">", "/", "value=", "type=hidden",
                                    "漢字", "ｱ", "\n", "VALUE=\"x\"", "お知らせ"};
  QString out;
  for (int k = pick(g, 0, 6); k > 0; --k) out += oneOf(g, words);
  return out;
}

// A value that a decoy attribute may hold: the signs that fooled a reader of tags.
QString decoyValue(std::mt19937_64& g) {
  static const QStringList values = {"a>b", "value=", "type=hidden", "x\"y", "it's", "", "<b>", " "};
  return oneOf(g, values);
}

// An input field whose value is the token: hidden (or password) or not.
QString input(std::mt19937_64& g, bool secret, const QString& token) {
  QStringList attributes;
  if (secret)
    attributes << attribute(g, "type", pick(g, 0, 3) ? QStringLiteral("hidden") : QStringLiteral("password"));
  else if (pick(g, 0, 1))
    attributes << attribute(g, "type", oneOf(g, {"text", "submit", "hidden-not"}));
  attributes << attribute(g, "name", "f" + QString::number(pick(g, 0, 99)));
  const QStringList prefixes = {"", "ab>", "a b ", "value=", "'"};
  attributes << attribute(g, "value", oneOf(g, prefixes) + token);
  for (int k = pick(g, 0, 2); k > 0; --k)
    attributes << attribute(g, oneOf(g, {"title", "alt", "class", "data-value"}), decoyValue(g));
  std::shuffle(attributes.begin(), attributes.end(), g);
  const QString space = pick(g, 0, 3) ? QStringLiteral(" ") : QStringLiteral("\n ");
  return '<' + randomCase(g, "input") + space + attributes.join(space) + (pick(g, 0, 3) ? ">" : " />");
}

TEST(PageProperty, TheCopyKeepsNoHiddenValueAndEveryOtherValue) {
  for (int run = 0; run < propertyRuns(500); ++run) {
    SCOPED_TRACE(runName(run));
    auto g = runGenerator(run);
    QString page;
    QStringList hidden, shown;
    for (int k = pick(g, 1, 8); k > 0; --k) {
      page += junk(g);
      const bool secret = pick(g, 0, 1);
      const QString token = (secret ? "tokH" : "tokV") + QString::number(k) + "x";
      (secret ? hidden : shown) << token;
      if (pick(g, 0, 3) == 0) page += '<' + oneOf(g, {"p", "form method=post", "b"}) + ' ' + attribute(g, "title", decoyValue(g)) + '>';
      page += input(g, secret, token);
    }
    page += junk(g);
    const QString masked = MaskPageSecrets(page, {});
    for (const QString& token : hidden) ASSERT_FALSE(masked.contains(token)) << page.toStdString();
    for (const QString& token : shown) ASSERT_TRUE(masked.contains(token)) << page.toStdString();
    ASSERT_EQ(MaskPageSecrets(masked, {}), masked) << page.toStdString();
  }
}

// Any text at all: the copy is made, and text without a tag is left as it is.
TEST(PageProperty, AnyTextIsCopied) {
  for (int run = 0; run < propertyRuns(500); ++run) {
    SCOPED_TRACE(runName(run));
    auto g = runGenerator(run);
    QString page;
    for (int k = pick(g, 0, 200); k > 0; --k)
      page += pick(g, 0, 2) ? QChar(u"<>\"'= /aivtVHn\n"[pick(g, 0, 14)]) : QChar(pick(g, 1, 0xD7FF));
    const QString masked = MaskPageSecrets(page, {});
    ASSERT_EQ(MaskPageSecrets(masked, {}), masked);
    QString noTags = page;
    noTags.remove('<');
    ASSERT_EQ(MaskPageSecrets(noTags, {}), noTags);
  }
}

// One code page 932 character: any byte but a double quote (and the controls that end a
// line), or a pair that decodes.
QByteArray randomCharacter(std::mt19937_64& g) {
  for (;;) {
    QByteArray c(1, static_cast<char>(pick(g, 0x20, 0xDF)));
    if (pick(g, 0, 1)) c = QByteArray(1, static_cast<char>(pick(g, 0, 1) ? pick(g, 0x81, 0x9F) : pick(g, 0xE0, 0xFC))) +
                           static_cast<char>(pick(g, 0x40, 0xFC));
    if (c == "\"") continue;
    const std::optional<ServicePage> page = DecodePage(c, "text/html; charset=Shift_JIS");
    if (page && page->text().size() == 1) return c;
  }
}

// The bytes a form body stands for (its form encoding undone).
QByteArray formBytes(const QString& encoded) {
  QByteArray b = encoded.toLatin1();
  b.replace('+', ' ');
  return QByteArray::fromPercentEncoding(b);
}

TEST(PageProperty, NoticeValuesGoBackAsTheirBytes) {
  for (int run = 0; run < propertyRuns(300); ++run) {
    SCOPED_TRACE(runName(run));
    auto g = runGenerator(run);
    QByteArray page = "<FORM METHOD=POST ACTION=\"pw_020_i.cgi\">\n";
    QList<QByteArray> values;
    for (int k = pick(g, 1, 5); k > 0; --k) {
      QByteArray value;
      for (int n = pick(g, 0, 12); n > 0; --n) value += randomCharacter(g);
      values << value;
      page += "<INPUT TYPE=HIDDEN NAME=f" + QByteArray::number(k) + " VALUE=\"" + value + "\">\n";
    }
    const std::optional<ServicePage> decoded = DecodePage(page + "</FORM>", "text/html; charset=Shift_JIS");
    ASSERT_TRUE(decoded);
    const QStringList fields = CollectHiddenFields(*decoded).split('&', Qt::SkipEmptyParts);
    ASSERT_EQ(fields.size(), values.size());
    for (qsizetype i = 0; i < fields.size(); ++i) {
      const QString field = fields[i];
      ASSERT_EQ(formBytes(field.mid(field.indexOf('=') + 1)), values[i]);
    }
  }
}

}  // namespace
