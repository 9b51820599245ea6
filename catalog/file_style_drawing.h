// A user's style whose glyphs are read when it is first used: listing a folder reads only each
// file's header, and a window reads a style's glyphs when its card is first drawn.
#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "catalog/style_file_problem.h"
#include "engine/style_drawing.h"
#include "engine/style_file.h"

namespace inscriber {
inline namespace catalog {

class FileStyleDrawing final : public StyleDrawing {
 public:
  // The header as it was read from the file at the path; its glyphs are read later.
  FileStyleDrawing(std::filesystem::path path, const StyleFile& header);

  // Reads the glyphs now, once; throws StyleFileUnusable when the file cannot be used (the same
  // problem every time after).
  const StyleDrawing& Loaded() const;

  bool Admits(char32_t character) const override { return Loaded().Admits(character); }
  void RenderRows(std::u32string_view cleanedWord, const RenderOptions& options,
                  const RowSink& sink) const override {
    Loaded().RenderRows(cleanedWord, options, sink);
  }
  void StreamClipboardRows(std::u32string_view cleanedWord, const RenderOptions& options,
                           const RowPartSink& sink) const override {
    Loaded().StreamClipboardRows(cleanedWord, options, sink);
  }
  RowsMeasure MeasureRows(std::u32string_view cleanedWord,
                          const RenderOptions& options) const override {
    return Loaded().MeasureRows(cleanedWord, options);
  }
  // Known from the header, without reading the glyphs.
  bool TakesInk() const override { return draw_ == DrawMode::kCells; }
  bool TakesBlank() const override { return true; }
  bool DrawsLines() const override { return draw_ == DrawMode::kOutline; }
  std::string_view OwnInk() const override { return Loaded().OwnInk(); }

 private:
  void Load() const;

  std::filesystem::path path_;
  std::string id_;
  DrawMode draw_;
  mutable std::mutex loading_;
  mutable std::shared_ptr<const StyleDrawing> drawing_;
  mutable std::atomic<const StyleDrawing*> ready_{nullptr};
  mutable std::optional<StyleFileProblem> problem_;
};

}  // namespace catalog
}  // namespace inscriber
