#include "planners/design_thresholds.h"

#include <array>

#include "platform/vb_strings.h"

namespace bv {

namespace {

// Entry, text; the caption of each entry's frame names what it holds.
const std::array<const char*, 33> kTexts = {
    "", "", "", "",
    "3.5",   // 4 単ビク拾い率
    "7.3",   // 5 単アド拾い率
    "1.2",   // 6 単勝マネジメント
    "1.75",  // 7 単勝ベーシック
    "1.75",  // 8 単勝ビクトリー
    "2.25",  // 9 単勝アドベンチャー
    "1.5",   // 10 単勝ステディ
    "3",     // 11 単勝ジャックポット
    "2.6",   // 12 枠連マネジメント
    "1.75",  // 13 枠連ベーシック
    "1.85",  // 14 枠連ビクトリー
    "2.25",  // 15 枠連アドベンチャー
    "1.5",   // 16 枠連ステディ
    "3",     // 17 枠連ジャックポット
    "2.4",   // 18 馬マネ見送り最低
    "",
    "7",     // 20 馬ビク買い目最低
    "13.0",  // 21 馬アド買い目最低
    "",
    "30.0",  // 23 馬連ジャック最低
    "2.4",   // 24 馬連マネジメント
    "1.75",  // 25 馬連ベーシック
    "1.85",  // 26 馬連ビクトリー
    "2.25",  // 27 馬連アドベンチャー
    "1.60",  // 28 馬連ステディ
    "3.00",  // 29 馬連ジャックポット
    "3.6",   // 30 馬連3色？
    "", ""};

}  // namespace

QString DebugKaimeTB(int n) {
  if (n < 0 || n >= static_cast<int>(kTexts.size())) return QString();
  return QString::fromUtf8(kTexts[static_cast<size_t>(n)]);
}

float DebugKaimeValue(int n) { return vb::CSng(vb::Val(DebugKaimeTB(n))); }

}  // namespace bv
