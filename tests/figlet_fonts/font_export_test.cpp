// Our styles written as fonts: Debian's figlet and toilet print a word with them row for row as
// inscribe prints it, but for the trailing blank cells and the rows without ink that inscribe
// drops; and the fonts shipped in the packages are what --export-font writes today.
#include "figlet_fonts/font_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "catalog/styles.h"
#include "engine/unicode_text.h"
#include "figlet_fonts/cell_style_source.h"
#include "figlet_fonts/figlet_font.h"
#include "tests/support/file_bytes.h"
#include "tests/support/process_runner.h"
#include "tests/support/skip_policy.h"

namespace inscriber::figlet {
namespace {

const std::filesystem::path kExportedFonts = EXPORTED_FONTS_DIR;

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

// figlet's rows as inscribe gives them: the trailing blank cells cut, rows of blanks dropped.
std::vector<std::string> WithoutTrailingBlanks(const std::vector<std::string>& rows,
                                               const std::string& blank) {
  std::vector<std::string> kept;
  for (std::string row : rows) {
    while (row.ends_with(blank)) row.resize(row.size() - blank.size());
    if (!row.empty()) kept.push_back(row);
  }
  return kept;
}

std::vector<std::string> InscribeRows(const std::string& id, const std::string& word) {
  const Style* style = FindStyle(id);
  if (style == nullptr) return {};
  std::vector<std::string> rows;
  RenderRows(*style, AdmitLetters(DecodeUtf8(word).text, style->admits), {},
             [&rows](std::string_view, std::string_view row) { rows.emplace_back(row); });
  return rows;
}

class ExportedFontsPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() / ("font_export_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // The style exported in its own format into the folder, and printed by figlet or toilet.
  std::string Print(const std::string& id, const std::string& word) {
    const CellStyleLookup lookup = BuiltInCellStyle(id);
    EXPECT_TRUE(lookup.source) << lookup.error;
    if (!lookup.source) return {};
    const ExportFormat format = DefaultExportFormat(*lookup.source);
    const bool toilet = format == ExportFormat::kTlf;
    const std::string file = id + (toilet ? ".tlf" : ".flf");
    std::ofstream(folder_ / file, std::ios::binary)
        << ExportFont(*lookup.source, format, "inscribe test").text;
    const std::filesystem::path program = toilet ? "/usr/bin/toilet" : "/usr/bin/figlet";
    // figlet finds its control files in the font folder, so it is given the font's path.
    std::vector<std::string> arguments = {"-f", (folder_ / file).string(), "-w", "10000"};
    if (toilet) arguments = {"-d", folder_.string(), "-f", file, "-w", "10000"};
    if (!toilet) arguments.insert(arguments.end(), {"-C", "utf8"});
    arguments.push_back(word);
    const testing::ProcessResult result = testing::RunProcess(program, arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return result.out;
  }

  std::filesystem::path folder_;
};

TEST_F(ExportedFontsPrint, FigletAndToiletPrintAsInscribeDoes) {
  for (const char* program : {"/usr/bin/figlet", "/usr/bin/toilet"}) {
    if (!std::filesystem::exists(program)) {
      SKIP_OR_FAIL_UNDER_CI(std::string(program) + " is not installed");
    }
  }
  for (const std::string id : {"standard", "neat", "tiny", "bold", "mosaic", "shade"}) {
    const CellStyleLookup lookup = BuiltInCellStyle(id);
    ASSERT_TRUE(lookup.source) << lookup.error;
    for (const std::string word : {"Привет", "Съешь ещё 1917"}) {
      SCOPED_TRACE(id + " '" + word + "'");
      const std::vector<std::string> expected = InscribeRows(id, word);
      ASSERT_FALSE(expected.empty());
      EXPECT_EQ(WithoutTrailingBlanks(SplitRows(Print(id, word)), lookup.source->blank), expected);
    }
  }
}

TEST(FontExport, WritesTheFormatItsInkAllowsWithTheLicenceInItsComments) {
  const CellStyleSource standard = *BuiltInCellStyle("standard").source;
  EXPECT_EQ(DefaultExportFormat(standard), ExportFormat::kFlf);
  const CellStyleSource neat = *BuiltInCellStyle("neat").source;
  EXPECT_EQ(DefaultExportFormat(neat), ExportFormat::kTlf);
  EXPECT_NE(ExportFont(neat, ExportFormat::kFlf, "x").error.find("export it with --format tlf"),
            std::string::npos);

  const FontReading reading = ReadFigletFont(ExportFont(neat, ExportFormat::kTlf, "x").text);
  ASSERT_TRUE(reading.font) << reading.error->message;
  EXPECT_EQ(reading.font->HorizontalLayout(), 0);  // full width
  std::string comments;
  for (const std::string& line : reading.font->comments) comments += line + "\n";
  EXPECT_NE(comments.find("SIL Open Font License 1.1"), std::string::npos) << comments;
  EXPECT_NE(comments.find("inscribe --export-font neat --format tlf"), std::string::npos);
  EXPECT_TRUE(reading.font->find(0x0416));  // Ж, under its code tag
}

TEST(FontExport, OnlyCellStylesAreExported) {
  for (const char* id : {"old", "outline", "no-such-style"}) {
    SCOPED_TRACE(id);
    const CellStyleLookup lookup = BuiltInCellStyle(id);
    EXPECT_FALSE(lookup.source);
    EXPECT_FALSE(lookup.error.empty());
  }
}

// The packages carry the fonts as files; they must be what the exporter writes now.
TEST(FontExport, TheShippedFontsAreUpToDate) {
  std::size_t checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kExportedFonts)) {
    const std::filesystem::path& path = entry.path();
    if (path.extension() != ".flf" && path.extension() != ".tlf") continue;
    SCOPED_TRACE(path.filename().string());
    // "inscriber-standard.flf": the prefix keeps them apart from figlet's own fonts.
    const std::string stem = path.stem().string();
    const CellStyleLookup lookup = BuiltInCellStyle(stem.substr(stem.find('-') + 1));
    ASSERT_TRUE(lookup.source) << lookup.error;
    const ExportFormat format =
        path.extension() == ".flf" ? ExportFormat::kFlf : ExportFormat::kTlf;
    EXPECT_EQ(testing::ReadFileBytes(path),
              ExportFont(*lookup.source, format, "inscribe " INSCRIBER_VERSION).text)
        << "run packaging/fonts/export_fonts.sh to write them again";
    ++checked;
  }
  EXPECT_GT(checked, 0u);
}

}  // namespace
}  // namespace inscriber::figlet
