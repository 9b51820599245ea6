// Makes styles of font files and lists the kinds of file a style folder holds.
#include "figlet_fonts/font_styles.h"

#include <algorithm>
#include <memory>

#include "engine/unicode_text.h"
#include "figlet_fonts/figlet_drawing.h"

namespace inscriber::figlet {
namespace {

constexpr std::size_t kMaxIdLength = 32;

// Works byte by byte on the UTF-8 stem, so "My Font.flf" gives "my-font" and a letter of two bytes
// gives two dashes. Different file names can therefore end up with the same id.
std::string IdOf(const std::filesystem::path& path) {
  const std::u8string stem = path.stem().u8string();
  std::string id;
  for (const char8_t c : stem) {
    const char lower =
        (c >= u8'A' && c <= u8'Z') ? static_cast<char>(c - u8'A' + u8'a') : static_cast<char>(c);
    const bool kept = (lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9');
    id += kept ? lower : '-';
  }
  // The id is pure ASCII by now, so a cut at any byte splits no character.
  if (id.size() > kMaxIdLength) id.resize(kMaxIdLength);
  return id.empty() ? "font" : id;
}

// Goes through u8string so that the text is UTF-8 whatever narrow encoding the platform uses for
// paths.
std::string FileName(const std::filesystem::path& path) {
  const std::u8string name = path.filename().u8string();
  return std::string(name.begin(), name.end());
}

bool IsRussianLetter(char32_t c) {
  return (c >= U'А' && c <= U'я') || c == U'Ё' || c == U'ё';
}

Style MakeStyle(std::string id, std::string name, std::string description,
                std::shared_ptr<const FigletFont> font, int layout) {
  auto drawing = std::make_shared<const FigletDrawing>(std::move(font), layout);
  Style style{std::move(id), std::move(name), std::move(description), {}, drawing};
  // The raw pointer stays valid because the style, and any copy of it, holds the drawing too.
  // Giving a style another drawing without a new `admits` would break that.
  style.admits = [raw = drawing.get()](char32_t c) { return raw->Admits(c); };
  return style;
}

}  // namespace

std::string RussianLettersDrawn(const Style& style) {
  std::u32string drawn;
  std::size_t all = 0;
  // The code points run Ё, А to я, ё, so the capital Ё is listed first and the small ё last. The
  // letters counted are 64 + 2 = 66.
  for (char32_t c = U'Ё'; c <= U'ё'; ++c) {
    if (!IsRussianLetter(c)) continue;
    ++all;
    if (style.admits(c)) drawn.push_back(c);
  }
  if (drawn.empty()) return "no Russian letters";
  if (drawn.size() == all) return "all " + std::to_string(all) + " Russian letters";
  std::string text = "Russian letters";
  for (const char32_t c : drawn) {
    text += ' ';
    AppendUtf8(text, c);
  }
  return text;
}

StyleBuilding BuildFontStyle(std::string_view bytes, const std::filesystem::path& path) {
  FontReading reading = ReadFigletFont(bytes);
  if (!reading.font)
    return {std::nullopt, StyleFileError{reading.error->line, reading.error->message}};
  auto font = std::make_shared<const FigletFont>(std::move(*reading.font));
  const std::string kind = font->kind == FontKind::kToilet ? "TOIlet" : "FIGlet";
  const std::string file = FileName(path);
  const int layout = font->HorizontalLayout();
  // The description starts empty because RussianLettersDrawn needs the finished style's `admits`.
  // The path only supplies names; the font comes from `bytes`.
  Style style = MakeStyle(IdOf(path), file, "", font, layout);
  style.description = kind + " font " + file + ", " + std::to_string(font->height) +
                      " rows high; " + RussianLettersDrawn(style);
  return {std::move(style), std::nullopt};
}

std::span<const StyleFileKind> StyleAndFontFileKinds() {
  // Static, because the returned span points into this array.
  static const StyleFileKind kinds[] = {
      StyleFileKinds().front(),
      {".flf", kMaxFontFileBytes, "8 MiB", BuildFontStyle},
      {".tlf", kMaxFontFileBytes, "8 MiB", BuildFontStyle},
  };
  return kinds;
}

bool IsFontStyle(const Style& style) {
  return dynamic_cast<const FigletDrawing*>(style.drawing.get()) != nullptr;
}

Style WithLayout(const Style& style, LayoutOverride layout) {
  const auto* drawing = dynamic_cast<const FigletDrawing*>(style.drawing.get());
  if (drawing == nullptr) return style;
  // The new drawing shares the parsed font with the old one, and only the layout differs. Id, name
  // and description stay the same.
  return MakeStyle(style.name, style.displayName, style.description, drawing->Font(),
                   ChosenLayout(*drawing->Font(), layout));
}

}  // namespace inscriber::figlet
