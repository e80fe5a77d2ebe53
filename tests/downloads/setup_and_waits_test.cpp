// The set-up download over Timer1's ticks, the refusal of other downloads meanwhile, the
// bounded and cancellable waits, and every error code of the link told as the failed
// step's message.
#include <QTimer>

#include "download_fixture.h"
#include "intake/jv_link_errors.h"
#include "intake/quick_reports.h"
#include "intake/setup_download.h"
#include "racedata/schedule_table.h"
#include "scripted_link.h"

using namespace bv;
using namespace bv::test;

namespace {

// Records each visibility call in order, so tests can check that the options window and Cancel
// button were shown and hidden in sequence.
class RecordingHooks : public DownloadWindowHooks {
 public:
  void setOptionsWindowVisible(bool visible) override { options << visible; }
  void setCancelVisible(bool visible) override { cancel << visible; }
  QList<bool> options;
  QList<bool> cancel;
};

class SetupAndWaits : public DownloadTest {
 protected:
  RecordingHooks hooks;
  ScriptedProgressLink* scripted = nullptr;

  // Every test starts with schedule, race and payout data stored, an empty 0B11 real-time file and
  // the recording hooks installed. TearDown in DownloadTest removes the hooks.
  void SetUp() override {
    DownloadTest::SetUp();
    download::setWindowHooks(&hooks);
    stored(QStringLiteral("YS"), QStringLiteral("20240101000000"), {ScheduleRecord({})});
    stored(QStringLiteral("RA"), QStringLiteral("20240525080000"), {RaceRecord({})});
    stored(QStringLiteral("HR"), QStringLiteral("20240526170000"), {});
    realtime(QStringLiteral("0B11"), kDate, {});
  }
  // Replaces the link by one whose polls answer from a script.
  void scriptProgress(const QList<int>& progress) {
    // The new link uses the same store folder and records its calls. The fixture's link pointer is
    // repointed so opens(), calls() and isOpen() inspect it.
    auto l = std::make_unique<ScriptedProgressLink>(store());
    scripted = l.get();
    scripted->recordCalls(true);
    scripted->progress = progress;
    link::setCurrent(std::move(l));
    link = scripted;
  }
  // The calendar file in the test's home, written by mode 99.
  QString calendar() const { return home.file(QStringLiteral("race.sch")); }
};

TEST_F(SetupAndWaits, TheSetupDownloadIsFollowedByTimer1ToItsEnd) {
  // DLabsOLD opens RACEYSCH from 20050101000000 with option 3. It starts Timer1 at 1000 ms and
  // hides the options window; the ticks carry the download on.
  link->planOpen({.dataId = QStringLiteral("RACEYSCH"), .downloadCount = 3});
  DLabsOLD();
  EXPECT_TRUE(downloadState().setupRunning);
  EXPECT_TRUE(progress::pollTimer().isActive());
  EXPECT_EQ(progress::pollTimer().interval(), 1000);
  EXPECT_EQ(hooks.options, QList<bool>{false});
  EXPECT_EQ(progress::state().label1, QStringLiteral("3/0ファイルを取得中…"));
  EXPECT_EQ(opens(), QStringList{QStringLiteral("OpenStoredData(RACEYSCH,20050101000000,3)")});

  // The first tick reads progress against the planned count of 3, so label1 moves to "1/3".
  Timer1_Timer();
  EXPECT_EQ(progress::state().label1, QStringLiteral("1/3ファイルを取得中…"));
  EXPECT_EQ(progress::state().label2, QStringLiteral("JRA-VANよりデータを取得中です。"));
  EXPECT_TRUE(link->isOpen());  // the open is kept between the ticks
  Timer1_Timer();
  // Three ticks for three files: the set-up ends, the timer stops, the link closes and the options
  // window is shown again.
  Timer1_Timer();
  EXPECT_FALSE(downloadState().setupRunning);
  EXPECT_FALSE(progress::pollTimer().isActive());
  EXPECT_FALSE(link->isOpen());
  EXPECT_EQ(hooks.options, (QList<bool>{false, true}));
  EXPECT_EQ(downloadState().downloadStatus, 3);
  EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(SetupAndWaits, ATickWithoutProgressShowsNothingAndANegativeProgressEndsIt) {
  // Polls answer 2, 2 and then -421. The second tick sees no progress and changes nothing; the
  // third ends the download with a failure.
  scriptProgress({2, 2, -421});
  scripted->planOpen({.dataId = QStringLiteral("RACEYSCH"), .downloadCount = 5});
  DLabsOLD();
  Timer1_Timer();
  EXPECT_EQ(progress::state().barValue, 10 + 2);  // the start's step 5 x 2, then 2
  // A marker label that the no-progress tick must leave as it is.
  progress::state().label1 = QStringLiteral("untouched");
  Timer1_Timer();
  EXPECT_EQ(progress::state().label1, QStringLiteral("untouched"));
  EXPECT_TRUE(downloadState().setupRunning);
  Timer1_Timer();
  EXPECT_FALSE(downloadState().setupRunning);
  EXPECT_FALSE(scripted->isOpen());
  EXPECT_EQ(hooks.options, QList<bool>{false});  // stays hidden after a failure
  EXPECT_EQ(messages.texts(),
            QStringList{QStringLiteral("ダウンロードエラー:") + JVLinkErrorMessage(-421) +
                        QStringLiteral(" Key:Timer")});
}

// While the set-up download holds the link open, start(0), the quick reports and a second DLabsOLD
// are each refused without a link call, giving three messages.
TEST_F(SetupAndWaits, OtherDownloadsAreRefusedWhileTheSetupDownloadRuns) {
  link->planOpen({.dataId = QStringLiteral("RACEYSCH"), .downloadCount = 3});
  DLabsOLD();
  link->clearCalls();
  start(0);
  ReadQuickReports({kDate, QStringLiteral("05"), QStringLiteral("11")});
  DLabsOLD();
  EXPECT_TRUE(link->calls().isEmpty());
  EXPECT_TRUE(link->isOpen());
  EXPECT_EQ(messages.texts().size(), 3);
  EXPECT_TRUE(messages.texts()[0].contains(QStringLiteral("JRA過去データの読み込み中")));
  runState().autoRunFlag = true;
  // In the automatic run the refusal adds no message, and no day file is written.
  start(2, QStringLiteral("2024052605021211"));
  EXPECT_EQ(messages.texts().size(), 3);  // silently in the automatic run
  EXPECT_FALSE(QFileInfo::exists(dayPath()));
}

TEST_F(SetupAndWaits, AWaitPastItsTimeLimitFails) {
  writeCp932Lines(calendar(), {QStringLiteral("20240526,05,2,12,")});
  writeDayFile({QStringLiteral("RA,old,")});
  // Each poll moves the fixed clock a minute on, so a three-minute limit is passed after a few
  // polls.
  download::setWaitLimitMinutes(3);
  for (const int mode : {99, 0}) {
    scriptProgress({1});
    scripted->eachPoll = [] { clock::setFixed(clock::now().addSecs(60)); };
    scripted->planOpen({.downloadCount = 5});
    // Two opens are planned per mode. Mode 0 polls twice as often as mode 99 (8 against 4).
    scripted->planOpen({.downloadCount = 5});
    if (mode == 99)
      RP9000_DStart(99, calendar(), QStringLiteral("20050105"), QString());
    else
      start(0);
    EXPECT_EQ(scripted->polls, mode == 99 ? 4 : 8) << mode;  // 3 minutes, then the failure
    EXPECT_FALSE(scripted->isOpen()) << mode;
  }
  // Both modes fail their waits, but the only message is the calendar's, keyed YSCH. Its expected
  // text is " ErrCode:-901" followed by the timeout message's part after "-901".
  EXPECT_EQ(messages.texts(),
            QStringList{QStringLiteral("ダウンロードエラー: ErrCode:-901") +
                        JVLinkErrorMessage(waitcode::kTimedOut).section(QStringLiteral("-901"), 1) +
                        QStringLiteral(" Key:YSCH")});
  EXPECT_EQ(dayFile(), QStringList{QStringLiteral("RA,old,")});
  EXPECT_EQ(readCp932Lines(calendar()), QStringList{QStringLiteral("20240526,05,2,12,")});
}

TEST_F(SetupAndWaits, CancelEndsTheWaitAsAFailure) {
  scriptProgress({1});
  scripted->eachPoll = [this] {
    // value() gives false on an empty list, so cancel is requested only after the last hook call
    // showed the Cancel button.
    if (hooks.cancel.value(hooks.cancel.size() - 1)) download::requestCancel();
  };
  scripted->planOpen({.downloadCount = 5});
  RP9000_DStart(99, calendar(), QStringLiteral("20050105"), QString());
  EXPECT_EQ(scripted->polls, 1);
  // Cancel is shown for the wait and hidden when it ends. One poll suffices because the cancel is
  // taken at that poll.
  EXPECT_EQ(hooks.cancel, (QList<bool>{true, false}));
  EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("ダウンロードエラー:") +
                                          JVLinkErrorMessage(waitcode::kCancelled) +
                                          QStringLiteral(" Key:YSCH")});
  // The cancel request is cleared after use, so the next wait does not end at once.
  EXPECT_FALSE(downloadState().cancelRequested);
}

