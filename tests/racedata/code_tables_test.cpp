/*
 * Pins the code-to-name lookups against fixed tables. Each test hands a lookup and its cases to
 * expectTable, which compares the whole returned string, so the cases fix how each lookup treats
 * padding, letter case, unknown codes and empty input. Venue names are also checked in reverse,
 * name to code, with a round trip over codes 01 to 10.
 */
#include <gtest/gtest.h>

#include "racedata/code_tables.h"

using namespace bv;

namespace {

struct Case {
  const char* argument;
  const char* expected;
};

const QString kTwoFullWidthSpaces = QStringLiteral("　　");

// Compares the whole result; a failure prints the argument in brackets so stray spaces show.
void expectTable(QString (*lookup)(const QString&), std::initializer_list<Case> cases) {
  for (const Case& c : cases)
    EXPECT_EQ(lookup(QString::fromUtf8(c.argument)), QString::fromUtf8(c.expected))
        << "argument [" << c.argument << "]";
}

}  // namespace

TEST(CodeTables, VenueNamesComparedAsWholeTextsWithTheirFallback) {
  // Both venue lookups must answer alike; any text other than exactly 01 to 10, even 5 or a padded
  // 05, gets two full-width spaces.
  for (auto lookup : {&GetVenueName, &GetVenueNameByCode}) {
    expectTable(lookup, {{"01", "札幌"}, {"05", "東京"}, {"09", "阪神"}, {"10", "小倉"},
                         {"5", "　　"}, {" 05", "　　"}, {"05 ", "　　"}, {"00", "　　"},
                         {"11", "　　"}, {"", "　　"}});
  }
}

TEST(CodeTables, VenueCodeOfANameIsExactAndOtherwiseZeroZero) {
  // Names match only whole and untrimmed; anything else, the fallback name and a code included,
  // gives 00.
  expectTable(&GetVenueCode, {{"東京", "05"}, {"札幌", "01"}, {"小倉", "10"}, {"東京 ", "00"},
                              {" 東京", "00"}, {"　　", "00"}, {"", "00"}, {"05", "00"}});
  // Round trip over the whole table.
  for (int v = 1; v <= 10; ++v) {
    // Zero-pads to two digits, so 7 becomes 07.
    const QString code = QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(GetVenueCode(GetVenueName(code)), code);
  }
  EXPECT_EQ(GetVenueCode(kTwoFullWidthSpaces), QStringLiteral("00"));
}

TEST(CodeTables, RaceTypes) {
  // Unknown codes, 15 included, get a full-width space, three ASCII spaces and another full-width
  // space.
  expectTable(&GetRaceTypeName, {{"11", "サラブレッド系2歳"},
                                 {"14", "サラブレッド系4歳以上"},
                                 {"18", "サラブレッド系障害3歳以上"},
                                 {"19", "サラブレッド系障害4歳以上"},
                                 {"24", "アラブ系4歳以上"},
                                 {"15", "　   　"},
                                 {"1", "　   　"},
                                 {"", "　   　"}});
}

TEST(CodeTables, RaceSymbolCharactersAreUpperCasedBeforeTheCompare) {
  // Lower-case n finds the same name as N, while digit 0, letter O and the two-letter AA match
  // nothing.
  expectTable(&GetRaceSymbolName, {{"A", "(混合)"},
                                   {"F", "(市)(抽)"},
                                   {"G", "(抽) 関西配布馬"},
                                   {"L", "(市)(抽) 関東配布馬"},
                                   {"M", "九州産馬"},
                                   {"n", "(国際)"},
                                   {"N", "(国際)"},
                                   {"0", ""},
                                   {"O", ""},
                                   {"", ""},
                                   {"AA", ""}});
  expectTable(&GetSexLimitName, {{"1", "牡"}, {"2", "牝"}, {"3", "牡・ｾﾝ"}, {"4", "牡・牝"},
                                 {"0", "性別制限なし"}, {"", "性別制限なし"}, {"5", "性別制限なし"}});
  expectTable(&GetWeightConditionName, {{"1", "(指定)"}, {"2", "見習騎手"}, {"3", "[指定]"},
                                        {"4", "(特指)"}, {"0", ""}, {"", ""}});
}

TEST(CodeTables, GradesFoldSmallLettersAndRepeatTheFirstThree) {
  // F, G and H repeat the names of A, B and C; nothing is trimmed, so " A" gives empty text.
  expectTable(&GetGradeName, {{"A", "G1"}, {"a", "G1"}, {"B", "G2"}, {"C", "G3"}, {"D", "重賞"},
                              {"E", "特別競走"}, {"F", "G1"}, {"g", "G2"}, {"H", "G3"},
                              {"L", ""}, {"", ""}, {" A", ""}});
}

TEST(CodeTables, RaceClassesNamedOrComputedPrizeLimit) {
  // Only the whole texts 701, 702, 703, 999 and 000 are named; other text is trimmed, read as a
  // number and multiplied by 100, so 016 gives 1600 and a lone 0 gives 0. 21474837 times 100
  // passes 2147483647 and gives empty text, as a non-number does.
  expectTable(&GetRaceClassName, {{"703", "未勝利"},
                                  {"702", "未出走"},
                                  {"701", "新馬"},
                                  {"999", "オープン"},
                                  {"000", "未設定"},
                                  {"005", "500万円以下"},
                                  {"5", "500万円以下"},
                                  {"016", "1600万円以下"},
                                  {"0", "0万円以下"},
                                  {" 10 ", "1000万円以下"},
                                  {"abc", ""},
                                  {"", ""},
                                  {"   ", ""},
                                  {"1x", ""},
                                  {"21474837", ""},
                                  {"21474836", "2147483600万円以下"}});
  expectTable(&GetRaceClassShortName, {{"010", "1000万下"},
                                       {"999", "ｵｰﾌﾟﾝ"},
                                       {"703", "未勝利"},
                                       {"000", "未設定"},
                                       {"0", "0万下"},
                                       {"ab", ""},
                                       {"", ""}});
}
