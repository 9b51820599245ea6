// Text from a user's file made safe to show: characters that would act on a terminal or a text box
// instead of being seen (controls, bidi controls, line separators) are written as U+XXXX, so every
// front end shows a file's name, its texts and its messages as they are, never acted on.
#pragma once

#include <string>
#include <string_view>

namespace inscriber {
inline namespace engine {

// C0 and C1 controls, DEL, the bidi marks, embeddings, overrides and isolates, and the line and
// paragraph separators. The one rule for what a style's texts, ink and blank may not hold.
bool IsUnsafeCharacter(char32_t character);

// The text with every unsafe character written as U+XXXX and every byte that is not UTF-8 as the
// replacement character.
std::string SafeText(std::string_view utf8);

}  // namespace engine
}  // namespace inscriber