TEST_F(SetupAndWaits, EveryWaitComparesWithItsOwnOpensCount) {
  downloadState().downloadCount = 7;  // left by an earlier stored open
  // An empty 0B12 day lets mode 1 open its real-time data. A stale count of 7 would keep the
  // stored wait polling past its own count of 0.
  realtime(QStringLiteral("0B12"), kDate, {});
  start(1);
  // The real-time wait ends at its first poll; the stored wait at the open's count (0).
  EXPECT_EQ(link->calls().count(QStringLiteral("GetDownloadProgress")), 2);
}

// Every error code of the link, injected where a step tells its failure, reaches the user
// as that step's message (and as the run's first error in the automatic run); nothing on
// disk changes.
TEST_F(SetupAndWaits, EveryErrorCodeIsToldAsTheFailedStepsMessage) {
  // The link's error codes, each injected at every step below.
  const int codes[] = {-1,   -2,   -3,   -111, -112, -114, -115, -116, -201,
                       -202, -211, -301, -302, -303, -401, -402, -403, -411,
                       -412, -413, -421, -431, -502, -503, -504};
  // A single venue in the schedule makes mode 19 open 2 series × 12 races = 24 times, the opens
  // planned at 907.
  runTables().schedule = ScheduleTable::fromLines({QStringLiteral("20240526,05,2,12,")});
  writeCp932Lines(calendar(), {QStringLiteral("20240526,05,2,12,")});
  // The day file every failure must leave exactly as it is.
  const QStringList day = {QStringLiteral("RA,old,"), QStringLiteral("KL,own,")};
  writeDayFile(day);
  // inject plans the failing open or poll; run drives the step. prefix + JVLinkErrorMessage(code)
  // + " Key:" + key is the message the user must get.
  struct Step {
    const char* what;
    std::function<void(int code)> inject;
    std::function<void()> run;
    QString prefix;
    QString key;
  };
  const QString ys = QStringLiteral("YSCH");
  const QList<Step> steps = {
      {"set-up open",
       [this](int c) { link->planOpen({.dataId = QStringLiteral("RACEYSCH"), .openError = c}); },
       [] { DLabsOLD(); }, QStringLiteral("読み込みに失敗しました。"),
       QStringLiteral("RACEYSCH20050101000000")},
      {"set-up tick",
       [this](int c) {
         // The first poll of the set-up tick fails instead of reporting progress.
         link->planOpen({.dataId = QStringLiteral("RACEYSCH"), .downloadCount = 3,
                         .pollErrorAt = 1, .pollError = c});
       },
       [] {
         DLabsOLD();
         Timer1_Timer();
       },
       QStringLiteral("ダウンロードエラー:"), QStringLiteral("Timer")},
      {"calendar open", [this, ys](int c) { link->planOpen({.dataId = ys, .openError = c}); },
       [this] { RP9000_DStart(99, calendar(), QStringLiteral("20050105"), QString()); },
       QStringLiteral("ダウンロードエラー:"), ys},
      {"calendar poll",
       [this, ys](int c) {
         // The calendar open succeeds with two files, and its first poll fails.
         link->planOpen({.dataId = ys, .downloadCount = 2, .pollErrorAt = 1, .pollError = c});
       },
       [this] { RP9000_DStart(99, calendar(), QStringLiteral("20050105"), QString()); },
       QStringLiteral("ダウンロードエラー:"), ys},
      {"weather open",
       [this](int c) { link->planOpen({.dataId = QStringLiteral("0B14"), .openError = c}); },
       [] { ReadQuickReports({kDate, QStringLiteral("05"), QStringLiteral("11")}); },
       QStringLiteral("読み込みに失敗しました。"), QStringLiteral("WE")},
      {"odds series opens",
       [this](int c) {
         // Every one of mode 19's 24 opens fails with the code.
         for (int i = 0; i < 24; ++i) link->planOpen({.openError = c});
       },
       [] { start(19, kDate); }, QStringLiteral("読込失敗"), QStringLiteral("0B41")},
  };
  // Every step and code runs twice. A manual run expects exactly the step's message; an automatic
  // run expects no message and the code's text as the run's first error.
  for (const bool autoRun : {false, true}) {
    for (const Step& step : steps) {
      for (const int code : codes) {
        SCOPED_TRACE(std::string(step.what) + " " + std::to_string(code));
        // Messages, download state and the first error are reset each round, so nothing from the
        // previous code carries over.
        messages.clear();
        resetDownloadState();
        runState().autoRunFlag = autoRun;
        runState().firstJVLinkError.clear();
        step.inject(code);
        step.run();
        const QString expected =
            step.prefix + JVLinkErrorMessage(code) + QStringLiteral(" Key:") + step.key;
        if (autoRun) {
          EXPECT_TRUE(messages.shown().isEmpty());
          EXPECT_EQ(runState().firstJVLinkError, JVLinkErrorMessage(code));
        } else {
          EXPECT_EQ(messages.texts(), QStringList{expected});
        }
        // Every failure leaves the link closed, and the day file and calendar stay unchanged.
        EXPECT_FALSE(link->isOpen());
        EXPECT_EQ(dayFile(), day);
        EXPECT_EQ(readCp932Lines(calendar()), QStringList{QStringLiteral("20240526,05,2,12,")});
      }
    }
  }
  // Errors of the reads end them without a message; a whole day read that fails keeps the
  // old file.
  for (const int code : codes) {
    if (code == -1) continue;  // -1 at a read is the start of the next file
    messages.clear();
    runState().autoRunFlag = false;
    // The first read of mode 0's RACE open and of mode 99's YSCH open fails with the code.
    link->planOpen({.dataId = QStringLiteral("RACE"), .readErrorAt = 1, .readError = code});
    link->planOpen({.dataId = QStringLiteral("YSCH"), .readErrorAt = 1, .readError = code});
    start(0);
    RP9000_DStart(99, calendar(), QStringLiteral("20050105"), QString());
    EXPECT_TRUE(messages.shown().isEmpty()) << code;
    EXPECT_EQ(dayFile(), day) << code;
    EXPECT_EQ(readCp932Lines(calendar()), QStringList{QStringLiteral("20240526,05,2,12,")}) << code;
  }
}

}  // namespace
