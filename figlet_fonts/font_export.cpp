// Writes a font file: the header, the comment lines, the required characters (an empty glyph for
// those the style does not draw), then every other character of the style under its code tag.
#include "figlet_fonts/font_export.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>

#include "engine/unicode_text.h"

namespace inscriber::figlet {
namespace {

constexpr std::array<char32_t, 7> kGermanCharacters = {0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC, 0xDF};

// Pieces of text one after another (GCC 12 warns wrongly about "literal" + string).
std::string Concat(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text.append(piece);
  return text;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A character for the endmark or the hardblank that the style's strings do not hold.
char FreeMark(const CellStyleSource& style, std::string_view candidates, char taken) {
  for (const char c : candidates) {
    if (c != taken && style.ink.find(c) == std::string::npos &&
        style.blank.find(c) == std::string::npos) {
      return c;
    }
  }
  return candidates.back();
}

class Writer {
 public:
  Writer(const CellStyleSource& style, ExportFormat format) : style_(style), format_(format) {
    endmark_ = FreeMark(style, "@#|!%&*+", '\0');
    hardblank_ = FreeMark(style, "$^~=%&*+", endmark_);
    ink_ = Cell(style.ink);
    blank_ = Cell(style.blank);
  }

  std::string Write(std::string_view generator) {
    std::vector<const CellGlyph*> tagged;
    for (const CellGlyph& glyph : style_.glyphs) {
      if (!IsRequired(glyph.character)) tagged.push_back(&glyph);
    }
    const std::vector<std::string> comments = commentLines(generator);
    std::string text = format_ == ExportFormat::kFlf ? "flf2a" : "tlf2a";
    text += hardblank_;
    // Height, baseline, longest row, old layout -1 (full width), comment lines, left to right,
    // full layout 0 (full width) and the number of code-tagged glyphs.
    for (const std::size_t number : {style_.height, style_.height, longestRow()}) {
      text.append(" ").append(std::to_string(number));
    }
    text.append(" -1 ").append(std::to_string(comments.size())).append(" 0 0 ");
    text.append(std::to_string(tagged.size())).append("\n");
    for (const std::string& comment : comments) text += comment + "\n";
    for (char32_t c = 32; c < 127; ++c) WriteGlyph(text, find(c));
    for (const char32_t c : kGermanCharacters) WriteGlyph(text, find(c));
    for (const CellGlyph* glyph : tagged) {
      char tag[32];
      std::snprintf(tag, sizeof tag, "%u  U+%04X\n", static_cast<unsigned>(glyph->character),
                    static_cast<unsigned>(glyph->character));
      text += tag;
      WriteGlyph(text, glyph);
    }
    return text;
  }

 private:
  static bool IsRequired(char32_t c) {
    return (c >= 32 && c < 127) || std::find(kGermanCharacters.begin(), kGermanCharacters.end(),
                                             c) != kGermanCharacters.end();
  }

  // A space in the ink or blank is a hardblank, so that no layout ever closes it up.
  std::string Cell(std::string_view text) const {
    std::string cell(text);
    std::replace(cell.begin(), cell.end(), ' ', hardblank_);
    return cell;
  }

  const CellGlyph* find(char32_t c) const {
    const auto found = std::lower_bound(
        style_.glyphs.begin(), style_.glyphs.end(), c,
        [](const CellGlyph& glyph, char32_t wanted) { return glyph.character < wanted; });
    return found != style_.glyphs.end() && found->character == c ? &*found : nullptr;
  }

  std::size_t longestRow() const {
    std::size_t longest = 0;
    for (const CellGlyph& glyph : style_.glyphs) {
      longest = std::max(longest, glyph.rows.front().size());
    }
    return longest * std::max(ink_.size(), blank_.size()) + 2;
  }

  std::vector<std::string> commentLines(std::string_view generator) const {
    std::vector<std::string> lines = {
        Concat({style_.name, " (", style_.id, "): ", style_.description}),
        Concat(
            {"Made by ", generator, " (Inscriber, MIT licence) from its style '", style_.id, "':"}),
        Concat({"  inscribe --export-font ", style_.id,
                format_ == ExportFormat::kFlf ? " --format flf" : " --format tlf"}),
        Concat({"Each cell of a glyph is the ink \"", style_.ink, "\" or the blank \"",
                style_.blank, "\"; the layout is full width, so the cells stay aligned."}),
    };
    if (!style_.notice.empty()) lines.emplace_back("The glyphs' source and licence:");
    for (const std::string& line : style_.notice) lines.push_back(Concat({"  ", line}));
    return lines;
  }

  // A glyph's rows, each closed by the endmark and the last by two; a character the style does not
  // draw is an empty glyph, which prints nothing.
  void WriteGlyph(std::string& text, const CellGlyph* glyph) const {
    for (std::size_t y = 0; y < style_.height; ++y) {
      if (glyph != nullptr) {
        for (const char cell : glyph->rows[y]) text += cell == '#' ? ink_ : blank_;
      }
      text += endmark_;
      if (y + 1 == style_.height) text += endmark_;
      text += '\n';
    }
  }

  const CellStyleSource& style_;
  ExportFormat format_;
  char endmark_;
  char hardblank_;
  std::string ink_;
  std::string blank_;
};

}  // namespace

std::span<const std::string_view> ExportFormatNames() {
  static constexpr std::string_view kNames[] = {"flf", "tlf"};
  return kNames;
}

std::optional<ExportFormat> ParseExportFormat(std::string_view name) {
  if (name == "flf") return ExportFormat::kFlf;
  if (name == "tlf") return ExportFormat::kTlf;
  return std::nullopt;
}

ExportFormat DefaultExportFormat(const CellStyleSource& style) {
  return IsAscii(style.ink) && IsAscii(style.blank) ? ExportFormat::kFlf : ExportFormat::kTlf;
}

ExportedFont ExportFont(const CellStyleSource& style, ExportFormat format,
                        std::string_view generator) {
  if (format == ExportFormat::kFlf && DefaultExportFormat(style) != ExportFormat::kFlf) {
    return {{},
            Concat({"the ", style.id,
                    " style's ink or blank is not ASCII, which a FIGlet font cannot hold; "
                    "export it with --format tlf"})};
  }
  return {Writer(style, format).Write(generator), {}};
}

}  // namespace inscriber::figlet
