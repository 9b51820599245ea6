// The preview: a window that shows main.html as a browser shows it, drawing the page itself: the
// site's grey, Tahoma 11 px with a browser's font fallback, no margins, one line per row, never
// wrapped, and scroll bars when the inscription is larger than the view. On a scaled display the
// page is drawn as a browser there draws it: laid out in the page's pixels as at 100 %, then every
// position scaled and the text drawn with the font at the scaled size. Rows of any length are
// measured once and only the part in sight is drawn.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "app/result_handover.h"
#include "window_model/main_window_layout.h"
#include "window_win32/display_scale.h"
#include "window_win32/preview_fonts.h"
#include "window_win32/preview_rows.h"
#include "window_win32/window_class.h"

namespace inscriber {
inline namespace win32 {

class PreviewView : public inscriber::PageView, public MessageHandler {
 public:
  // The place is in the window's pixels.
  PreviewView(HWND parent, PixelRect place, DisplayScale scale = {});
  ~PreviewView() override;

  HWND Handle() const { return view_; }

  // Reads the page file again and shows it from its top left; a file that cannot be read shows
  // an empty page, as a browser reports nothing back either.
  void ShowPage(const std::filesystem::path& page, inscriber::PageLettering lettering) override;

  // The size of the shown page's text, for the scroll bars.
  PixelSize ContentSize() const { return content_; }

  // Moves the view and draws the page at another scale, scrolled to the same part.
  void SetScale(PixelRect place, DisplayScale scale);

  // Draws what the view shows: the visible part of the page.
  void PaintTo(HDC target);

  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void MakeFonts();
  void LayOut(std::vector<std::u32string> lines);
  // Display pixels per page pixel.
  double Zoom() const;
  void ScaleContent();
  void UpdateScrollBars();
  void Scroll(int bar, WORD request);

  HWND view_ = nullptr;
  DisplayScale scale_;
  HDC measuring_ = nullptr;
  std::unique_ptr<PreviewFonts> fonts_;
  std::unique_ptr<PreviewGlyphs> glyphs_;
  std::vector<PreviewRow> rows_;
  double pageWidth_ = 0;  // the widest row, in page pixels
  int pageHeight_ = 0;
  PixelSize content_;  // in display pixels
  POINT scrolled_{0, 0};
};

}  // namespace win32
}  // namespace inscriber
