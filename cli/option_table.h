// The one table of inscribe's options: the parser, the help, the man page and the bash completion
// are all made from its rows.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/styles.h"

namespace inscriber::cli {

// What an option does, for the parser to act on.
enum class OptionKey {
  kStyle,
  kFormat,
  kInk,
  kBlank,
  kGallery,
  kCheck,
  kFit,
  kLines,
  kSave,
  kWordFile,
  kStyleFile,
  kLayout,
  kExportFont,
  kQuiet,
  kListStyles,
  kHelp,
  kVersion,
  kEndOfOptions,
};

// What the completion offers for an option's value.
enum class OptionValues { kNothing, kFiles, kFolders, kStyleNames, kFormatNames };

struct OptionRow {
  OptionKey key;
  std::string_view name;       // "--style"; "--" for the end of the options
  std::string_view shortName;  // "-s", or empty
  std::string_view argument;   // the value's name in the help, "NAME"; empty for a switch
  // The help as --help wraps it, a line break between its lines; "{default}" stands for the
  // default value and "{choices}" for the names of the values, made from the program's tables.
  std::string_view help;
  OptionValues values = OptionValues::kNothing;
};

// The options in the order the help lists them.
std::span<const OptionRow> OptionRows();

// The row spelt `spelling` ("--style" or "-s"), or nullptr.
const OptionRow* FindOption(std::string_view spelling);

// The row's spellings and value as the help's left column shows them: "-s, --style NAME".
std::string OptionTerm(const OptionRow& row);

// The row's help with its default and choices filled in from `styles` and the format table,
// wrapped as --help shows it: lines separated by '\n', without a final one.
std::string OptionHelp(const OptionRow& row, std::span<const Style> styles = BuiltInStyles());

// The names the completion offers for the row's value (the built-in styles, every format).
std::vector<std::string_view> CompletionNames(const OptionRow& row);

// The help's Options list: one row per option, the help in a column of its own.
std::string OptionListText(std::span<const Style> styles = BuiltInStyles());

}  // namespace inscriber::cli
