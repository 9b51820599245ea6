// The lead-in table: groups of first letters and the left edge each of them needs.
#include "engine/lead_in.h"

#include <string_view>

#include "engine/unicode_text.h"

namespace inscriber {
inline namespace engine {
namespace {

struct LeadInRule {
  std::string_view firstLetters;  // UTF-8
  LeadIn column;                  // rows 0 to 5
};

// Tried in order; the groups do not overlap.
const LeadInRule kRules[] = {
    {"ДдЛл", {U'─', U'─', U'─', U'─', U'╔', U'╚'}},
    {"Зз3ХхЭэ", {U'╔', U'╚', U'─', U'─', U'╔', U'╚'}},
    {"ТтЪъ7", {U'╔', U'╚', U'─', U'─', U'─', U'─'}},
    {"УуЧч4Яя", {U'╔', U'║', U'║', U'╚', U'─', U'─'}},
    {"Фф", {U'╔', U'║', U'║', U'║', U'╚', U'─'}},
    {"2", {U'╔', U'╚', U'╔', U'║', U'║', U'╚'}},
    {"59", {U'╔', U'║', U'║', U'╚', U'╔', U'╚'}},
};

// Every other admitted letter: a plain closed edge.
constexpr LeadIn kDefaultLeadIn = {U'╔', U'║', U'║', U'║', U'║', U'╚'};

std::array<const LeadIn*, 256> BuildLeadInIndex() {
  std::array<const LeadIn*, 256> index;
  index.fill(&kDefaultLeadIn);
  for (auto rule = std::rbegin(kRules); rule != std::rend(kRules); ++rule) {
    for (const char32_t letter : DecodeUtf8(rule->firstLetters).text) {
      if (const auto code = ToLetterCode(letter)) index[*code] = &rule->column;
    }
  }
  return index;
}

}  // namespace

const LeadIn& LeadInFor(LetterCode firstLetter) {
  static const auto index = BuildLeadInIndex();
  return *index[firstLetter];
}

}  // namespace engine
}  // namespace inscriber
