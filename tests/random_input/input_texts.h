#pragma once
// The texts a random-input run types into boxes: digits, amounts, times of day, numbers
// past what 32 and 64 bits hold and in exponent form, signs, letters, full-width digits and
// kana, blanks and the empty text.
#include <QString>
#include <random>

namespace bv::test {

QString RandomInputText(std::mt19937_64& generator);

}  // namespace bv::test
