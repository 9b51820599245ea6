// The main window: a borderless, fixed-size skinned window with the word, the style list of every
// available style, Run and Copy, the help box and the preview page, its controls placed from the
// shared layout table at the display's scale; it wires them to the session and the chrome.
#pragma once

#include <windows.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/inscriber_session.h"
#include "app/result_handover.h"
#include "window_model/reading_font_choice.h"
#include "window_model/style_list_items.h"
#include "window_win32/about_window.h"
#include "window_win32/clipboard_sink.h"
#include "window_win32/display_scale.h"
#include "window_win32/embedded_picture.h"
#include "window_win32/error_reporting.h"
#include "window_win32/frame_strip.h"
#include "window_win32/graphic_control_host.h"
#include "window_win32/preview_view.h"
#include "window_win32/style_list.h"
#include "window_win32/text_boxes.h"
#include "window_win32/win32_window_threads.h"
#include "window_win32/window_class.h"

namespace inscriber {
inline namespace win32 {

class HoverHelp;

class MainWindow : public MessageHandler {
 public:
  // Builds the window, centred and hidden; main.html goes into the page folder.
  MainWindow(const std::filesystem::path& pageFolder, MessageBoxErrorReporter& errors);
  ~MainWindow() override;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Start-up: selects the first style, puts the sample on the clipboard, saves and shows its page,
  // then shows the window. Throws SaveError (the window is then not shown).
  void Start();

  // Run: the Run button, or Enter in the word box. A long word is rendered on a worker thread
  // while the window goes on answering, with the working cursor; a later Run supersedes it.
  void RunSelectedStyle();
  // Whether a long word's render is still under way.
  bool Rendering() const { return runs_->Rendering(); }
  void CopySelectedStyle();
  void ShowAbout();

  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void BuildPictures();
  void BuildWindowedControls(std::span<const inscriber::Style> styles, HelpBoxBar helpBoxBar);
  void StackWindowedControls() const;
  // Places every control at the scale: the window itself is sized by the caller.
  void SetScale(DisplayScale scale);
  // The opening lines come back when the mouse leaves a control if they name skipped files.
  void AttachHoverHelp(std::span<const std::string> openingLines, bool skippedFiles);
  void ShowWord();
  // The status line for the selected style and the chosen reading font.
  void ShowShape();
  void ShowBusy(bool busy);
  void Paint(HDC target, const RECT& area) const;

  MessageBoxErrorReporter& errors_;
  HWND window_ = nullptr;
  DisplayScale scale_;
  bool endsProgramOnClose_ = false;
  HBRUSH grey_ = nullptr;
  HBRUSH titleBar_ = nullptr;
  Win32ClipboardSink clipboard_;
  std::vector<std::unique_ptr<EmbeddedPicture>> pictures_;
  std::unique_ptr<GraphicControlHost> graphics_;
  std::unordered_map<ControlRole, GraphicControl*> graphicByRole_;
  std::unordered_map<ControlRole, HWND> windowByRole_;
  std::vector<HWND> windowedInOrder_;
  std::unique_ptr<PreviewView> preview_;
  std::unique_ptr<StyleList> styleList_;
  std::vector<std::unique_ptr<FrameStrip>> frameStrips_;
  HWND wordBox_ = nullptr;
  HWND helpBox_ = nullptr;
  HWND fontChoice_ = nullptr;
  HWND shapeStatus_ = nullptr;
  ReadingFontChoice readingFont_;
  std::unique_ptr<HoverHelp> hoverHelp_;
  std::unique_ptr<inscriber::ResultHandover> handover_;
  std::unique_ptr<inscriber::InscriberSession> session_;
  std::unique_ptr<AboutWindow> about_;
  std::unique_ptr<BackgroundRuns> runs_;
  // Gone first, so that it waits for a render under way before anything it uses goes.
  std::unique_ptr<Win32WindowThreads> threads_;
  bool busy_ = false;  // a long word is rendering: the window shows the working cursor
};

}  // namespace win32
}  // namespace inscriber
