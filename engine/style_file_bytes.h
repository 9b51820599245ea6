// Reading a style file's bytes from the disk without ever throwing: a file that fails while it is
// read (a failing disk, a dropped network mount, /proc/self/mem) gives the system's reason.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace inscription {

// What to read of a file: all of it, or its header (up to its first 'glyph' line).
enum class FilePart { kWhole, kHeader };

struct FileBytes {
  std::optional<std::string> bytes;  // at most kMaxStyleFileBytes + 1 of them
  std::string failure;               // "cannot read: REASON" or "the file is larger than 1 MiB"
};

FileBytes ReadStyleFileBytes(const std::filesystem::path& path, FilePart part) noexcept;

}  // namespace inscription
