// The notice of what a style removed from a word: how many characters and which, each distinct
// character once in the order first met, the invisible ones as U+XXXX.
#pragma once

#include <string>
#include <string_view>

namespace inscriber {
inline namespace app {

// The notice for a word and the word as the style cleaned it (its admitted characters, in order),
// or an empty string when nothing was removed. A final line break of the word (LF or CR LF) is the
// end of the input, not a removed character.
std::string RemovedCharactersNotice(std::u32string_view word, std::u32string_view cleaned,
                                    std::string_view styleName);

// True for a character that cannot be seen on its own: controls, spaces, format characters,
// combining marks, variation selectors, fillers, surrogates, private-use code points and
// non-characters.
bool IsShownAsCodePoint(char32_t character);

}  // namespace app
}  // namespace inscriber
