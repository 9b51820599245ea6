// Builds styles from style files and from the built-in compact form, and says what a style draws.
#include "catalog/style_catalog.h"

#include <algorithm>
#include <memory>

#include "engine/alphabets.h"
#include "engine/braille_drawing.h"
#include "engine/cell_drawing.h"
#include "engine/glyph_bitmaps.h"
#include "engine/outline_drawing.h"

namespace inscriber {
// Style files and compiled styles both come down to DrawingSettings and a set of glyph bitmaps,
// from which MakeStyle chooses the drawing and the admission test. File text is parsed first, then
// checked by RefusedDrawing, and either step can end the building with an error in place of a
// style. Settings left out stay empty until MakeStyle puts in the default of the chosen way of
// drawing.
inline namespace catalog {
namespace {

constexpr std::string_view kDefaultInk = "lll";
constexpr std::string_view kDefaultCellBlank = "`";
constexpr std::string_view kDefaultOutlineBlank = " ";

// How a style draws, from its file's header or its compact form.
struct DrawingSettings {
  DrawMode draw;
  std::optional<std::string> ink;
  std::optional<std::string> blank;
  LineKind lineKind;
  std::size_t stretch;
};

// Ownership of the glyphs passes to the drawing, so the plain pointer for the admission test is
// taken before they are moved away.
Style MakeStyle(std::string id, std::string name, std::string description,
                const DrawingSettings& settings, std::shared_ptr<const GlyphBitmaps> glyphs) {
  // A character is admitted when the style has its glyph: asked of the bitmaps directly, with no
  // call through the drawing for every character of a word.
  const GlyphBitmaps* const bitmaps = glyphs.get();
  std::shared_ptr<const StyleDrawing> drawing;
  if (settings.draw == DrawMode::kOutline) {
    drawing = std::make_shared<OutlineDrawing>(
        std::move(glyphs), settings.lineKind, settings.stretch,
        settings.blank.value_or(std::string(kDefaultOutlineBlank)));
  } else if (settings.draw == DrawMode::kBraille) {
    // Braille receives only the glyphs: ink, blank, line kind and stretch have no effect here.
    drawing = std::make_shared<BrailleDrawing>(std::move(glyphs));
  } else {
    drawing = std::make_shared<CellDrawing>(
        std::move(glyphs), settings.ink.value_or(std::string(kDefaultInk)),
        settings.blank.value_or(std::string(kDefaultCellBlank)));
  }
  Style style{std::move(id), std::move(name), std::move(description), {}, std::move(drawing)};
  // The test does not keep the bitmaps alive, so a copy of it must not be used after the style's
  // drawing is gone.
  style.admits = [bitmaps](char32_t c) { return bitmaps->Draws(c); };
  return style;
}

// The compact form marks a missing setting with empty text; turning it into nullopt lets value_or
// supply the default, such as "lll" for the ink of cells.
std::optional<std::string> Given(std::string_view text) {
  return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

}  // namespace

StyleBuilding BuildStyle(std::string_view bytes) {
  StyleFileReading reading = ReadStyleFile(bytes);
  if (!reading.style) return {std::nullopt, reading.error};
  return BuildStyle(*reading.style);
}

std::optional<StyleFileError> RefusedDrawing(const StyleFile& file) {
  if (file.draw != DrawMode::kText) return std::nullopt;
  // Error lines start at 1, so a drawLine of 0 is reported as 1, while 7 stays 7.
  return StyleFileError{std::max<std::size_t>(file.drawLine, 1),
                        "draw: text is kept for the Old style's own glyph tables; "
                        "draw a style in cells, as an outline or in braille"};
}

StyleBuilding BuildStyle(const StyleFile& file) {
  StyleBuilding building;
  // The assignment inside the condition is meant: a refusal is kept in the result and the style
  // stays empty.
  if ((building.error = RefusedDrawing(file))) return building;
  building.style = MakeStyle(file.id, file.name, file.description,
                             {file.draw, file.ink, file.blank, file.lineKind, file.stretch},
                             std::make_shared<const GlyphBitmaps>(file));
  return building;
}

// RefusedDrawing is not asked here, so the compact form must not say kText: MakeStyle would draw
// it in cells.
Style BuildCompiledStyle(const CompiledStyle& compiled) {
  return MakeStyle(std::string(compiled.id), std::string(compiled.name),
                   std::string(compiled.description),
                   {compiled.draw, Given(compiled.ink), Given(compiled.blank), compiled.lineKind,
                    compiled.stretch},
                   std::make_shared<const GlyphBitmaps>(compiled));
}

std::string DrawnRepertoire(const Style& style) {
  return engine::DrawnRepertoire(style.admits);
}

}  // namespace catalog
}  // namespace inscriber
