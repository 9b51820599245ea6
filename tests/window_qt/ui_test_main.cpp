// Runs the window's tests in a QApplication on the offscreen platform unless another is chosen.
#include <gtest/gtest.h>

#include <QApplication>

#include "bundled_fonts.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("inscriber"));
  inscriber::RegisterBundledFonts();
  return RUN_ALL_TESTS();
}
