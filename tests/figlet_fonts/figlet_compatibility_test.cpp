// Our layout of every font Debian's figlet and toilet packages ship, against those programs' own
// output for the same font, word and layout. inscribe cuts trailing blanks and drops rows without
// ink, so both sides are compared after that; figlet pads a right-to-left font's rows to the
// right margin, so the blank columns common to all rows are cut at the left as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/unicode_text.h"
#include "figlet_fonts/figlet_font.h"
#include "figlet_fonts/font_styles.h"
#include "tests/support/file_bytes.h"
#include "tests/support/process_runner.h"
#include "tests/support/skip_policy.h"

namespace inscriber::figlet {
namespace {

const std::filesystem::path kFontFolder = "/usr/share/figlet";
const std::filesystem::path kFiglet = "/usr/bin/figlet";
const std::filesystem::path kToilet = "/usr/bin/toilet";

// Latin words that meet every smushing rule, and Cyrillic ones for the fonts that draw them.
const std::vector<std::string> kWords = {"Hello",
                                         "Inscriber",
                                         "JAVA x",
                                         "Wow, /\\_<>[]{}|() ok?",
                                         "FIGlet 2.2 & TOIlet 0.3",
                                         "Привет",
                                         "Съешь же ещё этих мягких французских булок"};

struct LayoutCase {
  const char* flag;  // figlet's and toilet's option, or "" for the font's own layout
  std::optional<LayoutOverride> layout;
};
const LayoutCase kLayouts[] = {{"", std::nullopt},
                               {"-W", LayoutOverride::kFull},
                               {"-k", LayoutOverride::kFit},
                               {"-S", LayoutOverride::kSmush}};

std::vector<std::string> SplitRows(const std::string& text) {
  std::vector<std::string> rows;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    rows.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return rows;
}

// Rows without trailing blanks, without rows of blanks, and without the blank columns all rows
// start with.
std::vector<std::string> Normalised(std::vector<std::string> rows) {
  for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
  std::erase_if(rows, [](const std::string& row) { return row.empty(); });
  std::size_t indent = std::string::npos;
  for (const std::string& row : rows) indent = std::min(indent, row.find_first_not_of(' '));
  for (std::string& row : rows) row.erase(0, indent);
  return rows;
}

std::vector<std::string> OurRows(const Style& style, const std::string& word) {
  std::vector<std::string> rows;
  const AdmittedWord admitted = AdmitLetters(DecodeUtf8(word).text, style.admits);
  RenderRows(style, admitted, {},
             [&rows](std::string_view, std::string_view row) { rows.emplace_back(row); });
  return Normalised(rows);
}

std::vector<std::filesystem::path> FontsOf(const std::string& extension) {
  std::vector<std::filesystem::path> fonts;
  for (const auto& entry : std::filesystem::directory_iterator(kFontFolder)) {
    if (entry.path().extension() == extension) fonts.push_back(entry.path());
  }
  std::sort(fonts.begin(), fonts.end());
  return fonts;
}

Style FontStyle(const std::filesystem::path& font) {
  StyleBuilding building = BuildFontStyle(testing::ReadFileBytes(font), font);
  if (!building.style) {
    ADD_FAILURE() << font << ", line " << building.error->line << ": " << building.error->message;
    return {};
  }
  return std::move(*building.style);
}

// The words of the list that the font draws every character of.
std::vector<std::string> WordsDrawn(const Style& style) {
  std::vector<std::string> words;
  for (const std::string& word : kWords) {
    const std::u32string text = DecodeUtf8(word).text;
    if (std::all_of(text.begin(), text.end(), style.admits)) words.push_back(word);
  }
  return words;
}

// What the program prints for each word, one word per input line, each `height` rows.
std::vector<std::vector<std::string>> TheirRows(const std::filesystem::path& program,
                                                const std::filesystem::path& font,
                                                const LayoutCase& layout,
                                                const std::vector<std::string>& words,
                                                std::size_t height) {
  std::vector<std::string> arguments = {
      "-d", kFontFolder.string(), "-f", font.filename().string(), "-w", "10000"};
  if (program == kFiglet) arguments.insert(arguments.end(), {"-C", "utf8"});
  if (*layout.flag != '\0') arguments.emplace_back(layout.flag);
  std::string input;
  for (const std::string& word : words) input += word + "\n";
  const testing::ProcessResult result = testing::RunProcess(program, arguments, {input, {}, {}});
  EXPECT_EQ(result.exitCode, 0) << result.err;
  const std::vector<std::string> rows = SplitRows(result.out);
  std::vector<std::vector<std::string>> perWord(words.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i / height < perWord.size()) perWord[i / height].push_back(rows[i]);
  }
  return perWord;
}

// Runs figlet or toilet on every font of a kind, once per layout with every word the font draws.
void CompareWith(const std::filesystem::path& program, const std::string& extension,
                 const std::vector<const LayoutCase*>& layouts) {
  if (!std::filesystem::exists(program)) {
    SKIP_OR_FAIL_UNDER_CI(program.string() + " is not installed (apt-get install figlet toilet)");
  }
  const std::vector<std::filesystem::path> fonts = FontsOf(extension);
  ASSERT_FALSE(fonts.empty()) << "no " << extension << " fonts in " << kFontFolder;
  for (const std::filesystem::path& font : fonts) {
    const FontReading reading = ReadFigletFont(testing::ReadFileBytes(font));
    const Style style = FontStyle(font);
    if (!style.drawing || !reading.font) continue;
    const std::vector<std::string> words = WordsDrawn(style);
    ASSERT_FALSE(words.empty()) << font;
    for (const LayoutCase* layout : layouts) {
      const std::vector<std::vector<std::string>> theirs =
          TheirRows(program, font, *layout, words, reading.font->height);
      const Style laidOut = layout->layout ? WithLayout(style, *layout->layout) : style;
      for (std::size_t i = 0; i < words.size(); ++i) {
        SCOPED_TRACE(font.filename().string() + " '" + words[i] + "' " + layout->flag);
        EXPECT_EQ(OurRows(laidOut, words[i]), Normalised(theirs[i]));
      }
    }
  }
}

TEST(FigletCompatibility, EveryFigletFontInEveryLayoutPrintsAsFiglet) {
  CompareWith(kFiglet, ".flf", {&kLayouts[0], &kLayouts[1], &kLayouts[2], &kLayouts[3]});
}

// figlet reads TOIlet fonts too, and lays them out as it lays out its own.
TEST(FigletCompatibility, EveryToiletFontInEveryLayoutPrintsAsFiglet) {
  CompareWith(kFiglet, ".tlf", {&kLayouts[0], &kLayouts[1], &kLayouts[2], &kLayouts[3]});
}

// toilet's own layout engine agrees with figlet in a font's own layout and at full width; where
// fitting or smushing is forced it differs on some fonts, and there inscribe follows figlet.
TEST(ToiletCompatibility, EveryToiletFontInItsOwnLayoutPrintsAsToilet) {
  CompareWith(kToilet, ".tlf", {&kLayouts[0], &kLayouts[1]});
}

}  // namespace
}  // namespace inscriber::figlet
