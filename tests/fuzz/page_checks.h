// Invariants of the preview page, its byte form and the clipboard text for any title and rows.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace inscriber::fuzz {

// The page has the template's lines around the title and rows, and its bytes (built both ways)
// are FF FE followed by exactly those lines in UTF-16LE, each ending in CR LF. Title and rows must
// be valid UTF-8.
void CheckPage(std::string_view title, std::span<const std::string> rows);

// The clipboard text is every line followed by CR LF, the last one too.
void CheckClipboard(std::span<const std::string> lines);

}  // namespace inscriber::fuzz
