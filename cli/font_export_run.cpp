// Exports a built-in cell style as a font, named in its comment lines as this inscribe's work.
#include "cli/font_export_run.h"

#include <fstream>

#include "figlet_fonts/cell_style_source.h"
#include "figlet_fonts/font_export.h"

namespace inscriber::cli {

std::string ExportedFontText(const CommandLine& commandLine) {
  const figlet::CellStyleLookup lookup = figlet::BuiltInCellStyle(commandLine.exportedStyle);
  // An unknown style ends here as a usage error, before the lines below dereference lookup.source.
  if (!lookup.source) throw UsageError(lookup.error);
  // The format given with --format wins; without one, the style's own default is taken.
  const figlet::ExportFormat format =
      commandLine.exportFormat.value_or(figlet::DefaultExportFormat(*lookup.source));
  figlet::ExportedFont font =
      figlet::ExportFont(*lookup.source, format, "inscribe " INSCRIBER_VERSION);
  if (!font.error.empty()) throw UsageError(font.error);
  return std::move(font.text);
}

bool WriteFontFile(const std::filesystem::path& path, std::string_view text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  file.close();
  // Checked after close, because buffered bytes may fail only when flushed; a failed open also
  // leaves the stream in a failed state, so this one test covers all three steps.
  return file.good();
}

}  // namespace inscriber::cli
