// ReplaceAll: left to right, no overlaps, the replacement never searched again.
#include "tests/support/replace_all.h"

#include <gtest/gtest.h>

namespace inscriber {
namespace {

struct ReplaceCase {
  const char* name;
  const char* text;
  const char* pattern;
  const char* replacement;
  const char* expected;
};

TEST(ReplaceAll, Cases) {
  // An empty pattern must hand the text back unchanged, since it would match everywhere without
  // moving the search on. In "odd run", the match at 0 takes two characters of "aaa", the search
  // resumes at 2, and the single "a" left there stays, giving "ba".
  const ReplaceCase cases[] = {
      {"empty text", "", "S", "lll", ""},
      {"pattern absent", "``", "S", "lll", "``"},
      {"empty pattern", "S`S", "", "lll", "S`S"},
      {"widening", "S`SS", "S", "lll", "lll`llllll"},
      {"replacement holds the pattern", "S`S", "S", "SS", "SS`SS"},
      {"no overlaps", "aaaa", "aa", "b", "bb"},
      {"odd run", "aaa", "aa", "b", "ba"},
      {"shrinking", "abcabc", "abc", "", ""},
  };
  for (const ReplaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReplaceAll(c.text, c.pattern, c.replacement), c.expected);
  }
}

}  // namespace
}  // namespace inscriber
