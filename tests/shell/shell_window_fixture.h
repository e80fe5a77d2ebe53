#pragma once
// A fresh program folder and a fresh set of the shell's windows and run-time state for
// each window test; message boxes answered by a script, login data in memory.
#include <gtest/gtest.h>

#include <QDir>

#include "intake/gui/download_window.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "platform/secret_store.h"
#include "platform/settings_store.h"
#include "kit/gui/form_registry.h"
#include "shell/gui/main_window.h"
#include "shell/gui/main_window_procedures.h"
#include "run/main_database.h"
#include "run/options_state.h"
#include "run/progress_display.h"
#include "run/run_state.h"
#include "racedata/selected_race.h"
#include "shell/settings_keys.h"
#include "run/run_tables.h"
#include "config_helpers.h"
#include "support/temp_home.h"

namespace bv::test {

// Race days around the fixed "today" of the tests (2024-05-26 12:00), one in the future.
inline const QStringList kCalendar = {
    QStringLiteral("20240525,05,3,11,"), QStringLiteral("20240525,08,2,7,"),
    QStringLiteral("20240526,05,3,12,"), QStringLiteral("20240526,08,2,8,"),
    QStringLiteral("20240601,05,3,13,")};

// The program's run-time state as a start finds it: no window loaded, the run's state,
// tables, options and progress reset.
inline void ResetProgramState() {
  forms::reset();
  resetRunState();
  resetRunTables();
  resetLiveOptions();
  selectedRace() = SelectedRace{};
  currentSettings() = Settings{};
  progress::reset();
}

class ShellWindows : public ::testing::Test {
 protected:
  TempHome home;
  ScriptedMessages messages;

  void SetUp() override {
    ResetProgramState();
    progress::setView(&DownloadWindowView());
    secrets::setStore(std::make_unique<MemorySecretStore>());
    clock::setFixed(QDateTime(QDate(2024, 5, 26), QTime(12, 0)));
    writeCp932Lines(home.file(QStringLiteral("Race.scH")), kCalendar);
  }
  void TearDown() override {
    forms::reset();
    progress::setView(nullptr);
    CloseMainDatabase();
    secrets::setStore(nullptr);
  }
};

}  // namespace bv::test
