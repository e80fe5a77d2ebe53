#include "betting/betting_services.h"

namespace bv {

void BuildBetList() {}
void IPAT_HP() {}

}  // namespace bv
