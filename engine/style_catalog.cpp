// Builds styles from style files and from the built-in compact form, and says what a style draws.
#include "style_catalog.h"

#include <algorithm>
#include <memory>

#include "braille_drawing.h"
#include "cell_drawing.h"
#include "glyph_bitmaps.h"
#include "outline_drawing.h"

namespace inscription {
namespace {

// Turns a style description, read from file text or held in compact form, into a Style: its names,
// a drawing object and an admission test. Both routes meet in MakeStyle, which picks the drawing
// class by draw mode and fills in a default where ink or blank is unset. File text passes through
// ReadStyleFile first, and its error comes back in place of a style. DrawnRepertoire works from a
// finished style, probing its admission test to name what it draws.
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

Style MakeStyle(std::string id, std::string name, std::string description,
                const DrawingSettings& settings, std::shared_ptr<const GlyphBitmaps> glyphs) {
  std::shared_ptr<const StyleDrawing> drawing;
  // An outline is handed no ink, and braille neither ink nor blank, so those settings have no
  // effect there. Any other mode ends in the last branch and is drawn as cells.
  if (settings.draw == DrawMode::kOutline) {
    drawing = std::make_shared<OutlineDrawing>(
        std::move(glyphs), settings.lineKind, settings.stretch,
        settings.blank.value_or(std::string(kDefaultOutlineBlank)));
  } else if (settings.draw == DrawMode::kBraille) {
    drawing = std::make_shared<BrailleDrawing>(std::move(glyphs));
  } else {
    drawing = std::make_shared<CellDrawing>(
        std::move(glyphs), settings.ink.value_or(std::string(kDefaultInk)),
        settings.blank.value_or(std::string(kDefaultCellBlank)));
  }
  Style style{std::move(id), std::move(name), std::move(description), {}, std::move(drawing)};
  // The test holds a bare pointer to the drawing. The style's shared pointer keeps that drawing
  // alive, so a copy of the test must not outlive the last owner of the drawing.
  style.admits = [drawing = style.drawing.get()](char32_t c) { return drawing->admits(c); };
  return style;
}

// Empty text becomes "unset", which lets value_or in MakeStyle choose the default.
std::optional<std::string> Given(std::string_view text) {
  return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// Ё (U+0401) and ё (U+0451) lie outside the run from А (U+0410) to я (U+044F), so they are tested
// on their own.
bool IsRussian(char32_t c) {
  return (c >= U'А' && c <= U'я') || c == U'Ё' || c == U'ё';
}
bool IsOtherCyrillic(char32_t c) {
  return c >= 0x0400 && c <= 0x052F && !IsRussian(c);
}
bool IsLatin(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}
bool IsDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}
bool IsPunctuation(char32_t c) {
  return c >= U'!' && c <= U'~' && !IsLatin(c) && !IsDigit(c);
}
bool IsSpace(char32_t c) {
  return c == U' ';
}

// A group of characters a style may draw, and the range that holds them all.
struct Repertoire {
  std::string_view name;
  // The bounds only limit the scan and may take in strangers: 'A' to 'z' also spans '[' and '_',
  // which the predicate turns down.
  char32_t first;
  char32_t last;
  bool (*holds)(char32_t);
};

constexpr Repertoire kRepertoires[] = {
    {"Russian letters", 0x0401, 0x0451, IsRussian},
    {"other Cyrillic letters", 0x0400, 0x052F, IsOtherCyrillic},
    {"Latin letters", U'A', U'z', IsLatin},
    {"digits", U'0', U'9', IsDigit},
    {"punctuation", U'!', U'~', IsPunctuation},
    {"space", U' ', U' ', IsSpace},
};

}  // namespace

StyleBuilding BuildStyle(std::string_view bytes) {
  StyleFileReading reading = ReadStyleFile(bytes);
  if (!reading.style) return {std::nullopt, reading.error};
  return BuildStyle(*reading.style);
}

StyleBuilding BuildStyle(const StyleFile& file) {
  StyleBuilding building;
  // Refused here because MakeStyle would otherwise draw the text rows as cells.
  if (file.draw == DrawMode::kText) {
    building.error = StyleFileError{1,
                                    "draw: text is kept for the Old style's own glyph tables; "
                                    "draw a style in cells, as an outline or in braille"};
    return building;
  }
  building.style = MakeStyle(file.id, file.name, file.description,
                             {file.draw, file.ink, file.blank, file.lineKind, file.stretch},
                             std::make_shared<const GlyphBitmaps>(file));
  return building;
}

Style BuildCompiledStyle(const CompiledStyle& compiled) {
  return MakeStyle(std::string(compiled.id), std::string(compiled.name),
                   std::string(compiled.description),
                   {compiled.draw, Given(compiled.ink), Given(compiled.blank), compiled.lineKind,
                    compiled.stretch},
                   std::make_shared<const GlyphBitmaps>(compiled));
}

std::string DrawnRepertoire(const Style& style) {
  std::string text;
  for (const Repertoire& group : kRepertoires) {
    // The scan stops at the first admitted member, so a group is named once at most: a style with
    // just '5' and 'A' gives "Latin letters, digits", in table order.
    for (char32_t c = group.first; c <= group.last; ++c) {
      if (group.holds(c) && style.admits(c)) {
        text += text.empty() ? "" : ", ";
        text += group.name;
        break;
      }
    }
  }
  return text;
}

}  // namespace inscription
