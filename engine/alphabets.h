// The alphabets a style is measured against, and the text that says which of them a style draws in
// full and which letters it lacks of those it draws nearly.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/admission.h"

namespace inscriber {
inline namespace engine {

struct Alphabet {
  std::string_view name;      // "Russian"
  std::u32string_view upper;  // its capital letters; each has its small letter too
};

// Russian, Ukrainian, Belarusian, Serbian, Macedonian, Kazakh, Tatar and Latin.
std::span<const Alphabet> Alphabets();

// Every letter of the alphabet, capital then small.
std::u32string LettersOf(const Alphabet& alphabet);

// "Russian, Ukrainian, Latin letters in full, digits, punctuation, space; lacks Kazakh Ң ң": the
// alphabets drawn whole, the other groups drawn at all, and the letters missing from each alphabet
// of which the style draws at least half.
std::string DrawnRepertoire(const CharacterTest& admits);

}  // namespace engine
}  // namespace inscriber
