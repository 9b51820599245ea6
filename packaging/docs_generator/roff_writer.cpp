// Writes the help document's parts as roff for the man pages.
#include "packaging/docs_generator/roff_writer.h"

#include <cctype>

namespace inscriber::docs {
namespace {

// Turns plain help text into roff by two routes: RoffText escapes and guards prose, while
// RoffOptionText also puts options and value names in fonts. The functions that take a
// HelpDocument, and RoffList, add the macros and line breaks around that text. Callers pass raw
// text, since escaping twice would print the escapes themselves.
bool IsWordStart(std::string_view text, std::size_t position) {
  return position == 0 || text[position - 1] == ' ' || text[position - 1] == '[' ||
         text[position - 1] == '|' || text[position - 1] == '(';
}

bool IsOptionCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
}

bool IsUpper(char c) {
  return std::isupper(static_cast<unsigned char>(c)) || c == '_';
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '\\') {
      escaped += "\\e";
    } else if (c == '-') {
      // A bare hyphen may be set as a typographic one; the escaped form stays a minus that can be
      // copied into a shell.
      escaped += "\\-";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

// A roff text line must not start with a control character ("." or "'").
std::string Guarded(std::string line) {
  const bool startsWithControl = !line.empty() && (line.front() == '.' || line.front() == '\'');
  if (!startsWithControl) return line;
  std::string guarded = "\\&";
  guarded += line;
  return guarded;
}

// Text in a font ('B' bold, 'I' italic), then back to the regular font.
std::string InFont(char font, std::string_view text) {
  std::string roff = "\\f";
  roff += font;
  // Escapes the text itself, so that the font changes around it keep their backslashes.
  roff += Escaped(text);
  roff += "\\fR";
  return roff;
}

std::string Uppercase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

}  // namespace

std::string RoffText(std::string_view text) {
  // The guard goes on last, as Escaped would turn its backslash into a printed one.
  return Guarded(Escaped(text));
}

// Scans the source text, not the output. In "[--style NAME]" the bracket is copied, "--style"
// becomes bold, the space is copied, "NAME" becomes italic and the last bracket is copied.
std::string RoffOptionText(std::string_view text) {
  std::string roff;
  std::size_t position = 0;
  while (position < text.size()) {
    std::size_t end = position;
    if (IsWordStart(text, position) && text[position] == '-') {
      while (end < text.size() && IsOptionCharacter(text[end])) ++end;
      // A lone "-" is not an option and falls through to be copied as prose.
      if (end > position + 1) {
        roff += InFont('B', text.substr(position, end - position));
        position = end;
        continue;
      }
    }
    if (IsWordStart(text, position) && IsUpper(text[position])) {
      while (end < text.size() && IsUpper(text[end])) ++end;
      while (end < text.size() && text[end] == '.') ++end;  // "WORD..."
      // Needs two characters, dots included, and no letter or digit next: "WORDs" stays prose, and
      // its later capitals are not at a word start.
      if (end > position + 1 &&
          (end == text.size() || !std::isalnum(static_cast<unsigned char>(text[end])))) {
        roff += InFont('I', text.substr(position, end - position));
        position = end;
        continue;
      }
    }
    roff += Escaped(text.substr(position, 1));
    ++position;
  }
  return Guarded(roff);
}

std::string RoffSummary(const HelpDocument& document) {
  if (document.description.empty()) return {};
  std::string sentence = document.description.front();
  // Without a ". " the find gives npos and the whole paragraph is kept; its final full stop goes
  // in the next step.
  sentence = sentence.substr(0, sentence.find(". "));
  if (sentence.ends_with('.')) sentence.pop_back();
  if (!sentence.empty()) {
    sentence.front() =
        static_cast<char>(std::tolower(static_cast<unsigned char>(sentence.front())));
  }
  return RoffText(sentence);
}

std::string RoffSynopsis(const HelpDocument& document) {
  const std::string_view usage = document.usage;
  // A usage without a space gives npos, cut here to the whole length, so only the name's line is
  // written.
  const std::size_t nameEnd = std::min(usage.find(' '), usage.size());
  std::string roff = ".B " + Escaped(usage.substr(0, nameEnd)) + "\n";
  if (nameEnd < usage.size()) roff += RoffOptionText(usage.substr(nameEnd + 1)) + "\n";
  return roff;
}

std::string RoffDescription(const HelpDocument& document) {
  std::string roff;
  for (const std::string& paragraph : document.description) {
    if (!roff.empty()) roff += ".PP\n";
    roff += RoffText(paragraph) + "\n";
  }
  return roff;
}

std::string RoffList(const std::vector<RoffListItem>& items) {
  std::string roff;
  for (const RoffListItem& item : items) {
    roff += ".TP\n";
    // .TP takes the next line as its tag and what follows as the body, so a term must be a single
    // line.
    roff += item.term.starts_with('-') ? RoffOptionText(item.term) : InFont('B', item.term);
    roff += '\n';
    roff += RoffText(item.description);
    roff += '\n';
  }
  return roff;
}

std::string RoffSections(const HelpDocument& document) {
  std::string roff;
  for (const HelpSection& section : document.sections) {
    roff += ".SH \"" + Uppercase(section.title) + "\"\n";
    std::vector<RoffListItem> items;
    for (const HelpEntry& entry : section.entries) items.push_back({entry.term, entry.description});
    roff += RoffList(items);
    if (!section.text.empty()) roff += RoffText(section.text) + "\n";
  }
  return roff;
}

}  // namespace inscriber::docs
