// What --export-font writes: a built-in style as a FIGlet or TOIlet font file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "cli/command_line.h"

namespace inscriber::cli {

// The font file of the style --export-font names, in the chosen format or the style's own. Throws
// UsageError for a style that does not exist or cannot be written in that format.
std::string ExportedFontText(const CommandLine& commandLine);

// Writes the font to a file; false when the file cannot be made or written.
bool WriteFontFile(const std::filesystem::path& path, std::string_view text);

}  // namespace inscriber::cli
