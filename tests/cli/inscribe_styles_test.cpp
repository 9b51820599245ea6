// inscribe with the font styles and a user's own style files: --style, --ink and --blank,
// --gallery, --list-styles' mark of a drifting style, the user's folder with its messages, the
// page's escaped title, and refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/inscription_output.h"
#include "catalog/styles.h"
#include "tests/support/process_runner.h"
#include "tests/support/user_data_folder.h"

namespace inscriber {
namespace {

namespace fs = std::filesystem;
using testing::ProcessResult;

// A data folder of its own for every test, with the user's style files in it.
class InscribeStyles : public testing::UserDataFolderTest {
 protected:
  // Binary mode writes the text byte for byte, so control characters and line ends reach the
  // parser as the test gives them.
  void WriteStyle(const std::string& name, const std::string& text) const {
    std::ofstream(styleFolder() / name, std::ios::binary) << text;
  }
  ProcessResult Inscribe(const std::vector<std::string>& arguments) const {
    return RunWithUserData(INSCRIBE_PATH, arguments);
  }
};

// One letter of one row, an ink cell and a blank. The file names no ink or blank, so "lll" and "`"
// are used, and since trailing blanks are dropped a single а prints as "lll".
const std::string kOwnStyle =
    "inscriber style 1\nid: mine\nname: Мой\ndescription: two cells\ndraw: cells\nheight: 1\n"
    "glyph а\n#.\n";

// The expected rows come from the library, with characters the style does not draw removed first,
// just as the command removes them.
std::string Drawn(const Style& style, std::u32string_view word, const RenderOptions& options = {}) {
  return InscriptionOutput(style, AdmitLetters(word, style.admits), OutputFormat::kRows, options);
}

// --list-styles ends the line of a style that drifts in some reading font with how many, judged on
// the Russian alphabet: the Standard style and a style of the user's in "lll" and "`" do; the Old
// style and a style of the user's whose ink and blank are one width do not.
TEST_F(InscribeStyles, ListStylesMarksTheStylesThatLoseTheirShape) {
  // The two rows start with different cells, so the second column begins after an ink in one row
  // and after a blank in the other. It lines up only if both have the same width, which the even
  // style gets by using # for both.
  const std::string twoRows = "draw: cells\nheight: 2\nglyph А а\n#.\n.#\n";
  WriteStyle("zigzag.style", "inscriber style 1\nid: zigzag\nname: Зигзаг\n" + twoRows);
  WriteStyle("even.style",
             "inscriber style 1\nid: even\nname: Ровный\nink: #\nblank: #\n" + twoRows);
  const std::string list = Inscribe({"--list-styles"}).out;
  // The two spaces before the id and the one after it keep an id from matching inside other text.
  // A missing style gives an empty string.
  auto lineOf = [&list](const std::string& id) {
    const std::size_t start = list.find("  " + id + " ");
    return start == std::string::npos ? std::string()
                                      : list.substr(start, list.find('\n', start) - start);
  };
  const std::string mark = "; does not keep its shape in ";
  // Eleven is the full number of reading fonts, as the check of the standard style further down
  // shows with its eleven rows, so this count changes when a font is added.
  EXPECT_TRUE(lineOf("standard").ends_with(mark + "11 reading fonts")) << lineOf("standard");
  EXPECT_NE(lineOf("zigzag").find(mark), std::string::npos) << lineOf("zigzag");
  EXPECT_EQ(lineOf("old").find(mark), std::string::npos) << lineOf("old");
  EXPECT_EQ(lineOf("even").find(mark), std::string::npos) << lineOf("even");
  // An empty line would also pass the check that the mark is absent, so this makes sure the style
  // was listed at all.
  EXPECT_FALSE(lineOf("even").empty());
}

TEST_F(InscribeStyles, DrawsAFontStyleAndNamesWhatItRemoved) {
  // Two letters remain after the check mark is removed, so the status is 0 and the loss is only
  // reported.
  const ProcessResult result = Inscribe({"--style", "poster", "Ґа✓"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, Drawn(*FindStyle("poster"), U"Ґа"));
  EXPECT_EQ(result.err, "inscribe: removed 1 character that the poster style does not draw: ✓\n");
}

TEST_F(InscribeStyles, InkAndBlankAreTheUsers) {
  const ProcessResult result = Inscribe({"--style", "tiny", "--ink", "🟥", "--blank", "⬜", "Да"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, Drawn(*FindStyle("tiny"), U"Да", {"🟥", "⬜"}));
  // The line above compares the command with the library, and would pass if both ignored the
  // options. This and the next check look for the chosen cells themselves and for the absence of
  // the default ink.
  EXPECT_NE(result.out.find("🟥⬜"), std::string::npos);
  EXPECT_EQ(result.out.find('l'), std::string::npos);
}

TEST_F(InscribeStyles, GalleryDrawsTheWordInEveryStyleUnderItsName) {
  WriteStyle("mine.style", kOwnStyle);
  const ProcessResult result = Inscribe({"--gallery", "а"});
  EXPECT_EQ(result.exitCode, 0);
  std::size_t position = 0;
  for (const Style& style : BuiltInStyles()) {
    const std::string section = style.name + " (" + style.displayName + ")\n" + Drawn(style, U"а");
    // Each search starts where the last section was found, so the sections must come in the order
    // of BuiltInStyles.
    const std::size_t found = result.out.find(section, position);
    EXPECT_NE(found, std::string::npos) << style.name;
    // After a miss the old position is kept; searching from npos would make every later style fail
    // as well.
    position = found == std::string::npos ? position : found;
  }
  // The user's style follows the built-in ones, and its trailing blank is not printed.
  EXPECT_TRUE(result.out.ends_with("\nmine (Мой)\nlll\n")) << result.out;
}

TEST_F(InscribeStyles, OwnStylesAreOfferedAndBadFilesSkippedWithWhereAndWhy) {
  WriteStyle("mine.style", kOwnStyle);
  WriteStyle("broken.style",
             "inscriber style 1\nid: broken\nname: Б\ndraw: cells\nheight: 2\n"
             "glyph а\n#.\n##.\n");
  WriteStyle("taken.style",
             "inscriber style 1\nid: old\nname: Б\ndraw: cells\nheight: 1\n"
             "glyph а\n#\n");
  // Its name does not end like a style file's, so it is passed over without a message; the exact
  // comparison of standard error below would show one.
  WriteStyle("notes.txt", "not a style file");
  const ProcessResult list = Inscribe({"--list-styles"});
  EXPECT_EQ(list.exitCode, 0);
  EXPECT_NE(list.out.find("  mine"), std::string::npos);
  const std::string folder = styleFolder().string();
  EXPECT_EQ(list.err, "inscribe: skipped style file " + folder +
                          "/broken.style, line 8: this row is 3 cells wide and the glyph's first "
                          "row 2\n"
                          "inscribe: skipped style file " +
                          folder +
                          "/taken.style, line 2: the style id 'old' is taken by the old style\n");

  // Two letters of "#." make "#.#.", which prints as "#`#" once the trailing blank is dropped. The
  // б has no glyph and is reported.
  const ProcessResult drawn = Inscribe({"--style", "mine", "--ink", "#", "ааб"});
  EXPECT_EQ(drawn.exitCode, 0);
  EXPECT_EQ(drawn.out, "#`#\n");
  EXPECT_NE(drawn.err.find("does not draw: б"), std::string::npos);

  // A skipped file offers no style, so its id is refused like any unknown one.
  const ProcessResult refused = Inscribe({"--style", "broken", "а"});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.err.find("inscribe: unknown style 'broken'"), std::string::npos);
}

TEST_F(InscribeStyles, PageTitleAndRowsCannotChangeTheMarkup) {
  // The ink is the user's text and ends up in a page, so its angle brackets must come out as
  // character references and not as a tag.
  const ProcessResult page =
      Inscribe({"--style", "tiny", "--ink", "<b>", "--format", "refs", "a<&>\""});
  EXPECT_EQ(page.exitCode, 0);
  EXPECT_EQ(page.out.find("<b>"), std::string::npos);
  EXPECT_NE(page.out.find("&#60;b&#62;"), std::string::npos);
  const ProcessResult saved = Inscribe({"--style", "tiny", "--format", "page", "a<&>\""});
  std::string title;
  // The page is written in two-byte units. Skipping the first two bytes and taking the first byte
  // of each pair gives back the ASCII text, enough to find the title, and the bound i + 1 keeps
  // the loop to whole pairs.
  for (std::size_t i = 2; i + 1 < saved.out.size(); i += 2) title += saved.out[i];
  EXPECT_NE(title.find("<TITLE>a&#60;&#38;&#62;&#34;</TITLE>"), std::string::npos);
}

TEST_F(InscribeStyles, RefusesWhatItCannotDoWithStatusTwo) {
  // The empty ink and the characters that act on the text around them share one message. The
  // outline style refuses an ink but does have a blank, so its last case fails because of the
  // character and not because of the style.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {"ink for the Old style", {"--style", "old", "--ink", "x", "Да"}, "has no ink to choose"},
      {"blank for the Old style", {"--style", "old", "--blank", "x", "Да"}, "has no blank"},
      {"ink for an outline", {"--style", "outline", "--ink", "x", "Да"}, "has no ink to choose"},
      {"empty ink", {"--style", "tiny", "--ink", "", "Да"}, "takes 1 to 32 bytes"},
      {"gallery of a page", {"--gallery", "--format", "page", "Да"}, "--gallery prints rows"},
      {"8-bit CSI as the ink", {"--style", "tiny", "--ink", "\u009B", "Да"}, "takes 1 to 32 bytes"},
      {"bidi override as the blank",
       {"--style", "tiny", "--blank", "\u202E", "Да"},
       "takes 1 to 32 bytes"},
      {"line separator as the blank",
       {"--style", "outline", "--blank", "\u2028", "Да"},
       "takes 1 to 32 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessResult result = Inscribe(c.arguments);
    EXPECT_EQ(result.exitCode, 2);
    // Nothing may be drawn before the refusal, so the arguments have to be judged first.
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }
}

namespace shape {

// inscribe --check, --fit and the warning for a style of the user's that loses its grid in the
// fonts posts are read in.

std::vector<std::string> Lines(const std::string& text) {
  // Splits at line feeds and keeps empty lines, but a line feed at the end adds no empty entry:
  // "a\n\nb\n" gives "a", "" and "b". A last line without its end is kept too.
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

TEST_F(InscribeStyles, ChecksAStyleInEveryReadingFont) {
  const ProcessResult standard = Inscribe({"--check", "-s", "standard", "Привет"});
  EXPECT_EQ(standard.exitCode, 0) << standard.err;
  const auto lines = Lines(standard.out);
  // A heading and eleven fonts. The assertion stops the test here, as the lines are read by index
  // next.
  ASSERT_EQ(lines.size(), 12u) << standard.out;
  EXPECT_EQ(lines[0], "standard (Стандартный), on \"Привет\":");
  // Two spaces, then the font's id filled up to 20 columns, then its name: 22 characters come
  // before "Ta".
  EXPECT_EQ(lines[1].substr(0, 24), "  tahoma-11           Ta");
  // Starts at 1 to pass over the heading; the standard style drifts in every reading font.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_NE(lines[i].find("drifts "), std::string::npos) << lines[i];
  }
  const ProcessResult old = Inscribe({"--check", "--style=old"});
  EXPECT_EQ(old.exitCode, 0);
  for (const std::string& line : Lines(old.out)) {
    // Font rows are indented by two spaces, which separates them from the heading.
    if (line.starts_with("  ")) {
      EXPECT_TRUE(line.ends_with("keeps its shape")) << line;
    }
  }
  // Without --style every style is checked, the user's own among them.
  WriteStyle("mine.style", kOwnStyle);
  const ProcessResult all = Inscribe({"--check", "а"});
  EXPECT_NE(all.out.find("\nmine (Мой), on \"а\":\n"), std::string::npos) << all.out;
}

TEST_F(InscribeStyles, FitsACellStyleToAReadingFont) {
  const ProcessResult fitted = Inscribe({"--fit", "roboto-13", "-s", "standard", "Да"});
  ASSERT_EQ(fitted.exitCode, 0) << fitted.err;
  // The notice names the ink and blank chosen, and the rows are drawn with exactly them.
  const std::string prefix = "inscribe: fitted to Roboto 13 px: ink \"";
  // The positions below are counted from this prefix, so the test stops if it is missing.
  ASSERT_TRUE(fitted.err.starts_with(prefix)) << fitted.err;
  const std::size_t inkEnd = fitted.err.find('"', prefix.size());
  // 7 is the length of the text from the b of blank to the opening quote, so this is the first
  // character of the blank.
  const std::size_t blankStart = fitted.err.find("blank \"", inkEnd) + 7;
  const std::size_t blankEnd = fitted.err.find('"', blankStart);
  RenderOptions chosen;
  chosen.ink = fitted.err.substr(prefix.size(), inkEnd - prefix.size());
  chosen.blank = fitted.err.substr(blankStart, blankEnd - blankStart);
  EXPECT_TRUE(fitted.err.ends_with("\": keeps its shape\n")) << fitted.err;
  // Drawing again with the pair read from the notice shows that the notice tells the truth about
  // the rows.
  EXPECT_EQ(fitted.out, Drawn(*FindStyle("standard"), U"Да", chosen));

  // An ink given beside it is kept; only the blank is chosen.
  const ProcessResult keptInk = Inscribe({"--fit", "tahoma-11", "--ink", "lll", "-q", "Да"});
  EXPECT_EQ(keptInk.exitCode, 0);
  EXPECT_NE(keptInk.out.find("lll"), std::string::npos);
  EXPECT_EQ(keptInk.err, "");
}

TEST_F(InscribeStyles, RefusesAnUnknownReadingFontAndAStyleWithoutCells) {
  // A reading font that does not exist is refused before anything is drawn, and the message lists
  // the ones there are.
  const ProcessResult unknown = Inscribe({"--fit", "comic-sans", "Да"});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_EQ(unknown.out, "");
  EXPECT_TRUE(
      unknown.err.starts_with("inscribe: unknown reading font 'comic-sans' (reading fonts: "
                              "tahoma-11, roboto-13, "))
      << unknown.err;
  // Fitting chooses an ink and a blank, which a style not drawn in cells does not have.
  const ProcessResult old = Inscribe({"--fit", "roboto-13", "-s", "old", "Да"});
  EXPECT_EQ(old.exitCode, 2);
  EXPECT_EQ(old.err, "inscribe: the old style is not drawn in cells: --fit is for cell styles\n");
}

TEST_F(InscribeStyles, WarnsOfAUserStyleThatLosesItsGridAndDrawsItAllTheSame) {
  // "lll" and a grave accent differ in width in every reading font, so two rows that start with
  // different cells lose their columns; a private-use ink has no width any font knows.
  WriteStyle("mine.style",
             "inscriber style 1\nid: mine\nname: Мой\ndescription: two rows\ndraw: cells\n"
             "height: 2\nglyph а\n#..\n.#.\n");
  WriteStyle("private.style",
             "inscriber style 1\nid: private\nname: Своя\ndescription: unknown ink\ndraw: cells\n"
             "ink: U+E000\nheight: 1\nglyph а\n#.#\n");
  // Two letters give "#..#.." and ".#..#.". With "lll" and "`" these print as "lll``lll" and
  // "`lll``lll" after the trailing blanks go. The drawing is complete and the status 0, as the
  // loss of shape is only a warning.
  const ProcessResult warned = Inscribe({"-s", "mine", "аа"});
  EXPECT_EQ(warned.exitCode, 0);
  EXPECT_EQ(warned.out, "lll``lll\n`lll``lll\n");
  EXPECT_TRUE(warned.err.starts_with("inscribe: the mine style does not keep its shape in "))
      << warned.err;
  EXPECT_NE(warned.err.find("Roboto 13 px (drifts "), std::string::npos);
  EXPECT_TRUE(warned.err.ends_with("; see inscribe --check\n"));
  // -q silences this warning too.
  EXPECT_EQ(Inscribe({"-q", "-s", "mine", "аа"}).err, "");

  // With an ink of unknown width no drift can be worked out, so the row names the character
  // instead.
  const ProcessResult unknown = Inscribe({"--check", "-s", "private", "а"});
  EXPECT_NE(
      unknown.out.find("  roboto-13           Roboto 13 px           unknown width of U+E000"),
      std::string::npos)
      << unknown.out;
}

}  // namespace shape

// A file that fails while it is read, as on a failing disk: the kernel refuses to read
// /proc/self/mem at its start with an input/output error.
TEST_F(InscribeStyles, AFileThatFailsWhileReadIsSkippedAndEveryCommandGoesOn) {
  // The file is called dots.style although the id in it is mine. Its name comes before mem.style,
  // so a search for mine ends before the unreadable file is reached.
  WriteStyle("dots.style", kOwnStyle);
  fs::create_symlink("/proc/self/mem", styleFolder() / "mem.style");
  const std::string skipped = "inscribe: skipped style file " +
                              (styleFolder() / "mem.style").string() +
                              ": cannot read: Input/output error\n";
  // Standard error tells which commands read the whole folder: the list and the gallery report the
  // bad file, while version, help, a built-in style and a style found earlier do not touch it.
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string out;  // the start of standard output
    std::string err;
  } cases[] = {
      {"version", {"--version"}, "inscribe ", ""},
      {"help", {"--help"}, "Usage: inscribe", ""},
      {"a built-in style", {"-s", "standard", "Да"}, "``lll", ""},
      {"the user's style before it", {"-s", "mine", "а"}, "lll\n", ""},
      {"the list", {"--list-styles"}, "  standard", skipped},
      {"the gallery", {"--gallery", "а"}, "standard (", skipped},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ProcessResult result = Inscribe(c.arguments);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.out.starts_with(c.out)) << result.out;
    EXPECT_EQ(result.err, c.err);
  }
  fs::remove(styleFolder() / "dots.style");
  // The same style now lies behind mem.style in name order, so the search passes the unreadable
  // file first, reports it and still finds the style.
  WriteStyle("zz.style", kOwnStyle);
  const ProcessResult after = Inscribe({"-s", "mine", "а"});
  EXPECT_EQ(after.exitCode, 0);
  EXPECT_EQ(after.out, "lll\n");
  EXPECT_EQ(after.err, skipped);
}

// Every text a style file brings into a message is written so that it cannot act on the terminal:
// no escape, bell, carriage return or line break of its own, one line per message.
TEST_F(InscribeStyles, ControlCharactersOfStyleFilesNeverReachTheTerminal) {
  // The sequences would set the window title, ring the bell and clear the screen if the name were
  // printed as it is.
  WriteStyle("title.style",
             "inscriber style 1\nid: title\nname: \x1B]0;TITLE\a\x1B[2J\ndraw: cells\nheight: 1\n"
             "glyph а\n#\n");
  WriteStyle("red.style",
             "inscriber style 1\nid: red\nname: Красный\ndraw: cells\nheight: 1\n"
             "glyph \x1B[41m\n#\n");
  // Here the file name itself carries an escape, a line feed and a carriage return, as names on
  // this system may; the message must spell out all three as codes.
  WriteStyle("a\x1B[2Jb\nc\rd.style", "not a style\n");
  WriteStyle("turned.style",
             "inscriber style 1\nid: turned\nname: a\u202Eb\u2028c\ndraw: cells\nheight: 1\n"
             "glyph а\n#\n");
  const ProcessResult result = Inscribe({"--list-styles"});
  EXPECT_EQ(result.exitCode, 0);
  for (const char unsafe : {'\x1B', '\a', '\r'}) {
    EXPECT_EQ(result.err.find(unsafe), std::string::npos) << static_cast<int>(unsafe);
  }
  EXPECT_EQ(result.err.find("\u202E"), std::string::npos);
  // Four bad files, four messages of one line each. A line feed let through from the file name
  // would make it five.
  EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 4) << result.err;
  EXPECT_NE(result.err.find("/aU+001B[2JbU+000AcU+000Dd.style, line 1: missing header"),
            std::string::npos)
      << result.err;
  EXPECT_NE(result.err.find("title.style, line 3: name holds a control character (U+001B)"),
            std::string::npos);
  EXPECT_NE(result.err.find("red.style, line 6: 'U+001B[41m' is neither"), std::string::npos)
      << result.err;
  // The name holds U+202E and then U+2028; the message gives the first one met.
  EXPECT_NE(result.err.find("turned.style, line 3: name holds a control character (U+202E)"),
            std::string::npos);
}

