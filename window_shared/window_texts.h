// The texts both windows show, in UTF-8: the help box's opening lines, the text each control shows
// when the mouse moves over it, and the About window's lines.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace inscriber {

// The site the inscriptions are made for.
inline constexpr const char* kSiteDomain = "vk.com";

// The help box's lines at start-up; the last is the maker's web address.
std::vector<std::string> OpeningHelpLines();

struct HoverText {
  const char* controlName;  // the control's object name
  std::string text;
};

// The eleven controls with a hover text; no other control has one.
std::span<const HoverText> HoverTexts();

// The About window's three lines of its text box.
std::vector<std::string> AboutLines();

}  // namespace inscriber
