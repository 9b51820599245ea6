// FIGlet and TOIlet fonts as styles: a font file becomes a style named after the file, the kinds
// of file a style folder may hold, and a font style with another layout.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "catalog/style_catalog.h"
#include "catalog/style_folder.h"
#include "figlet_fonts/figlet_layout.h"

namespace inscriber::figlet {

// The style of a font file's bytes: its id is the file's name without the extension (lower case,
// other characters than a-z, 0-9 and '-' as '-'), its description says which font it is and which
// Russian letters it draws.
StyleBuilding BuildFontStyle(std::string_view bytes, const std::filesystem::path& path);

// "*.style", "*.flf" and "*.tlf": what a user's style folder or --style-file may hold.
std::span<const StyleFileKind> StyleAndFontFileKinds();

// True when the style is drawn with a font.
bool IsFontStyle(const Style& style);

// The font style laid out another way; the style itself when it is not drawn with a font.
Style WithLayout(const Style& style, LayoutOverride layout);

// The Russian letters a style draws, as "all 66 Russian letters", "no Russian letters" or the
// letters themselves ("Russian letters А Б В").
std::string RussianLettersDrawn(const Style& style);

}  // namespace inscriber::figlet
