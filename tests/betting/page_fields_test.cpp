/*
 * Tests the readers that pull fields out of a service page and the builder that turns a page plus
 * fixed login and order inputs into a form-encoded request body. kVotePage supplies the uh and u
 * tokens, inputs() wraps any page with one account, vote string, total, time and deposit amount,
 * and depositPage() supplies the deposit fields. Each expected body can therefore be traced back
 * to those values. The last test checks that values are read from the page's bytes, so escaping
 * follows the bytes rather than the decoded text.
 */
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "betting/form_bodies.h"
#include "betting/page_fields.h"

using namespace bv;

namespace {

// Upper- and lower-case tags together exercise the case-insensitive reading.
const ServicePage kVotePage = ServicePage::fromText(QStringLiteral(
    "<FORM METHOD=POST><INPUT TYPE=HIDDEN NAME=uh VALUE=\"ab12cd\">"
    "<input type=hidden name=u value=\"u23456789012\"></FORM>"));

ServicePage pageOf(const QString& text) { return ServicePage::fromText(text); }

// The bodies below show where each value lands: "ID01" becomes inetid, the second, third and
// fourth strings fill the login part, and 9:05:07 becomes t=090507. The total of 1000 appears as
// both s and l, and the fifth string "9876" appears as PASS_WORD.
FormInputs inputs(const ServicePage& page) {
  FormInputs in;
  in.page = page;
  in.account = BettingAccount{QStringLiteral("ID01"), QStringLiteral("12345678"),
                              QStringLiteral("1234"), QStringLiteral("5678"), QStringLiteral("9876")};
  in.voteString = QStringLiteral("01=10005B10380001000000000000A&");
  in.orderTotal = 1000;
  in.time = QTime(9, 5, 7);
  in.depositAmount = QStringLiteral("5000");
  return in;
}

// A deposit page with the fields nbc, nbf, i, mpnf, m and NYUKIN.
ServicePage depositPage(const QString& amount, const QString& more = QString()) {
  // %1 and %2 become 32 'c' and 32 'm', and %3 becomes the amount; `more` is appended after the
  // six fields.
  return pageOf(QStringLiteral(
             "<INPUT NAME=nbc VALUE=\"%1\"><INPUT NAME=nbf VALUE=\"1\">"
             "<INPUT NAME=i VALUE=\"ABCDEFGH\"><INPUT NAME=mpnf VALUE=\"q1\">"
             "<input name=\"m\" value=\"%2\"><input name=\"NYUKIN\" value=\"%3\">")
             .arg(QString(32, QLatin1Char('c')), QString(32, QLatin1Char('m')), amount) +
         more);
}

}  // namespace

// Each reader returns "name=value". A name that only prefixes a longer one (uhx), a name with no
// VALUE after it, or an empty page gives an empty QString.
TEST(PageFields, ReadTheTokensCaseInsensitively) {
  EXPECT_EQ(ReadUhField(kVotePage), "uh=ab12cd");
  EXPECT_EQ(ReadUField(kVotePage), "u=u23456789012");
  EXPECT_EQ(ReadUhField(pageOf("NAME=uhx VALUE=\"ab12cd\"")), QString());
  EXPECT_EQ(ReadUhField(pageOf("NAME=uh but no value")), QString());
  EXPECT_EQ(ReadUField(ServicePage()), QString());
}

TEST(PageFields, CollectTheNoticeFormAndStopAtTheFirstBrokenField) {
  EXPECT_EQ(CollectHiddenFields(pageOf(
                "<p>お知らせ</p><form method=\"POST\"><input name=a value=\"12\">"
                "<input name=b value=\"xyz\"></form>")),
            "&a=12&b=xyz");
  // No POST, a name without a blank, a name without VALUE=, a value without its quote.
  EXPECT_EQ(CollectHiddenFields(pageOf("NAME=a VALUE=\"12\"")), QString());
  // The field b has no VALUE= after it, so collecting stops there and the pair already read for a
  // is kept.
  EXPECT_EQ(CollectHiddenFields(pageOf("POST NAME=a VALUE=\"12\" NAME=b")), "&a=12");
  EXPECT_EQ(CollectHiddenFields(pageOf("POST NAME=a VALUE=\"12\" NAME=b other")), "&a=12");
  // Here the first field is the broken one, so nothing is collected.
  EXPECT_EQ(CollectHiddenFields(pageOf("POST NAME=a VALUE=\"12")), QString());
}