TEST_F(InscribeStyles, AFolderThatCannotBeReadIsNamedOnceWithItsReason) {
  // remove deletes a directory only when it is empty, as it still is here; a plain file of the
  // same name then makes reading the folder fail, for root as well.
  fs::remove(styleFolder());
  std::ofstream(styleFolder()) << "a file where the folder should be";
  const std::string named =
      "inscribe: style folder " + styleFolder().string() + ": cannot read: Not a directory\n";
  const ProcessResult list = Inscribe({"--list-styles"});
  EXPECT_EQ(list.exitCode, 0);
  EXPECT_EQ(list.err, named);
  // The unreadable folder is named first, since it may be the reason why the style is unknown, and
  // then the style is refused with status 2.
  const ProcessResult own = Inscribe({"-s", "dots", "Да"});
  EXPECT_EQ(own.exitCode, 2);
  EXPECT_TRUE(own.err.starts_with(named + "inscribe: unknown style 'dots'")) << own.err;
  const ProcessResult builtIn = Inscribe({"-s", "tiny", "Да"});
  EXPECT_EQ(builtIn.exitCode, 0);
  EXPECT_EQ(builtIn.err, "") << "a built-in style reads nothing of the folder";
}

TEST_F(InscribeStyles, QuietCountsTheSkippedFilesInOneLine) {
  // Each file fails at its header, so every one adds exactly one message.
  for (int n = 0; n < 30; ++n) WriteStyle("bad" + std::to_string(n) + ".style", "bad\n");
  const ProcessResult loud = Inscribe({"--gallery", "а"});
  EXPECT_EQ(std::count(loud.err.begin(), loud.err.end(), '\n'), 30);
  const ProcessResult quiet = Inscribe({"-q", "--gallery", "а"});
  EXPECT_EQ(quiet.exitCode, 0);
  // -q shortens what is reported but changes nothing in the drawings.
  EXPECT_EQ(quiet.out, loud.out);
  EXPECT_EQ(quiet.err, "inscribe: 30 problems with your style files; run without -q to see them\n");
}

