// The start of the program on a program folder, on both paths, in this process and as a
// child process of the built executable.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <functional>
#include <QTemporaryDir>

#include "handover/purchase_journal.h"
#include "platform/app_paths.h"
#include "platform/clock.h"
#include "platform/demo_clock.h"
#include "shell/command_line.h"
#include "shell/gui/startup.h"
#include "shell/single_instance.h"
#include "shell_window_fixture.h"
#include "support/one_order.h"

using namespace bv;

namespace {

const StartOptions kInProcess{/*singleInstance=*/false, /*useKeyring=*/false};

class StartUp : public test::ShellWindows {};

QStringList rows(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

}  // namespace

TEST_F(StartUp, NormalStartShowsTheMainWindowWithItsCalendar) {
  test::setConfig("T10", QStringLiteral("1.0秒"));
  test::writeCp932Lines(home.file(QStringLiteral("Brevant2_UP.EXE")), {QStringLiteral("old")});
  PrepareRunState();
  ASSERT_FALSE(StartNormally(kInProcess));

  RP1010& main = MainWindow();
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(main.pos(), QPoint(0, 0));
  EXPECT_TRUE(main.Timer->isActive());
  EXPECT_EQ(main.Frame5->title(), QStringLiteral("メインメニュー"));
  EXPECT_EQ(main.Frame3->title(), QStringLiteral("日程表"));
  EXPECT_EQ(main.Frame1->title(), QStringLiteral("データ呼出時間指定"));
  EXPECT_EQ(main.Label4->text(), QStringLiteral("表示日無し"));
  EXPECT_EQ(rows(main.List1),
            (QStringList{QStringLiteral("2024年05月26日"), QStringLiteral("2024年05月25日")}));
  EXPECT_TRUE(main.List1->isEnabled());
  EXPECT_FALSE(main.List3->isEnabled());
  EXPECT_FALSE(main.Picture1->isEnabled());
  for (int i : main.Image1.indices()) {
    const bool hidden = (i >= 17 && i <= 57) || i == 73 || i == 77;
    EXPECT_EQ(main.Image1(i)->isHidden(), hidden) << "Image1(" << i << ")";
  }

  // The caption of the first tick: no update host is set, so the check was offline.
  MainTimerTick(main);
  EXPECT_EQ(main.windowTitle(),
            QStringLiteral("1.72   2024年  5月 26日  12:00:00   回線状況オフライン"));
  // The saved delay is loaded into the options but the pauses stay those of the start.
  EXPECT_EQ(liveOptions().Combo2Text, QStringLiteral("1.0秒"));
  EXPECT_EQ(runState().downloadStepDelay, 800);
  EXPECT_EQ(runState().lineSaveDelay, 2);
  EXPECT_TRUE(mainDatabase().isOpen());
  EXPECT_FALSE(QFile::exists(home.file(QStringLiteral("Brevant2_UP.EXE"))));
  const QWidget* splash = forms::loaded(QStringLiteral("RP0100"));
  EXPECT_TRUE(!splash || !splash->isVisible());
  EXPECT_TRUE(messages.shown().isEmpty());
}

TEST_F(StartUp, APurchaseLeftUnderWayIsReportedOnceAtTheStart) {
  TicketOrderList orders = test::OneOrder(QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("1-2"), 600);
  orders.OrderDateKey = QStringLiteral("20240526");
  orders.OrderLabel = QStringLiteral("東京1R");
  orders.Buyer = PurchaseBuyer::Runner;
  ASSERT_TRUE(journal::writeSent(journal::recordOf(orders)));  // its process ended here
  PrepareRunState();
  ASSERT_FALSE(StartNormally(kInProcess));
  EXPECT_EQ(messages.texts(),
            QStringList{QStringLiteral("2024/05/26 東京1Rの購入は、結果を受け取る前にプログラムが終了しました。\r\n"
                                       "投票が受け付けられている可能性があります。IPATの投票履歴をご確認ください。")});
  ASSERT_EQ(journal::readAll().size(), 1);
  EXPECT_EQ(journal::readAll()[0].outcome, JournalOutcome::FoundOpen);
}

// A folder holding the demo's clock file five hours ahead: the start runs on it where the
// folder's betting service is the stand-in on this computer; where it is a real service
// the start keeps the computer's clock (here the test's) and says once that it ignores the
// file and why.
TEST_F(StartUp, TheDemosClockFileIsHonouredOnlyForABettingServiceOnThisComputer) {
  const QDateTime computer = clock::now();
  struct Case {
    const char* host;
    qint64 aheadSecs;
    bool said;
  };
  for (const Case& c : {Case{"https://127.0.0.1:18443", 5 * 3600, false}, Case{"https://vote.example.jp", 0, true}}) {
    SCOPED_TRACE(c.host);
    SetUp();
    test::setConfig("BettingVoteHost", QString::fromLatin1(c.host));
    test::setConfig("BettingDepositHost", QString::fromLatin1(c.host).replace(QStringLiteral("18443"), QStringLiteral("18444")));
    ASSERT_TRUE(democlock::write(home.path(), {computer, computer.addSecs(5 * 3600)}));
    PrepareRunState();
    ASSERT_FALSE(StartNormally(kInProcess));
    EXPECT_TRUE(MainWindow().isVisible());
    EXPECT_LE(std::abs(clock::now().secsTo(computer.addSecs(c.aheadSecs))), 5);
    EXPECT_EQ(messages.texts().size(), c.said ? 1 : 0) << messages.texts().join(QLatin1Char('|')).toStdString();
    if (c.said) {
      EXPECT_TRUE(messages.texts()[0].contains(QStringLiteral("demo-clock.txt")));
    }
    messages.clear();
    TearDown();
  }
}

// A damaged file, or an analysis database without reference tables that the analyses
// read: the start's message and the end, the file left as it was.
TEST_F(StartUp, DatabaseThatCannotBeOpenedOrReadEndsTheStart) {
  const auto without = [](QStringList statements) {
    return [statements] {
      ASSERT_TRUE(CreateAnalysisDatabase(paths::databasePath()));
      {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cut"));
        db.setDatabaseName(paths::databasePath());
        ASSERT_TRUE(db.open());
        for (const QString& sql : statements) ASSERT_TRUE(QSqlQuery(db).exec(sql)) << sql.toStdString();
        db.close();
      }
      QSqlDatabase::removeDatabase(QStringLiteral("cut"));
    };
  };
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"not a database",
       [] { test::writeCp932Lines(paths::databasePath(), {QStringLiteral("not a database at all")}); }},
      {"no reference tables",
       without({"DROP TABLE \"p-dbase\"", "DROP TABLE \"b-dbase\"", "DROP TABLE KV01",
                "DROP TABLE NewData01"})},
      {"no b-dbase", without({"DROP TABLE \"b-dbase\""})},
      {"no KV01", without({"DROP TABLE KV01"})},
      {"NewData01 without a column read",
       without({"ALTER TABLE NewData01 DROP COLUMN TRituLo"})},
  };
  for (const auto& [name, prepare] : cases) {
    SCOPED_TRACE(name);
    SetUp();
    QFile::remove(paths::databasePath());
    prepare();
    const QByteArray before = test::readBytes(paths::databasePath());
    PrepareRunState();
    EXPECT_EQ(StartNormally(kInProcess), 1);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("予想確立情報の取得エラーです。")});
    EXPECT_FALSE(MainWindow().isVisible());
    EXPECT_FALSE(mainDatabase().isOpen());
    EXPECT_EQ(test::readBytes(paths::databasePath()), before);
    messages.clear();
    TearDown();
  }
}

