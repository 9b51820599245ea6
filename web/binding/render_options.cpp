// Reads a render's ink and blank from their buffers and holds them to inscribe's rules.
#include "render_options.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "binding_call.h"
#include "cell_string.h"
#include "fitted_options.h"
#include "unicode_text.h"

namespace inscriber::web {
namespace {

// The option's text as UTF-8, or nothing when none was given.
std::optional<std::string> CheckedCellString(const std::optional<std::u32string>& text,
                                             const std::string& option, bool takenByStyle,
                                             const inscription::Style& style) {
  if (!text) return std::nullopt;
  if (!takenByStyle) {
    throw RefusedOptionError("the " + style.name + " style has no " + option + " to choose");
  }
  // A lone surrogate encodes to bytes that are no UTF-8, which the rule refuses.
  std::string bytes = inscription::EncodeUtf8(*text);
  if (!inscription::IsCellString(bytes)) {
    throw BadOptionValueError("the " + option +
                              " is not text a cell can become: " + kOptionTextRule);
  }
  return bytes;
}

}  // namespace

inscription::RenderOptions TakeRenderOptions(const inscription::Style& style) {
  // Both buffers are let go before either text is checked, so that neither outlives the call.
  const std::optional<std::u32string> ink = TakeOptionText(OptionText::kInk);
  const std::optional<std::u32string> blank = TakeOptionText(OptionText::kBlank);
  const inscription::StyleDrawing& drawing = *style.drawing;
  inscription::RenderOptions options;
  options.ink = CheckedCellString(ink, "ink", drawing.takesInk(), style);
  options.blank = CheckedCellString(blank, "blank", drawing.takesBlank(), style);
  return options;
}

const inscription::reading::ReadingFont* ReadingFontAt(int index) {
  const auto fonts = inscription::reading::ReadingFonts();
  if (index < 0) return nullptr;
  if (static_cast<std::size_t>(index) >= fonts.size()) {
    throw std::out_of_range("no reading font at this index");
  }
  return &fonts[static_cast<std::size_t>(index)];
}

void CheckFitTaken(const inscription::Style& style, const inscription::reading::ReadingFont* font) {
  if (font != nullptr && !style.drawing->takesInk()) {
    throw RefusedOptionError("the " + style.name +
                             " style is not drawn in cells: fit is for cell styles");
  }
}

inscription::RenderOptions FitToFont(const inscription::Style& style,
                                     const inscription::reading::ReadingFont* font,
                                     std::u32string_view word, inscription::RenderOptions given) {
  if (font == nullptr || !style.drawing->takesInk()) return given;
  return inscription::reading::FittedOptions(style, *font, word, given);
}

}  // namespace inscriber::web
