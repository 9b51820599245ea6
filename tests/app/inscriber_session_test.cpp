// The window's session: start-up, Run and Copy by style index, and what a failed Run leaves behind.
#include "app/inscriber_session.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/page_file.h"
#include "app/preview_page.h"
#include "catalog/styles.h"
#include "engine/inscription.h"
#include "engine/unicode_text.h"
#include "tests/app/recording_output.h"
#include "tests/support/file_bytes.h"

namespace inscriber {
namespace {

namespace fs = std::filesystem;

// Drives an InscriberSession through the fixture's handover and checks what it leaves on the
// clipboard, in the page file and in the event log. A test sets a word, runs or copies a style by
// index, and compares the results with rows it renders itself through RenderWord. One index serves
// both the session and BuiltInStyles(), so the two must agree on order. Start fills the clipboard
// before it saves the page, whereas Run fills it last, and the test of failed saves depends on
// that difference.
constexpr int kStandard = 0;
constexpr int kOld = 1;

// Gives -1 for an unknown name; Rendered indexes with the result, so a name looked up for it has
// to be a built-in one.
int IndexOf(std::string_view name) {
  const auto styles = BuiltInStyles();
  for (std::size_t index = 0; index < styles.size(); ++index) {
    if (styles[index].name == name) return static_cast<int>(index);
  }
  return -1;
}

// Takes the word as the style leaves it, so each test spells out the cleaned text it expects
// instead of taking it from the session.
Inscription Rendered(int style, std::u32string_view cleanedWord) {
  return RenderWord(BuiltInStyles()[static_cast<std::size_t>(style)], cleanedWord).inscription;
}

class InscriberSessionTest : public testing::RecordedHandoverTest {
 protected:
  std::string PageFile() const { return testing::ReadFileBytes(log_.pageFile); }
  void Run(std::u32string word, int style) { Run(session_, std::move(word), style); }
  // Static so that the lambdas of the copy test, which capture nothing, can run a session of their
  // own through it.
  static void Run(InscriberSession& session, std::u32string word, int style) {
    session.SetWord(std::move(word));
    session.Run(style);
  }

