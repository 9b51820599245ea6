// Finds the window's controls by name and sends them real mouse, key and clipboard events.
#include "tests/hardening/window_driver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "tests/support/file_bytes.h"
#include "window_qt/style_list_view.h"

namespace inscriber::testing {

WindowDriver::WindowDriver(const std::filesystem::path& pageFolder) : pageFolder_(pageFolder) {
  window_ = std::make_unique<inscriber::MainWindow>(pageFolder, errors_);
  window_->Start();
  edit_ = window_->findChild<QLineEdit*>(QStringLiteral("word-box"));
  QCoreApplication::processEvents();
}

WindowDriver::~WindowDriver() = default;

void WindowDriver::Paste(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  edit_->setFocus();
  edit_->selectAll();
  edit_->paste();
}

void WindowDriver::Type(const QString& text) {
  edit_->setFocus();
  edit_->clear();
  // One key per UTF-16 unit, each carrying its unit as text, as a keyboard with any layout sends.
  for (const QChar unit : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(unit));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(unit));
    QCoreApplication::sendEvent(edit_, &press);
    QCoreApplication::sendEvent(edit_, &release);
  }
}

void WindowDriver::SelectStyle(int index) {
  window_->findChild<inscriber::StyleListView*>(QStringLiteral("style-list"))->SelectStyle(index);
}

void WindowDriver::ClickRun() {
  Click("run-button");
  // A long word renders on a worker thread: its result is what the click leads to.
  while (window_->Rendering()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}
void WindowDriver::ClickCopy() {
  Click("copy-button");
}

void WindowDriver::Click(const char* button) {
  auto* control = window_->findChild<QWidget*>(QString::fromLatin1(button));
  QTest::mouseMove(control);
  QTest::mouseClick(control, Qt::LeftButton);
  QCoreApplication::processEvents();
}

QString WindowDriver::Word() const {
  return edit_->text();
}

QString WindowDriver::ClipboardText() const {
  return QGuiApplication::clipboard()->text();
}

std::string WindowDriver::PageBytes() const {
  return inscriber::testing::ReadFileBytes(PagePath());
}

std::size_t WindowDriver::StrayFiles() const {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(pageFolder_)) {
    if (entry.path().filename() != "main.html") ++count;
  }
  return count;
}

bool WindowDriver::Usable() const {
  if (!window_->isVisible() || !window_->isEnabled() || !edit_->isEnabled()) return false;
  // A key typed now reaches the edit at once; the word is put back afterwards.
  const QString before = edit_->text();
  edit_->setFocus();
  edit_->selectAll();
  QTest::keyClick(edit_, Qt::Key_1);
  const bool answered = edit_->text() == QStringLiteral("1");
  edit_->setText(before);
  return answered;
}

}  // namespace inscriber::testing