TEST(PageFields, ReadTheDepositFields) {
  const ServicePage page = depositPage(QStringLiteral("5,000円"));
  EXPECT_EQ(ReadDepositField(page, "nbc"), "nbc=" + QString(32, QLatin1Char('c')));
  EXPECT_EQ(ReadDepositField(page, "nbf"), "nbf=1");
  EXPECT_EQ(ReadDepositField(page, "i"), "i=ABCDEFGH");
  EXPECT_EQ(ReadDepositField(page, "m"), "m=" + QString(32, QLatin1Char('m')));
  EXPECT_EQ(ReadDepositField(page, "mpnf"), "mpnf=q1");
  // The comma becomes %2C and the last character is escaped byte by byte, including 7E, which is
  // not left as a tilde.
  EXPECT_EQ(ReadDepositField(page, "NYUKIN"), "NYUKIN=5%2C000%89%7E");
  EXPECT_EQ(ReadDepositField(page, "uh"), QString());
  EXPECT_EQ(ReadDepositField(page, "u"), QString());
  EXPECT_EQ(ReadDepositField(pageOf("<input name=\"NYUKIN\" value"), "NYUKIN"), QString());
}

// The g value in each body differs from the page name it is built for; pw_080_i, for example,
// sends g=010.
TEST(FormBodies, BuildEveryVotePageBody) {
  const FormInputs in = inputs(kVotePage);
  const QString login = "&u=1234567812345678&i=12345678&p=1234&r=5678";
  EXPECT_EQ(BuildFormBody("pw_080_i", in), "uh=ab12cd&inetid=ID01&g=010");
  EXPECT_EQ(BuildFormBody("pw_020_i", in), "uh=ab12cd&inetid=ID01&g=080" + login);
  EXPECT_EQ(BuildFormBody("pw_050_i", in), "uh=ab12cd&u=u23456789012&inetid=ID01&g=020");
  EXPECT_EQ(BuildFormBody("pw_060_i", in),
            "01=10005B10380001000000000000A&uh=ab12cd&u=u23456789012&inetid=ID01&g=050");
  EXPECT_EQ(BuildFormBody("pw_070_i", in),
            "01=10005B10380001000000000000A&uh=ab12cd&inetid=ID01&g=060&t=090507" + login +
                "&s=1000&l=1000");
  // pw_020_i2 sends the collected hidden fields, with the blank turned into +.
  EXPECT_EQ(BuildFormBody("pw_020_i2", inputs(pageOf("POST NAME=g VALUE=\"08 1\""))), "&g=08+1");
  EXPECT_EQ(BuildFormBody("nyukin4", in), QString());
  // Without the tokens the fields add nothing.
  EXPECT_EQ(BuildFormBody("pw_050_i", inputs(ServicePage())), "&&inetid=ID01&g=020");
  EXPECT_EQ(BuildFormBody("pw_080_i", inputs(ServicePage())), "&inetid=ID01&g=010");
}

TEST(FormBodies, EncodeLoginValuesAndPageFields) {
  FormInputs in = inputs(pageOf("NAME=uh VALUE=\"a&b=c+\""));
  in.account.InetId = QStringLiteral("A&g=1 漢");
  // "&", "=" and "+" are escaped and the blank becomes "+", so a value such as "A&g=1" cannot add
  // a field of its own.
  EXPECT_EQ(BuildFormBody("pw_080_i", in), "uh=a%26b%3Dc%2B&inetid=A%26g%3D1+%8A%BF&g=010");
}

