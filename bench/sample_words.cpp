// Builds the benchmarks' sample words from one repeated pattern.
#include "bench/sample_words.h"

namespace inscriber::bench {
namespace {

// Eighty-four characters: eleven digits, five refused characters (Q, !, 😀, z, ?) and Russian
// letters, capitals, Ё and ё among them.
constexpr std::u32string_view kPattern =
    U"Съешь1жеQещё2этих3мягких4французских!5булок6да7выпей😀8чаю9"
    U"ЁлкаzЮгА0ЯмаЭхоЙод?Щи1ЦапФ";

}  // namespace

std::u32string SampleWord(std::size_t length) {
  std::u32string word;
  word.reserve(length);
  while (word.size() < length) {
    word.append(kPattern.substr(0, length - word.size()));
  }
  return word;
}

}  // namespace inscriber::bench
