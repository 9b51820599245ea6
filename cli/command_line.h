// Parsing of inscribe's command line, driven by the option table, the style table and the output
// format table, and the help and version texts made from the same tables.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/inscription_output.h"
#include "catalog/styles.h"
#include "figlet_fonts/figlet_layout.h"
#include "figlet_fonts/font_export.h"
#include "reading_fonts/reading_font_list.h"

namespace inscriber::cli {

enum class Action { kRender, kHelp, kVersion, kListStyles, kGallery, kCheck, kExportFont };

struct CommandLine {
  Action action = Action::kRender;
  const Style* style = nullptr;          // set by ResolveStyle
  std::optional<std::string> styleName;  // the --style given, until ResolveStyle finds it
  std::optional<std::string> styleFile;  // the --style-file FILE given
  bool styleFileLast = false;            // --style-file came after the last --style
  bool styleChosen = false;              // a style was chosen, by --style or a usable --style-file
  RenderOptions options;                 // the ink and blank chosen with --ink and --blank
  OutputFormat format = OutputFormats().front().format;
  std::optional<std::filesystem::path> saveFolder;
  std::optional<std::filesystem::path> wordFile;
  std::vector<std::string> words;  // the WORD arguments, joined by single spaces when rendered
  bool quiet = false;              // no notice of removed characters
  bool eachLine = false;           // every line of the input is a word of its own
  // The reading font --fit chose the ink and blank for, or none.
  const reading::ReadingFont* fit = nullptr;
  std::optional<figlet::LayoutOverride> layout;      // --layout: how a font's glyphs are laid out
  std::string exportedStyle;                         // --export-font STYLE
  std::optional<figlet::ExportFormat> exportFormat;  // --format flf|tlf with --export-font
};

// A command line that cannot be obeyed; what() says why.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses the arguments after the program name, UTF-8, choosing among the given styles; the style
// of --style-file is `fileStyle`, read beforehand (nullptr when it could not be used). Throws
// UsageError.
CommandLine ParseCommandLine(std::span<const std::string_view> arguments,
                             std::span<const Style> styles = BuiltInStyles(),
                             const Style* fileStyle = nullptr);

// The FILE of --style-file FILE, found before the styles are read; nothing without one.
std::optional<std::string_view> StyleFileArgument(std::span<const std::string_view> arguments);

// The two steps of ParseCommandLine: the arguments alone, leaving the style by its name, so that
// the styles need only be read once the command is known; then the style found among the given
// ones, and the ink and blank checked against it. Both throw UsageError.
CommandLine ParseArguments(std::span<const std::string_view> arguments);
// The style of a usable --style-file is `fileStyle` (nullptr when it could not be used: the style
// stays as --style or the default gives it).
void ResolveStyle(CommandLine& commandLine, std::span<const Style> styles,
                  const Style* fileStyle = nullptr);

// --help: the intro, the Options list made from the option table, then the reference.
std::string HelpText(std::span<const Style> styles = BuiltInStyles());
// The help's usage line and description, before the Options list.
std::string HelpIntroText();
// The help after the Options list: the styles, the reading fonts, the formats, saving and the exit
// status, each a titled paragraph or list.
std::string HelpReferenceText(std::span<const Style> styles = BuiltInStyles());
std::string VersionText();
// One line per reading font: its id, its name and who reads posts in it.
std::string ReadingFontListText();
// Whether the style list says of a style that loses its shape in some reading fonts.
enum class ShapeMarks { kLeftOut, kShown };
// One line per style: its name, its list name, what it looks like and which characters it draws;
// with kShown, "; does not keep its shape in N reading fonts" (judged on the Russian alphabet) for
// a style that does not.
std::string StyleListText(std::span<const Style> styles = BuiltInStyles(),
                          ShapeMarks marks = ShapeMarks::kLeftOut);

}  // namespace inscriber::cli