TEST(FormBodies, BuildTheDepositBodies) {
  const FormInputs in =
      inputs(depositPage("5000", "<INPUT NAME=uh VALUE=\"ab12cd\"><INPUT NAME=u VALUE=\"x\">"));
  const QString m = "m=" + QString(32, QLatin1Char('m'));
  // The menu body joins the four deposit fields first, then uh and u from `more`; the nyukin
  // bodies start with the m field.
  EXPECT_EQ(BuildFormBody("menu", in),
            "nbc=" + QString(32, QLatin1Char('c')) + "&nbf=1&i=ABCDEFGH&mpnf=q1&uh=ab12cd&u=x");
  EXPECT_EQ(BuildFormBody("nyukin1", in), m + "&MENU1=%91%49%81%40%91%F0&COMMAND=");
  EXPECT_EQ(BuildFormBody("nyukin2", in),
            m + "&NYUKIN=5000&INPUT=%8A%6D%81%40%94%46&COMMAND=CNFRM");
  EXPECT_EQ(BuildFormBody("nyukin3", in),
            m + "&NYUKIN=5000&PASS_WORD=9876&EXEC=%8E%C0%81%40%8D%73&COMMAND=EXEC");
}

// A value is read whole, whatever its length and however it is quoted, and goes into the
// body as the bytes the page holds.
TEST(PageFields, ValuesAreReadWholeAsTheirBytes) {
  struct Case {
    QByteArray page;  // code page 932 bytes
    QString uh;
    QString hidden;
  };
  // The uh column is empty where the page has no uh field. A value without quotes ends at ">",
  // while a quoted ">" stays part of the value.
  const Case cases[] = {
      {"<form method=post><INPUT NAME=uh VALUE=\"7\"><INPUT NAME=b VALUE=\"xy\">", "uh=7", "&uh=7&b=xy"},
      {"POST NAME=uh VALUE=\"\"> NAME=b VALUE=\"xy\"", "uh=", "&uh=&b=xy"},
      {"POST NAME=uh VALUE=\"abcdefghij\">", "uh=abcdefghij", "&uh=abcdefghij"},
      {"POST NAME=uh VALUE='q \"r'>", "uh=q+%22r", "&uh=q+%22r"},
      {"POST NAME=uh VALUE=12> NAME=b VALUE=3", "uh=12", "&uh=12&b=3"},
      {"POST NAME=uh VALUE=\"a>b\">", "uh=a%3Eb", "&uh=a%3Eb"},
      // Characters of two codes go back as the code they came as.
      {"POST NAME=uh VALUE=\"\xEE\xEF\x87\x90\xFA\x40\x81\xE0\">", "uh=%EE%EF%87%90%FA@%81%E0",
       "&uh=%EE%EF%87%90%FA@%81%E0"},
      {"POST NAME=\x83\x5C VALUE=\"\x5C\x7E\xB1\">", "", "&%83%5C=%5C%7E%B1"},
      // A value without quotes ends where the tag reader ends it: a full-width space is
      // part of it.
      {"POST NAME=a VALUE=x\x81\x40y", "", "&a=x%81%40y"},
      {"POST NAME=uh VALUE=\x81\x40z\x81\x40> NAME=b VALUE=c", "uh=%81%40z%81%40", "&uh=%81%40z%81%40&b=c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page.toStdString());
    const std::optional<ServicePage> page = DecodePage(c.page, "text/html; charset=Shift_JIS");
    ASSERT_TRUE(page);
    EXPECT_EQ(ReadUhField(*page), c.uh);
    EXPECT_EQ(CollectHiddenFields(*page), c.hidden);
    // For every case, the pw_020_i2 body is exactly the collected hidden fields.
    EXPECT_EQ(BuildFormBody("pw_020_i2", inputs(*page)), c.hidden);
  }
}
