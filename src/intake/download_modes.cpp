#include "intake/download_modes.h"

namespace bv {

void RP9000_DStart(int, const QString&, const QString&, const QString&) {}
void DLabsOLD() {}
void TodayRead() {}

}  // namespace bv
