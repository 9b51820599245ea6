// The one rule for characters that act instead of showing, checked against its own list, and the
// texts made safe with it: a style file's name and message, an ink or a blank.
#include "engine/safe_text.h"

#include <gtest/gtest.h>

#include "catalog/style_file_problem.h"
#include "engine/cell_string.h"

namespace inscriber {
namespace {

TEST(SafeText, WritesEveryUnsafeCharacterAsItsCodePoint) {
  const struct {
    const char* name;
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain", "Точки ●", "Точки ●"},
      {"a terminal's title and a cleared screen", "\x1B]0;TITLE\a\x1B[2J",
       "U+001B]0;TITLEU+0007U+001B[2J"},
      {"new line and carriage return", "a\nb\rc", "aU+000AbU+000Dc"},
      {"DEL and the 8-bit CSI", "\x7F\u009B", "U+007FU+009B"},
      {"bidi override and isolate", "a\u202Eb\u2067c", "aU+202EbU+2067c"},
      {"bidi marks", "\u200E\u200F\u061C", "U+200EU+200FU+061C"},
      {"line and paragraph separators", "a\u2028b\u2029", "aU+2028bU+2029"},
      {"bytes that are not UTF-8", "a\xFF\xD0", "a\uFFFD\uFFFD"},
      {"a joiner and a no-break space stay", "a\u200Db\u00A0", "a\u200Db\u00A0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SafeText(c.text), c.shown);
  }
}

TEST(SafeText, ProblemsAreDescribedSafely) {
  EXPECT_EQ(DescribeProblem({"/s/a\x1B\n.style", 3, "name holds \u202E"}),
            "/s/aU+001BU+000A.style, line 3: name holds U+202E");
  EXPECT_EQ(DescribeProblem({"/s/b.style", 0, "cannot read: Input/output error"}),
            "/s/b.style: cannot read: Input/output error");
}

// Checked against a second statement of the rule, over every code point of the planes in use.
TEST(SafeText, OneRuleForInkAndBlank) {
  const auto unsafe = [](char32_t c) {
    return c <= 0x1F || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           c == 0x202A || c == 0x202B || c == 0x202C || c == 0x202D || c == 0x202E || c == 0x2066 ||
           c == 0x2067 || c == 0x2068 || c == 0x2069 || c == 0x2028 || c == 0x2029;
  };
  for (char32_t c = 0; c < 0x30000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    ASSERT_EQ(IsUnsafeCharacter(c), unsafe(c)) << std::hex << static_cast<unsigned>(c);
  }
  const struct {
    std::string text;
    bool taken;
  } cells[] = {
      {"🟥", true},     {"lll", true},     {"", false},         {"\u009B", false},
      {"a\u202E", false}, {"\u2028", false}, {"\x1B[41m", false}, {std::string(33, 'a'), false},
      {"\xFF", false},
  };
  for (const auto& cell : cells) EXPECT_EQ(IsCellString(cell.text), cell.taken) << cell.text;
}

}  // namespace
}  // namespace inscriber
