/*
 * Tests the page text layer. DecodePage chooses a charset from the header, then from a meta tag,
 * then falls back to code page 932, and keeps both the text and the original bytes. bytesOf maps a
 * range of characters back to the bytes they came from, and MaskPageSecrets makes a copy with
 * hidden or password values and the given login strings replaced by "*". WritePageCopy writes that
 * copy as one quoted CRLF line for its owner only.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include <QFile>

#include "betting/page_text.h"
#include "platform/codec.h"
#include "support/temp_home.h"

using namespace bv;

TEST(PageText, DecodesByHeaderThenMetaThenCodePage932) {
  const QString kanji = QStringLiteral("投票メニュー");
  const QByteArray meta =
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">" + kanji.toUtf8();
  struct Case {
    QByteArray body;
    QByteArray contentType;
    QString text;
  };
  // A quoted charset value is accepted. An empty body still decodes, to empty text, rather than
  // giving nothing.
  const Case cases[] = {
      {toCp932(kanji), "text/html; charset=Shift_JIS", kanji},
      {kanji.toUtf8(), "text/html; charset=\"utf-8\"", kanji},
      {meta, "text/html", QString::fromUtf8(meta)},
      {toCp932(kanji), QByteArray(), kanji},
      {QByteArray(), "text/html", QString()},
  };
  for (const Case& c : cases) {
    const std::optional<ServicePage> page = DecodePage(c.body, c.contentType);
    ASSERT_TRUE(page) << c.contentType.toStdString();
    EXPECT_EQ(page->text(), c.text);
    EXPECT_EQ(page->bytes(), c.body);
  }
  // An unknown charset and bytes that do not decode give nothing.
  EXPECT_FALSE(DecodePage("abc", "text/html; charset=x-no-such-thing"));
  EXPECT_FALSE(DecodePage("\x82\x20\xFF", "text/html"));
  EXPECT_FALSE(DecodePage("\xE6\x8A", "text/html; charset=utf-8"));
}

// Each character knows its bytes: code page 932 (one or two bytes a character, and the
// characters of two codes), UTF-8 (up to four bytes, two characters for one of them).
TEST(PageText, EveryCharacterKnowsTheBytesItCameAs) {
  struct Case {
    QByteArray body;
    QByteArray contentType;
    qsizetype from;
    qsizetype length;
    QByteArray bytes;
  };
  // The seven characters are a, a two-byte pair, a one-byte character, two more pairs, then "\\"
  // and "~". Range 2..3 therefore yields 1+2=3 bytes, starting at 7 is past the end and gives
  // nothing, and a length of 99 is clipped to the whole body.
  const QByteArray cp932 = "a\xEE\xEF\xB1\x87\x90\x83\x5C\\~";
  // Indexes count UTF-16 units, so the emoji fills indexes 2 and 3, and asking for both returns
  // its four bytes.
  const QByteArray utf8 = "a\xE6\xBC\xA2\xF0\x9F\x98\x80z";  // a, 漢, an emoji (two characters), z
  const Case cases[] = {
      {cp932, "text/html", 0, 1, "a"},
      {cp932, "text/html", 1, 1, "\xEE\xEF"},
      {cp932, "text/html", 2, 2, "\xB1\x87\x90"},
      {cp932, "text/html", 4, 3, "\x83\x5C\\~"},
      {cp932, "text/html", 0, 99, cp932},
      {cp932, "text/html", 7, 5, ""},
      {utf8, "text/html; charset=utf-8", 1, 1, "\xE6\xBC\xA2"},
      {utf8, "text/html; charset=utf-8", 2, 2, "\xF0\x9F\x98\x80"},
      {utf8, "text/html; charset=utf-8", 4, 1, "z"},
  };
  for (const Case& c : cases) {
    const std::optional<ServicePage> page = DecodePage(c.body, c.contentType);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->bytesOf(c.from, c.length), c.bytes) << c.from << " " << c.length;
  }
  // Text made by the program is its code page 932 bytes.
  EXPECT_EQ(ServicePage::fromText(QStringLiteral("ｱ漢")).bytes(), "\xB1\x8A\xBF");
}

// The copy hides every value of a hidden or password field however its tag is written,
// and the login data wherever it stands; other values stay.
TEST(PageText, MasksHiddenValuesAndLoginData) {
  struct Case {
    QString page;
    QString masked;
  };
  // The masked value is always written as "*" in double quotes, whatever quoting it had. Quotes,
  // ">" or "value=" inside other attributes do not mislead the reader, and an unclosed tag loses
  // everything after its value.
  const Case cases[] = {
      {"<INPUT TYPE=HIDDEN NAME=uh VALUE=\"ab12cd\"><input name=x value=\"seen\">",
       "<INPUT TYPE=HIDDEN NAME=uh VALUE=\"*\"><input name=x value=\"seen\">"},
      {"<input value='q' type=\"hidden\" name=u>ID01 番号12345678",
       "<input value=\"*\" type=\"hidden\" name=u>* 番号*"},
      {"<input title=\"a>b\" type=\"hidden\" name=\"t\" value=\"tok12345\">",
       "<input title=\"a>b\" type=\"hidden\" name=\"t\" value=\"*\">"},
      {"<input type=\"hidden\" title=\"value=\" value=\"tokABCD\">",
       "<input type=\"hidden\" title=\"value=\" value=\"*\">"},
      {"<input type=\"hidden\" value=\"ab>tok12345\">", "<input type=\"hidden\" value=\"*\">"},
      {"<input type = ' Hidden ' value = tok1>x", "<input type = ' Hidden ' value = \"*\">x"},
      {"<input type=password name=p value=\"tok\">", "<input type=password name=p value=\"*\">"},
      {"<input type=hidden value=\"unclosed>tok", "<input type=hidden value=\"*\""},
      {"<p title=\"<input type=hidden value=x>\">", "<p title=\"<input type=hidden value=x>\">"},
      {"a < b, value=\"v\" type=hidden>", "a < b, value=\"v\" type=hidden>"},
  };
  // "ID01" and "12345678" are masked wherever they stand, including in plain text outside tags.
  for (const Case& c : cases) EXPECT_EQ(MaskPageSecrets(c.page, {"ID01", "12345678"}), c.masked);
}

TEST(PageText, TheCopyIsOneQuotedRecordReadableByTheOwnerOnly) {
  test::TempHome home;
  const QString path = home.file("test.txt");
  // An empty copy is still one record: two quotes and CRLF.
  ASSERT_TRUE(WritePageCopy(path, QString()));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("\"\"\r\n"));
  f.close();
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
  // Permissions are first widened so that this write has to take away the group and other bits
  // again.
  ASSERT_TRUE(WritePageCopy(path, QStringLiteral("受付")));
  EXPECT_EQ(f.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup |
                               QFileDevice::WriteOther | QFileDevice::WriteGroup),
            QFileDevice::Permissions());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "\"" + toCp932(QStringLiteral("受付")) + "\"\r\n");
}
