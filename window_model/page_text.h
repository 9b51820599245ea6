// The text a browser shows of main.html: the rows of the page's DIV, one per line ending in <br>,
// with character references decoded and line breaks of the file taken as the spaces they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace inscriber {
inline namespace window_model {

// The page file's bytes (UTF-16LE after its byte-order mark, or UTF-8 without one) as the lines
// a browser shows, top first. A page without a DIV shows no line.
std::vector<std::u32string> ShownPageLines(std::string_view fileBytes);

}  // namespace window_model
}  // namespace inscriber
