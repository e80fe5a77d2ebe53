#pragma once
// A fresh program folder, run state and link store for each download test: the store in
// a folder of its own, its calls recorded, message boxes answered by a script, the clock
// at 2024-05-26 12:00 and no pauses between steps.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "intake/converter_context.h"
#include "intake/download_modes.h"
#include "intake/download_state.h"
#include "intake/download_window_hooks.h"
#include "intake/fake_output.h"
#include "intake/record_dispatch.h"
#include "intake/record_samples.h"
#include "platform/app_paths.h"
#include "platform/clock.h"
#include "platform/link_store.h"
#include "platform/link_store_layout.h"
#include "platform/messages.h"
#include "platform/pauser.h"
#include "run/options_state.h"
#include "run/progress_display.h"
#include "run/run_state.h"
#include "run/run_tables.h"
#include "support/temp_home.h"

// Texts in failure messages as UTF-8.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace bv::test {

inline const QString kDate = QStringLiteral("20240526");

class DownloadTest : public ::testing::Test {
 protected:
  TempHome home;
  ScriptedMessages messages;
  QTemporaryDir storeDir;
  LinkStore* link = nullptr;

  void SetUp() override {
    resetRunState();
    resetRunTables();
    resetDownloadState();
    resetLiveOptions();
    progress::reset();
    clock::setFixed(QDateTime(QDate(2024, 5, 26), QTime(12, 0)));
    auto store = std::make_unique<LinkStore>(storeDir.path());
    link = store.get();
    link->recordCalls(true);
    link::setCurrent(std::move(store));
    runState().downloadStepDelay = 0;
    runState().lineSaveDelay = 0;
    pauser::resetRequested();
  }
  void TearDown() override {
    link::setCurrent(nullptr);
    resetDownloadState();
    download::setWindowHooks(nullptr);
  }

  QString store() const { return storeDir.path(); }
  void stored(const QString& type, const QString& stamp, const QList<QByteArray>& records) {
    ASSERT_TRUE(linkstore::writeStoredFile(store(), type, stamp, records));
  }
  void realtime(const QString& dataId, const QString& key, const QList<QByteArray>& records) {
    ASSERT_TRUE(linkstore::writeRealtimeFile(store(), dataId, key, records));
  }
  static QString dayPath(const QString& date = kDate) { return paths::dayFilePath(date); }
  static QStringList dayFile(const QString& date = kDate) { return readCp932Lines(dayPath(date)); }
  static void writeDayFile(const QStringList& lines, const QString& date = kDate) {
    writeCp932Lines(dayPath(date), lines);
  }
  static DayStore& days() { return runTables().dayStore; }
  static void start(int mode, const QString& key = QString(), const QString& date = kDate) {
    RP9000_DStart(mode, dayPath(date), date, key);
  }
  // The opens the download made, in order.
  QStringList opens() const {
    QStringList found;
    for (const QString& c : link->calls())
      if (c.startsWith(QLatin1String("Open"))) found << c;
    return found;
  }
  // True when every open was followed by its close before the next open and at the end.
  bool closedAfterEveryOpen() const {
    bool open = false;
    for (const QString& c : link->calls()) {
      if (c.startsWith(QLatin1String("Open"))) {
        if (open) return false;
        open = true;
      }
      if (c == QLatin1String("CloseData")) open = false;
    }
    return !open;
  }
};

// The head of a record of the date, venue, meeting number and day, and race.
inline RecordHead MeetingHead(const QString& date, const QString& venue, const QString& kai,
                              const QString& nichi, const QString& race = QStringLiteral("11")) {
  RecordHead h;
  h.date = date;
  h.venue = venue;
  h.meetingNumber = kai;
  h.meetingDay = nichi;
  h.raceNumber = race;
  return h;
}

// The lines the converters make of the records by themselves (the adding rule against the
// lines made so far), the standard the downloads are measured against.
inline QStringList Converted(const QList<QByteArray>& records, const QString& kind,
                             const QString& key) {
  ConverterFixture f;
  for (const QByteArray& r : records) DispatchJVRecord(f.ctx, r, kind, key);
  return f.out.fileLines();
}

// Lines of a list that begin with the tag and a comma.
inline QStringList Tagged(const QStringList& lines, const QString& tag) {
  QStringList found;
  for (const QString& l : lines)
    if (l.startsWith(tag + QLatin1Char(','))) found << l;
  return found;
}

}  // namespace bv::test
