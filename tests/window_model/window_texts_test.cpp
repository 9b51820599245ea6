// What the windows say about the program: the build's address and wallet lines when it names them,
// else the program's name, version and licence; and empty clipboard text that leaves the clipboard
// alone.
#include "window_model/window_texts.h"

#include <gtest/gtest.h>

#include "window_model/main_window_layout.h"

namespace inscriber {
namespace {

TEST(WindowTextsTest, TheMakersValuesWhenGivenElseTheProgramsFacts) {
  const ProgramFacts bare{"inscriber", "1.1.0", "MIT", "", {}};
  ProgramFacts given = bare;
  given.makerAddress = "https://maker.test";
  given.walletLines = {"W1", "W2", "W3"};
  const struct {
    const char* name;
    ProgramFacts facts;
    std::string lastHelpLine;
    std::vector<std::string> aboutLines;
  } cases[] = {
      {"no settings",
       bare,
       "inscriber 1.1.0, лицензия MIT",
       {"inscriber 1.1.0", "Лицензия MIT", "Свободная программа: её можно менять и раздавать."}},
      {"settings given", given, "https://maker.test", {"W1", "W2", "W3"}},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    const std::vector<std::string> help = OpeningHelpLines(testCase.facts);
    ASSERT_EQ(help.size(), 4u);
    EXPECT_EQ(help[0], "Программа по созданию надписей из ");
    EXPECT_EQ(help.back(), testCase.lastHelpLine);
    EXPECT_EQ(AboutLines(testCase.facts), testCase.aboutLines);
  }
}

TEST(WindowTextsTest, ADefaultBuildShowsNoMadeUpValues) {
  const ProgramFacts facts = BuiltProgramFacts();
  EXPECT_EQ(facts.name, "inscriber");
  EXPECT_EQ(facts.licence, "MIT");
  for (const std::string& line : OpeningHelpLines()) {
    EXPECT_EQ(line.find("example"), std::string::npos) << line;
  }
  if (facts.walletLines.empty()) {
    EXPECT_EQ(AboutLines()[0], "inscriber " + facts.version);
  }
}

}  // namespace
}  // namespace inscriber
