#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include <QFile>

#include "betting/page_text.h"
#include "platform/codec.h"
#include "support/temp_home.h"

using namespace bv;

TEST(PageText, DecodesByHeaderThenMetaThenCodePage932) {
  const QString kanji = QStringLiteral("投票メニュー");
  EXPECT_EQ(DecodePage(toCp932(kanji), "text/html; charset=Shift_JIS"), kanji);
  EXPECT_EQ(DecodePage(kanji.toUtf8(), "text/html; charset=\"utf-8\""), kanji);
  const QByteArray meta =
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">" + kanji.toUtf8();
  EXPECT_EQ(DecodePage(meta, "text/html"), QString::fromUtf8(meta));
  EXPECT_EQ(DecodePage(toCp932(kanji), QByteArray()), kanji);
  EXPECT_EQ(DecodePage(QByteArray(), "text/html"), QString());
  // An unknown charset and bytes that do not decode give nothing.
  EXPECT_FALSE(DecodePage("abc", "text/html; charset=x-no-such-thing"));
  EXPECT_FALSE(DecodePage("\x82\x20\xFF", "text/html"));
  EXPECT_FALSE(DecodePage("\xE6\x8A", "text/html; charset=utf-8"));
}

TEST(PageText, MasksHiddenValuesAndLoginData) {
  const QString page = QStringLiteral(
      "<INPUT TYPE=HIDDEN NAME=uh VALUE=\"ab12cd\"><input name=x value=\"seen\">"
      "<input value='q' type=\"hidden\" name=u>ID01 番号12345678");
  EXPECT_EQ(MaskPageSecrets(page, {"ID01", "12345678"}),
            "<INPUT TYPE=HIDDEN NAME=uh VALUE=\"*\"><input name=x value=\"seen\">"
            "<input value=\"*\" type=\"hidden\" name=u>* 番号*");
}

TEST(PageText, TheCopyIsOneQuotedRecordReadableByTheOwnerOnly) {
  test::TempHome home;
  const QString path = home.file("test.txt");
  ASSERT_TRUE(WritePageCopy(path, QString()));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("\"\"\r\n"));
  f.close();
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
  ASSERT_TRUE(WritePageCopy(path, QStringLiteral("受付")));
  EXPECT_EQ(f.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup |
                               QFileDevice::WriteOther | QFileDevice::WriteGroup),
            QFileDevice::Permissions());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "\"" + toCp932(QStringLiteral("受付")) + "\"\r\n");
}