TEST_F(StartUp, AutomaticRunSelectsTheDateAndVenueWithoutAnyWindow) {
  ASSERT_TRUE(QFile::copy(test::fixture(QStringLiteral("racedata/two_venues.data")),
                          paths::dayFilePath(QStringLiteral("20240526"))));
  test::writeCp932Lines(paths::databasePath(), {QStringLiteral("not a database")});
  PrepareRunState();
  const QString command = CommandText({QStringLiteral("/a,test,0,1,11,")});
  EXPECT_EQ(RunAutomatically(command, kInProcess), 0);

  RP1010& main = MainWindow();
  EXPECT_FALSE(main.isVisible());
  EXPECT_EQ(main.List1->currentRow(), 0);
  EXPECT_EQ(main.List2->currentRow(), 1);
  EXPECT_EQ(runTables().dayStore.dateKey(), QStringLiteral("20240526"));
  EXPECT_TRUE(runState().autoRunFlag);
  EXPECT_EQ(runState().downloadStepDelay, 1200);
  EXPECT_EQ(runState().lineSaveDelay, 2);
  EXPECT_EQ(liveOptions().Option1, 1);
  EXPECT_TRUE(runState().onlineStatus.isEmpty());
  const QWidget* progressWindow = forms::loaded(QStringLiteral("RP9000"));
  EXPECT_TRUE(!progressWindow || !progressWindow->isVisible());
  EXPECT_TRUE(messages.shown().isEmpty());  // not even for the database
  // The race's header went to the run's tables and to no race card, which the run never shows.
  EXPECT_FALSE(runTables().raceHeader.lines[0].isEmpty());
  EXPECT_EQ(forms::loaded(QStringLiteral("RP1011")), nullptr);
  // Its windows were not polished, though events were processed; a window made after the
  // run is polished at the next pass of the event loop again.
  EXPECT_FALSE(main.testAttribute(Qt::WA_WState_Polished));
  EXPECT_EQ(main.menuWidget(), nullptr);  // nor its menu bar made
  EXPECT_TRUE(main.Frame5->title().isEmpty());  // nor a frame title measured
  QWidget after;
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(after.testAttribute(Qt::WA_WState_Polished));
}

