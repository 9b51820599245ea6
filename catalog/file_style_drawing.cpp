// Reads a user's style file whole on its first use and draws with what it built, or keeps the
// problem that stopped it.
#include "catalog/file_style_drawing.h"

#include "catalog/style_catalog.h"
#include "catalog/style_file_bytes.h"

namespace inscriber {
// Loaded() stands behind the forwarded drawing calls: it returns the published pointer without
// locking or, under the mutex, runs Load() and publishes the result. A Load() that returns has set
// exactly one of drawing_ and problem_, and neither is replaced later, so the returned reference
// lives as long as this object.
inline namespace catalog {

FileStyleDrawing::FileStyleDrawing(std::filesystem::path path, const StyleFile& header)
    : path_(std::move(path)), id_(header.id), draw_(header.draw) {}

const StyleDrawing& FileStyleDrawing::Loaded() const {
  if (const StyleDrawing* ready = ready_.load(std::memory_order_acquire)) return *ready;
  std::lock_guard lock(loading_);
  // A kept problem counts as an attempt, so a file that failed is not read again.
  if (!drawing_ && !problem_) Load();
  if (problem_) throw StyleFileUnusable(*problem_);
  // Pairs with the acquire load above: a thread that sees the pointer also sees the finished
  // drawing.
  ready_.store(drawing_.get(), std::memory_order_release);
  return *drawing_;
}

void FileStyleDrawing::Load() const {
  StyleFileProblem problem{Utf8Path(path_), 0, {}};
  try {
    const FileBytes read = ReadStyleFileBytes(path_, FilePart::kWhole);
    if (!read.bytes) {
      problem.message = read.failure;
    } else if (StyleBuilding built = BuildStyle(*read.bytes); !built.style) {
      problem.line = built.error->line;
      problem.message = built.error->message;
    } else if (built.style->name != id_ ||
               built.style->drawing->DrawsLines() != (draw_ == DrawMode::kOutline)) {
      problem.message = "the file changed since its header was read";
    } else {
      drawing_ = built.style->drawing;
      return;
    }
  } catch (const std::bad_alloc&) {
    problem.message = "cannot read: out of memory";
  } catch (...) {
    problem.message = "cannot read: unknown failure";
  }
  problem_ = std::move(problem);
}

}  // namespace catalog
}  // namespace inscriber