  // Base members are built first, so handover_ exists when the session takes it.
  InscriberSession session_{handover_};
};

TEST_F(InscriberSessionTest, StartShowsTheSampleOfPrimer) {
  EXPECT_EQ(session_.Word(), U"Пример");
  session_.Start();

  const std::string page = PageFile();
  EXPECT_EQ(page.size(), 1614u);
  EXPECT_EQ(page, PreviewPageBytes("Пример", InscriberSession::SampleRows()));
  // The explicit length keeps the closing zero byte: FF FE is the byte order mark and 3C 00 is "<"
  // in little-endian UTF-16.
  EXPECT_EQ(page.substr(0, 4), std::string("\xFF\xFE<\0", 4));
  EXPECT_EQ(clipboard_.text.size(), 343u);
  EXPECT_EQ(clipboard_.text, ClipboardText(InscriberSession::SampleRows()));
  EXPECT_EQ(log_.events, (std::vector<std::string>{"clipboard", "view"}));
  EXPECT_EQ(log_.pageExisted.front(), false) << "the clipboard is filled before the page is saved";
  EXPECT_TRUE(session_.OldStyleRows().empty());
}

TEST_F(InscriberSessionTest, SampleRowsAreTheStandardRowsOfPrimer) {
  const auto sample = InscriberSession::SampleRows();
  EXPECT_EQ(std::vector<std::string>(sample.begin(), sample.end()),
            Rendered(kStandard, U"Пример").pageRows);
}

TEST_F(InscriberSessionTest, RunRightAfterStartGivesTheStartUpResultAgain) {
  session_.Start();
  const std::string startPage = PageFile();
  const std::string startClipboard = clipboard_.text;

  session_.Run(kStandard);

  EXPECT_EQ(PageFile(), startPage);
  EXPECT_EQ(clipboard_.text, startClipboard);
  EXPECT_EQ(session_.Word(), U"Пример");
}

TEST_F(InscriberSessionTest, RunCleansTheWordAndHandsOverTheStyleOfTheIndex) {
  const struct {
    const char* name;
    int style;
    std::u32string typed;
    std::u32string cleaned;
    PageLettering lettering;
  } cases[] = {
      {"standard keeps spaces", kStandard, U"Да 1!", U"Да 1", PageLettering::kTahomaRows},
      {"old drops spaces", kOld, U"Да 1!", U"Да1", PageLettering::kBoxDrawing},
      // The page of a style that admits markup characters writes them as references.
      {"cells of a font style", IndexOf("mosaic"), U"Ёж <&> ™", U"Ёж <&> ",
       PageLettering::kTahomaRows},
      {"an outline is lettered as lines", IndexOf("outline"), U"Ёж ™", U"Ёж ",
       PageLettering::kBoxDrawing},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    Run(testCase.typed, testCase.style);

    const Inscription expected = Rendered(testCase.style, testCase.cleaned);
    EXPECT_EQ(session_.Word(), testCase.cleaned);
    EXPECT_EQ(session_.ResultRows(), expected.pageRows);
    // For the old style the page holds references while the clipboard gets the characters, hence
    // pageRows here and ClipboardLines() for the clipboard.
    EXPECT_EQ(PageFile(), PreviewPageBytes(EncodeUtf8(testCase.cleaned), expected.pageRows));
    EXPECT_EQ(clipboard_.text, ClipboardText(expected.ClipboardLines()));
    EXPECT_EQ(view_.shownLettering, testCase.lettering);
    EXPECT_EQ(log_.events.back(), "clipboard") << "after a render the clipboard is filled last";
  }
}

TEST_F(InscriberSessionTest, NoSelectionRunsAndCopiesNothing) {
  session_.Start();
  const std::string page = PageFile();
  const std::size_t events = log_.events.size();

  for (const int noStyle :
       {InscriberSession::kNoStyle, static_cast<int>(session_.StyleList().size())}) {
    // kNoStyle and the first index past the list must both be turned away; Start has left a page
    // and events to compare with.
    Run(U"Слово", noStyle);
    session_.Copy(noStyle);
  }

  EXPECT_EQ(log_.events.size(), events);
  EXPECT_EQ(PageFile(), page);
  EXPECT_EQ(session_.Word(), U"Слово") << "the word is not cleaned without a style";
}

// Copying the standard index gives the page rows even of an old render that came last: after "Дом"
// in the old style it yields references. The old and font styles instead copy rows kept from their
// own last run, which a later standard render must not overwrite.
TEST_F(InscriberSessionTest, CopyFollowsTheSelectionNotTheLastRender) {
  const Inscription old = Rendered(kOld, U"Дом");
  const Inscription standard = Rendered(kStandard, U"Кот");
  constexpr int kFontStyle = 2;
  const Inscription font = Rendered(kFontStyle, U"Лес");
  const struct {
    const char* name;
    std::function<void(InscriberSession&)> renders;
    int copied;
    std::string expected;
  } cases[] = {
      {"sample after start-up", [](InscriberSession& session) { session.Start(); }, kStandard,
       ClipboardText(InscriberSession::SampleRows())},
      {"old rows as references after an old render",
       [](InscriberSession& session) { Run(session, U"Дом", kOld); }, kStandard,
       ClipboardText(old.pageRows)},
      {"last old rows after a later standard render",
       [](InscriberSession& session) {
         Run(session, U"Дом", kOld);
         Run(session, U"Кот", kStandard);
       },
       kOld, ClipboardText(*old.characterRows)},
      {"standard rows of the last render",
       [](InscriberSession& session) { Run(session, U"Кот", kStandard); }, kStandard,
       ClipboardText(standard.pageRows)},
      {"a font style's own rows after a later standard render",
       [](InscriberSession& session) {
         Run(session, U"Лес", kFontStyle);
         Run(session, U"Кот", kStandard);
       },
       kFontStyle, ClipboardText(font.pageRows)},
      // A style not run yet has no rows: the clipboard keeps what the user had.
      {"nothing yet of the old style", [](InscriberSession& session) { session.Start(); }, kOld,
       "before"},
      {"nothing yet of a font style", [](InscriberSession& session) { session.Start(); },
       kFontStyle, "before"},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // A fresh session keeps one case's rows out of the next, while the shared handover still
    // records into clipboard_ and log_.
    InscriberSession session(handover_);
    testCase.renders(session);
    // A marker that tells an untouched clipboard from a rewritten one; the cases that expect it
    // also expect no new event.
    clipboard_.text = "before";
    const std::size_t events = log_.events.size();

    session.Copy(testCase.copied);

    EXPECT_EQ(clipboard_.text, testCase.expected);
    const bool copies = testCase.expected != "before";
    EXPECT_EQ(log_.events.size(), events + (copies ? 1 : 0));
    if (copies) {
      EXPECT_EQ(log_.events.back(), "clipboard") << "Copy does not touch the page";
    }
  }
}

TEST_F(InscriberSessionTest, EmptyWordStopsWithRangeCheckErrorAndKeepsTheOutput) {
  const struct {
    const char* name;
    int style;
    std::u32string typed;
    std::size_t rowCount;
  } cases[] = {
      {"standard, nothing typed", kStandard, U"", 7},
      {"standard, Latin only", kStandard, U"abc!", 7},
      {"old, spaces and Latin", kOld, U" a b ", 6},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    // A successful run comes first, so that there are rows to be blanked and a page and clipboard
    // that must survive the failure.
    Run(U"Дом", kOld);
    const std::string page = PageFile();
    const std::string clipboard = clipboard_.text;
    const std::size_t events = log_.events.size();

    try {
      Run(testCase.typed, testCase.style);
      // Reached only if Run did not throw; ADD_FAILURE records the miss and lets the checks below
      // go on.
      ADD_FAILURE() << "no error";
    } catch (const RenderError& error) {
      EXPECT_STREQ(error.what(), kRangeCheckError);
    }

    EXPECT_EQ(session_.Word(), U"");
    // The failed render leaves as many empty strings as the style has rows, 7 or 6, not an empty
    // list.
    EXPECT_EQ(session_.ResultRows(), std::vector<std::string>(testCase.rowCount));
    if (testCase.style == kOld) {
      EXPECT_EQ(session_.OldStyleRows(), std::vector<std::string>(6));
    }
    EXPECT_EQ(PageFile(), page);
    EXPECT_EQ(clipboard_.text, clipboard);
    EXPECT_EQ(log_.events.size(), events);
  }
}

TEST_F(InscriberSessionTest, PageThatCannotBeSavedStopsStartAndRun) {
  // A directory standing at the page's path makes both saves in this test fail.
  fs::create_directory(log_.pageFile);

  EXPECT_THROW(session_.Start(), SaveError);
  EXPECT_EQ(clipboard_.text, ClipboardText(InscriberSession::SampleRows()))
      << "the sample is on the clipboard before the save fails";

  clipboard_.text = "before";
  EXPECT_THROW(Run(U"Дом", kOld), SaveError);
  // Run fills the clipboard only after a save, so the marker stays; the single event checked next
  // is from Start.
  EXPECT_EQ(clipboard_.text, "before");
  EXPECT_EQ(log_.events, std::vector<std::string>{"clipboard"}) << "the view never shows a page";
  EXPECT_EQ(session_.ResultRows(), Rendered(kOld, U"Дом").pageRows)
      << "the rows are kept, so Copy still has them";
}

}  // namespace
}  // namespace inscriber
