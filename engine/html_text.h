// Text that goes into the page's markup: the four characters that could change it, as references.
#pragma once

#include <string>
#include <string_view>

namespace inscription {

// True when the text holds '<', '>', '&' or '"'.
bool NeedsHtmlEscaping(std::string_view text);

// Appends the text with '<', '>', '&' and '"' written as decimal references ("&#60;").
void AppendHtmlEscaped(std::string& out, std::string_view text);

std::string HtmlEscaped(std::string_view text);

}  // namespace inscription
