// The notice page's hidden values go back to the service as the bytes they came as,
// whatever they hold: the stand-in compares the bytes it receives with those it sent and
// takes the purchase on only when they are the same.
#include <gtest/gtest.h>

#include "support/qt_printers.h"

#include "betting/vote_purchase.h"
#include "standin_fixture.h"

using namespace bv;
using bv::standin::Fault;
using bv::standin::Step;

namespace {
class NoticePageBytes : public test::StandinFixture {};
}  // namespace

TEST_F(NoticePageBytes, EveryHiddenValueGoesBackByteForByte) {
  struct Case {
    const char* name;
    QByteArray value;
  };
  const Case cases[] = {
      {"one character", "7"},
      {"empty", ""},
      {"form characters", "& = + % ;"},
      {"blanks", "  a  "},
      {"kanji", "\x8A\xBF\x8E\x9A"},
      {"half-width kana", "\xB1\xB2\xDF"},
      {"NEC row 13", "\x87\x90"},
      {"NEC-selected IBM extension", "\xEE\xEF"},
      {"IBM extension", "\xFA\x40"},
      {"5C", "\x5C"},
      {"7E", "\x7E"},
      {"5C as a second byte", "\x83\x5C\x95\x5C"},
  };
  int purchases = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standin.clearFaults();
    standin.failAt(Step::Menu, Fault::Notice, 1);
    standin.setNoticeValue(c.value);
    orderOne();
    BetAutos();
    EXPECT_EQ(purchaseResults().PurchaseResult, -1) << messages.texts().join('|').toStdString();
    ASSERT_TRUE(standin.noticeReceived());
    EXPECT_EQ(*standin.noticeReceived(), c.value);
    EXPECT_EQ(standin.votes().size(), ++purchases);
  }
}
