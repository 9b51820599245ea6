// Runs the window's tests in a QApplication on the offscreen platform unless another is chosen.
#include <gtest/gtest.h>

#include <QApplication>

#include "window_qt/program_setup.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  inscriber::SetUpProcess();
  QApplication application(argc, argv);
  inscriber::SetUpProgram();
  return RUN_ALL_TESTS();
}
