// The style list, filled from the style list's items.
#include "window_win32/style_list.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "window_model/style_choice.h"
#include "window_win32/embedded_picture.h"
#include "window_win32/page_grey.h"
#include "window_win32/picture_scaling.h"
#include "window_win32/pixel_image_bitmap.h"
#include "window_win32/wide_text.h"

namespace inscriber {
inline namespace win32 {
namespace {

// An image list's index for a picture added at its end.
constexpr int kAddedPicture = -1;

// Puts the picture, as it is at 100 %, else resampled to the scale, at the index in the list.
void PutPicture(HIMAGELIST pictures, int index, HBITMAP layoutPicture, DisplayScale scale) {
  const auto put = [&](HBITMAP bitmap) {
    if (index == kAddedPicture) {
      ImageList_Add(pictures, bitmap, nullptr);
    } else {
      ImageList_Replace(pictures, index, bitmap, nullptr);
    }
  };
  if (scale.IsLayoutScale()) {
    put(layoutPicture);
    return;
  }
  HBITMAP resampled =
      ResampledBitmap(layoutPicture, scale.Scaled(PixelSize{kStylePictureSize, kStylePictureSize}));
  put(resampled);
  DeleteObject(resampled);
}

// The list's grey, in the place of a card not made yet.
const PixelImage& Placeholder() {
  static const PixelImage grey{
      kStylePictureSize, kStylePictureSize,
      std::vector<std::uint32_t>(static_cast<std::size_t>(kStylePictureSize * kStylePictureSize),
                                 kPageGrey)};
  return grey;
}

void PutItemPicture(HIMAGELIST pictures, int index, const StyleListItem& item, DisplayScale scale) {
  if (!item.pictureFile.empty()) {
    const EmbeddedPicture picture(item.pictureFile);
    PutPicture(pictures, index, picture.Bitmap(), scale);
    return;
  }
  HBITMAP made = BitmapOfPixelImage(item.picture.pixels.empty() ? Placeholder() : item.picture);
  try {
    PutPicture(pictures, index, made, scale);
  } catch (...) {
    DeleteObject(made);
    throw;
  }
  DeleteObject(made);
}

HIMAGELIST MakeStylePictures(std::span<const StyleListItem> items, DisplayScale scale) {
  const int side = scale.Scaled(kStylePictureSize);
  HIMAGELIST pictures =
      ImageList_Create(side, side, ILC_COLOR32, static_cast<int>(items.size()), 0);
  try {
    for (const StyleListItem& item : items) PutItemPicture(pictures, kAddedPicture, item, scale);
  } catch (...) {
    ImageList_Destroy(pictures);
    throw;
  }
  return pictures;
}

void AddItem(HWND list, int index, const std::wstring& text) {
  LVITEMW item{};
  item.mask = LVIF_TEXT | LVIF_IMAGE;
  item.iItem = index;
  item.iImage = index;
  item.pszText = const_cast<wchar_t*>(text.c_str());
  ListView_InsertItem(list, &item);
}

RECT ItemRect(HWND list, int index, int part) {
  RECT rect{};
  ListView_GetItemRect(list, index, &rect, part);
  return rect;
}

// The items stay where they were first arranged, and each item's cell ends before the vertical
// bar: a cell reaching under the bar would let a click on an item scroll the list sideways. The
// cells are narrowed until they fit, each time moved so that the picture keeps its place.
void KeepItemsInPlace(HWND list, int pictureSide) {
  const int count = ListView_GetItemCount(list);
  if (count == 0) return;
  std::vector<POINT> cells(static_cast<std::size_t>(count));
  for (int index = 0; index < count; ++index) {
    ListView_GetItemPosition(list, index, &cells[static_cast<std::size_t>(index)]);
  }
  const LONG pictureLeft = ItemRect(list, 0, LVIR_ICON).left;
  SetWindowLongPtrW(list, GWL_STYLE, GetWindowLongPtrW(list, GWL_STYLE) & ~LVS_AUTOARRANGE);
  RECT client{};
  GetClientRect(list, &client);
  const DWORD spacing = ListView_GetItemSpacing(list, FALSE);
  LONG shift = 0;
  for (int cellWidth = LOWORD(spacing); cellWidth >= pictureSide; --cellWidth) {
    ListView_SetIconSpacing(list, cellWidth, HIWORD(spacing));
    ListView_SetItemPosition32(list, 0, cells.front().x, cells.front().y);
    shift = pictureLeft - ItemRect(list, 0, LVIR_ICON).left;
    if (ItemRect(list, 0, LVIR_BOUNDS).right + shift <= client.right) break;
  }
  for (int index = 0; index < count; ++index) {
    const POINT& cell = cells[static_cast<std::size_t>(index)];
    ListView_SetItemPosition32(list, index, cell.x + shift, cell.y);
  }
}

}  // namespace

StyleList::StyleList(HWND parent, PixelRect place, HFONT font,
                     std::span<const inscriber::Style> styles, DisplayScale scale, Pointer pointer,
                     MissingStyle missing)
    : scale_(scale),
      styles_(styles.begin(), styles.end()),
      items_(StyleListItems(styles, PictureMaking::kLater)),
      missing_(std::move(missing)) {
  for (const StyleListItem& item : items_) cardWanted_.push_back(item.MadePicture());
  list_ = CreateWindowExW(0, WC_LISTVIEWW, L"",
                          WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | LVS_ICON |
                              LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_AUTOARRANGE,
                          place.left, place.top, place.width, place.height, parent, nullptr,
                          GetModuleHandleW(nullptr), nullptr);
  if (list_ == nullptr) throw std::runtime_error("style list not created");
  // Watched from the start, so that no horizontal bar is shown while the items go in.
  SetWindowSubclass(list_, KeepSelection, 0, pointer == Pointer::kHand ? 1 : 0);
  SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  ListView_SetBkColor(list_, kPageGreyColour);
  ListView_SetTextBkColor(list_, kPageGreyColour);

  ShowPictures(scale);
  for (std::size_t index = 0; index < items_.size(); ++index) {
    AddItem(list_, static_cast<int>(index), WideFromUtf8(items_[index].name));
  }
  KeepItemsInPlace(list_, scale.Scaled(kStylePictureSize));
}

void StyleList::ShowPictures(DisplayScale scale) {
  HIMAGELIST shown = pictures_;
  pictures_ = MakeStylePictures(items_, scale);
  ListView_SetImageList(list_, pictures_, LVSIL_NORMAL);
  if (shown != nullptr) ImageList_Destroy(shown);
}

void StyleList::SetScale(PixelRect place, HFONT font, DisplayScale scale) {
  // The items are arranged again from the top at the new size, then kept in place as at the start.
  ListView_EnsureVisible(list_, 0, FALSE);
  scale_ = scale;
  SetWindowPos(list_, nullptr, place.left, place.top, place.width, place.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  ShowPictures(scale);
  ListView_SetIconSpacing(list_, -1, -1);
  SetWindowLongPtrW(list_, GWL_STYLE, GetWindowLongPtrW(list_, GWL_STYLE) | LVS_AUTOARRANGE);
  ListView_Arrange(list_, LVA_DEFAULT);
  KeepItemsInPlace(list_, scale.Scaled(kStylePictureSize));
  if (const int selected = StyleIndex(); selected >= 0)
    ListView_EnsureVisible(list_, selected, FALSE);
  InvalidateRect(list_, nullptr, TRUE);
}

StyleList::~StyleList() {
  if (list_ != nullptr) RemoveWindowSubclass(list_, KeepSelection, 0);
  ImageList_Destroy(pictures_);
}

void StyleList::MakeCard(int index) {
  const auto at = static_cast<std::size_t>(index);
  if (at >= cardWanted_.size() || !cardWanted_[at]) return;
  cardWanted_[at] = false;
  StyleCard card = MakeStyleCard(styles_[at]);
  StyleListItem& item = items_[at];
  item.picture = std::move(card.picture);
  item.name = std::move(card.name);
  PutItemPicture(pictures_, index, item, scale_);
  std::wstring name = WideFromUtf8(item.name);
  ListView_SetItemText(list_, index, 0, name.data());
  if (card.problem && missing_) missing_(*card.problem);
}

LRESULT StyleList::DrawItem(NMLVCUSTOMDRAW& draw) {
  if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
  if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT) return CDRF_DODEFAULT;
  const int item = static_cast<int>(draw.nmcd.dwItemSpec);
  MakeCard(item);
  if (GetFocus() != list_ && ListView_GetItemState(list_, item, LVIS_SELECTED) != 0) {
    // Drawn as an unselected item in the selection's colours: the list's own unfocused
    // selection would override them.
    draw.nmcd.uItemState &= ~static_cast<UINT>(CDIS_SELECTED);
    draw.clrText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    draw.clrTextBk = GetSysColor(COLOR_HIGHLIGHT);
  }
  return CDRF_DODEFAULT;
}

int StyleList::StyleIndex() const {
  return ListView_GetNextItem(list_, -1, LVNI_SELECTED);
}

void StyleList::SelectStyle(int index) {
  ListView_SetItemState(list_, -1, 0, LVIS_SELECTED);
  ListView_SetItemState(list_, index, LVIS_SELECTED, LVIS_SELECTED);
}

LRESULT CALLBACK StyleList::KeepSelection(HWND list, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR /*id*/, DWORD_PTR showsHand) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK: {
      LVHITTESTINFO hit{};
      hit.pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      const int hitItem = ListView_HitTest(list, &hit);
      const int pressed = hitItem < 0 ? kNoItem : hitItem;
      const int chosen = ListView_GetNextItem(list, -1, LVNI_SELECTED);
      if (StyleAfterPress(chosen, pressed) != pressed) {
        SetFocus(list);
        return 0;
      }
      break;
    }
    case WM_SETCURSOR:
      if (showsHand == 0) break;
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
    case WM_NCCALCSIZE:
      // The list scrolls only up and down: its one column of items fits beside the vertical bar,
      // and only the empty right end of the items' cells would reach under a horizontal one.
      if ((GetWindowLongPtrW(list, GWL_STYLE) & WS_HSCROLL) != 0) {
        SetWindowLongPtrW(list, GWL_STYLE, GetWindowLongPtrW(list, GWL_STYLE) & ~WS_HSCROLL);
      }
      break;
    default:
      break;
  }
  return DefSubclassProc(list, message, wParam, lParam);
}

}  // namespace win32
}  // namespace inscriber
