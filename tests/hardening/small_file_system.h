// A tiny tmpfs mounted for one test, in a mount namespace of the test's own, to run out of space
// or of file slots on purpose.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace inscriber::testing {

class SmallFileSystem {
 public:
  // Mounts a tmpfs of the given size and number of files (the root folder counts as one) at a new
  // folder. When that is not permitted, mounted() is false and whyNot() says why.
  SmallFileSystem(std::size_t bytes, std::size_t files);
  ~SmallFileSystem();
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& whyNot() const { return whyNot_; }
  const std::filesystem::path& folder() const { return folder_; }

  // The bytes still free for file data.
  std::size_t freeBytes() const;

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
  std::string whyNot_;
};

}  // namespace inscriber::testing
