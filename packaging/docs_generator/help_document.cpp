// Splits the help text into paragraphs and reads each as usage, description, list or titled text.
#include "packaging/docs_generator/help_document.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <stdexcept>

namespace inscriber::docs {
namespace {

// Turns plain help text into a HelpDocument by layout alone. Paragraphs cuts the text at blank
// lines, and ParseHelp takes the usage from the first paragraph, then sorts each later one by its
// first line: a list title, a short title with text after it, or else description. The pieces are
// views into the caller's text until Joined, NamedEntry or a title assignment copies them into the
// document, so the text must outlive the parse.
constexpr std::string_view kUsagePrefix = "Usage: ";
// A row indented this deep carries on the row above it.
constexpr std::size_t kContinuationIndent = 8;

using Paragraph = std::vector<std::string_view>;

// Starts with one empty paragraph and opens another only when the last has lines, so repeated or
// leading blank lines add nothing: "a\n\n\nb" gives two paragraphs. Each one returned has at least
// one line and each line a character other than a space, which the front() and back() calls
// further down rely on.
std::vector<Paragraph> Paragraphs(std::string_view text) {
  std::vector<Paragraph> paragraphs(1);
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    // Without a final line break `end` is the size itself, and end + 1 would remove more than is
    // there.
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.find_first_not_of(' ') == std::string_view::npos) {
      if (!paragraphs.back().empty()) paragraphs.emplace_back();
    } else {
      paragraphs.back().push_back(line);
    }
  }
  if (paragraphs.back().empty()) paragraphs.pop_back();
  return paragraphs;
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Joins lines into one, each line's own spaces at its ends replaced by one space between them.
std::string Joined(std::span<const std::string_view> lines) {
  std::string joined;
  for (const std::string_view line : lines) {
    if (!joined.empty()) joined += ' ';
    joined += Trimmed(line);
  }
  return joined;
}

// "old         Старинный: a band...": the first word, then the description.
HelpEntry NamedEntry(std::string_view row) {
  // A row of one word has no space, so the minimum makes the whole row the term, and Trimmed turns
  // the empty rest into an empty description.
  const std::size_t termEnd = std::min(row.find(' '), row.size());
  return {std::string(row.substr(0, termEnd)), std::string(Trimmed(row.substr(termEnd)))};
}

// Expects a paragraph whose first line passed IsListTitle, since it cuts the last character as the
// colon.
HelpSection ListSection(const Paragraph& paragraph) {
  HelpSection section;
  section.title = paragraph.front().substr(0, paragraph.front().size() - 1);
  for (std::size_t i = 1; i < paragraph.size(); ++i) {
    const std::string_view line = paragraph[i];
    const std::string_view row = Trimmed(line);
    // A deep first row has no entry to carry on, so it starts one; back() on the empty list would
    // be undefined.
    const bool continues =
        line.find_first_not_of(' ') >= kContinuationIndent && !section.entries.empty();
    if (continues) {
      section.entries.back().description += ' ';
      section.entries.back().description += row;
    } else {
      section.entries.push_back(NamedEntry(row));
    }
  }
  return section;
}

// The colon must be the only one and the last character: "Options:" passes, while "Options: all"
// and an indented "  Options:" do not.
bool IsListTitle(std::string_view line) {
  return std::isupper(static_cast<unsigned char>(line.front())) && line.back() == ':' &&
         line.find(':') == line.size() - 1;
}

// "Exit status: 0 on success...": a short capitalised title before the first colon.
std::size_t TitleLength(std::string_view line) {
  constexpr std::size_t kLongestTitle = 30;
  const std::size_t colon = line.find(": ");
  // 0 means no title, and ParseHelp uses it as false. A real title cannot have length 0, because
  // the line must start with a capital; "Exit status: 0 on success" gives 11.
  if (colon == std::string_view::npos || colon > kLongestTitle) return 0;
  if (!std::isupper(static_cast<unsigned char>(line.front()))) return 0;
  const bool wordsOnly =
      std::all_of(line.begin(), line.begin() + static_cast<long>(colon),
                  [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == ' '; });
  return wordsOnly ? colon : 0;
}

}  // namespace

HelpDocument ParseHelp(std::string_view text) {
  const std::vector<Paragraph> paragraphs = Paragraphs(text);
  if (paragraphs.empty() || !paragraphs.front().front().starts_with(kUsagePrefix)) {
    throw std::runtime_error("the help text does not start with \"Usage: \"");
  }
  HelpDocument document;
  const Paragraph& first = paragraphs.front();
  // Indented lines belong to the usage. The first unindented one starts the description even
  // without a blank line between them.
  std::size_t usageLines = 1;
  while (usageLines < first.size() && first[usageLines].starts_with(' ')) ++usageLines;
  Paragraph usage(first.begin(), first.begin() + static_cast<long>(usageLines));
  usage.front().remove_prefix(kUsagePrefix.size());
  document.usage = Joined(usage);
  if (usageLines < first.size()) {
    document.description.push_back(Joined(std::span(first).subspan(usageLines)));
  }
  for (std::size_t i = 1; i < paragraphs.size(); ++i) {
    const Paragraph& paragraph = paragraphs[i];
    const std::string_view firstLine = paragraph.front();
    if (IsListTitle(firstLine)) {
      document.sections.push_back(ListSection(paragraph));
    } else if (const std::size_t titleLength = TitleLength(firstLine)) {
      Paragraph rest = paragraph;
      // Drops the title with its colon and space, 13 characters for "Exit status: ". `rest` is a
      // copy, so the parsed paragraph and firstLine keep the title for the next lines.
      rest.front().remove_prefix(titleLength + 2);
      HelpSection& section = document.sections.emplace_back();
      section.title = firstLine.substr(0, titleLength);
      section.text = Joined(rest);
      // The text followed a colon and may start in lower case, but now stands alone under its
      // title: "read from disk" becomes "Read from disk", and a leading digit stays as it is.
      section.text.front() =
          static_cast<char>(std::toupper(static_cast<unsigned char>(section.text.front())));
    } else {
      document.description.push_back(Joined(paragraph));
    }
  }
  return document;
}

}  // namespace inscriber::docs
