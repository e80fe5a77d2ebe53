// Test entry: every test program runs on Qt's offscreen platform, with instant pauses
// and a fresh program folder per test program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/app_paths.h"
#include "platform/pauser.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir home;
  bv::paths::setAppFolder(home.path());
  bv::pauser::setInstant(true);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
