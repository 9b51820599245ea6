// Opening a file by path with the system's own file-name functions (wide ones on Windows), so
// that names in any script work on every system locale.
#pragma once

#include <cstdio>
#include <filesystem>

namespace inscriber::cli {

// Opens the file for reading in binary mode; nullptr with errno set when it cannot be opened.
std::FILE* OpenForReading(const std::filesystem::path& path);

}  // namespace inscriber::cli
