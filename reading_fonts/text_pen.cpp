// Sets characters one after another, remembering each character's face and advance.
#include "text_pen.h"

namespace inscription::reading {

const TextPen::Drawn& TextPen::drawn(char32_t character) {
  auto found = drawn_.find(character);
  if (found == drawn_.end()) {
    Drawn entry;
    entry.face = DrawingFace(font_, character);
    if (entry.face) {
      entry.advance = *entry.face->advanceEm(character) * font_.sizePx + font_.letterSpacingPx;
    }
    found = drawn_.emplace(character, entry).first;
  }
  return found->second;
}

std::optional<double> TextPen::place(char32_t character) {
  const Drawn& entry = drawn(character);
  if (!entry.face) {
    previousFace_ = nullptr;
    return {};
  }
  if (previousFace_ == entry.face) {
    position_ += entry.face->kerningEm(previous_, character) * font_.sizePx;
  }
  const double start = position_;
  position_ += entry.advance;
  previousFace_ = entry.face;
  previous_ = character;
  return start;
}

void TextPen::startLine() {
  position_ = 0;
  previousFace_ = nullptr;
}

}  // namespace inscription::reading
