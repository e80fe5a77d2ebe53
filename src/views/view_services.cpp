#include "views/view_services.h"

namespace bv {

void SetupOddsDisplay() {}
void LoadOddsDisplayTables() {}
void ResetTrioWindow() {}
void ParseRaceCardEntry(const QString&) {}
void ShowPayouts(const QString&) {}
void FillRaceCard(const QString&) {}

}  // namespace bv
