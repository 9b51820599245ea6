// The style list's items: the drawn pictures of the classic styles, a made picture for the rest.
#include "window_model/style_list_items.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/inscriber_session.h"
#include "catalog/style_file_problem.h"
#include "engine/admission.h"
#include "engine/box_characters.h"
#include "engine/safe_text.h"
#include "engine/unicode_text.h"
#include "reading_fonts/fitted_options.h"
#include "window_model/main_window_layout.h"

namespace inscriber {
inline namespace window_model {
namespace {

// The card of the drawn pictures: the list's grey around a white card with a pale title bar.
constexpr std::uint32_t kListGrey = 0xEDEDED;
constexpr std::uint32_t kCardWhite = 0xFFFFFF;
constexpr std::uint32_t kCardEdge = 0xC0CAD5;
constexpr std::uint32_t kTitleBar = 0xE9EEF3;
constexpr std::uint32_t kTitleRule = 0xD5DDE6;
constexpr std::uint32_t kInk = 0x2F5A86;
constexpr std::uint32_t kMissingRed = 0xCC3333;

// Ink cells take the look of the style's own ink: strokes for "lll", the colour and shape of a
// coloured square or circle, a solid square otherwise.
enum class InkLook { kSolid, kStrokes, kRound };
struct CellInk {
  InkLook look = InkLook::kSolid;
  std::uint32_t colour = kInk;
};

struct ColouredInk {
  std::u32string_view character;
  std::uint32_t colour;
  InkLook look = InkLook::kSolid;
};
constexpr std::array<ColouredInk, 9> kColouredInks = {{
    {U"🟥", 0xDD2E44},
    {U"🟧", 0xF4900C},
    {U"🟨", 0xFDCB58},
    {U"🟩", 0x78B159},
    {U"🟦", 0x55ACEE},
    {U"🟪", 0xAA8ED6},
    {U"⬛", 0x31373D},
    {U"⚫", 0x31373D, InkLook::kRound},
    {U"🔴", 0xDD2E44, InkLook::kRound},
}};

CellInk InkOf(const inscriber::Style& style) {
  const std::u32string ink = inscriber::DecodeUtf8(style.drawing->OwnInk()).text;
  if (ink == U"lll") return {InkLook::kStrokes, kInk};
  for (const ColouredInk& coloured : kColouredInks) {
    if (ink == coloured.character) return {coloured.look, coloured.colour};
  }
  return {};
}

// Where the sample is drawn inside the card, below its title bar.
constexpr PixelRect kDrawingArea{12, 22, 104, 94};

// What a character of a row stands for in the picture: ink, nothing, or the arms of a line from
// the middle of its cell towards its edges.
enum class LineWeight { kSingle, kHeavy, kDouble };

struct CellMark {
  bool ink = false;
  LineWeight weight = LineWeight::kSingle;
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;
  bool dot = false;  // a braille pattern's dot, drawn round whatever the style's ink
};

// The weight a line of each kind is drawn with; the rounded kind's dashed lines are drawn single.
constexpr LineWeight WeightOf(LineKind kind) {
  switch (kind) {
    case LineKind::kHeavy:
      return LineWeight::kHeavy;
    case LineKind::kDouble:
      return LineWeight::kDouble;
    case LineKind::kSingle:
    case LineKind::kRounded:
      break;
  }
  return LineWeight::kSingle;
}

// The ink and blank the sample is rendered with, so that its cells can be told apart whatever the
// style's own strings are.
constexpr char kSampleInk = '#';
constexpr char kSampleBlank = '.';

CellMark MarkOf(char32_t character) {
  if (const BoxCharacter* box = FindBoxCharacter(character)) {
    return {false, WeightOf(box->kind), box->up, box->down, box->left, box->right};
  }
  const bool blank = character == U'.' || character == U' ' || character == U'`' ||
                     character == U'\u00A0' || character == U'\u3000';
  return {!blank};
}

// Appends to the sample the characters of the text the style draws, up to two in all.
void TakeDrawn(std::u32string& sample, const inscriber::Style& style, std::u32string_view text) {
  for (const char32_t character : text) {
    if (sample.size() == 2) return;
    if (character != U' ' && style.admits(character)) sample.push_back(character);
  }
}

// The sample word as the style draws it: "Аб", or else the first characters of its name that it
// draws, or else the first characters it draws at all, so that no card is left empty.
std::u32string SampleWord(const inscriber::Style& style) {
  std::u32string sample = inscriber::AdmitLetters(kStylePictureWord, style.admits).text;
  if (sample.size() == 2) return sample;
  TakeDrawn(sample, style, inscriber::DecodeUtf8(style.displayName).text);
  for (char32_t character = U'!'; sample.size() < 2 && character <= 0x10FFFF; ++character) {
    if (sample.find(character) == std::u32string::npos) TakeDrawn(sample, style, {&character, 1});
  }
  return sample;
}

using MarkGrid = std::vector<std::vector<CellMark>>;

bool IsBraillePattern(char32_t character) {
  return character >= U'\u2800' && character <= U'\u28FF';
}

// A row of braille patterns as the four rows of dots it stands for, two dots across each pattern;
// the pattern's bits in the standard numbering, top row first.
void AddBrailleRows(MarkGrid& grid, std::u32string_view row) {
  constexpr std::array<std::array<unsigned, 2>, 4> kDotBits = {
      {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}}};
  for (const auto& bits : kDotBits) {
    std::vector<CellMark>& marks = grid.emplace_back();
    for (const char32_t pattern : row) {
      for (const unsigned bit : bits)
        marks.push_back({.ink = ((pattern - U'\u2800') & bit) != 0, .dot = true});
    }
  }
}

MarkGrid SampleMarks(const inscriber::Style& style, std::u32string_view sample) {
  MarkGrid grid;
  if (sample.empty()) return grid;
  inscriber::RenderOptions options;
  if (style.drawing->TakesInk()) options.ink.emplace(1, kSampleInk);
  if (style.drawing->TakesBlank()) options.blank.emplace(1, kSampleBlank);
  const inscriber::AdmittedWord word = inscriber::AdmitLetters(sample, style.admits);
  const inscriber::Inscription drawn = inscriber::Render(style, word, options);
  for (const std::string& line : drawn.ClipboardLines()) {
    const std::u32string row = inscriber::DecodeUtf8(line).text;
    if (!row.empty() && std::all_of(row.begin(), row.end(), IsBraillePattern)) {
      AddBrailleRows(grid, row);
      continue;
    }
    std::vector<CellMark>& marks = grid.emplace_back();
    for (const char32_t character : row) marks.push_back(MarkOf(character));
  }
  return grid;
}

class Canvas {
 public:
  Canvas() : image_{kStylePictureSize, kStylePictureSize, {}} {
    image_.pixels.assign(static_cast<std::size_t>(kStylePictureSize * kStylePictureSize),
                         kListGrey);
  }

  void Fill(int left, int top, int width, int height, std::uint32_t colour) {
    const int right = std::min(left + width, image_.width);
    const int bottom = std::min(top + height, image_.height);
    for (int y = std::max(top, 0); y < bottom; ++y) {
      for (int x = std::max(left, 0); x < right; ++x) {
        image_.pixels[static_cast<std::size_t>(y * image_.width + x)] = colour;
      }
    }
  }

  PixelImage Take() { return std::move(image_); }

 private:
  PixelImage image_;
};

// A style whose glyphs could not be read: a red cross in the card's drawing area.
void DrawMissingMark(Canvas& canvas) {
  constexpr int kMargin = 10;
  constexpr int kStroke = 6;
  const int left = kDrawingArea.left + kMargin;
  const int top = kDrawingArea.top + kMargin;
  const int width = kDrawingArea.width - 2 * kMargin - kStroke;
  const int height = kDrawingArea.height - 2 * kMargin;
  for (int y = 0; y < height; ++y) {
    const int across = y * width / height;
    canvas.Fill(left + across, top + y, kStroke, 1, kMissingRed);
    canvas.Fill(left + width - across, top + y, kStroke, 1, kMissingRed);
  }
}

void DrawCard(Canvas& canvas) {
  canvas.Fill(6, 6, 116, 116, kCardEdge);
  canvas.Fill(7, 7, 114, 114, kCardWhite);
  canvas.Fill(7, 7, 114, 10, kTitleBar);
  canvas.Fill(7, 17, 114, 1, kTitleRule);
  // Rounded corners: the grey shows through where the card's edge curves away.
  for (const auto& [x, y] :
       std::array<std::pair<int, int>, 4>{{{6, 6}, {121, 6}, {6, 121}, {121, 121}}}) {
    canvas.Fill(x, y, 1, 1, kListGrey);
  }
}

// The side of a cell that fits the whole grid into the drawing area; 0 for an empty grid.
int CellSide(const MarkGrid& grid) {
  std::size_t columns = 0;
  for (const auto& row : grid) columns = std::max(columns, row.size());
  if (columns == 0) return 0;
  return std::max(1, std::min(kDrawingArea.width / static_cast<int>(columns),
                              kDrawingArea.height / static_cast<int>(grid.size())));
}

// A line's arm from the middle of a cell to one edge, as one stroke, a wide one or two.
void DrawArm(Canvas& canvas, LineWeight weight, bool across, int left, int top, int length,
             int cell) {
  const int stroke = weight == LineWeight::kHeavy ? std::max(2, cell / 3) : std::max(1, cell / 6);
  const int middle = (cell - stroke) / 2;
  const auto fill = [&](int offset) {
    if (across) {
      canvas.Fill(left, top + middle + offset, length, stroke, kInk);
    } else {
      canvas.Fill(left + middle + offset, top, stroke, length, kInk);
    }
  };
  if (weight == LineWeight::kDouble && cell >= 5) {
    fill(-cell / 5);
    fill(cell / 5);
  } else {
    fill(0);
  }
}

// A round dot three quarters of the cell across, in the middle of the cell.
void DrawDot(Canvas& canvas, std::uint32_t colour, int left, int top, int cell) {
  const int diameter = std::max(1, (3 * cell) / 4);
  const int offset = (cell - diameter) / 2;
  for (int y = 0; y < diameter; ++y) {
    for (int x = 0; x < diameter; ++x) {
      const int dx = 2 * x + 1 - diameter;
      const int dy = 2 * y + 1 - diameter;
      if (dx * dx + dy * dy <= diameter * diameter) {
        canvas.Fill(left + offset + x, top + offset + y, 1, 1, colour);
      }
    }
  }
}

void DrawInkCell(Canvas& canvas, const CellInk& ink, int left, int top, int cell) {
  if (ink.look == InkLook::kRound) {
    DrawDot(canvas, ink.colour, left, top, cell);
    return;
  }
  if (ink.look == InkLook::kSolid || cell < 5) {
    canvas.Fill(left, top, cell, cell, ink.colour);
    return;
  }
  // Three thin strokes across the cell, as "lll" looks on the page.
  const int stroke = std::max(1, cell / 6);
  for (int place = 0; place < 3; ++place) {
    canvas.Fill(left + (cell * (2 * place + 1)) / 6 - stroke / 2, top, stroke, cell, ink.colour);
  }
}

void DrawMarks(Canvas& canvas, const MarkGrid& grid, const CellInk& ink) {
  const int cell = CellSide(grid);
  if (cell == 0) return;
  std::size_t columns = 0;
  for (const auto& row : grid) columns = std::max(columns, row.size());
  const int left = kDrawingArea.left + (kDrawingArea.width - cell * static_cast<int>(columns)) / 2;
  const int top =
      kDrawingArea.top + (kDrawingArea.height - cell * static_cast<int>(grid.size())) / 2;
  const int half = cell / 2;
  for (std::size_t y = 0; y < grid.size(); ++y) {
    for (std::size_t x = 0; x < grid[y].size(); ++x) {
      const CellMark& mark = grid[y][x];
      const int cellLeft = left + static_cast<int>(x) * cell;
      const int cellTop = top + static_cast<int>(y) * cell;
      if (mark.ink)
        DrawInkCell(canvas, mark.dot ? CellInk{InkLook::kRound} : ink, cellLeft, cellTop, cell);
      // Each arm runs from the edge to just past the middle, so that two arms meet.
      if (mark.up) DrawArm(canvas, mark.weight, false, cellLeft, cellTop, half + 1, cell);
      if (mark.down)
        DrawArm(canvas, mark.weight, false, cellLeft, cellTop + half, cell - half, cell);
      if (mark.left) DrawArm(canvas, mark.weight, true, cellLeft, cellTop, half + 1, cell);
      if (mark.right)
        DrawArm(canvas, mark.weight, true, cellLeft + half, cellTop, cell - half, cell);
    }
  }
}

}  // namespace

PixelImage StylePicture(const inscriber::Style& style) {
  Canvas canvas;
  DrawCard(canvas);
  try {
    // Two letters drawn too small to show their lines give way to the first one alone.
    constexpr int kSmallestCell = 4;
    const std::u32string sample = SampleWord(style);
    MarkGrid grid = SampleMarks(style, sample);
    if (CellSide(grid) < kSmallestCell && sample.size() > 1) {
      grid = SampleMarks(style, std::u32string_view(sample).substr(0, 1));
    }
    DrawMarks(canvas, grid, InkOf(style));
  } catch (const inscriber::StyleFileUnusable&) {
    DrawMissingMark(canvas);
  }
  return canvas.Take();
}

std::string ListedName(const inscriber::Style& style) {
  const std::string name = inscriber::SafeText(style.displayName);
  try {
    const bool usersOwn = inscriber::FindStyle(style.name) == nullptr;
    if (usersOwn && inscriber::reading::FontsLosingShape(style) > 0) return name + kDriftMark;
  } catch (const inscriber::StyleFileUnusable&) {
    // A style whose glyphs cannot be read is marked missing on its card instead.
  }
  return name;
}

std::optional<std::string> StyleProblem(const inscriber::Style& style) {
  try {
    style.admits(U'а');
  } catch (const inscriber::StyleFileUnusable& unusable) {
    return unusable.what();
  }
  return std::nullopt;
}

StyleCard MakeStyleCard(const inscriber::Style& style) {
  return {StylePicture(style), ListedName(style), StyleProblem(style)};
}

std::vector<StyleListItem> StyleListItems(std::span<const inscriber::Style> styles,
                                          PictureMaking making) {
  std::vector<StyleListItem> items;
  items.reserve(styles.size());
  for (std::size_t index = 0; index < styles.size(); ++index) {
    StyleListItem& item = items.emplace_back();
    item.name = making == PictureMaking::kNow ? ListedName(styles[index])
                                              : inscriber::SafeText(styles[index].displayName);
    if (styles[index].seed == SeedStyle::kStandard) {
      item.pictureFile = "style_standard.png";
    } else if (styles[index].seed == SeedStyle::kOld) {
      item.pictureFile = "style_old.png";
    } else if (making == PictureMaking::kNow) {
      item.picture = StylePicture(styles[index]);
    }
  }
  return items;
}

}  // namespace window_model
}  // namespace inscriber
