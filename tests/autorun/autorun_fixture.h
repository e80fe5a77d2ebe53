#pragma once
// A fresh program folder, calendar and automatic-purchase session for each test; the
// windows' effects and the download of a day are recorded by fakes.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>
#include <functional>

#include "autorun/auto_runner_controls.h"
#include "autorun/auto_setup_procedures.h"
#include "autorun/autorun_session.h"
#include "platform/app_paths.h"
#include "platform/clock.h"
#include "platform/messages.h"
#include "run/options_state.h"
#include "run/run_tables.h"
#include "support/temp_home.h"

namespace bv::test {

// Records what the procedures ask of the windows.
class RecordingWindows : public AutoRunWindows {
 public:
  void refresh() override {
    ++refreshes;
    if (onRefresh) onRefresh();
  }
  void unload(const QString& name) override { unloaded << name; }
  void setMenuButtonVisible(bool visible) override { menuButtonVisible = visible; }
  void enableMainLists() override { ++mainListsEnabled; }
  void disableMainLists() override { ++mainListsDisabled; }
  void showMainWindow() override { ++mainWindowShown; }
  void showRaceDetail(const QString& text) override { details << text; }

  int refreshes = 0;
  std::function<void()> onRefresh;  // what a test looks at when the windows follow the states
  QStringList unloaded;
  bool menuButtonVisible = false;
  int mainListsEnabled = 0;
  int mainListsDisabled = 0;
  int mainWindowShown = 0;
  QStringList details;
};

// An RA line of the day file: venue code, race number and the post time in field 28.
inline QString RaLine(const QString& venueCode, const QString& race, const QString& postTime) {
  QStringList fields(41);
  fields[0] = QStringLiteral("RA");
  fields[1] = venueCode;
  fields[2] = race;
  fields[3] = QStringLiteral("3");
  fields[4] = QStringLiteral("12");
  fields[28] = postTime;
  fields[30] = QStringLiteral("16");
  return fields.join(QLatin1Char(',')) + QLatin1Char(',');
}

// RA lines of races first..last of a venue, the first at firstPost, then every 30 minutes.
inline QStringList VenueDay(const QString& venueCode, int first, int last, const QTime& firstPost) {
  QStringList lines;
  for (int race = first; race <= last; ++race) {
    const QTime t = firstPost.addSecs((race - first) * 1800);
    lines << RaLine(venueCode, QString::number(race),
                    QStringLiteral("%1:%2:00").arg(t.hour()).arg(t.minute(), 2, 10, QLatin1Char('0')));
  }
  return lines;
}

class AutorunTest : public ::testing::Test {
 protected:
  TempHome home;
  ScriptedMessages messages;
  RecordingWindows windows;
  QStringList downloads;  // "path|date" of every day download

  // Dates of the list, newest first: 20240526 (today: 東京, 京都, 中京), 20240525 (東京,
  // 京都), 20240519 (東京 only), and a future date that the list leaves out.
  void SetUp() override {
    resetAutoRun();
    resetRunTables();
    resetLiveOptions();
    clock::setFixed(QDateTime(QDate(2024, 5, 26), QTime(12, 0)));
    runTables().schedule = ScheduleTable::fromLines(
        {QStringLiteral("20240519,05,2,12,"), QStringLiteral("20240525,05,3,11,"),
         QStringLiteral("20240525,08,2,7,"), QStringLiteral("20240526,05,3,12,"),
         QStringLiteral("20240526,08,2,8,"), QStringLiteral("20240526,07,1,4,"),
         QStringLiteral("20240601,05,4,1,")});
    autorun::setWindows(&windows);
    autorun::setDayDownload([this](const QString& path, const QString& date) {
      downloads << path + QLatin1Char('|') + date;
      if (onDownload) onDownload(path);
    });
  }
  void TearDown() override {
    autorun::setWindows(nullptr);
    autorun::setDayDownload(nullptr);
    resetAutoRun();
  }

  AutoSetupState& setup() { return autoRun().setup; }
  AutoRunnerState& runner() { return autoRun().runner; }

  void writeDay(const QString& dateKey, const QStringList& lines) {
    writeCp932Lines(paths::dayFilePath(dateKey), lines);
  }
  void open() { OpenAutoSetup(runTables().schedule, QStringLiteral("20240526")); }
  // Opens the setup and chooses the date (list row 0 is 20240526).
  void choose(int row) {
    open();
    ChooseAutoDate(row);
  }

  std::function<void(const QString&)> onDownload;
};

}  // namespace bv::test
