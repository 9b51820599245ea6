// Building, showing and closing the About window.
#include "window_win32/about_window.h"

#include <windowsx.h>

#include "window_model/about_window_layout.h"
#include "window_model/window_texts.h"
#include "window_win32/error_reporting.h"
#include "window_win32/page_grey.h"
#include "window_win32/picture_control.h"
#include "window_win32/text_boxes.h"
#include "window_win32/wide_text.h"
#include "window_win32/window_fonts.h"
#include "window_win32/window_placement.h"

namespace inscriber {
// Builds the About window hidden, then runs it as a modal dialog with its own message loop.
// ShowModal disables the owner and pumps messages while shown_ is set; a click on the picture or
// WM_CLOSE leads to Close, which clears shown_ and so ends the loop. The window is kept for the
// next showing, and scale_ records the scale that the pictures, the text box and its font were
// last laid out for.
inline namespace win32 {

AboutWindow::AboutWindow(HWND owner) : owner_(owner) {
  grey_ = CreateSolidBrush(kPageGreyColour);
  scale_ = ScaleOfWindow(owner);
  window_ = CreateHandledWindow(
      *this, {L"InscriberAbout", WS_POPUP | WS_CLIPCHILDREN, 0, owner,
              CentredPlace(scale_.Scaled(kAboutWindowSize)), ApplicationTitle()});
  pictures_ = std::make_unique<GraphicControlHost>(window_);
  auto picture = [this](const ControlPlace& row, const EmbeddedPicture& image) -> PictureControl& {
    return pictures_->Add(std::make_unique<PictureControl>(row.geometry, image, row.fit,
                                                           row.pointer == Pointer::kHand));
  };
  picture(kAboutBackground, background_);
  auto& aboutPicture = picture(kAboutPicture, picture_);
  aboutPicture.onClick = [this] { Close(); };
  pictures_->SetScale(scale_);

  textBox_ = CreateHelpBox(window_, scale_.Scaled(kAboutTextBox.geometry), WindowBoldFont(scale_));
  SetWindowTextW(textBox_, WideLines(AboutLines()).c_str());
}

void AboutWindow::SetScale(DisplayScale scale) {
  if (scale == scale_) return;
  scale_ = scale;
  pictures_->SetScale(scale);
  const PixelRect text = scale.Scaled(kAboutTextBox.geometry);
  SetWindowPos(textBox_, nullptr, text.left, text.top, text.width, text.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageW(textBox_, WM_SETFONT, reinterpret_cast<WPARAM>(WindowBoldFont(scale)), TRUE);
  // No erase is asked for, as WM_ERASEBKGND draws nothing here.
  InvalidateRect(window_, nullptr, FALSE);
}

// The window goes first, taking its child text box with it, because it hands grey_ out as a brush
// while it lives. This runs in the body, when the members that HandleMessage uses still exist.
AboutWindow::~AboutWindow() {
  if (window_ != nullptr) DestroyWindow(window_);
  DeleteObject(grey_);
}

void AboutWindow::ShowModal() {
  // The scale may have changed since it was last shown: laid out at the owner's scale first, then,
  // once centred, at the scale of the display it stands on.
  SetScale(ScaleOfWindow(owner_));
  CentreOnPrimaryDisplay(window_, scale_.Scaled(kAboutWindowSize));
  // Centring may have put the window on a display with another scale than the owner's, and a new
  // scale means a new size, so it is centred once more.
  if (const DisplayScale own = ScaleOfWindow(window_); own != scale_) {
    SetScale(own);
    CentreOnPrimaryDisplay(window_, scale_.Scaled(kAboutWindowSize));
  }
  EnableWindow(owner_, FALSE);
  ShowWindow(window_, SW_SHOW);
  SetFocus(textBox_);
  shown_ = true;
  MSG message{};
  // GetMessageW gives 0 for WM_QUIT and -1 on failure; either ends the loop with shown_ still set,
  // which tells those cases from Close.
  while (shown_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // A quit that arrived meanwhile belongs to the main loop.
  if (shown_ && message.message == WM_QUIT) PostQuitMessage(static_cast<int>(message.wParam));
  shown_ = false;
}

void AboutWindow::Close() {
  if (!shown_) return;
  // The owner takes input again before the window hides, so that it becomes the active window.
  EnableWindow(owner_, TRUE);
  ShowWindow(window_, SW_HIDE);
  shown_ = false;
}

LRESULT AboutWindow::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // pictures_ is null until the constructor has created the window, and messages can arrive before
  // that.
  if (pictures_ && pictures_->HandleMouseMessage(message, lParam)) return 0;
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = BeginPaint(window, &paint);
      pictures_->Paint(dc, paint.rcPaint);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      // Claims the erasing as done: WM_PAINT draws the pictures, and clearing the area first would
      // flicker.
      return 1;
    case WM_CTLCOLORSTATIC:
    // A read-only edit asks for its colours with the static message, others with the edit one. The
    // colour behind the letters must equal the brush, or the text would stand in visible boxes.
    // The brush stays owned by this object.
    case WM_CTLCOLOREDIT:
      SetBkColor(reinterpret_cast<HDC>(wParam), kPageGreyColour);
      return reinterpret_cast<LRESULT>(grey_);
    case WM_CLOSE:
      Close();
      return 0;
    case kGetDpiScaledSizeMessage:
      AnswerScaledSize(wParam, lParam, kAboutWindowSize);
      return TRUE;
    case WM_DPICHANGED:
      // SetScale lays out only the contents; the window's own rectangle comes from the one Windows
      // suggests.
      TakeSuggestedPlace(window, lParam);
      SetScale(ScaleOfDpiChange(wParam));
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace win32
}  // namespace inscriber
