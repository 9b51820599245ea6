// Text that goes into the page's markup: the characters that could change it, as references.
#pragma once

#include <string>
#include <string_view>

namespace inscriber {
inline namespace engine {

// True when the text holds '<', '>', '&' or '"'.
bool NeedsHtmlEscaping(std::string_view text);

// Appends the text with '<', '>', '&' and '"' written as decimal references ("&#60;").
void AppendHtmlEscaped(std::string& out, std::string_view text);

std::string HtmlEscaped(std::string_view text);

// The same for a row of an inscription, where a space is also written as a reference (a
// no-break space, "&#160;"): the page would run several spaces together and break the grid.
bool NeedsRowEscaping(std::string_view row);
void AppendRowEscaped(std::string& out, std::string_view row);
std::string RowEscaped(std::string_view row);

}  // namespace engine
}  // namespace inscriber