TEST_F(StartUp, AutomaticRunWithoutASelectableTargetEndsWithCode2) {
  for (const char* line : {"/A,TEST,X,0,11,", "/A,TEST,0,0", "/A,TEST,7,0,11,", "/A,TEST,0,2,11,"}) {
    forms::reset();
    resetRunTables();
    PrepareRunState();
    EXPECT_EQ(RunAutomatically(QString::fromLatin1(line), kInProcess), kExitBadAutoRunArguments)
        << line;
    EXPECT_FALSE(MainWindow().isVisible()) << line;
  }
  EXPECT_TRUE(messages.shown().isEmpty());
}

// The runner names the date it means: a date row that holds another date by now (the
// calendar changed, or a midnight passed) ends the run before anything is read or written.
TEST_F(StartUp, AutomaticRunForADateTheRowNoLongerHoldsEndsWithCode2) {
  const QString day = paths::dayFilePath(QStringLiteral("20240526"));
  ASSERT_TRUE(QFile::copy(test::fixture(QStringLiteral("racedata/two_venues.data")), day));
  QFile before(day);
  ASSERT_TRUE(before.open(QIODevice::ReadOnly));
  const QByteArray bytes = before.readAll();
  test::writeCp932Lines(paths::databasePath(), {QStringLiteral("not a database")});
  PrepareRunState();
  EXPECT_EQ(RunAutomatically(CommandText({QStringLiteral("/A,test,0,1,11,20240525,")}), kInProcess),
            kExitBadAutoRunArguments);
  EXPECT_TRUE(runTables().dayStore.dateKey().isEmpty());
  QFile after(day);
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), bytes);

  forms::reset();
  resetRunTables();
  PrepareRunState();
  EXPECT_EQ(RunAutomatically(CommandText({QStringLiteral("/A,test,0,1,11,20240526,")}), kInProcess), 0);
  EXPECT_EQ(runTables().dayStore.dateKey(), QStringLiteral("20240526"));
  EXPECT_TRUE(messages.shown().isEmpty());
}

TEST(StartUpProcess, SecondProgramOnTheSameFolderEndsSilently) {
  // This test is the program running on the folder now, in a desktop session's runtime
  // folder; the second program comes from another session with a runtime folder of its own.
  QTemporaryDir runtime;
  QTemporaryDir otherRuntime;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  const QString program = QStringLiteral(BV_BINARY_DIR "/brevant2");
  QTemporaryDir home;
  ASSERT_TRUE(AcquireFolderLock(home.path()));
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("BREVANT_HOME"), home.path());
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), otherRuntime.path());
  child.setProcessEnvironment(env);
  child.start(program, {});
  ASSERT_TRUE(child.waitForFinished(60000));
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), 0);
  EXPECT_TRUE(child.readAllStandardOutput().isEmpty());
  EXPECT_TRUE(child.readAllStandardError().isEmpty());
  EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("Data/Bv2.dat"))));  // nothing ran

  // The automatic run's child on the folder (a copy under another name) passes the test,
  // here to the end of an automatic run whose arguments name no date.
  const QString copy = home.filePath(QStringLiteral("brevant22"));
  ASSERT_TRUE(QFile::copy(program, copy));
  child.start(copy, {QStringLiteral("/A,test,x,0,11,")});
  ASSERT_TRUE(child.waitForFinished(60000));
  EXPECT_EQ(child.exitCode(), kExitBadAutoRunArguments);
}
