// Laying out, painting and scrolling the page.
#include "window_win32/preview_view.h"

#include <algorithm>
#include <cmath>

#include "window_model/page_text.h"
#include "window_win32/page_grey.h"

namespace inscriber {
// Turns the page file into rows laid out in page pixels and paints those near the view through an
// off-screen bitmap. Rows, pageWidth_ and pageHeight_ stay in page pixels, while content_ and
// scrolled_ are in display pixels, so a new scale rebuilds the fonts and converts those two
// without measuring the rows again. UpdateScrollBars reads content_ and scrolled_, so both must be
// up to date before it runs, and it may correct scrolled_, which PaintTo then subtracts from every
// position.
inline namespace win32 {
namespace {

constexpr int kScrollStep = 16;

// A file that cannot be opened gives the same empty string as an empty file, and a read that fails
// midway gives the bytes read so far. Sharing for writing lets the page be opened while another
// handle still has it open for writing.
std::string ReadFileBytes(const std::filesystem::path& page) {
  HANDLE file = CreateFileW(page.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string bytes;
  char buffer[16384];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read > 0) {
    bytes.append(buffer, read);
  }
  CloseHandle(file);
  return bytes;
}

}  // namespace

PreviewView::PreviewView(HWND parent, PixelRect place, DisplayScale scale) : scale_(scale) {
  view_ = CreateHandledWindow(
      *this, {L"InscriberPreview",
              WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_HSCROLL | WS_VSCROLL, 0, parent, place});
  measuring_ = CreateCompatibleDC(nullptr);
  MakeFonts();
  UpdateScrollBars();
}

// The glyph table refers to the fonts and caches pointers to them, so it goes before they are
// replaced and is built anew after.
void PreviewView::MakeFonts() {
  glyphs_.reset();
  fonts_ = std::make_unique<PreviewFonts>(measuring_, scale_.Scaled(kPageFontPixels));
  glyphs_ = std::make_unique<PreviewGlyphs>(*fonts_, measuring_);
}

void PreviewView::SetScale(PixelRect place, DisplayScale scale) {
  const DisplayScale previous = scale_;
  scale_ = scale;
  MakeFonts();
  ScaleContent();
  // The offset follows the ratio of the two scales: 100 pixels at 96 DPI become 150 at 144.
  scrolled_ = {MulDiv(scrolled_.x, scale.Dpi(), previous.Dpi()),
               MulDiv(scrolled_.y, scale.Dpi(), previous.Dpi())};
  // A change of size sends WM_SIZE, which updates the bars at once, so content_ and scrolled_ are
  // converted before this call.
  SetWindowPos(view_, nullptr, place.left, place.top, place.width, place.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  // Needed even when the size stays the same and no WM_SIZE comes, as the content's length has
  // changed.
  UpdateScrollBars();
  InvalidateRect(view_, nullptr, FALSE);
}

PreviewView::~PreviewView() {
  glyphs_.reset();
  fonts_.reset();
  DeleteDC(measuring_);
}

void PreviewView::ShowPage(const std::filesystem::path& page,
                           inscriber::PageLettering /*lettering*/) {
  LayOut(ShownPageLines(ReadFileBytes(page)));
  scrolled_ = {0, 0};
  UpdateScrollBars();
  InvalidateRect(view_, nullptr, FALSE);
}

// Stacks the rows without gaps: heights of 13, 13 and 16 give tops of 0, 13 and 26 and a page
// height of 42. The text of each line is moved into its row.
void PreviewView::LayOut(std::vector<std::u32string> lines) {
  rows_.clear();
  rows_.reserve(lines.size());
  pageWidth_ = 0;
  int top = 0;
  for (std::u32string& text : lines) {
    PreviewRow row = LayOutRow(std::move(text), top, *glyphs_);
    top += row.height;
    pageWidth_ = std::max(pageWidth_, row.width);
    rows_.push_back(std::move(row));
  }
  pageHeight_ = top;
  ScaleContent();
}

double PreviewView::Zoom() const {
  return static_cast<double>(scale_.Dpi()) / DisplayScale::kLayoutDpi;
}

void PreviewView::ScaleContent() {
  // Rounded up so that the last fraction of a pixel can be scrolled to: 100.2 page pixels at a
  // zoom of 1.5 are 150.3, hence 151.
  content_ = {static_cast<int>(std::ceil(pageWidth_ * Zoom())), scale_.Scaled(pageHeight_)};
}

void PreviewView::UpdateScrollBars() {
  // The range's end is inclusive, hence the length less one. With 1000 pixels of content in a view
  // of 300, the range is 0 to 999 and the furthest position 700; a bar whose page covers its range
  // is hidden.
  auto setBar = [this](int bar, int contentLength, LONG viewLength, int position) {
    SCROLLINFO info{sizeof(info),
                    SIF_RANGE | SIF_PAGE | SIF_POS,
                    0,
                    contentLength - 1,
                    static_cast<UINT>(viewLength),
                    position,
                    0};
    SetScrollInfo(view_, bar, &info, TRUE);
  };
  // A bar takes room from the view, which may call for the other bar: settle it in two rounds.
  for (int round = 0; round < 2; ++round) {
    RECT client{};
    GetClientRect(view_, &client);
    setBar(SB_HORZ, content_.width, client.right, scrolled_.x);
    setBar(SB_VERT, content_.height, client.bottom, scrolled_.y);
  }
  // Windows limits a position to the bar's range, so it is read back: after the view grows or the
  // page shrinks, the old offset may lie past the end.
  SCROLLINFO position{sizeof(position), SIF_POS, 0, 0, 0, 0, 0};
  GetScrollInfo(view_, SB_HORZ, &position);
  scrolled_.x = position.nPos;
  GetScrollInfo(view_, SB_VERT, &position);
  scrolled_.y = position.nPos;
}

void PreviewView::Scroll(int bar, WORD request) {
  SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(view_, bar, &info);
  int position = info.nPos;
  const int page = static_cast<int>(info.nPage);
  switch (request) {
    case SB_LINEUP:
      position -= scale_.Scaled(kScrollStep);
      break;
    case SB_LINEDOWN:
      position += scale_.Scaled(kScrollStep);
      break;
    case SB_PAGEUP:
      position -= page;
      break;
    case SB_PAGEDOWN:
      position += page;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      // Taken from the bar's info, as the message itself carries only 16 bits of the position.
      position = info.nTrackPos;
      break;
    case SB_TOP:
      position = info.nMin;
      break;
    case SB_BOTTOM:
      position = info.nMax;
      break;
    default:
      return;
  }
  // Content shorter than the view would put the upper limit below the lower one, which std::clamp
  // does not allow: 99 - 300 + 1 is -200, so the limit becomes nMin.
  position = std::clamp(position, info.nMin, std::max(info.nMin, info.nMax - page + 1));
  info.fMask = SIF_POS;
  info.nPos = position;
  SetScrollInfo(view_, bar, &info, TRUE);
  (bar == SB_HORZ ? scrolled_.x : scrolled_.y) = position;
  InvalidateRect(view_, nullptr, FALSE);
}

void PreviewView::PaintTo(HDC target) {
  RECT client{};
  GetClientRect(view_, &client);
  HDC buffer = CreateCompatibleDC(target);
  // Made to match the target, since a new memory DC holds a monochrome bitmap. An empty client
  // area still gets one pixel each way.
  HBITMAP surface =
      CreateCompatibleBitmap(target, std::max(1L, client.right), std::max(1L, client.bottom));
  HGDIOBJ previousSurface = SelectObject(buffer, surface);
  HBRUSH grey = CreateSolidBrush(kPageGreyColour);
  FillRect(buffer, &client, grey);
  DeleteObject(grey);

  SetBkMode(buffer, TRANSPARENT);
  SetTextColor(buffer, RGB(0, 0, 0));
  SetTextAlign(buffer, TA_BASELINE | TA_LEFT);
  // Drawing a row leaves its last font selected, so the DC's first font is remembered here and put
  // back before the DC is deleted.
  HGDIOBJ previousFont = SelectObject(buffer, fonts_->Primary().DrawingHandle());
  for (const PreviewRow& row : rows_) {
    const int baseline = scale_.Scaled(row.baseline) - scrolled_.y;
    // The 64 page pixels leave room for what hangs below a baseline just above the view. At 100 %,
    // scrolled to 1000 in a view 400 high, rows with a baseline from 936 and a top up to 1400 are
    // drawn.
    if (baseline < -scale_.Scaled(64) || scale_.Scaled(row.top) - scrolled_.y > client.bottom) {
      continue;
    }
    DrawRowPart(buffer, row, *glyphs_, scrolled_.x, client.right, baseline, Zoom());
  }
  SelectObject(buffer, previousFont);

  BitBlt(target, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
  // A bitmap cannot be deleted while it is selected into a DC.
  SelectObject(buffer, previousSurface);
  DeleteObject(surface);
  DeleteDC(buffer);
}

LRESULT PreviewView::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = BeginPaint(window, &paint);
      PaintTo(dc);
      EndPaint(window, &paint);
      return 0;
    }
    // Reported as erased, because PaintTo covers the whole client area; erasing first would
    // flicker.
    case WM_ERASEBKGND:
      return 1;
    case WM_HSCROLL:
      Scroll(SB_HORZ, LOWORD(wParam));
      return 0;
    case WM_VSCROLL:
      Scroll(SB_VERT, LOWORD(wParam));
      return 0;
    case WM_MOUSEWHEEL:
      // Only the wheel's direction counts: one message moves the page by one line step.
      Scroll(SB_VERT, GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? SB_LINEUP : SB_LINEDOWN);
      return 0;
    case WM_SIZE:
      if (view_ != nullptr) UpdateScrollBars();  // not while the window is being created
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace win32
}  // namespace inscriber
