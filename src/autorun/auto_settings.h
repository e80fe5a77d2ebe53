#pragma once
// The stored settings of the automatic-purchase setup: application "BV2_AUTO" of the
// settings store, one section per control array ("RP7100.Check1" ...), keys the control
// index in two digits ("00", "01" ..; the capital under "Text"). The choice of date,
// venues and races, the deposit box and the two mode options are not stored.
#include "autorun/auto_setup_state.h"

namespace bv {

// Restores the stored values into the setup state (missing keys and stored empty texts
// keep the design values; a start-race value without "R" becomes "1R"). Nothing is saved
// meanwhile (SettingsLoadingFlag).
void LoadAutoProgramSettings(AutoSetupState& state);
// Writes all 76 values, whatever changed; does nothing while the settings are loading.
void SaveAutoProgramSettings(const AutoSetupState& state);

}  // namespace bv
