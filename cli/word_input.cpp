// Reads and decodes inscribe's word.
#include "cli/word_input.h"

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

// The whole stream, or the reason it could not be read to its end.
std::string ReadAll(std::FILE* stream, const std::string& what, std::size_t expectedSize = 0) {
  std::string bytes;
  bytes.reserve(expectedSize);
  char buffer[1 << 16];
  std::size_t count = 0;
  errno = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0) bytes.append(buffer, count);
  if (std::ferror(stream) != 0) {
    const int reason = errno;
    throw InputError("cannot read " + what + ": " +
                     (reason != 0 ? std::strerror(reason) : "read error"));
  }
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
