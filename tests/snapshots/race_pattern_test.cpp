/*
 * Tests the pure pattern functions: classifying a race from its starter count and its top two
 * shares, accepting a code at a level, and encoding a caption's pattern letters. PatternLabels is
 * checked as well: it is rewritten in place and emits changed only when a caption really changes.
 */
#include <gtest/gtest.h>

#include "analysis/snapshots/pattern_labels.h"
#include "analysis/snapshots/race_pattern.h"

namespace bv {
namespace {

// A code is the two-digit starter count plus one band for the top share and one for the second.
// Fields of 5 to 7 starters always get "Na" as the second band, and counts of 4 or 19 give an
// empty code.
TEST(RacePattern, Classification) {
  const struct {
    int starters;
    float top, second;
    const char* code;
  } cases[] = {
      {8, 33.4f, 10.0f, "08HiML"}, {8, 33.3f, 23.6f, "08MeML"}, {8, 28.3f, 23.7f, "08MeHi"},
      {8, 28.2f, 10.0f, "08LoML"}, {8, 33.35f, 10.0f, "08LoML"},  // between Me and Hi
      {12, 40.0f, 23.1f, "12HiHi"}, {12, 40.0f, 23.0f, "12HiMe"}, {12, 40.0f, 19.7f, "12HiMe"},
      {12, 40.0f, 19.6f, "12HiLo"}, {18, 30.8f, 21.5f, "18HiHi"}, {18, 30.7f, 21.4f, "18MeML"},
      {18, 25.6f, 0.0f, "18MeML"}, {18, 25.5f, 0.0f, "18LoML"}, {5, 40.0f, 39.0f, "05HiNa"},
      {7, 30.1f, 0.0f, "07LoNa"}, {4, 40.0f, 30.0f, ""}, {19, 40.0f, 30.0f, ""},
      // Bounds at which a comparison in double precision would answer otherwise.
      {10, 30.0f, 23.3f, "10MeHi"}, {9, 30.0f, 23.4f, "09MeHi"}, {14, 26.4f, 22.1f, "14MeMe"},
      {17, 30.3f, 21.8f, "17HiHi"}, {17, 30.2f, 0.0f, "17MeML"}, {15, 31.3f, 0.0f, "15HiML"},
      {15, 31.2f, 0.0f, "15MeML"}, {12, 33.2f, 0.0f, "12MeLo"}, {6, 32.6f, 0.0f, "06MeNa"},
      {6, 37.2f, 0.0f, "06MeNa"}, {6, 37.3f, 0.0f, "06HiNa"}, {16, 30.5f, 18.7f, "16HiMe"},
      {16, 30.4f, 21.6f, "16MeHi"}, {13, 32.4f, 22.4f, "13HiML"},
  };
  // Starters are passed as qint16 and the shares as floats, so the boundary cases test float
  // comparisons.
  for (const auto& c : cases)
    EXPECT_EQ(ClassifyRacePattern(static_cast<qint16>(c.starters), c.top, c.second),
              QLatin1String(c.code))
        << c.starters << " " << c.top << " " << c.second;
}

// Levels 7 and 8 accept different sets of codes, and levels 0, 9 and -1 reject every code. An
// empty code passes at levels 5 and 6 but not at 7. Codes are compared without regard to case,
// since "08himl" passes where "08HiML" does.
TEST(RacePattern, AcceptanceByLevel) {
  const struct {
    const char* code;
    int level;
    int accepted;
  } cases[] = {
      {"", 5, 1},        {"", 6, 1},        {"08HiML", 0, 0},  {"08HiML", 9, 0},
      {"08HiML", 7, 1},  {"08himl", 7, 1},  {"08HiHi", 7, 0},  {"10HiML", 8, 0},
      {"08MeHi", 7, 0},  {"08MeHi", 8, 1},  {"05HiNa", 7, 0},  {"05HiNa", 8, 0},
      {"12LoLo", 8, 1},  {"12HiHi", 8, 0},  {"16HiMe", 8, 1},  {"16HiLo", 8, 0},
      {"16HiLo", 7, 1},  {"18MeHi", 8, 1},  {"18HiML", 8, 0},  {"11LoML", 8, 1},
      {"14MeHi", 7, 1},  {"14MeHi", 8, 0},  {"", 7, 0},        {"08HiML", -1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsPatternAcceptedAtLevel(QLatin1String(c.code), static_cast<qint16>(c.level)),
              c.accepted)
        << c.code << " " << c.level;
}

// Only the trailing pattern is rewritten. Hi becomes A, Me becomes B, ML becomes C and Lo becomes
// D, while Na and the text before it stay. Lowercase text and codes that are already encoded come
// back unchanged.
TEST(RacePattern, CaptionEncoding) {
  const struct {
    const char* caption;
    const char* encoded;
  } cases[] = {
      {"08HiML", "08AC"}, {"12MeLo", "12BD"}, {"12HiHi", "12AA"}, {"12MeMe", "12BB"},
      {"05LoNa", "05DNa"}, {"HiHiHi", "AAHi"}, {"08himl", "08himl"},
      {"ADJ-PTN : 99HiHi", "ADJ-PTN : 99AA"}, {"", ""}, {"08AC", "08AC"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EncodePatternCaption(QString::fromUtf8(c.caption)), QString::fromUtf8(c.encoded))
        << c.caption;
  EXPECT_EQ(EncodePatternCaption(QStringLiteral("出走パターン 08HiML")),
            QStringLiteral("出走パターン 08AC"));
}

// Captions never set (0 to 4) come out as "99AA", and caption 5 keeps its prefix text.
TEST(PatternLabels, EncodingRewritesTheCaptionsInPlace) {
  PatternLabels labels;
  labels.setCaption(5, QStringLiteral("出走パターン 14MeLo"));
  int changes = 0;
  QObject::connect(&labels, &PatternLabels::changed, [&changes] { ++changes; });
  EncodePatternLabels(labels);
  EXPECT_EQ(labels.caption(0), QStringLiteral("99AA"));
  EXPECT_EQ(labels.caption(4), QStringLiteral("99AA"));
  EXPECT_EQ(labels.caption(5), QStringLiteral("出走パターン 14BD"));
  EXPECT_GT(changes, 0);
  changes = 0;
  // A second encoding changes nothing and emits no changed signal, so the encoding can be run
  // again safely.
  EncodePatternLabels(labels);
  EXPECT_EQ(labels.caption(5), QStringLiteral("出走パターン 14BD"));
  EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace bv
