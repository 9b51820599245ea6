// The window against hostile words pasted or typed into word-box: unpaired surrogates, controls,
// direction marks, spaces only, refused characters only and very long words. Each Run shows the
// cleaned word and either its page and clipboard text or "Range check error", and the window
// stays usable.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <filesystem>
#include <optional>

#include "app/preview_page.h"
#include "catalog/styles.h"
#include "engine/unicode_text.h"
#include "tests/hardening/window_driver.h"

namespace inscriber {
namespace {

namespace fs = std::filesystem;
using testing::WindowDriver;

// A paste brings the whole text at once, while typing sends one key event per UTF-16 unit, so a
// surrogate reaches word-box on its own.
enum class Entry { kPasted, kTyped };

struct HostileEntry {
  const char* name;
  // UTF-16 text, which can hold the unpaired surrogates that valid UTF-8 cannot express.
  QString text;
  Entry entry;
  std::optional<std::u32string> standard;  // the cleaned word, or nothing for "Range check error"
  // Differs from the field above only for words of spaces alone, which the old style reduces to
  // nothing.
  std::optional<std::u32string> old;
};

// The unit is added as a QChar because decoding UTF-8 cannot yield a lone surrogate.
// WithUnit("Да", 0xD83D, "да") gives five units, with the unpaired one in the middle.
QString WithUnit(const char* before, char16_t unit, const char* after) {
  return QString::fromUtf8(before) + QChar(unit) + QString::fromUtf8(after);
}

std::vector<HostileEntry> HostileEntries() {
  const auto same = [](const char* name, QString text, Entry entry,
                       std::optional<std::u32string> cleaned) {
    return HostileEntry{name, std::move(text), entry, cleaned, cleaned};
  };
  // 0xD83D followed by 0xDE00 would be one emoji. The row with the wrong order puts the low half
  // first, so neither half finds a partner and both must go, leaving "Ёж".
  return {
      same("unpaired high surrogate pasted", WithUnit("Да", 0xD83D, "да"), Entry::kPasted, U"Дада"),
      same("unpaired low surrogate pasted", WithUnit("Д", 0xDE00, "а"), Entry::kPasted, U"Да"),
      same("surrogates in the wrong order pasted",
           WithUnit("", 0xDE00, "") + QChar(0xD83D) + QStringLiteral("Ёж"), Entry::kPasted, U"Ёж"),
      same("unpaired surrogate typed", WithUnit("Ё", 0xD800, "ж"), Entry::kTyped, U"Ёж"),
      same("tab, line breaks and NUL pasted",
           QStringLiteral("\tПри\r\nм") + QChar(0) + QStringLiteral("ер\n"), Entry::kPasted,
           U"Пример"),
      same("escape sequence typed", QStringLiteral("\x1B[KДа"), Entry::kTyped, U"Да"),
      same("right-to-left mark and override pasted", QStringLiteral("\u202EПри\u200Fмер\u202C"),
           Entry::kPasted, U"Пример"),
      same("byte-order mark and zero-width joiner pasted", QStringLiteral("\uFEFFДа\u200D"),
           Entry::kPasted, U"Да"),
      same("emoji pasted", QStringLiteral("Да😀"), Entry::kPasted, U"Да"),
      {"spaces only pasted", QStringLiteral("   "), Entry::kPasted, U"   ", std::nullopt},
      {"spaces only typed", QStringLiteral("  "), Entry::kTyped, U"  ", std::nullopt},
      same("refused characters only pasted", QStringLiteral("Hello,world!😀\u200F¿"), Entry::kPasted,
           std::nullopt),
      same("nothing at all", QString(), Entry::kPasted, std::nullopt),
  };
}

class WindowHostileInput : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("inscriber-window-hostile-" + std::to_string(getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    window_ = std::make_unique<WindowDriver>(folder_);
  }
  void TearDown() override {
    // The window goes first, so that it never outlives the folder it was given for its page.
    window_.reset();
    fs::remove_all(folder_);
  }

  // Checks what one Run left: the cleaned word, then the page and clipboard of a render (a render
  // without rows leaves the clipboard as it was) or the error of an empty word with the previous
  // page kept.
  void ExpectRunOutcome(const Style& style, const std::optional<std::u32string>& cleaned,
                        const std::string& previousPage, const QString& previousClipboard) {
    // Nothing expected becomes an empty word here, so after the error word-box must be empty as
    // well.
    const std::u32string kept = AdmitLetters(cleaned.value_or(U""), style.admits).text;
    EXPECT_TRUE(window_->Word().toStdU32String() == kept)
        << "word-box holds " << window_->Word().size() << " units, not the cleaned word of "
        << kept.size() << " characters";
    if (!cleaned) {
      // The whole list is compared, so a second message fails too. The caller has to clear the
      // list before the Run.
      EXPECT_EQ(window_->Errors().messages, QStringList{QString::fromUtf8(kRangeCheckError)});
      EXPECT_TRUE(window_->PageBytes() == previousPage) << "the previous page stays";
      return;
    }
    EXPECT_TRUE(window_->Errors().messages.isEmpty())
        << window_->Errors().messages.join('|').toStdString();
    const Inscription expected = RenderWord(style, *cleaned).inscription;
    EXPECT_TRUE(window_->PageBytes() == PreviewPageBytes(EncodeUtf8(*cleaned), expected.pageRows));
    const std::string clipboard = ClipboardText(expected.ClipboardLines());
    // A render without rows gives empty clipboard text; the clipboard must then still hold what it
    // held before the click.
    EXPECT_TRUE(window_->ClipboardText() ==
                (clipboard.empty() ? previousClipboard : QString::fromStdString(clipboard)));
  }

  fs::path folder_;
  std::unique_ptr<WindowDriver> window_;
};

TEST_F(WindowHostileInput, EveryEntryGetsItsInscriptionOrTheError) {
  for (const HostileEntry& entry : HostileEntries()) {
    // The text is entered again for each style, because a Run leaves the cleaned word in word-box
    // instead of the hostile one.
    for (std::size_t index = 0; index < Styles().size(); ++index) {
      const Style& style = Styles()[index];
      SCOPED_TRACE(std::string(entry.name) + ", style " + std::string(style.name));
      window_->SelectStyle(static_cast<int>(index));
      if (entry.entry == Entry::kPasted) {
        window_->Paste(entry.text);
      } else {
        window_->Type(entry.text);
      }
      // Both values are read after the entry and before the click. Paste itself puts the word on
      // the clipboard, so an earlier reading would be out of date by the time of the Run.
      const std::string previousPage = window_->PageBytes();
      const QString previousClipboard = window_->ClipboardText();
      window_->Errors().messages.clear();
      window_->ClickRun();
      // Index 0 is the standard style, in the same order as the list the driver selects from.
      ExpectRunOutcome(style, index == 0 ? entry.standard : entry.old, previousPage,
                       previousClipboard);
      EXPECT_EQ(window_->StrayFiles(), 0u);
      // Comes after the outcome checks because Usable() types into word-box and sets the text
      // back.
      EXPECT_TRUE(window_->Usable());
    }
  }
}

// Letters, digits and spaces over and over, as long as asked.
QString LongWord(qsizetype letters) {
  // 53 characters of one UTF-16 unit each, so the length in units equals the number of letters
  // asked for. For 100,000 the loop adds 1,886 whole rounds, 99,958 units, and then the first 42.
  const QString alphabet = QStringLiteral("Пример 0123456789 ёЁ абвгдежзийклмнопрстуфхцчшщъыьэюя");
  QString word;
  word.reserve(letters);
  while (word.size() < letters) word += alphabet.left(letters - word.size());
  return word;
}

TEST_F(WindowHostileInput, LongPastedWordsAreDrawnWholeAndTheWindowGoesOn) {
  for (const qsizetype letters : {qsizetype{100'000}}) {
    for (std::size_t index = 0; index < Styles().size(); ++index) {
      const Style& style = Styles()[index];
      SCOPED_TRACE(std::to_string(letters) + " letters, style " + std::string(style.name));
      const QString word = LongWord(letters);
      window_->SelectStyle(static_cast<int>(index));
      window_->Paste(word);
      // QLineEdit cuts text at 32,767 characters by default, so this holds only while word-box has
      // a higher limit.
      EXPECT_EQ(window_->Word().size(), letters) << "the edit keeps the whole pasted word";
      window_->Errors().messages.clear();
      QElapsedTimer clock;
      clock.start();
      // ClickRun returns only when the window has stopped rendering, so the measured time includes
      // the work on the worker thread.
      window_->ClickRun();
      const qint64 runMilliseconds = clock.elapsed();
      // The spaces make the cleaned word depend on the style, so it is computed instead of written
      // out. It always has a value, so the empty previous page is never compared; the empty
      // clipboard would matter only for a render without rows.
      ExpectRunOutcome(style, AdmitLetters(word.toStdU32String(), style.admits).text, std::string(),
                       QString());
      EXPECT_TRUE(window_->Usable());
      // The time is recorded and printed but has no limit, so a slow machine does not fail the
      // test.
      RecordProperty(std::to_string(letters) + "_" + std::string(style.name) + "_run_ms",
                     std::to_string(runMilliseconds));
      std::printf("%lld letters pasted, style %s: Run took %lld ms, page %zu bytes\n",
                  static_cast<long long>(letters), std::string(style.name).c_str(),
                  static_cast<long long>(runMilliseconds), window_->PageBytes().size());
    }
  }
}

}  // namespace
}  // namespace inscriber
