/*
 * Stores the setup window's check boxes, combo texts and amounts through the settings store and
 * reads them back into an AutoSetupState. Each value sits under its control array's section, keyed
 * by its index in two digits. Loading restores only keys that hold text and raises
 * SettingsLoadingFlag meanwhile, so a save triggered during loading writes nothing. Saving writes
 * every value and then syncs the store.
 */
#include "autorun/auto_settings.h"

#include "platform/settings_store.h"
#include "platform/vb_strings.h"

namespace bv {

namespace {

const QString kApp = QStringLiteral("BV2_AUTO");

// key(3) gives "03" and key(12) gives "12".
QString key(int index) { return QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0')); }

QString section(const char* control) {
  return QStringLiteral("RP7100.") + QString::fromLatin1(control);
}

QString read(const char* control, const QString& k, const QString& fallback) {
  return settings::store().get(kApp, section(control), k, fallback);
}

void write(const char* control, const QString& k, const QString& value) {
  settings::store().set(kApp, section(control), k, value);
}

// A stored check box value: its number, ticked when not 0.
bool readCheck(const char* control, int index) {
  // A missing key reads as "0", which is unticked; any non-zero number ticks the box.
  return vb::Val(read(control, key(index), QStringLiteral("0"))) != 0;
}

void restoreText(const char* control, int index, QString& target) {
  const QString value = read(control, key(index), QString());
  // A stored empty text, like a missing key, leaves the target at its current value.
  if (!value.isEmpty()) target = value;
}

QString checkText(bool ticked) { return ticked ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

void LoadAutoProgramSettings(AutoSetupState& state) {
  state.SettingsLoadingFlag = true;
  for (int i = 0; i < kAutoVenues * kStopConditions; ++i) {
    state.Check1[i] = readCheck("Check1", i);
    // A stop condition's combo is enabled exactly when its box is ticked.
    state.Combo1Enabled[i] = state.Check1[i];
  }
  for (int v = 0; v < kAutoVenues; ++v) state.venues[v].Check5 = readCheck("Check5", v);
  for (int i = 0; i < kAutoVenues * kStopConditions; ++i) {
    QString value = read("Combo1", key(i), QString());
    if (value.isEmpty()) continue;
    // Position 4 of each venue's stop conditions holds a race value, so a stored text without "R"
    // is replaced by "1R".
    if (i % kStopConditions == 4 && !value.contains(QLatin1Char('R'))) value = QStringLiteral("1R");
    state.Combo1[i] = value;
  }
  for (int v = 0; v < kAutoVenues; ++v) restoreText("Text2", v, state.venues[v].Text2);
  const QString capital = read("Text1", QStringLiteral("Text"), QString());
  if (!capital.isEmpty()) state.Text1 = capital;
  for (int v = 0; v < kAutoVenues; ++v) restoreText("Combo3", v, state.venues[v].Combo3);
  for (int s = 0; s < kRaceSlots; ++s) restoreText("Combo2", s, state.raceSlots[s].Combo2);
  // The flag is lowered only after every value is in place, so a save can follow at once.
  state.SettingsLoadingFlag = false;
}

void SaveAutoProgramSettings(const AutoSetupState& state) {
  // Called from every setup edit, so loading must leave this flag down.
  if (state.SettingsLoadingFlag) return;
  for (int i = 0; i < kAutoVenues * kStopConditions; ++i) write("Check1", key(i), checkText(state.Check1[i]));
  for (int v = 0; v < kAutoVenues; ++v) write("Check5", key(v), checkText(state.venues[v].Check5));
  for (int i = 0; i < kAutoVenues * kStopConditions; ++i) write("Combo1", key(i), state.Combo1[i]);
  for (int v = 0; v < kAutoVenues; ++v) write("Text2", key(v), state.venues[v].Text2);
  for (int v = 0; v < kAutoVenues; ++v) write("Combo3", key(v), state.venues[v].Combo3);
  for (int s = 0; s < kRaceSlots; ++s) write("Combo2", key(s), state.raceSlots[s].Combo2);
  write("Text1", QStringLiteral("Text"), state.Text1);
  // sync makes the written values reach storage at once rather than whenever the store chooses.
  settings::store().sync();
}

}  // namespace bv
