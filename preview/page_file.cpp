// Saves main.html through a temporary file in the same folder.
#include "page_file.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <system_error>

namespace inscription {
namespace {

constexpr const char* kPageFileName = "main.html";
constexpr const char* kStreamWriteError = "Stream write error";

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

SaveError CannotCreate(const std::filesystem::path& page) {
  return SaveError("Cannot create file " + page.string());
}

// A name no other save uses: two saves racing in one folder never write the same temporary file.
std::filesystem::path TemporaryPath(const std::filesystem::path& page) {
  static std::atomic<unsigned> counter{0};
  static const unsigned seed = std::random_device{}();
  std::string suffix = ".";
  suffix.append(std::to_string(seed)).append(".").append(std::to_string(counter++)).append(".tmp");
  std::filesystem::path temporary = page;
  temporary += suffix;
  return temporary;
}

// Opens a new file for writing; fails rather than reuse a file that already exists.
FileHandle CreateNewFile(const std::filesystem::path& path) {
  return FileHandle(std::fopen(path.string().c_str(), "wbx"));
}

bool WriteWhole(FileHandle file, std::string_view bytes) {
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
  const bool flushed = std::fflush(file.get()) == 0;
  return written && flushed && std::fclose(file.release()) == 0;
}

}  // namespace

std::filesystem::path PreviewPagePath(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(folder, error);
  if (error) absolute = folder;
  return (absolute / kPageFileName).lexically_normal();
}

void SavePreviewPage(const std::filesystem::path& folder, std::string_view bytes) {
  const std::filesystem::path page = PreviewPagePath(folder);
  const std::filesystem::path temporary = TemporaryPath(page);
  FileHandle file = CreateNewFile(temporary);
  if (!file) throw CannotCreate(page);

  std::error_code ignored;
  if (!WriteWhole(std::move(file), bytes)) {
    std::filesystem::remove(temporary, ignored);
    throw SaveError(kStreamWriteError);
  }
  std::error_code renameError;
  std::filesystem::rename(temporary, page, renameError);
  if (renameError) {
    std::filesystem::remove(temporary, ignored);
    throw CannotCreate(page);
  }
}

}  // namespace inscription
