// Runs the window hardening tests in a QApplication on the offscreen platform, set up as the
// program sets itself up (a file-size limit then fails a write instead of ending the process).
#include <gtest/gtest.h>

#include <QApplication>

#include "window_qt/program_setup.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  inscriber::SetUpProcess();
  QApplication application(argc, argv);
  inscriber::SetUpProgram();
  return RUN_ALL_TESTS();
}
