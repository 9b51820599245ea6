// Reading a style file's bytes from the disk without ever throwing: a file that fails while it is
// read (a failing disk, a dropped network mount, /proc/self/mem) gives the system's reason.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace inscriber {
inline namespace catalog {

// What to read of a file: all of it, or its header (up to its first 'glyph' line).
enum class FilePart { kWhole, kHeader };

struct FileBytes {
  std::optional<std::string> bytes;  // at most the limit + 1 of them
  std::string failure;               // "cannot read: REASON" or "the file is larger than 1 MiB"
};

// The largest file read, and how a message says it ("1 MiB").
struct ByteLimit {
  std::size_t bytes;
  std::string_view text;
};

// A "*.style" file: at most kMaxStyleFileBytes.
FileBytes ReadStyleFileBytes(const std::filesystem::path& path, FilePart part) noexcept;

// A file of any kind within its own limit; kHeader stops after a style file's header.
FileBytes ReadLimitedFileBytes(const std::filesystem::path& path, FilePart part,
                               ByteLimit limit) noexcept;

}  // namespace catalog
}  // namespace inscriber
