// The text of the error box: the error's message with the full stop the box adds.
#pragma once

#include <string>
#include <string_view>

namespace inscriber {
inline namespace app {

// Adds "." unless the message is empty or already ends in "." or a character that sorts before it.
std::string ErrorBoxText(std::string_view message);

}  // namespace app
}  // namespace inscriber
