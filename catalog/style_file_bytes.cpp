// Reads a style file in pieces, stopping after its header when only that is wanted, and turns every
// failure of the stream into a reason.
#include "catalog/style_file_bytes.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>

#include "engine/style_file.h"

namespace inscriber {
inline namespace catalog {
namespace {

// A header fits in the first piece; a whole file takes pieces twice as large each time.
constexpr std::size_t kFirstPieceBytes = 4 * 1024;

std::string ReasonOf(int error) {
  return error == 0 ? "read error" : std::generic_category().message(error);
}

// The file's size as the system reports it; a file that is not regular or cannot be looked at is
// refused here, before it is opened (a FIFO would block, a directory gives nothing).
std::string LargerThan(ByteLimit limit) {
  return "the file is larger than " + std::string(limit.text);
}

std::string SizeFailure(const std::filesystem::path& path, ByteLimit limit) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return "cannot read: " + error.message();
  if (size > limit.bytes) return LargerThan(limit);
  return {};
}

FileBytes ReadPieces(const std::filesystem::path& path, FilePart part, ByteLimit limit) {
  FileBytes read;
  std::ifstream stream(path, std::ios::binary);
  if (!stream) {
    read.failure = "cannot read: " + ReasonOf(errno);
    return read;
  }
  std::string bytes;
  // A file may say it is empty and still hold bytes (/proc), or grow while it is read: it is read
  // to its end, never past the largest file the reader takes.
  while (bytes.size() <= limit.bytes) {
    const std::size_t had = bytes.size();
    const std::size_t piece = std::max(kFirstPieceBytes, had);
    bytes.resize(had + piece);
    errno = 0;
    stream.read(bytes.data() + had, static_cast<std::streamsize>(piece));
    bytes.resize(had + static_cast<std::size_t>(stream.gcount()));
    if (stream.bad()) {
      read.failure = "cannot read: " + ReasonOf(errno);
      return read;
    }
    if (stream.eof()) break;
    if (part == FilePart::kHeader && HeaderEnd(bytes)) break;
  }
  if (bytes.size() > limit.bytes) {
    read.failure = LargerThan(limit);
    return read;
  }
  read.bytes = std::move(bytes);
  return read;
}

}  // namespace

FileBytes ReadStyleFileBytes(const std::filesystem::path& path, FilePart part) noexcept {
  return ReadLimitedFileBytes(path, part, {kMaxStyleFileBytes, "1 MiB"});
}

FileBytes ReadLimitedFileBytes(const std::filesystem::path& path, FilePart part,
                               ByteLimit limit) noexcept {
  try {
    if (std::string failure = SizeFailure(path, limit); !failure.empty()) {
      return {std::nullopt, failure};
    }
    return ReadPieces(path, part, limit);
  } catch (const std::bad_alloc&) {
    return {std::nullopt, "cannot read: out of memory"};
  } catch (const std::exception& error) {
    return {std::nullopt, std::string("cannot read: ") + error.what()};
  } catch (...) {
    return {std::nullopt, "cannot read: read error"};
  }
}

}  // namespace catalog
}  // namespace inscriber
