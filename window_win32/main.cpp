// inscriber.exe: shows the main window with the sample inscription; a page that cannot be saved at
// start-up is reported in the error box and ends the program before any window is shown.
#include <windows.h>
// The common controls' declarations build on the Windows types above.
#include <commctrl.h>

#include <exception>

#include "desktop/page_folder.h"
#include "window_win32/bundled_fonts.h"
#include "window_win32/error_reporting.h"
#include "window_win32/main_window.h"
#include "window_win32/program_folder.h"
#include "window_win32/tab_navigation.h"

namespace {

int RunMessageLoop() {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (inscriber::MoveFocusOnTab(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/,
                    int /*show*/) {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  inscriber::RegisterBundledFonts();
  inscriber::MessageBoxErrorReporter errors;
  try {
    inscriber::MainWindow window(inscriber::PreparePageFolder(inscriber::ProgramFolder()), errors);
    window.Start();
    return RunMessageLoop();
  } catch (...) {
    // The window is gone by now: the box stands alone.
    errors.SetOwner(nullptr);
    errors.Report(inscriber::MessageOf(std::current_exception()));
    return 1;
  }
}
