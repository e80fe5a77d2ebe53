// Test entry: every test program runs on Qt's offscreen platform, on a screen of 1600 x 1000
// (the screen the windows are laid out for) unless a test child is given a screen of its own
// or the test program keeps Qt's own (800 pixels wide: kQtsOwnScreen, for boxes that wrap
// their texts at half of it),
// with instant pauses
// a fresh program folder per test program, pages printed to files only, and the program's
// design font over whatever font the desktop gives (BV_TEST_DESKTOP_FONT, "family,points",
// gives one as a platform theme does: for the application and for kinds of widgets).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include "kit/gui/application_setup.h"
#include "kit/gui/design_font.h"
#include "platform/app_paths.h"
#include "platform/gui/printing_service.h"
#include "platform/pauser.h"
#include "shell/planner_source_wiring.h"
#include "support/desktop_font.h"

namespace bv::test {
// Defined by a test program whose tests want Qt's own offscreen screen.
extern const bool kQtsOwnScreen __attribute__((weak));
}  // namespace bv::test

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's offscreen screen is 800 pixels wide unless a configuration names another.
  QTemporaryFile screen(QDir::tempPath() + QStringLiteral("/bv-test-screen-XXXXXX.json"));
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && !&bv::test::kQtsOwnScreen && screen.open()) {
    screen.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1600, "height": 1000}]})");
    screen.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
  }
  QApplication app(argc, argv);
  bv::test::SetDesktopFontAsAThemeDoes(qEnvironmentVariable("BV_TEST_DESKTOP_FONT"));
  bv::UseDesignFontForApplication();  // as the program
  bv::InstallInputRules();  // as the program: no wheel turn on a box without the focus
  QTemporaryDir home;
  bv::paths::setAppFolder(home.path());
  bv::pauser::setInstant(true);
  bv::printing::setFilesOnly(true);  // pages go to files, never to a printer
  bv::ConnectPlannerSources();       // the planners read the analyses as in the program
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
