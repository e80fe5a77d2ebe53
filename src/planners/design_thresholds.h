#pragma once
// The fixed design values of the planners' courses and of the analyses, kept as texts in
// one read-only table (TB(0) .. TB(32)); each reader converts the text to a number at the
// moment it compares. Entries without a design value are empty.
#include <QString>

namespace bv {

// The text of entry n; "" outside 0..32 or without a value.
QString DebugKaimeTB(int n);
// The text of entry n as a single-precision number (Val of the text).
float DebugKaimeValue(int n);

}  // namespace bv
