// inscribe with FIGlet and TOIlet fonts: --style-file, fonts in the user's folder, --layout, and
// --export-font writing our styles as fonts; a bad font is named and the command goes on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/file_bytes.h"
#include "tests/support/process_runner.h"
#include "tests/support/user_data_folder.h"

namespace inscriber {
namespace {

namespace fs = std::filesystem;
using testing::ProcessResult;

// The macro has to expand to a string literal, because the file name is joined to it by literal
// concatenation.
const fs::path kTinyFont = FIGLET_FIXTURES_DIR "/tiny.flf";

class InscribeFonts : public testing::UserDataFolderTest {
 protected:
  // The command runs against this test's own data folder, so a font put there by one test is not
  // seen by another.
  ProcessResult Inscribe(const std::vector<std::string>& arguments) const {
    return RunWithUserData(INSCRIBE_PATH, arguments);
  }
};

// The six characters of the word give 2+1+2+2+2+2 = 11 columns at full width. Smushing lets the
// four letters after the space share one column at each of their three joins, the later glyph
// showing, so 11 - 3 = 8 columns remain. The dots of the third row stand under the Russian
// letters, and move left with them.
TEST_F(InscribeFonts, StyleFileDrawsWithTheFontInItsLayoutOrTheOneChosen) {
  // The tiny font fits its glyphs: a hardblank column stays, a blank one closes up.
  const struct {
    std::vector<std::string> layout;
    const char* rows;
  } cases[] = {
      {{}, "AA bbBBaabb\nAA bbBBaabb\n     ......\n"},
      {{"--layout", "full"}, "AA bbBBaabb\nAA bbBBaabb\n     ......\n"},
      {{"--layout=smush"}, "AA bBabb\nAA bBabb\n    ....\n"},
  };
  for (const auto& [layout, rows] : cases) {
    std::vector<std::string> arguments = {"--style-file", kTinyFont.string(), "A bБРб"};
    // The layout goes in front of the other arguments, and the cases give it both as two arguments
    // and with an equals sign. The empty case adds nothing and so shows the font's own layout.
    arguments.insert(arguments.begin(), layout.begin(), layout.end());
    const ProcessResult result = Inscribe(arguments);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, rows) << (layout.empty() ? "own layout" : layout.back());
    EXPECT_EQ(result.err, "");
  }
}

TEST_F(InscribeFonts, FontsInTheFolderAreListedWithTheRussianLettersTheyDraw) {
  // The copy is named boxes.flf, and the style id expected below is that file name without its
  // extension.
  fs::copy_file(kTinyFont, styleFolder() / "boxes.flf");
  const ProcessResult list = Inscribe({"--list-styles"});
  EXPECT_NE(list.out.find("  boxes          boxes.flf: FIGlet font boxes.flf, 3 rows high; Russian "
                          "letters Б Р б; draws Latin letters in full, digits, punctuation, "
                          "space; does not keep its shape in 11 reading fonts\n"),
            std::string::npos)
      << list.out;
  const ProcessResult drawn = Inscribe({"--style", "boxes", "-q", "Бб"});
  EXPECT_EQ(drawn.out, "BBbb\nBBbb\n....\n");
}

TEST_F(InscribeFonts, ABadFontIsNamedWithItsLineAndTheCommandGoesOn) {
  const fs::path bad = dataHome() / "bad.flf";
  std::ofstream(bad, std::ios::binary) << "flf2a$ 2 1 4 0 0\nx@\n\x1B[1m@@\n";
  const ProcessResult result = Inscribe({"--style-file", bad.string(), "-q", "Да"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, "inscribe: skipped style file " + bad.string() +
                            ", line 3: the file ends before the glyph of code 33 '!': a font "
                            "draws at least the characters 32 to 126 (is the height in the "
                            "header right?)\n");
  EXPECT_EQ(result.out, Inscribe({"-q", "Да"}).out);  // the default style draws the word
}

TEST_F(InscribeFonts, ExportsAStyleAsTheFontThePackagesShip) {
  // Without a file name the font goes to standard output; with one, as for mosaic below, standard
  // output stays empty. Both are compared byte for byte with the shipped fonts, so a change to
  // these styles' letters or to the exporter needs the shipped files renewed with it.
  const ProcessResult standard = Inscribe({"--export-font", "standard"});
  EXPECT_EQ(standard.exitCode, 0) << standard.err;
  EXPECT_EQ(standard.out, testing::ReadFileBytes(SHIPPED_FONTS_DIR "/inscriber-standard.flf"));

  const fs::path file = dataHome() / "mosaic.tlf";
  const ProcessResult mosaic = Inscribe({"--export-font", "mosaic", file.string()});
  EXPECT_EQ(mosaic.exitCode, 0) << mosaic.err;
  EXPECT_EQ(mosaic.out, "");
  EXPECT_EQ(testing::ReadFileBytes(file),
            testing::ReadFileBytes(SHIPPED_FONTS_DIR "/inscriber-mosaic.tlf"));
}

// A request that cannot be met ends with status 2 and draws nothing, unlike a bad font file above,
// which is skipped with status 0. The messages are matched by a part of their text, so the wording
// around it may change.
TEST_F(InscribeFonts, RefusesWhatItCannotDoWithStatusTwo) {
  const struct {
    std::vector<std::string> arguments;
    const char* message;
  } cases[] = {
      {{"--export-font", "old"}, "the old style's letters change with their place"},
      {{"--export-font", "outline"}, "drawn as an outline"},
      {{"--export-font", "mosaic", "--format", "flf"}, "export it with --format tlf"},
      {{"--format", "tlf", "Да"}, "--format flf and --format tlf are for --export-font"},
      {{"--layout", "fit", "Да"}, "the standard style is not drawn with a font"},
      {{"--layout", "tight", "Да"}, "unknown layout 'tight' (layouts: full|fit|smush)"},
  };
  for (const auto& [arguments, message] : cases) {
    const ProcessResult result = Inscribe(arguments);
    EXPECT_EQ(result.exitCode, 2) << message;
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
  }
}

}  // namespace
}  // namespace inscriber
