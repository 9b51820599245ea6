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

class FileStyleDrawing final : public StyleDrawing {
 public:
  // The header as it was read from the file at the path; its glyphs are read later.
  FileStyleDrawing(std::filesystem::path path, const StyleFile& header);

  // Reads the glyphs now, once; throws StyleFileUnusable when the file cannot be used (the same
  // problem every time after).
  const StyleDrawing& Loaded() const;

  bool admits(char32_t character) const override { return Loaded().admits(character); }
  void renderRows(std::u32string_view cleanedWord, const RenderOptions& options,
                  const RowSink& sink) const override {
    Loaded().renderRows(cleanedWord, options, sink);
  }
  RowsMeasure measureRows(std::u32string_view cleanedWord,
                          const RenderOptions& options) const override {
    return Loaded().measureRows(cleanedWord, options);
  }
  // Known from the header, without reading the glyphs.
  bool takesInk() const override { return draw_ == DrawMode::kCells; }
  bool takesBlank() const override { return true; }
  bool drawsLines() const override { return draw_ == DrawMode::kOutline; }
  std::string_view ownInk() const override { return Loaded().ownInk(); }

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

}  // namespace inscriber
