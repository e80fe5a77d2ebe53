#include "betting/betting_services.h"

namespace bv {

void BuildBetList() {}

}  // namespace bv
