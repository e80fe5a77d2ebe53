/*
 * Checks readWholeNumber against a table of texts, each paired with the qint32 it must give or an
 * empty optional where the text must be refused.
 */
#include <gtest/gtest.h>

#include "platform/number_text.h"

using namespace bv;

TEST(NumberText, WholeNumberReadsStrictlyAndRoundsHalfToEven) {
  const struct {
    const char* text;
    // An empty optional means refused; 2147483647.5 rounds half to even up to 2147483648, which is
    // beyond qint32, so it is refused too.
    std::optional<qint32> value;
  } cases[] = {
      {"0", 0},           {"005", 5},          {" 42 ", 42},      {"-7", -7},       {"+7", 7},
      {"12.5", 12},       {"13.5", 14},        {"-0.5", 0},       {"1e3", 1000},    {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},        {"2147483648", {}}, {"2147483647.5", {}},
      {"", {}},           {"   ", {}},         {"abc", {}},       {"1x", {}},       {"inf", {}},
      {"nan", {}},        {"&H10", {}},        {"0x10", {}},      {"1 2", {}},      {"-", {}},
      {".", {}},          {"1e400", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(readWholeNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}
