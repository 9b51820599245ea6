// inscribe against hostile words: invalid UTF-8, control and direction characters, marks, foreign
// characters, spaces only and a million letters; each gets a page (and the notice of what was
// removed), an error or a usage error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "app/preview_page.h"
#include "app/removed_characters.h"
#include "catalog/styles.h"
#include "engine/unicode_text.h"
#include "tests/support/file_bytes.h"
#include "tests/support/process_runner.h"

namespace inscriber {
namespace {

namespace fs = std::filesystem;
using testing::ProcessOptions;
using testing::ProcessResult;
using testing::RunProcess;
using namespace std::string_literals;

// A word with a NUL byte in it cannot travel as a process argument, which ends at its first NUL,
// so such words need standard input or a file.
enum class Source { kStandardInput, kArgument, kWordFile };

// What a hostile word should give in one style: the page of the cleaned word, "Range check error",
// or the usage error that names the first invalid byte.
struct Outcome {
  // The factories below set at most one of the two fields. Both empty means the range check error,
  // so a new kind of outcome needs a field of its own.
  std::optional<std::u32string> cleaned;  // the word once its refused characters are gone
  // Counted in bytes from 0 and pointing at the start of the bad sequence, not at the byte that
  // breaks it. "Да" fills bytes 0 to 3, so a lone \xD0 after it gives 4, while \xE2\x82 cut off by
  // a letter gives 0.
  std::optional<std::size_t> invalidByte;
  static Outcome Renders(std::u32string word) { return {std::move(word), std::nullopt}; }
  static Outcome RangeCheck() { return {std::nullopt, std::nullopt}; }
  static Outcome InvalidAt(std::size_t byte) { return {std::nullopt, byte}; }
};

struct HostileWord {
  const char* name;
  std::string bytes;
  Source source;
  // Expected for Styles()[0]; the test applies the other field to every style after it.
  Outcome standard;
  Outcome old;
};

std::vector<HostileWord> HostileWords() {
  const auto invalid = [](const char* name, std::string bytes, std::size_t at,
                          Source source = Source::kStandardInput) {
    return HostileWord{name, std::move(bytes), source, Outcome::InvalidAt(at),
                       Outcome::InvalidAt(at)};
  };
  // For words that clean to the same text in both styles. A word whose spaces survive in one style
  // only is written out as a HostileWord with two outcomes, such as "Да Нет" and "ДаНет".
  const auto renders = [](const char* name, std::string bytes, std::u32string cleaned,
                          Source source = Source::kStandardInput) {
    return HostileWord{name, std::move(bytes), source, Outcome::Renders(cleaned),
                       Outcome::Renders(cleaned)};
  };
  const auto refused = [](const char* name, std::string bytes,
                          Source source = Source::kStandardInput) {
    return HostileWord{name, std::move(bytes), source, Outcome::RangeCheck(),
                       Outcome::RangeCheck()};
  };
  // A literal with a NUL inside carries the s suffix, because building a std::string from a plain
  // literal would stop at that NUL and drop the rest. Hex escapes run on through every hex digit
  // that follows, so a Latin a to f or a digit right after one would change the byte.
  return {
      invalid("lone continuation byte", "\x80", 0),
      invalid("sequence cut off at the end", "Да\xD0", 4),
      invalid("sequence cut off by a letter", "\xE2\x82Да", 0, Source::kArgument),
      invalid("overlong slash in two bytes", "\xC0\xAF", 0),
      invalid("overlong slash in three bytes", "\xE0\x80\xAF", 0, Source::kWordFile),
      invalid("overlong slash in four bytes", "\xF0\x80\x80\xAF", 0),
      invalid("overlong letter Д", "\xE0\x90\x94", 0),
      invalid("encoded high surrogate after a letter", "Д\xED\xA0\x80", 2),
      invalid("encoded low surrogate", "\xED\xBF\xBF", 0, Source::kArgument),
      invalid("surrogate pair encoded one by one", "\xED\xA0\xBD\xED\xB8\x80", 0),
      invalid("beyond U+10FFFF", "\xF4\x90\x80\x80", 0),
      invalid("five-byte form", "\xF8\x88\x80\x80\x80", 0),
      invalid("byte FF inside the word", "При\xFFмер", 6, Source::kWordFile),
      invalid("UTF-16LE with its byte-order mark", "\xFF\xFE\x14\x04\x30\x04"s, 0),
      renders("tab, carriage return and line feed", "\tПри\r\nмер\n", U"Пример"),
      renders("NUL and other C0 controls", "\x01При\0м\x1B[Kер\x7F"s, U"Пример"),
      renders("C1 control NEL", "При\xC2\x85мер", U"Пример", Source::kArgument),
      renders("right-to-left mark and override", "\u202EПри\u200Fмер\u202C", U"Пример"),
      renders("isolates and zero-width joiner", "\u2067Да\u200D\u2069", U"Да", Source::kWordFile),
      renders("byte-order mark at the start", "\xEF\xBB\xBFПример", U"Пример", Source::kWordFile),
      renders("combining diaeresis is not Ё", "Е\u0308ж", U"Еж"),
      HostileWord{"Latin and Ukrainian look-alikes", "PриMер їі", Source::kStandardInput,
                  Outcome::Renders(U"риер "), Outcome::Renders(U"риер")},
      renders("emoji between letters", "Да😀да", U"Дада"),
      HostileWord{"spaces only", "   ", Source::kStandardInput, Outcome::Renders(U"   "),
                  Outcome::RangeCheck()},
      HostileWord{"words with spaces and marks", "\u200FДа \u202EНет", Source::kArgument,
                  Outcome::Renders(U"Да Нет"), Outcome::Renders(U"ДаНет")},
      refused("no-break spaces only", "\xC2\xA0\xC2\xA0"),
      refused("controls only", "\t\r\n\x0B\x0C"),
      refused("direction marks only", "\u200F\u202E\u200E", Source::kArgument),
      refused("refused characters only", "Hello,world!😀ٱلسلام¿¡", Source::kWordFile),
  };
}

class HostileInput : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folders;
    // the removal below clears what an ended process with the same id may have left.
    folder_ = fs::temp_directory_path() / ("inscriber-hostile-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "save");
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Runs inscribe on the word from the given source in the given format, saving its page.
  ProcessResult Run(const HostileWord& word, const Style& style, const char* format,
                    bool save = true) {
    std::vector<std::string> arguments = {"--style", std::string(style.name), "--format", format};
    if (save) arguments.insert(arguments.end(), {"--save", (folder_ / "save").string()});
    ProcessOptions options;
    switch (word.source) {
      case Source::kStandardInput:
        options.input = word.bytes;
        break;
      case Source::kArgument:
        arguments.push_back(word.bytes);
        break;
      case Source::kWordFile:
        // Binary mode writes the bytes unchanged. The stream is a temporary, so the file is
        // flushed and closed at the end of this statement, before the process starts and reads it.
        std::ofstream(folder_ / "word", std::ios::binary) << word.bytes;
        arguments.insert(arguments.end(), {"--word-file", (folder_ / "word").string()});
        break;
    }
    return RunProcess(INSCRIBE_PATH, arguments, options);
  }

  // An absent page gives nullopt and an empty one gives an empty string, so a failed run that
  // leaves an empty file is still noticed.
  std::optional<std::string> SavedPage() const {
    const fs::path page = folder_ / "save" / "main.html";
    if (!fs::exists(page)) return std::nullopt;
    return testing::ReadFileBytes(page);
  }

  fs::path folder_;
};

TEST_F(HostileInput, EveryWordGetsItsPageOrAClearError) {
  for (const HostileWord& word : HostileWords()) {
    for (const Style& style : Styles()) {
      SCOPED_TRACE(std::string(word.name) + ", style " + std::string(style.name));
      // All runs share one save folder. Without this, a word that fails would find the page of the
      // run before it, and a run that saved nothing could pass on an old page.
      fs::remove(folder_ / "save" / "main.html");
      // The style is recognised by its address, which works because Styles() is iterated by
      // reference and yields the same elements on each call.
      const Outcome& outcome = &style == &Styles()[0] ? word.standard : word.old;
      const ProcessResult result = Run(word, style, "page");
      if (outcome.cleaned) {
        // The expected page is drawn in this process from the hand-written cleaned word. The
        // comparison therefore tests the cleaning, the output and the saving, but would not notice
        // a drawing mistake that both sides share.
        const Inscription expected = RenderWord(style, *outcome.cleaned).inscription;
        const std::string page = PreviewPageBytes(EncodeUtf8(*outcome.cleaned), expected.pageRows);
        // The notice comes from comparing the decoded input with the cleaned word. When it is
        // empty, standard error must be empty too.
        const std::string notice =
            RemovedCharactersNotice(DecodeUtf8(word.bytes).text, *outcome.cleaned, style.name);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.err, notice.empty() ? "" : "inscribe: " + notice + "\n")
            << "the removed characters are named";
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole pages.
        EXPECT_TRUE(result.out == page) << "the page carries only the cleaned word";
        EXPECT_TRUE(SavedPage() == page);
        continue;
      }
      // Reached only without a cleaned word. The cut-off "Да\xD0" expects "(byte 4)" and exit code
      // 2; a word with nothing left expects the range check error and exit code 1.
      const std::string message = outcome.invalidByte
                                      ? "inscribe: the word is not valid UTF-8 (byte " +
                                            std::to_string(*outcome.invalidByte) + ")\n"
                                      : "inscribe: Range check error\n";
      EXPECT_EQ(result.exitCode, outcome.invalidByte ? 2 : 1);
      EXPECT_EQ(result.err, message);
      EXPECT_EQ(result.out, "");
      EXPECT_FALSE(SavedPage().has_value()) << "no page is saved for a word that fails";
    }
  }
}

// Every admitted character, over and over, a million letters in all.
std::u32string MillionLetters() {
  // 76 characters: 33 capitals, 10 digits and 33 small letters. The space is left out because the
  // old style drops it, and this word has to pass through both styles unchanged.
  const std::u32string alphabet =
      U"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ0123456789"
      U"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
  std::u32string word;
  // The loop appends whole alphabets while they fit: 13,157 rounds make 999,932 characters, and
  // the last substr is cut to the 68 still needed, so the size is exact.
  word.reserve(1'000'000);
  while (word.size() < 1'000'000) word += alphabet.substr(0, 1'000'000 - word.size());
  return word;
}

TEST_F(HostileInput, MillionLetterWordIsDrawnWhole) {
  const std::u32string letters = MillionLetters();
  // Cyrillic letters take two bytes each, which makes about 1.87 million bytes. Linux refuses a
  // single argument of that length, so the word goes through a file.
  const HostileWord word{"a million letters", EncodeUtf8(letters), Source::kWordFile,
                         Outcome::Renders(letters), Outcome::Renders(letters)};
  for (const Style& style : Styles()) {
    SCOPED_TRACE(style.name);
    // Nothing is saved here, so the inscription is checked through standard output alone.
    const ProcessResult result = Run(word, style, "clipboard", false);
    const Inscription expected = RenderWord(style, letters).inscription;
    EXPECT_EQ(result.exitCode, 0);
    // No character is refused, so no notice may appear.
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(result.out == ClipboardText(expected.ClipboardLines()));
  }
}

}  // namespace
}  // namespace inscriber
