// A run of a box's text without a break point, too wide for any place on the screen, is given
// a break point between every two of its characters; the text reads as before, every other
// run keeps its own break points, and a part of the text shown reads back as that part of the
// text itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include "platform/gui/breaks_anywhere.h"
#include "support/qt_printers.h"

namespace bv::test {
namespace {

TEST(BreaksAnywhere, ARunTooWideBreaksBetweenEveryTwoCharactersAndNoOtherRun) {
  const QFontMetrics metrics(QApplication::font());
  // Eight letters fit; ten do not.
  const int widest = metrics.horizontalAdvance(QStringLiteral("abcdefgh"));
  const QString z(QChar(0x200B));
  const struct {
    const char* name;
    QString text;
    QString shown;
  } cases[] = {
      {"words that fit", QStringLiteral("abc abcdefgh abc"), QStringLiteral("abc abcdefgh abc")},
      {"a word that fits only without the blanks after it", QStringLiteral("abcdefgh   \r\nabc"),
       QStringLiteral("abcdefgh   \r\nabc")},
      {"a sentence in Japanese, a break point at each character",
       QStringLiteral("購入記録を読み込めません。読み込めるようになるまで投票と入金は送信されません。"),
       QStringLiteral("購入記録を読み込めません。読み込めるようになるまで投票と入金は送信されません。")},
      {"a word too wide among words that fit", QStringLiteral("abc abcdefghij abc"),
       QStringLiteral("abc a%1b%1c%1d%1e%1f%1g%1h%1i%1j abc").arg(z)},
      {"a path's part too wide, on a line of its own",
       QStringLiteral("フォルダ：/tmp/abcdefghijkl\r\n戻してください。"),
       QStringLiteral("フォルダ：/tmp/a%1b%1c%1d%1e%1f%1g%1h%1i%1j%1k%1l\r\n戻してください。").arg(z)},
      {"a letter with its mark and a pair of surrogates kept whole",
       QStringLiteral("abcde\u0301fgh\U0001D400"), QStringLiteral("a%1b%1c%1d%1e\u0301%1f%1g%1h%1\U0001D400").arg(z)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString shown = TextBrokenAnywhere(c.text, metrics, widest).shown();
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(QString(shown).remove(z), c.text);
  }
}

// "ab/" fits; "abcdefghij" does not: from place 4 of the shown text on it shows as
// a·b·c·d·e·f·g·h·i·j, each · a break given.
TEST(BreaksAnywhere, APartOfTheShownTextReadsBackWithoutTheBreaksGiven) {
  const QFontMetrics metrics(QApplication::font());
  const TextBrokenAnywhere text(QStringLiteral("ab/ abcdefghij\r\nx\u200By"), metrics,
                                metrics.horizontalAdvance(QStringLiteral("abcdefgh")));
  ASSERT_EQ(text.shown().size(), text.text().size() + 9);
  const int run = 4;  // where the broken run starts in both
  const struct {
    const char* name;
    qsizetype from;
    qsizetype to;
    QString part;
  } cases[] = {
      {"the whole text", 0, text.shown().size(), text.text()},
      {"the broken run", run, run + 19, QStringLiteral("abcdefghij")},
      {"from before a break to after the next", run + 1, run + 4, QStringLiteral("b")},
      {"from after a break to before the next", run + 2, run + 3, QStringLiteral("b")},
      {"a break alone", run + 1, run + 2, QString()},
      {"from the run's last character on: the line end and a zero-width space of the text's own",
       run + 18, text.shown().size(), QStringLiteral("j\r\nx\u200By")},
      {"beyond the shown text", -5, text.shown().size() + 5, text.text()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(text.textOf(c.from, c.to), c.part);
  }
}

}  // namespace
}  // namespace bv::test
