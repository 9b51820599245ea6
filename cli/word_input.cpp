// Reads and decodes inscribe's word.
#include "word_input.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "unicode_text.h"

namespace inscription::cli {
namespace {

std::string ReadAll(std::FILE* stream, std::size_t expectedSize = 0) {
  std::string bytes;
  bytes.reserve(expectedSize);
  char buffer[1 << 16];
  std::size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0) bytes.append(buffer, count);
  return bytes;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::FILE* file = std::fopen(path.string().c_str(), "rb");
  if (file == nullptr) {
    throw UsageError("cannot read " + path.string() + ": " + std::strerror(errno));
  }
  std::error_code ignored;
  const std::uintmax_t size = std::filesystem::file_size(path, ignored);
  std::string bytes = ReadAll(file, ignored ? 0 : static_cast<std::size_t>(size));
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) throw UsageError("cannot read " + path.string());
  return bytes;
}

}  // namespace

std::string ReadWordBytes(const CommandLine& commandLine) {
  if (commandLine.wordFile) return ReadFile(*commandLine.wordFile);
  if (!commandLine.words.empty()) {
    std::string word;
    for (const std::string& part : commandLine.words) {
      if (!word.empty() || &part != &commandLine.words.front()) word += ' ';
      word += part;
    }
    return word;
  }
  return ReadAll(stdin);
}

std::u32string DecodeWord(const std::string& bytes) {
  Utf8Decoding decoded = DecodeUtf8(bytes);
  if (decoded.errorOffset) {
    throw UsageError("the word is not valid UTF-8 (byte " + std::to_string(*decoded.errorOffset) +
                     ")");
  }
  return std::move(decoded.text);
}

}  // namespace inscription::cli
