#pragma once
// What the loaders of the race calendar and of a day file ask of the main window: its
// three lists (date, venue, race), its busy flag, and the windows, progress display and
// downloads that a day's load drives. The main window implements these; tests use fakes.
#include <QString>
#include <QStringList>

namespace bv {

class MainListHooks {
 public:
  virtual ~MainListHooks() = default;
  // The main window's busy flag: while it is set the list and menu handlers return at once.
  virtual bool busy() const = 0;
  virtual void setBusy(bool busy) = 0;
  // The quiet automatic run of one race: the loaders' own failure messages stay unshown.
  virtual bool autoRun() const = 0;
  // Tells the user of a failure, unless in the automatic run.
  void reportFailure(const QString& text) const;
  virtual void setDateRows(const QStringList& rows) = 0;
  virtual void setVenueRows(const QStringList& rows) = 0;
  virtual void clearRaceRows() = 0;
  virtual void setListsEnabled(bool date, bool venue, bool race) = 0;
};

class DayLoadHooks : public MainListHooks {
 public:
  // The bet-purchase window is open: choosing a date changes nothing meanwhile.
  virtual bool purchaseWindowVisible() const = 0;
  // Puts away what the main window shows of the race chosen before: the analysis windows
  // and buttons, the pressed buttons, the result panel, the status line and race labels.
  virtual void clearAnalysisState() = 0;
  // Empties the weather line of the race card window.
  virtual void clearWeatherCaption() = 0;
  // The progress display: step 0 puts it away, 1 to 99 show it (and let pending events run).
  virtual void showProgress(int step, const QString& first, const QString& second) = 0;
  // The option "read the odds of the whole day at once" is chosen.
  virtual bool wholeDayReadingChosen() const = 0;
  // A download of the racing-data service into the date's day file (mode 0: the day's
  // race data, mode 19: the odds of every race of the day).
  virtual void download(int mode, const QString& dateKey, const QString& key) = 0;
  // Deletes the racing-data link's cache: the link is initialised, told to drop its cache
  // and closed again.
  virtual void deleteLinkCache() = 0;
  // The odds-loading button's action with the venue list empty: offers to read the whole
  // day anew and then loads the date again.
  virtual void runOddsLoadingAction() = 0;
  virtual void showOddsLoadingButton() = 0;
  // Closes the bet list and the daily results table.
  virtual void unloadDayWindows() = 0;
};

}  // namespace bv
