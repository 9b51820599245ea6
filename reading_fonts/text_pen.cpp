// Sets characters one after another, remembering each character's face and advance.
#include "reading_fonts/text_pen.h"

namespace inscriber::reading {

// Lays out characters by adding up advances, with kerning only between neighbours drawn by one
// face. Place and MoveTo get a character's face and advance from DrawnOf, which computes them once
// and then serves them from the byte-indexed list or the hash map. Position, previous face and
// previous character carry over between calls, so their order matters.
const TextPen::Drawn& TextPen::DrawnOf(char32_t character) {
  const auto lookUp = [&] {
    Drawn entry;
    entry.face = DrawingFace(font_, character);
    if (entry.face) {
      entry.advance = *entry.face->AdvanceEm(character) * font_.sizePx + font_.letterSpacingPx;
    }
    return entry;
  };
  if (character < kIndexed) {
    std::uint8_t& slot = slotOf_[character];
    if (slot != kNotMet) return met_[slot - 1];
    // A slot stores the index plus one because 0 means not met, so a byte can name 255 entries;
    // later characters go to the map.
    if (met_.size() < UINT8_MAX) {
      met_.push_back(lookUp());
      slot = static_cast<std::uint8_t>(met_.size());
      return met_.back();
    }
  }
  auto found = others_.find(character);
  if (found == others_.end()) found = others_.emplace(character, lookUp()).first;
  return found->second;
}

std::optional<double> TextPen::Place(char32_t character) {
  const Drawn& entry = DrawnOf(character);
  if (!entry.face) {
    previousFace_ = nullptr;
    return {};
  }
  if (previousFace_ == entry.face && entry.face->KernsAfter(previous_)) {
    position_ += entry.face->KerningEm(previous_, character) * font_.sizePx;
  }
  const double start = position_;
  position_ += entry.advance;
  previousFace_ = entry.face;
  previous_ = character;
  return start;
}

void TextPen::MoveTo(double position, char32_t previous) {
  position_ = position;
  previous_ = previous;
  previousFace_ = DrawnOf(previous).face;
}

void TextPen::StartLine() {
  position_ = 0;
  previousFace_ = nullptr;
}

}  // namespace inscriber::reading
