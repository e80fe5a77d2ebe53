#pragma once
// What a planner window shows, kept by its model so that the course runs and their
// publication work without a window: captions, colours, Tags, drag sources, chosen and
// enabled buttons, panels, the scroll bar, the principal text, the course statistics and
// the purchase grid's rows. The window draws this state and forwards its events.
#include <QString>
#include <QtGlobal>
#include <array>
#include <vector>

#include "planners/planner_config.h"

namespace bv {

// A group of option buttons: which one is chosen (-1 none) and which are enabled.
template <int N>
struct OptionGroup {
  int chosen = -1;
  std::array<bool, N> enabled;
  OptionGroup() { enabled.fill(true); }
};

struct CandidateLine {  // L_KaimeMoto(i) and its tick box L_KaimeSitei(i)
  QString Caption;
  QString Tag;
  bool Draggable = false;
  unsigned Back = colour::kWhite;
  unsigned Fore = colour::kBlack;
  QString Tick;  // "□", "■" or "" on an empty line
};

struct AccountLine {  // line p of "Account 1"
  QString Kbn, Kaime, Odds1, Odds2, Tousi, KRitu, Odds3, KGaku;
  QString KaimeTag = QStringLiteral("0");
  bool KaimeDraggable = false;
  unsigned KaimeColor = colour::kWhite;
  unsigned TekicyuColor = colour::kWhite;
};

struct ScrollBarState {  // VScroll1
  bool Enabled = false;
  int Max = 0;
  int Value = 0;
};

struct PlannerDisplay {
  QString Caption;
  OptionGroup<8> Option1;  // courses
  OptionGroup<3> Option2;  // number kinds 単勝 枠連 馬連
  std::array<unsigned, 3> Option2Back{};  // 0: the design colour
  std::array<unsigned, 3> Label4Back{};
  OptionGroup<21> Option3;  // display filters
  int Option4 = -1;         // row order: 0 No順, 1 オッズ順
  int Option5 = -1;         // candidate order: 0 combination, 1 odds
  bool Frame3Visible = true;
  bool Picture2Visible = true;
  ScrollBarState VScroll1;
  std::array<CandidateLine, 18> Candidates;
  std::array<AccountLine, 18> Lines;
  QString L_TousiT, L_KRituT, L_KGakuT, L_KRituT2;
  QString T_Tousi;
  std::array<QString, 5> TL;
  QString L_AT_Tousi = QStringLiteral("0"), L_AT_Harai = QStringLiteral("0"),
          L_AT_Balance = QStringLiteral("0"), L_AT_KRitu = QStringLiteral("000.0");
  // The purchase grid KList: two hidden rows, then the list's rows (8 columns), and the
  // background of each row (a paid entry light green, every other row white).
  std::vector<std::array<QString, 8>> KList;
  std::vector<unsigned> KListBack;
};

}  // namespace bv
