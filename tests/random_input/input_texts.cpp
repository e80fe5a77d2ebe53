/*
 * Draws a text to type from a fixed list, or builds a random run of digits, each of the 35
 * outcomes being equally likely.
 */
#include "random_input/input_texts.h"

#include <array>

namespace bv::test {

namespace {

const std::array<const char*, 34> kTexts = {
    "", "0", "1", "5", "12", "30", "100", "1000", "5000", "10000", "99999", "1200", "0930",
    "2147483647", "2147483648", "-2147483648", "4294967296", "9223372036854775808",
    "99999999999999999999", "1e21", "1e+300", "1.8e19", "-1", "-0", "0.5", "1,000", "abc",
    "Z", " ", "１２３", "ｱｲｳ", "東京", "　", "1-2"};

}  // namespace

QString RandomInputText(std::mt19937_64& generator) {
  // The inclusive upper bound gives one outcome past the list: 0 to 33 pick a listed text, and 34
  // builds 1 to 12 random digits.
  const size_t i = std::uniform_int_distribution<size_t>(0, kTexts.size())(generator);
  if (i == kTexts.size()) {  // a few digits at random
    QString digits;
    const int n = std::uniform_int_distribution<int>(1, 12)(generator);
    for (int k = 0; k < n; ++k) digits += QChar(u'0' + std::uniform_int_distribution<int>(0, 9)(generator));
    return digits;
  }
  return QString::fromUtf8(kTexts[i]);
}

}  // namespace bv::test
