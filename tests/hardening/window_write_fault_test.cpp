// The window when main.html cannot be written: a read-only folder, a folder in place of the page,
// a file-size limit and a full small file system. Run reports the error, the previous page stays
// whole, no temporary file is left, and once the fault is gone the next Run succeeds.
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/page_file.h"
#include "app/preview_page.h"
#include "catalog/styles.h"
#include "tests/hardening/small_file_system.h"
#include "tests/hardening/window_driver.h"
#include "tests/support/skip_policy.h"

namespace inscriber {
namespace {

namespace fs = std::filesystem;
using testing::SmallFileSystem;
using testing::WindowDriver;

constexpr uid_t kNobody = 65534;

// A fault set up around one Run: `during` wraps the click, `clear` takes the fault away.
struct WindowFault {
  const char* name;
  std::function<void(const fs::path& folder)> prepare;
  std::function<void(const std::function<void()>& run)> during;
  std::function<void(const fs::path& folder)> clear;
  bool namesThePage;  // "Cannot create file <page>" rather than "Stream write error"
};

void AsItIs(const std::function<void()>& run) {
  run();
}

// Root may write anywhere; the file checks of this thread are made as nobody instead.
void AsNobody(const std::function<void()>& run) {
  setfsuid(kNobody);
  run();
  setfsuid(0);
}

// The signal the limit sends keeps the disposition the program gave it at start-up.
void UnderFileSizeLimit(const std::function<void()>& run) {
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  const rlimit limit{1000, previous.rlim_max};
  setrlimit(RLIMIT_FSIZE, &limit);
  run();
  setrlimit(RLIMIT_FSIZE, &previous);
}

void FillSpace(const fs::path& folder) {
  std::ofstream filler(folder / "filler", std::ios::binary);
  // Far more than the small file system holds: the write stops when it is full.
  const std::string block(64 * 1024, 'x');
  for (int i = 0; i < 64 && filler; ++i) filler << block;
}

std::vector<WindowFault> WindowFaults() {
  return {
      {"read-only folder",
       [](const fs::path& folder) {
         fs::permissions(folder,
                         fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
       },
       AsNobody, [](const fs::path&) {}, true},
      {"folder in place of main.html",
       [](const fs::path& folder) {
         fs::remove(folder / "main.html");
         fs::create_directory(folder / "main.html");
       },
       AsItIs, [](const fs::path& folder) { fs::remove(folder / "main.html"); }, true},
      {"file-size limit", [](const fs::path&) {}, UnderFileSizeLimit, [](const fs::path&) {},
       false},
  };
}

class WindowWriteFault : public ::testing::Test {
 protected:
  // Runs the long word with the fault in place, then again without it.
  void ExpectFaultThenRecovery(const fs::path& folder, const WindowFault& fault) {
    WindowDriver window(folder);
    const fs::path page = PreviewPagePath(folder);
    window.SelectStyle(1);
    window.Paste(QStringLiteral("ДлинноеСлово"));
    window.ClickRun();
    ASSERT_TRUE(window.Errors().messages.isEmpty());
    fault.prepare(folder);
    const std::string previousPage = window.PageBytes();
    window.SelectStyle(0);
    window.Paste(QStringLiteral("Пример Пример Пример"));
    const QString previousClipboard = window.ClipboardText();
    fault.during([&window] { window.ClickRun(); });
    const QString message = fault.namesThePage ? QStringLiteral("Cannot create file ") +
                                                     QString::fromStdString(page.string())
                                               : QStringLiteral("Stream write error");
    EXPECT_EQ(window.Errors().messages, QStringList{message});
    fault.clear(folder);
    EXPECT_TRUE(window.PageBytes() == previousPage) << "the previous page stays whole";
    EXPECT_EQ(window.ClipboardText(), previousClipboard) << "the clipboard keeps its text";
    EXPECT_EQ(window.StrayFiles(), 0u) << "no temporary file is left";
    EXPECT_TRUE(window.Usable());

    window.Errors().messages.clear();
    window.ClickRun();
    EXPECT_TRUE(window.Errors().messages.isEmpty())
        << window.Errors().messages.join('|').toStdString();
    const Inscription expected = RenderWord(Styles()[0], U"Пример Пример Пример").inscription;
    EXPECT_TRUE(window.PageBytes() == PreviewPageBytes("Пример Пример Пример", expected.pageRows));
    EXPECT_EQ(window.ClipboardText().toStdString(), ClipboardText(expected.ClipboardLines()));
  }
};

TEST_F(WindowWriteFault, RunReportsTheFaultAndSucceedsOnceItIsGone) {
  const fs::path folder =
      fs::temp_directory_path() / ("inscriber-window-fault-" + std::to_string(getpid()));
  for (const WindowFault& fault : WindowFaults()) {
    SCOPED_TRACE(fault.name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    ExpectFaultThenRecovery(folder, fault);
    fs::permissions(folder, fs::perms::owner_all);
  }
  fs::remove_all(folder);
}

TEST_F(WindowWriteFault, FullSmallFileSystem) {
  const SmallFileSystem fileSystem(256 * 1024, 64);
  if (!fileSystem.mounted()) {
    SKIP_UNAVAILABLE_CASE("cannot mount a small file system here (" + fileSystem.whyNot() +
                          "); the file-size limit stands in for a full disk");
  }
  const WindowFault full{"full small file system", [](const fs::path&) {}, AsItIs,
                         [](const fs::path& folder) { fs::remove(folder / "filler"); }, false};
  WindowFault fillFirst = full;
  fillFirst.prepare = FillSpace;
  ExpectFaultThenRecovery(fileSystem.folder(), fillFirst);
}

}  // namespace
}  // namespace inscriber
