/*
 * Checks the mapping between course texts and course codes in both directions, and that each of
 * the fifteen entries of the base and race course lists maps to the code its position gives.
 */
#include <gtest/gtest.h>

#include "autorun/course_codes.h"

namespace bv {
namespace {

// A half-width name after the prefix gives a two-digit code, other forms give one digit, and empty
// text gives an empty code.
TEST(CourseCodes, FromTextByFirstCharacterAndKey) {
  const struct {
    const char* text;
    const char* code;
  } cases[] = {
      {"枠連：ﾋﾞｸﾄﾘｰｺｰｽ", "13"}, {"枠連：ﾋﾞｸﾄﾘｰ", "13"},     {"単勝：ｽﾃﾃﾞｨ", "01"},
      {"馬連：ｼﾞｬｯｸﾎﾟｯﾄｺｰｽ", "25"}, {"枠連：ﾏﾈｼﾞﾒﾝﾄ", "10"},  {"単勝：ﾍﾞｰｼｯｸ", "02"},
      {"馬連：ｱﾄﾞﾍﾞﾝﾁｬｰ", "24"}, {"枠連：ビクトリー", "1"},     {"枠連", "1"},
      {"複勝：ﾋﾞｸﾄﾘｰ", "3"},     {"", ""},                     {"ﾋﾞｸﾄﾘｰ", "3"},
      {"枠連：ﾋ", "1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CourseCodeFromText(QString::fromUtf8(c.text)), QString::fromUtf8(c.code)) << c.text;
  }
}

TEST(CourseCodes, TextFromCode) {
  const struct {
    const char* code;
    const char* text;
  } cases[] = {{"13", "枠連　ビクトリー"}, {"20", "馬連　マネージメント"}, {"05", "単勝　ジャックポット"},
               {"1", "枠連　"},           {"7", ""},                    {"", ""},
               {"19", "枠連　"},          {"31", "ステディ"}};
  for (const auto& c : cases) {
    EXPECT_EQ(CourseTextFromCode(QString::fromUtf8(c.code)), QString::fromUtf8(c.text)) << c.code;
  }
}

TEST(CourseCodes, EveryListedCourseHasAFullCode) {
  const QStringList base = BaseCourseList();
  const QStringList races = RaceCourseList();
  ASSERT_EQ(base.size(), 15);
  ASSERT_EQ(races.size(), 15);
  EXPECT_EQ(base.at(0), QStringLiteral("単勝：ｽﾃﾃﾞｨｺｰｽ"));
  EXPECT_EQ(races.at(14), QStringLiteral("馬連：ｼﾞｬｯｸﾎﾟｯﾄ"));
  EXPECT_TRUE(base.contains(kDesignCourseText));
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(CourseCodeFromText(base.at(i)), CourseCodeFromText(races.at(i)));
    // Index i gives the digits i / 5 and i % 5 + 1: index 14 gives 2 and 5, so "25", as the last
    // race list entry shows.
    EXPECT_EQ(CourseCodeFromText(races.at(i)), QString::number(i / 5) + QString::number(i % 5 + 1));
  }
}

}  // namespace
}  // namespace bv
