// The texts both windows show, in UTF-8: the help box's opening lines, the text each control shows
// when the mouse moves over it, and the About window's lines. Where the build names no maker's
// address or wallet lines, the windows show the program's name, version and licence instead:
// nothing on screen is made up.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "catalog/style_folder.h"
#include "window_model/main_window_layout.h"

namespace inscriber {
inline namespace window_model {

// The site the inscriptions are made for.
inline constexpr const char* kSiteDomain = "vk.com";

// What the windows may say about the program and its maker.
struct ProgramFacts {
  std::string name;
  std::string version;
  std::string licence;
  std::string makerAddress;              // empty when the build names none
  std::vector<std::string> walletLines;  // three lines, or none
};

// The values this program was built with.
ProgramFacts BuiltProgramFacts();

// The help box's lines at start-up; the last is the maker's web address, or the program's name,
// version and licence.
std::vector<std::string> OpeningHelpLines(const ProgramFacts& facts);
std::vector<std::string> OpeningHelpLines();

// The help box's lines at start-up in a window that offers the user's own style files: the opening
// lines, then one line for every file that was skipped, naming it, its line and what is wrong.
std::vector<std::string> OpeningHelpLines(std::span<const inscriber::StyleFileProblem> problems);

// The help box's line for a style whose file was found unusable when its glyphs were read (the
// problem described).
std::string MissingStyleLine(const std::string& problem);

struct HoverText {
  ControlRole role;
  std::string text;
};

// The twelve controls with a hover text; no other control has one.
std::span<const HoverText> HoverTexts();

// The About window's three lines of its text box: the maker's wallet lines, or the program's name
// and version, its licence, and what the licence allows.
std::vector<std::string> AboutLines(const ProgramFacts& facts);
std::vector<std::string> AboutLines();

}  // namespace window_model
}  // namespace inscriber