TEST_F(InscribeStyles, AGalleryOfNothingFailsAsAnEmptyWordDoes) {
  // An empty word and a character that leaves nothing to draw come to the same end: status 1, and
  // from the gallery no section headings either.
  for (const std::string word : {"", "\u2603"}) {
    SCOPED_TRACE(word);
    const ProcessResult gallery = Inscribe({"--gallery", word});
    const ProcessResult single = Inscribe({"--style", "old", word});
    EXPECT_EQ(gallery.exitCode, 1);
    EXPECT_EQ(gallery.out, "");
    EXPECT_EQ(gallery.err, "inscribe: Range check error\n");
    EXPECT_EQ(single.exitCode, 1);
  }
}

TEST_F(InscribeStyles, TheReadmesExampleIsDrawnAndListedWithWhatItDraws) {
  // The style is asked for by its id, dots, and not by the file name. One glyph serves both Д and
  // д, and the comment and empty lines are passed over.
  WriteStyle("mine.style",
             "inscriber style 1\n; comment lines start with a semicolon\nid: dots\nname: Точки\n"
             "description: round dots on grave accents\ndraw: cells\nink: ●\nblank: `\n"
             "height: 3\n\nglyph Д д\n.##..\n#..#.\n####.\n\nglyph а\n.....\n.##..\n#.##.\n");
  const ProcessResult drawn = Inscribe({"-s", "dots", "Да"});
  EXPECT_EQ(drawn.exitCode, 0);
  // The rows of the two letters are joined without a gap: the second is "#..#." and ".##..", which
  // prints as ●``●``●● once the trailing blanks are dropped.
  EXPECT_EQ(drawn.out, "`●●\n●``●``●●\n●●●●`●`●●\n");
  const ProcessResult list = Inscribe({"--list-styles"});
  // The letters are listed in the order of their codes, Д а д, not in the order of the file, and
  // the user's style closes the list.
  EXPECT_TRUE(list.out.ends_with(
      "  dots           Точки: round dots on grave accents; draws letters Д а д; does not keep its "
      "shape in 11 reading fonts\n"))
      << list.out;
}

}  // namespace
}  // namespace inscriber
