// Building the main window from its layout table and wiring its controls.
#include "window_win32/main_window.h"

#include "app/available_styles.h"
#include "engine/unicode_text.h"
#include "window_model/main_window_layout.h"
#include "window_model/style_list_items.h"
#include "window_model/window_tab_order.h"
#include "window_model/window_texts.h"
#include "window_win32/display_scale.h"
#include "window_win32/hover_help.h"
#include "window_win32/mouse_move_watch.h"
#include "window_win32/page_grey.h"
#include "window_win32/picture_control.h"
#include "window_win32/reading_font_controls.h"
#include "window_win32/tab_navigation.h"
#include "window_win32/text_boxes.h"
#include "window_win32/three_state_button.h"
#include "window_win32/wide_text.h"
#include "window_win32/window_drag.h"
#include "window_win32/window_fonts.h"
#include "window_win32/window_placement.h"

namespace inscriber {
// Builds the skinned main window from the rows of one layout table and then serves its messages.
// Picture rows become controls without a window of their own, drawn and fed mouse messages through
// graphics_; the other rows become child windows. Both kinds are looked up by role when handlers,
// hover texts and the tab order are attached. A run goes from the word box and the selected style
// through runs_ to the session, and comes back through ShowWord and ShowBusy. The constructor must
// finish before Start, which shows the window.
inline namespace win32 {

// The order of construction matters: messages already reach HandleMessage while
// CreateHandledWindow runs, so members made later are still null then, and several cases there
// test for that.
MainWindow::MainWindow(const std::filesystem::path& pageFolder, MessageBoxErrorReporter& errors)
    : errors_(errors) {
  grey_ = CreateSolidBrush(kPageGreyColour);
  titleBar_ = CreateSolidBrush(ColourOf(kTitleBarBlue));
  scale_ = SystemScale();
  window_ = CreateHandledWindow(
      *this,
      {L"InscriberMain", WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX, WS_EX_APPWINDOW,
       nullptr, CentredPlace(scale_.Scaled(kMainWindowSize)), ApplicationTitle()});
  // Made on a display of another scale than the primary one's (a moved task bar can do that).
  if (const DisplayScale own = ScaleOfWindow(window_); own != scale_) {
    // The first scale was a guess made before a window existed; from here on scale_ is the
    // window's own, and the controls built below are placed by it.
    scale_ = own;
    CentreOnPrimaryDisplay(window_, scale_.Scaled(kMainWindowSize));
  }
  errors_.SetOwner(window_);
  clipboard_.SetOwner(window_);
  graphics_ = std::make_unique<GraphicControlHost>(window_);
  // The built-in styles and the user's style files; a file whose header cannot be used is named in
  // the help box instead of the list, one whose glyphs cannot be once its card is first drawn.
  inscriber::AvailableStyles available =
      inscriber::LoadAvailableStyles(inscriber::StyleReading::kHeaders);
  BuildPictures();
  graphics_->SetScale(scale_);
  const std::vector<std::string> openingLines = OpeningHelpLines(available.problems);
  // The list is built from available.styles, so this has to come before they are moved into the
  // session.
  BuildWindowedControls(available.styles,
                        available.problems.empty() ? HelpBoxBar::kNone : HelpBoxBar::kVertical);
  StackWindowedControls();
  // Needs the preview that BuildWindowedControls has just made. The session in turn keeps to this
  // handover, and the members are declared in that order, so the session is destroyed first.
  handover_ = std::make_unique<inscriber::ResultHandover>(pageFolder, *preview_, clipboard_);
  session_ = std::make_unique<inscriber::InscriberSession>(*handover_, std::move(available.styles));
  SetWindowTextW(wordBox_, WideFromUtf32(session_->Word()).c_str());
  AttachHoverHelp(openingLines, !available.problems.empty());
  about_ = std::make_unique<AboutWindow>(window_);
  threads_ = std::make_unique<Win32WindowThreads>(window_);
  runs_ = std::make_unique<BackgroundRuns>(
      *session_, errors_, *threads_,
      BackgroundRuns::WindowSide{
          [this] { ShowWord(); }, [this](bool busy) { ShowBusy(busy); }, {}});
}

// The window is destroyed here, while the members still exist, because DestroyWindow sends its
// last messages to HandleMessage. If the user has already closed it, window_ is null and the call
// is skipped. The brushes go after the window that paints with them.
MainWindow::~MainWindow() {
  threads_.reset();
  about_.reset();
  if (window_ != nullptr) DestroyWindow(window_);
  DeleteObject(grey_);
  DeleteObject(titleBar_);
}

// The pictures and picture buttons of the layout table, painted in its order.
void MainWindow::BuildPictures() {
  // Each picture is held by its own pointer, so its address stays the same when pictures_ grows;
  // PictureControl keeps a reference to it.
  auto picture = [this](const char* file) -> const EmbeddedPicture& {
    return *pictures_.emplace_back(std::make_unique<EmbeddedPicture>(file));
  };
  for (const ControlPlace& row : MainWindowLayout()) {
    std::unique_ptr<GraphicControl> control;
    if (row.kind == ControlKind::kPicture) {
      control = std::make_unique<PictureControl>(row.geometry, picture(row.picture), row.fit,
                                                 row.pointer == Pointer::kHand);
    } else if (row.kind == ControlKind::kPictureButton) {
      const ButtonPictures& faces = row.buttonPictures;
      control = std::make_unique<ThreeStateButton>(
          row.geometry,
          ThreeStateButton::Faces{picture(faces.passive), picture(faces.active),
                                  picture(faces.pushed)},
          *graphics_, row.pointer == Pointer::kHand);
    } else {
      // Rows of other kinds are left to BuildWindowedControls.
      continue;
    }
    // Every graphic control is found by its role, for its hover text and its handlers.
    graphicByRole_[row.role] = &graphics_->Add(std::move(control));
  }
  // The cast is unchecked: a role asked for here must belong to a picture row, and one asked of
  // buttonOf to a picture button row. A role missing from the table makes at() throw
  // std::out_of_range.
  auto pictureOf = [this](ControlRole role) {
    return static_cast<PictureControl*>(graphicByRole_.at(role));
  };
  auto buttonOf = [this](ControlRole role) {
    return static_cast<ThreeStateButton*>(graphicByRole_.at(role));
  };
  // Dragging hangs on the press, not the click, since it has to begin while the button is still
  // down.
  pictureOf(ControlRole::kSkin)->onPress = [this](MouseButton pressed) {
    DragWindowBySkin(window_, pressed);
  };
  pictureOf(ControlRole::kAboutGlyph)->onClick = [this] { ShowAbout(); };
  pictureOf(ControlRole::kBanner)->onClick = [this] { ShowAbout(); };
  pictureOf(ControlRole::kMinimiseGlyph)->onClick = [this] {
    SendMessageW(window_, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  };
  // Posted rather than sent, so that the click's handler has returned before the close destroys
  // the window.
  pictureOf(ControlRole::kCloseGlyph)->onClick = [this] { PostMessageW(window_, WM_CLOSE, 0, 0); };
  buttonOf(ControlRole::kRunButton)->onClick = [this] { RunSelectedStyle(); };
  buttonOf(ControlRole::kCopyButton)->onClick = [this] { CopySelectedStyle(); };
}

// The windowed controls of the layout table in its order; the text controls write in the window's
// face.
void MainWindow::BuildWindowedControls(std::span<const inscriber::Style> styles,
                                       HelpBoxBar helpBoxBar) {
  const HFONT font = WindowFont(scale_);
  for (const ControlPlace& row : MainWindowLayout()) {
    const PixelRect place = scale_.Scaled(row.geometry);
    HWND control = nullptr;
    if (row.kind == ControlKind::kPreview) {
      preview_ = std::make_unique<PreviewView>(window_, place, scale_);
      control = preview_->Handle();
    } else if (row.kind == ControlKind::kFrameStrip) {
      // The frame strips lie over the preview's edges and cover them with the page's grey.
      control = frameStrips_.emplace_back(std::make_unique<FrameStrip>(window_, place))->Handle();
    } else if (row.role == ControlRole::kStyleList) {
      // A style whose glyphs turn out unusable when its card is drawn is named in the help box.
      styleList_ = std::make_unique<StyleList>(window_, place, font, styles, scale_, row.pointer,
                                               [this](const std::string& problem) {
                                                 // hoverHelp_ is made after the list, so a problem
                                                 // reported before that is dropped here.
                                                 if (hoverHelp_)
                                                   hoverHelp_->AddLine(MissingStyleLine(problem));
                                               });
      control = styleList_->Handle();
    } else if (row.role == ControlRole::kWordBox) {
      control = wordBox_ = CreateWordBox(window_, place, font, [this] { RunSelectedStyle(); });
    } else if (row.role == ControlRole::kHelpBox) {
      // The names of skipped style files make the opening lines longer than the help box.
      control = helpBox_ = CreateHelpBox(window_, place, font, helpBoxBar);
    } else if (row.role == ControlRole::kReadingFontChoice) {
      control = fontChoice_ = CreateReadingFontChoice(window_, place, font);
    } else if (row.role == ControlRole::kShapeStatus) {
      control = shapeStatus_ = CreateShapeStatus(window_, place, font);
    } else {
      continue;
    }
    // The map serves lookup by role and has no useful order; the vector beside it keeps the
    // creation order that StackWindowedControls needs.
    windowByRole_[row.role] = control;
    windowedInOrder_.push_back(control);
  }
  std::vector<HWND> tabOrder;
  // Each role in the tab order must have got a window above, otherwise at() throws.
  for (const ControlRole role : TabOrder(FrontEnd::kWindow))
    tabOrder.push_back(windowByRole_.at(role));
  SetTabOrder(window_, std::move(tabOrder));
}

void MainWindow::StackWindowedControls() const {
  // A control created later stands above one created earlier.
  for (HWND control : windowedInOrder_) {
    // Raising each control in turn leaves the last one on top: A, B, C end up as C, B, A from the
    // top down. A frame strip therefore covers the preview only if its row comes later in the
    // table.
    SetWindowPos(control, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void MainWindow::SetScale(DisplayScale scale) {
  scale_ = scale;
  graphics_->SetScale(scale);
  const HFONT font = WindowFont(scale);
  for (const auto& [role, control] : windowByRole_) {
    // Worked out from the unscaled layout each time, not from the control's present place, so
    // rounding does not add up over repeated scale changes.
    const PixelRect place = scale.Scaled(PlaceOf(role));
    if (control == styleList_->Handle()) {
      styleList_->SetScale(place, font, scale);
    } else if (control == preview_->Handle()) {
      preview_->SetScale(place, scale);
    } else if (control == fontChoice_) {
      PlaceReadingFontChoice(control, place);
    } else {
      // SWP_NOZORDER keeps the stacking set up at the start.
      SetWindowPos(control, nullptr, place.left, place.top, place.width, place.height,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  for (HWND textBox : {wordBox_, helpBox_, fontChoice_, shapeStatus_}) {
    SendMessageW(textBox, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
  // No erasing is asked for, as Paint fills the background itself.
  InvalidateRect(window_, nullptr, FALSE);
}

void MainWindow::AttachHoverHelp(std::span<const std::string> openingLines, bool skippedFiles) {
  hoverHelp_ = std::make_unique<HoverHelp>(helpBox_, openingLines, skippedFiles);
  for (const HoverText& hover : HoverTexts()) {
    // A role is sought among the pictures first, then among the child windows; a text whose role
    // is in neither is passed over. Child windows receive their own mouse messages, so they need a
    // watch instead of the two handlers.
    if (const auto graphic = graphicByRole_.find(hover.role); graphic != graphicByRole_.end()) {
      graphic->second->onMouseMove = hoverHelp_->WriterOf(hover.text);
      graphic->second->onMouseLeave = hoverHelp_->LeaveWriter();
    } else if (const auto windowed = windowByRole_.find(hover.role);
               windowed != windowByRole_.end()) {
      WatchMouseMoves(windowed->second, hoverHelp_->WriterOf(hover.text),
                      hoverHelp_->LeaveWriter());
    }
  }
}

void MainWindow::Start() {
  styleList_->SelectStyle(0);
  session_->Start();
  // Set only once the session has started: if that throws, destroying the hidden window posts no
  // quit message.
  endsProgramOnClose_ = true;
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
  SetFocus(windowByRole_.at(TabOrder(FrontEnd::kWindow).front()));
}

void MainWindow::RunSelectedStyle() {
  std::u32string word = inscriber::DecodeUtf16(Utf16FromWide(TextOf(wordBox_)));
  const int styleIndex = styleList_->StyleIndex();
  // The options are worked out from the word, so this must stay ahead of the call that moves the
  // word away.
  inscriber::RenderOptions options =
      readingFont_.RunOptions(session_->StyleList(), styleIndex, word);
  runs_->Run(std::move(word), styleIndex, std::move(options));
}

void MainWindow::ShowBusy(bool busy) {
  busy_ = busy;
  // The cursor changes at once, not at the mouse's next move.
  POINT cursor{};
  GetCursorPos(&cursor);
  // Putting the cursor where it already is makes Windows send WM_SETCURSOR, which HandleMessage
  // answers by busy_; the flag must therefore be set first.
  SetCursorPos(cursor.x, cursor.y);
}

void MainWindow::CopySelectedStyle() {
  CopyStyle(*session_, errors_, styleList_->StyleIndex());
}

void MainWindow::ShowAbout() {
  about_->ShowModal();
}

void MainWindow::ShowWord() {
  const std::wstring word = WideFromUtf32(session_->Word());
  // Equal text is left alone, because setting an edit's text again would send its caret back to
  // the start.
  if (TextOf(wordBox_) != word) SetWindowTextW(wordBox_, word.c_str());
  // Judged before ShowShape, which reads its status from readingFont_.
  readingFont_.JudgeWord(session_->Word());
  ShowShape();
}

void MainWindow::ShowShape() {
  const std::string status = readingFont_.Status(session_->StyleList(), styleList_->StyleIndex());
  SetWindowTextW(shapeStatus_, WideFromUtf8(status).c_str());
}

void MainWindow::Paint(HDC target, const RECT& area) const {
  RECT client{};
  GetClientRect(window_, &client);
  HDC buffer = CreateCompatibleDC(target);
  // The buffer is as large as the client area, so drawing and copying share the window's
  // coordinates: an area from (100, 50) to (300, 90) is copied as 200 by 40 pixels from (100, 50).
  HBITMAP surface = CreateCompatibleBitmap(target, client.right, client.bottom);
  HGDIOBJ previous = SelectObject(buffer, surface);
  FillRect(buffer, &client, GetSysColorBrush(COLOR_BTNFACE));
  graphics_->Paint(buffer, area);
  BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, buffer,
         area.left, area.top, SRCCOPY);
  // GDI does not delete a bitmap that is still selected into a device context, so it is taken out
  // first.
  SelectObject(buffer, previous);
  DeleteObject(surface);
  DeleteDC(buffer);
}

LRESULT MainWindow::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (graphics_ && graphics_->HandleMouseMessage(message, lParam)) return 0;
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = BeginPaint(window, &paint);
      Paint(dc, paint.rcPaint);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      // Claims the erasing as done; Paint covers the area from its buffer, and a separate erase
      // would flicker.
      return 1;
    case WM_SETCURSOR:
      // Child controls pass this message to their parent first, so TRUE here keeps the working
      // cursor over them too. The test below, by contrast, takes only the window's own surface.
      if (busy_ && LOWORD(lParam) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, IDC_APPSTARTING));
        return TRUE;
      }
      if (reinterpret_cast<HWND>(wParam) == window && LOWORD(lParam) == HTCLIENT) {
        POINT cursor{};
        GetCursorPos(&cursor);
        ScreenToClient(window, &cursor);
        if (graphics_->SetCursorAt(cursor)) return TRUE;
      }
      break;
    case WM_NOTIFY: {
      auto* notice = reinterpret_cast<NMHDR*>(lParam);
      // The list notifies while it is being built, before it is known here.
      if (styleList_ && notice->hwndFrom == styleList_->Handle() && notice->code == NM_CUSTOMDRAW) {
        return styleList_->DrawItem(*reinterpret_cast<NMLVCUSTOMDRAW*>(lParam));
      }
      // ShowShape reads the session, which is made after the list, so changes notified before then
      // are ignored.
      if (session_ && styleList_ && notice->hwndFrom == styleList_->Handle() &&
          notice->code == LVN_ITEMCHANGED) {
        ShowShape();
      }
      break;
    }
    case WM_COMMAND:
      // The null test matters: an accelerator's command carries a zero lParam and 1 in the high
      // word, the value of CBN_SELCHANGE, and would match while fontChoice_ is null.
      if (fontChoice_ != nullptr && reinterpret_cast<HWND>(lParam) == fontChoice_ &&
          HIWORD(wParam) == CBN_SELCHANGE) {
        readingFont_.Choose(ChosenItem(fontChoice_));
        ShowShape();
        return 0;
      }
      break;
    case WM_CTLCOLORSTATIC:
      // The status line stands on the preview's title bar, in its blue.
      if (reinterpret_cast<HWND>(lParam) == shapeStatus_) {
        SetTextColor(reinterpret_cast<HDC>(wParam), ColourOf(kTitleBarText));
        SetBkColor(reinterpret_cast<HDC>(wParam), ColourOf(kTitleBarBlue));
        return reinterpret_cast<LRESULT>(titleBar_);
      }
      // Read-only edits ask for their colours with this message as well, so they get the page's
      // grey. The brushes stay owned by this object.
      [[fallthrough]];
    case WM_CTLCOLOREDIT:
      SetBkColor(reinterpret_cast<HDC>(wParam), kPageGreyColour);
      return reinterpret_cast<LRESULT>(grey_);
    case kGetDpiScaledSizeMessage:
      AnswerScaledSize(wParam, lParam, kMainWindowSize);
      return TRUE;
    case WM_DPICHANGED:
      // The window takes its new place and size first; SetScale then lays out only what is inside
      // it.
      TakeSuggestedPlace(window, lParam);
      SetScale(ScaleOfDpiChange(wParam));
      return 0;
    case Win32WindowThreads::kWorkForWindow:
      Win32WindowThreads::RunPosted(lParam);
      return 0;
    case WM_DESTROY:
      if (endsProgramOnClose_) PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      ForgetTabOrder(window);
      // The handle is dead after this message; clearing it keeps the destructor from destroying
      // the window twice.
      window_ = nullptr;
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace win32
}  // namespace inscriber
