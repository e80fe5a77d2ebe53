// The duplicate tests of the day store: the same answers while the first questions after a
// load are answered by a scan and after the index is built, lines added before and after.
#include <gtest/gtest.h>

#include "racedata/held_lines.h"

using namespace bv;

TEST(HeldLines, ScannedAndIndexedAnswersAgree) {
  HeldLines held;
  held.reset({QStringLiteral("RA0511,12,東京"), QStringLiteral("KT,0511,1,2"), QString(""),
              QStringLiteral("DD,0511")});
  held.add(QStringLiteral("KO,0512,9"));
  struct Question {
    bool key;
    const char* text;
    bool held;
  } questions[] = {
      {false, "KT,0511,1,2", true}, {false, "KT,0511,1", false}, {false, "KO,0512,9", true},
      {false, "", true},            {true, "KT,0511", true},     {true, "KT,0512", false},
      {true, "KO,0512,9", true},    {true, "KO,0512,9,", false}, {true, "RA0511,12,東京x", false},
      {true, "", true},             {false, "RA", false},        {true, "RA", true},
  };
  // Twice through: the first questions are scanned, the later ones read the index.
  for (int round = 0; round < 2; ++round) {
    for (const Question& q : questions) {
      const QString text = QString::fromUtf8(q.text);
      EXPECT_EQ(q.key ? held.holdsKey(text) : held.holds(text), q.held) << round << q.text;
    }
    // A line added meanwhile is held at once, scanned or indexed.
    const QString added = QStringLiteral("KT,0601,%1").arg(round);
    held.add(added);
    EXPECT_TRUE(held.holds(added));
    EXPECT_TRUE(held.holdsKey(QStringLiteral("KT,0601")));
  }
  held.reset({});
  EXPECT_FALSE(held.holds(QStringLiteral("KT,0511,1,2")));
  EXPECT_FALSE(held.holdsKey(QString()));
}
