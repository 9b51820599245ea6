// The style chooser: a borderless large-icon list view on the page's grey, one pictured item per
// style, at most one selected, scrolling up and down inside its place when the styles do not fit;
// its pictures, text and spacing follow the display's scale.
#pragma once

#include <windows.h>
// The common controls' declarations build on the Windows types above.
#include <commctrl.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "window_model/main_window_layout.h"
#include "window_model/style_list_items.h"
#include "window_win32/display_scale.h"

namespace inscriber {
inline namespace win32 {

class StyleList {
 public:
  // What the list says of a style whose file turns out unusable when its card is made.
  using MissingStyle = std::function<void(const std::string& problem)>;

  // One item per style, in the order given: a drawn picture from the program's resources, or a
  // made card, at the display's scale. A card is made (and its style's glyphs read) when its item
  // is first drawn; until then the list's grey holds its place. The place is in the window's
  // pixels; the mouse pointer over the list is the hand or the list's own.
  StyleList(HWND parent, PixelRect place, HFONT font, std::span<const inscriber::Style> styles,
            DisplayScale scale = {}, Pointer pointer = Pointer::kOwn, MissingStyle missing = {});
  ~StyleList();
  StyleList(const StyleList&) = delete;
  StyleList& operator=(const StyleList&) = delete;

  HWND Handle() const { return list_; }

  // The list's own drawing notice (sent to its parent window): an item's card is made before it
  // is first drawn, and the selected item keeps the highlight colours while the focus is
  // elsewhere, so the chosen style stays plain to see.
  LRESULT DrawItem(NMLVCUSTOMDRAW& draw);

  // The index of the selected item, -1 when none is.
  int StyleIndex() const;
  void SelectStyle(int index);

  // Lays the list out anew at another scale, the selected style kept in sight.
  void SetScale(PixelRect place, HFONT font, DisplayScale scale);

 private:
  static LRESULT CALLBACK KeepSelection(HWND list, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR id, DWORD_PTR data);

  void ShowPictures(DisplayScale scale);
  // Makes the item's card, the first time it is drawn.
  void MakeCard(int index);

  HWND list_ = nullptr;
  HIMAGELIST pictures_ = nullptr;
  DisplayScale scale_;
  std::vector<inscriber::Style> styles_;
  std::vector<StyleListItem> items_;
  std::vector<bool> cardWanted_;  // by item: a made card not yet made
  MissingStyle missing_;
};

}  // namespace win32
}  // namespace inscriber
