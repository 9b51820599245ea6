// The main window: a borderless, fixed-size skinned window with the word, the style list, Run and
// Copy, the help box and the preview page; it wires the controls to the session and the chrome.
#pragma once

#include <QWidget>
#include <filesystem>
#include <memory>

#include "app/available_styles.h"
#include "app/inscriber_session.h"
#include "app/result_handover.h"
#include "desktop/background_runs.h"
#include "window_model/main_window_layout.h"
#include "window_model/reading_font_choice.h"
#include "window_model/window_actions.h"
#include "window_qt/qt_clipboard_sink.h"
#include "window_qt/qt_window_threads.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace inscriber {
inline namespace qt {

class AboutWindow;
class HoverHelp;
class PictureControl;
class PreviewView;
class StyleListView;
class ThreeStatePictureButton;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // Builds the window and centres it; main.html goes into the page folder. Nothing is shown yet.
  MainWindow(const std::filesystem::path& pageFolder, ErrorReporter& errors);
  // The same with the styles read beforehand; only their headers need be, as a style's glyphs are
  // read when its card is first drawn.
  MainWindow(const std::filesystem::path& pageFolder, AvailableStyles styles,
             ErrorReporter& errors);
  ~MainWindow() override;

  // Start-up: selects the first style, puts the sample on the clipboard, saves and shows its page,
  // then shows the window. Throws SaveError (the window is then not shown).
  void Start();

  // Start-up timing: reports the preview's first paint and quits (see first_paint_report.h).
  void ReportFirstPreviewPaint();

  // Run: the Run button, or Enter in the word box. A long word is rendered on a worker thread
  // while the window goes on answering, with a busy cursor; a later Run supersedes it.
  void RunSelectedStyle();
  // Whether a long word's render is still under way.
  bool Rendering() const { return runs_->Rendering(); }
  void CopySelectedStyle();
  void ShowAbout();

  const inscriber::InscriberSession& Session() const { return *session_; }
  // Made when first wanted: its pictures are not read at start-up.
  AboutWindow& About();

 private:
  void BuildControls();
  // The window's own control of that role: the preview, the style list, the word box, the help box.
  QWidget* MakeOwnControl(ControlRole role);
  // The control of the layout table with that role.
  template <typename Control>
  Control* ControlOf(ControlRole role) const {
    return findChild<Control*>(QString::fromLatin1(ControlKey(role)));
  }
  void ConnectChrome();
  void AttachHoverHelp();
  void ShowWord();
  QWidget* MakeReadingFontChoice();
  // The status line for the selected style and the chosen reading font.
  void ShowShape();
  // A style's file was found unusable when its card was drawn: the help box names it too.
  void AddMissingStyle(const QString& problem);
  // The help box's opening lines, with a scroll bar and brought back after a hover when there are
  // skipped files among them.
  void ShowHelpLines();

  HoverHelp* hoverHelp_ = nullptr;

  ErrorReporter& errors_;
  inscriber::AvailableStyles styles_;
  std::vector<std::string> helpLines_;  // the opening lines and the skipped files
  QtClipboardSink clipboard_;
  ThreeStatePictureButton* runButton_ = nullptr;
  ThreeStatePictureButton* copyButton_ = nullptr;
  PictureControl* skin_ = nullptr;
  PictureControl* aboutGlyph_ = nullptr;
  PictureControl* minimiseGlyph_ = nullptr;
  PictureControl* closeGlyph_ = nullptr;
  PictureControl* banner_ = nullptr;
  PreviewView* preview_ = nullptr;
  StyleListView* styleList_ = nullptr;
  QLineEdit* wordEdit_ = nullptr;
  QPlainTextEdit* helpBox_ = nullptr;
  QComboBox* fontChoice_ = nullptr;
  QLabel* shapeStatus_ = nullptr;
  ReadingFontChoice readingFont_;
  std::unique_ptr<inscriber::ResultHandover> handover_;
  std::unique_ptr<inscriber::InscriberSession> session_;
  std::unique_ptr<AboutWindow> about_;
  std::unique_ptr<BackgroundRuns> runs_;
  // Declared last, so that it waits for a render under way before anything it uses goes.
  QtWindowThreads threads_{*this};
};

}  // namespace qt
}  // namespace inscriber
