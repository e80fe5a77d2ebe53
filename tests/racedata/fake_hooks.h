/*
 * Backs each hook with a public field: busy and setBusy share isBusy, autoRun reports quiet, and
 * the list calls store rows and enabled flags. The other calls each append a line to log, so a
 * test can check their order.
 */
#pragma once
// A main window stand-in for the loaders: keeps the lists' state and logs the calls.
#include <QStringList>
#include <functional>

#include "racedata/main_list_hooks.h"

namespace bv::test {

class FakeHooks : public DayLoadHooks {
 public:
  bool isBusy = false;
  bool quiet = false;
  bool purchaseWindowOpen = false;
  bool wholeDay = false;
  QStringList dateRows, venueRows;
  bool dateEnabled = false, venueEnabled = false, raceEnabled = false;
  QStringList log;  // calls other than the lists' state
  // Run after the download call is logged, letting a test react to a download request.
  std::function<void(int mode, const QString& dateKey, const QString& key)> onDownload;

  bool busy() const override { return isBusy; }
  void setBusy(bool b) override { isBusy = b; }
  bool autoRun() const override { return quiet; }
  void setDateRows(const QStringList& rows) override { dateRows = rows; }
  void setVenueRows(const QStringList& rows) override { venueRows = rows; }
  void clearRaceRows() override { log << QStringLiteral("clearRaceRows"); }
  void setListsEnabled(bool d, bool v, bool r) override {
    dateEnabled = d;
    venueEnabled = v;
    raceEnabled = r;
  }
  bool purchaseWindowVisible() const override { return purchaseWindowOpen; }
  void clearAnalysisState() override { log << QStringLiteral("clearAnalysisState"); }
  void clearWeatherCaption() override { log << QStringLiteral("clearWeatherCaption"); }
  void showProgress(int step, const QString&, const QString& second) override {
    // trimmed removes the trailing space when second is empty, so such a step logs as progress
    // followed by the step alone.
    log << QStringLiteral("progress %1 %2").arg(step).arg(second).trimmed();
  }
  bool wholeDayReadingChosen() const override { return wholeDay; }
  void download(int mode, const QString& dateKey, const QString& key) override {
    // arg(dateKey, key) fills %2 and %3 at once; an empty key leaves a trailing space that trimmed
    // removes.
    log << QStringLiteral("download %1 %2 %3").arg(mode).arg(dateKey, key).trimmed();
    if (onDownload) onDownload(mode, dateKey, key);
  }
  void deleteLinkCache() override { log << QStringLiteral("deleteLinkCache"); }
  void runOddsLoadingAction() override { log << QStringLiteral("oddsLoadingAction"); }
  void showOddsLoadingButton() override { log << QStringLiteral("showOddsLoadingButton"); }
  void unloadDayWindows() override { log << QStringLiteral("unloadDayWindows"); }
};

}  // namespace bv::test
