// Reads a render's ink and blank from their buffers and holds them to inscribe's rules.
#include "web/binding/render_options.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/cell_string.h"
#include "engine/unicode_text.h"
#include "reading_fonts/fitted_options.h"
#include "web/binding/binding_call.h"

namespace inscriber::web {
namespace {

// The option's text as UTF-8, or nothing when none was given.
std::optional<std::string> CheckedCellString(const std::optional<std::u32string>& text,
                                             const std::string& option, bool takenByStyle,
                                             const inscriber::Style& style) {
  if (!text) return std::nullopt;
  if (!takenByStyle) {
    throw RefusedOptionError("the " + style.name + " style has no " + option + " to choose");
  }
  // A lone surrogate encodes to bytes that are no UTF-8, which the rule refuses.
  std::string bytes = inscriber::EncodeUtf8(*text);
  if (!inscriber::IsCellString(bytes)) {
    throw BadOptionValueError("the " + option +
                              " is not text a cell can become: " + kOptionTextRule);
  }
  return bytes;
}

}  // namespace

inscriber::RenderOptions TakeRenderOptions(const inscriber::Style& style) {
  // Both buffers are let go before either text is checked, so that neither outlives the call.
  const std::optional<std::u32string> ink = TakeOptionText(OptionText::kInk);
  const std::optional<std::u32string> blank = TakeOptionText(OptionText::kBlank);
  const inscriber::StyleDrawing& drawing = *style.drawing;
  inscriber::RenderOptions options;
  options.ink = CheckedCellString(ink, "ink", drawing.TakesInk(), style);
  options.blank = CheckedCellString(blank, "blank", drawing.TakesBlank(), style);
  return options;
}

const inscriber::reading::ReadingFont* ReadingFontAt(int index) {
  const auto fonts = inscriber::reading::ReadingFonts();
  if (index < 0) return nullptr;
  if (static_cast<std::size_t>(index) >= fonts.size()) {
    throw std::out_of_range("no reading font at this index");
  }
  return &fonts[static_cast<std::size_t>(index)];
}

void CheckFitTaken(const inscriber::Style& style, const inscriber::reading::ReadingFont* font) {
  if (font != nullptr && !style.drawing->TakesInk()) {
    throw RefusedOptionError("the " + style.name +
                             " style is not drawn in cells: fit is for cell styles");
  }
}

inscriber::RenderOptions FitToFont(const inscriber::Style& style,
                                   const inscriber::reading::ReadingFont* font,
                                   std::u32string_view word, inscriber::RenderOptions given) {
  if (font == nullptr || !style.drawing->TakesInk()) return given;
  return inscriber::reading::FittedOptions(style, *font, word, given);
}

}  // namespace inscriber::web
