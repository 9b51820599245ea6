// The one file inside a zip archive, as FIGlet and TOIlet read packed fonts: stored or deflated,
// its size and checksum checked, with a ceiling on what it may unpack to.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace inscriber::figlet {

// True when the bytes start as a zip archive does ("PK\3\4").
bool LooksLikeZip(std::string_view bytes);

struct ZipMember {
  std::string bytes;  // the member's content, when error is empty
  std::string error;  // why the archive cannot be used
};

// The content of an archive that holds exactly one file; an archive of several files, a method
// other than stored or deflate, a damaged stream or a content larger than `maxBytes` is an error.
ZipMember ReadOnlyZipMember(std::string_view archive, std::size_t maxBytes);

}  // namespace inscriber::figlet
