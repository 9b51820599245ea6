// Reads and decodes inscribe's word.
#include "cli/word_input.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/utf8_path.h"
#include "cli/open_file.h"
#include "engine/unicode_text.h"

namespace inscriber::cli {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The whole stream, or the reason it could not be read to its end. The bytes are read straight
// into the string, sized for the bytes expected and one more, so that the end of a file read whole
// is found without growing it.
std::string ReadAll(std::FILE* stream, const std::string& what, std::size_t expectedSize = 0) {
  std::string bytes(std::max<std::size_t>(expectedSize + 1, 1 << 12), '\0');
  std::size_t filled = 0;
  errno = 0;
  while (true) {
    filled += std::fread(bytes.data() + filled, 1, bytes.size() - filled, stream);
    if (filled < bytes.size()) break;
    bytes.resize(bytes.size() * 2);
  }
  if (std::ferror(stream) != 0) {
    const int reason = errno;
    throw InputError("cannot read " + what + ": " +
                     (reason != 0 ? std::strerror(reason) : "read error"));
  }
  bytes.resize(filled);
  return bytes;
}

std::string ReadFile(const std::filesystem::path& path) {
  const std::string name = PathToUtf8(path);
  // Some systems open a folder and fail at the first read, others refuse to open it: either way
  // the reason given is the same.
  std::error_code notAFolder;
  if (std::filesystem::is_directory(path, notAFolder)) {
    throw InputError("cannot read " + name + ": " + std::strerror(EISDIR));
  }
  const std::unique_ptr<std::FILE, FileCloser> file(OpenForReading(path));
  if (!file) throw InputError("cannot read " + name + ": " + std::strerror(errno));
  std::error_code unknownSize;
  const std::uintmax_t size = std::filesystem::file_size(path, unknownSize);
  return ReadAll(file.get(), name, unknownSize ? 0 : static_cast<std::size_t>(size));
}

std::string JoinedWords(const std::vector<std::string>& words) {
  std::string word;
  for (const std::string& part : words) {
    if (&part != &words.front()) word += ' ';
    word += part;
  }
  return word;
}

}  // namespace

std::string ReadWordBytes(const CommandLine& commandLine) {
  if (commandLine.wordFile) return ReadFile(*commandLine.wordFile);
  if (!commandLine.words.empty()) return JoinedWords(commandLine.words);
  return ReadAll(stdin, "standard input");
}

std::u32string DecodeWord(const std::string& bytes) {
  Utf8Decoding decoded = DecodeUtf8(bytes);
  if (decoded.errorOffset) {
    throw InputError("the word is not valid UTF-8 (byte " + std::to_string(*decoded.errorOffset) +
                     ")");
  }
  return std::move(decoded.text);
}

}  // namespace inscriber::cli
