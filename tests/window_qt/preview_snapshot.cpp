// Draws a page file in the preview view at the window's 449 x 266 and saves the picture, to compare
// the view with a browser's rendering of the same page.
// Usage: preview_snapshot <main.html> <standard|old> <picture.png>
#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <cstring>

#include "bundled_fonts.h"
#include "preview_view.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: preview_snapshot <main.html> <standard|old> <picture.png>\n", stderr);
    return 2;
  }
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  inscriber::RegisterBundledFonts();
  inscriber::PreviewView view(nullptr);
  view.resize(449, 266);
  const auto lettering = std::strcmp(argv[2], "old") == 0 ? inscription::PageLettering::kBoxDrawing
                                                          : inscription::PageLettering::kTahomaRows;
  view.ShowPage(std::filesystem::absolute(argv[1]), lettering);
  view.show();
  return view.grab().save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
