// Text from a font file made safe to show in a message, the way every user's text is shown.
#pragma once

#include <string>
#include <string_view>

namespace inscriber::figlet {

// The characters as UTF-8, each one that would act on a terminal written as U+XXXX.
std::string ShownText(std::u32string_view text);

}  // namespace inscriber::figlet
