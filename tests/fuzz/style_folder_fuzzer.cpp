// Fuzz target: raw bytes as a folder of several style files, some of them replaced by a read
// failure (a file that fails while read, a folder, a dangling link), read whole and by headers;
// never a crash, every file a style or one problem, every problem safe to show, no two styles of
// one id or name, and a style read by its header draws or says safely why it cannot.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/style_folder.h"
#include "engine/safe_text.h"
#include "engine/unicode_text.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using namespace inscriber;
namespace fs = std::filesystem;

// What stands at a file's place in the folder; the first byte of its piece chooses.
enum class Entry { kFile, kFailingRead, kFolder, kDanglingLink };

Entry EntryOf(std::string_view piece) {
  if (piece.empty()) return Entry::kFile;
  switch (static_cast<unsigned char>(piece[0]) % 16) {
    case 13:
      return Entry::kFailingRead;
    case 14:
      return Entry::kFolder;
    case 15:
      return Entry::kDanglingLink;
    default:
      return Entry::kFile;
  }
}

// The input's pieces, split at each 0xFF byte (never part of UTF-8), as files of one folder.
std::size_t WriteFolder(const fs::path& folder, std::string_view bytes) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::size_t count = 0;
  for (std::size_t start = 0; start <= bytes.size() && count < 12; ++count) {
    const std::size_t end = std::min(bytes.find('\xFF', start), bytes.size());
    const std::string_view piece = bytes.substr(start, end - start);
    const fs::path path = folder / ("f" + std::to_string(10 + count) + ".style");
    switch (EntryOf(piece)) {
      case Entry::kFile:
        std::ofstream(path, std::ios::binary) << piece;
        break;
      case Entry::kFailingRead:
        fs::create_symlink("/proc/self/mem", path);
        break;
      case Entry::kFolder:
        fs::create_directory(path);
        break;
      case Entry::kDanglingLink:
        fs::create_symlink(folder / "nowhere", path);
        break;
    }
    start = end + 1;
  }
  return count;
}

void CheckSafe(const std::string& text) {
  const Utf8Decoding decoded = DecodeUtf8(text);
  FUZZ_REQUIRE(!decoded.errorOffset);
  for (const char32_t character : decoded.text) FUZZ_REQUIRE(!IsUnsafeCharacter(character));
}

void CheckFolder(const FolderStyles& read, std::size_t files) {
  FUZZ_REQUIRE(read.styles.size() + read.problems.size() == files);
  std::set<std::string> ids;
  std::set<std::string> names;
  for (const Style& style : read.styles) {
    FUZZ_REQUIRE(ids.insert(style.name).second);
    FUZZ_REQUIRE(names.insert(style.displayName).second);
  }
  for (const StyleFileProblem& problem : read.problems) {
    FUZZ_REQUIRE(!problem.aboutFolder);
    CheckSafe(DescribeProblem(problem));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path folder =
      fs::temp_directory_path() / ("style-folder-fuzz-" + std::to_string(::getpid()));
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::size_t files = WriteFolder(folder, bytes);
  const FolderStyles whole = LoadStyleFolder(folder, {}, StyleReading::kWhole);
  CheckFolder(whole, files);
  const FolderStyles headers = LoadStyleFolder(folder, {}, StyleReading::kHeaders);
  CheckFolder(headers, files);
  // A style read by its header draws once its glyphs are read, or throws what is wrong with them.
  for (const Style& style : headers.styles) {
    try {
      style.admits(U'а');
    } catch (const StyleFileUnusable& unusable) {
      CheckSafe(unusable.what());
    }
  }
  return 0;
}
