// The style list, filled from the engine's style table.
#include "style_list.h"

#include <commctrl.h>
#include <windowsx.h>

#include <stdexcept>

#include "page_grey.h"
#include "styles.h"
#include "wide_text.h"

namespace inscriber {
namespace {

constexpr int kPictureSize = 128;
constexpr const wchar_t* kStylePictures[] = {L"STYLE_STANDARD_PNG", L"STYLE_OLD_PNG"};

HIMAGELIST MakeStylePictures() {
  HIMAGELIST pictures = ImageList_Create(kPictureSize, kPictureSize, ILC_COLOR32, 2, 0);
  for (const wchar_t* name : kStylePictures) {
    const EmbeddedPicture picture(name);
    ImageList_Add(pictures, picture.Bitmap(), nullptr);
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

}  // namespace

StyleList::StyleList(HWND parent, PixelRect place, HFONT font) {
  list_ = CreateWindowExW(0, WC_LISTVIEWW, L"",
                          WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP | LVS_ICON |
                              LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_AUTOARRANGE,
                          place.left, place.top, place.width, place.height, parent, nullptr,
                          GetModuleHandleW(nullptr), nullptr);
  if (list_ == nullptr) throw std::runtime_error("style list not created");
  SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  ListView_SetBkColor(list_, kPageGreyColour);
  ListView_SetTextBkColor(list_, kPageGreyColour);

  pictures_ = MakeStylePictures();
  ListView_SetImageList(list_, pictures_, LVSIL_NORMAL);
  const auto styles = inscription::Styles();
  for (std::size_t index = 0; index < styles.size(); ++index) {
    AddItem(list_, static_cast<int>(index), WideFromUtf8(styles[index].displayName));
  }
  SetWindowSubclass(list_, KeepSelection, 0, 0);
}

StyleList::~StyleList() {
  if (list_ != nullptr) RemoveWindowSubclass(list_, KeepSelection, 0);
  ImageList_Destroy(pictures_);
}

LRESULT StyleList::DrawItem(NMLVCUSTOMDRAW& draw) const {
  if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
  if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT) return CDRF_DODEFAULT;
  const int item = static_cast<int>(draw.nmcd.dwItemSpec);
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
                                          UINT_PTR /*id*/, DWORD_PTR /*data*/) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK: {
      // A press on the empty part of the list keeps the current style selected.
      LVHITTESTINFO hit{};
      hit.pt = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (ListView_HitTest(list, &hit) < 0) {
        SetFocus(list);
        return 0;
      }
      break;
    }
    case WM_SETCURSOR:
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
    default:
      break;
  }
  return DefSubclassProc(list, message, wParam, lParam);
}

}  // namespace inscriber
