// The reading fonts and their fallback chains. Tahoma's page names "arial" after it, which is
// Liberation Sans on Debian and has Arial's metrics; every font then falls back to DejaVu Sans for
// box-drawing, block and braille characters, to Noto Color Emoji for emoji and to Noto Sans
// Symbols 2 for the rest.
#include "reading_fonts/reading_font_list.h"

#include <array>

#include "reading_fonts/advance_table.h"

namespace inscriber::reading {
namespace {

// The order is the fallback order DrawingFace follows, and each id has to match a face of the
// advance table, or that face is passed over. These arrays must last as long as kReadingFonts,
// whose entries hold only spans of them.
constexpr std::array<std::string_view, 5> kTahomaFaces = {
    "tahoma", "liberation-sans", "dejavu-sans", "noto-color-emoji", "noto-sans-symbols-2"};
constexpr std::array<std::string_view, 4> kRobotoFaces = {
    "roboto", "dejavu-sans", "noto-color-emoji", "noto-sans-symbols-2"};
constexpr std::array<std::string_view, 4> kOpenSansFaces = {
    "open-sans", "dejavu-sans", "noto-color-emoji", "noto-sans-symbols-2"};
constexpr std::array<std::string_view, 4> kLiberationFaces = {
    "liberation-sans", "dejavu-sans", "noto-color-emoji", "noto-sans-symbols-2"};
constexpr std::array<std::string_view, 3> kDejaVuFaces = {"dejavu-sans", "noto-color-emoji",
                                                          "noto-sans-symbols-2"};
constexpr std::array<std::string_view, 4> kNotoFaces = {"noto-sans", "dejavu-sans",
                                                        "noto-color-emoji", "noto-sans-symbols-2"};

// Pixels added to every character's advance, whatever the font size; the Tahoma entry uses 0
// instead.
constexpr double kTodaysSpacing = -0.1;

constexpr std::string_view kPhones = "the site's app and mobile pages on Android";
constexpr std::string_view kArial = "Windows desktops (Arial's metrics)";
constexpr std::string_view kLinux = "Linux desktops";
constexpr std::string_view kNoto = "Android, ChromeOS and Linux system interfaces";
constexpr std::string_view kOpen = "Linux desktops and sites that choose it";

// The order matters: StyleDrifts returns its results in it, and SummariseShape matches them to
// names by index. The array size must follow the number of entries, since a size too large
// compiles and leaves fonts with empty ids and no faces at the end.
const std::array<ReadingFont, 11> kReadingFonts = {{
    {"tahoma-11", "Tahoma 11 px", "the site as it was, and the preview page", 11, 0, kTahomaFaces},
    {"roboto-13", "Roboto 13 px", kPhones, 13, kTodaysSpacing, kRobotoFaces},
    {"roboto-15", "Roboto 15 px", kPhones, 15, kTodaysSpacing, kRobotoFaces},
    {"open-sans-13", "Open Sans 13 px", kOpen, 13, kTodaysSpacing, kOpenSansFaces},
    {"open-sans-15", "Open Sans 15 px", kOpen, 15, kTodaysSpacing, kOpenSansFaces},
    {"liberation-sans-13", "Liberation Sans 13 px", kArial, 13, kTodaysSpacing, kLiberationFaces},
    {"liberation-sans-15", "Liberation Sans 15 px", kArial, 15, kTodaysSpacing, kLiberationFaces},
    {"dejavu-sans-13", "DejaVu Sans 13 px", kLinux, 13, kTodaysSpacing, kDejaVuFaces},
    {"dejavu-sans-15", "DejaVu Sans 15 px", kLinux, 15, kTodaysSpacing, kDejaVuFaces},
    {"noto-sans-13", "Noto Sans 13 px", kNoto, 13, kTodaysSpacing, kNotoFaces},
    {"noto-sans-15", "Noto Sans 15 px", kNoto, 15, kTodaysSpacing, kNotoFaces},
}};

}  // namespace

// The span covers a static array, so it and the pointers FindReadingFont returns stay valid while
// the program runs.
std::span<const ReadingFont> ReadingFonts() {
  return kReadingFonts;
}

// Ids are compared exactly, case included, and the first match wins, so a repeated id would hide
// the later font.
const ReadingFont* FindReadingFont(std::string_view id) {
  for (const ReadingFont& font : kReadingFonts) {
    if (font.id == id) return &font;
  }
  return nullptr;
}

std::string ReadingFontIds() {
  std::string ids;
  for (const ReadingFont& font : kReadingFonts) {
    if (!ids.empty()) ids += ", ";
    ids += font.id;
  }
  return ids;
}

// A face id missing from the table is skipped and the search goes on. The test is whether an
// advance exists, not its size, so a character of width 0 still counts as drawn by that face.
const FontFace* DrawingFace(const ReadingFont& font, char32_t character) {
  for (std::string_view faceId : font.faces) {
    const FontFace* face = FindFontFace(faceId);
    if (face && face->AdvanceEm(character)) return face;
  }
  return nullptr;
}

// An advance of 0.5 em in a 13 px font with -0.1 px spacing gives 0.5 * 13 - 0.1 = 6.4 px. Kerning
// depends on the neighbour and is not included.
std::optional<double> CharacterAdvancePx(const ReadingFont& font, char32_t character) {
  const FontFace* face = DrawingFace(font, character);
  if (!face) return {};
  // The optional cannot be empty here, because DrawingFace returns only a face that has the
  // character.
  return *face->AdvanceEm(character) * font.sizePx + font.letterSpacingPx;
}

}  // namespace inscriber::reading
