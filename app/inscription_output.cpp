// The output formats and the bytes each one gives for a word.
#include "app/inscription_output.h"

#include "app/preview_page.h"
#include "engine/unicode_text.h"

namespace inscriber {
// Turns a cleaned word into the bytes of one output format, either pushed through a sink or
// gathered into a string. The page format is built whole by InscriptionPageBytes, while the text
// formats stream from the renderer with a line end after each row. InscriptionOutputLength works
// out the size from measurements alone, so it must count line ends exactly as
// WriteInscriptionOutput writes them.
inline namespace app {
namespace {

const OutputFormatEntry kFormats[] = {
    {"rows", OutputFormat::kRows, "the clipboard lines, one per line (default)"},
    {"refs", OutputFormat::kRefs, "the rows as they go onto the page"},
    {"page", OutputFormat::kPage, "the exact bytes of main.html (UTF-16LE)"},
    {"clipboard", OutputFormat::kClipboard, "the clipboard text, every line ending in CR LF"},
};

}  // namespace

std::span<const OutputFormatEntry> OutputFormats() {
  return kFormats;
}

// The name must match exactly, including case; the pointer leads into the static table and stays
// valid.
const OutputFormatEntry* FindOutputFormat(std::string_view name) {
  for (const OutputFormatEntry& entry : kFormats) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

std::string_view OutputLineEnd(OutputFormat format) {
  return format == OutputFormat::kClipboard ? "\r\n" : "\n";
}

bool WriteInscriptionOutput(const Style& style, const AdmittedWord& word, OutputFormat format,
                            const OutputSink& sink, const RenderOptions& options) {
  if (format == OutputFormat::kPage) return sink(InscriptionPageBytes(style, word, options));
  const std::string_view lineEnd = OutputLineEnd(format);
  bool taken = true;
  if (format == OutputFormat::kRefs) {
    RenderRows(style, word, options, [&](std::string_view pageRow, std::string_view) {
      // The renderer cannot be stopped from here, so later rows still arrive after a refusal, but
      // the short-circuit keeps them from the sink.
      taken = taken && sink(pageRow) && sink(lineEnd);
    });
    return taken;
  }
  // The clipboard rows come in parts, so that a long word's rows are never held whole.
  style.drawing->StreamClipboardRows(word.text, options, [&](std::string_view part, bool rowEnds) {
    // A line end follows only the part that closes a row: "ab" with rowEnds false, then "c" with
    // it true, gives "abc" and one line end.
    taken = taken && sink(part) && (!rowEnds || sink(lineEnd));
  });
  return taken;
}

std::size_t InscriptionOutputLength(const Style& style, const AdmittedWord& word,
                                    OutputFormat format, const RenderOptions& options) {
  const RowsMeasure rows = MeasureRows(style, word, options);
  if (format == OutputFormat::kPage) {
    return PreviewPageSize(EncodeUtf8(word.text), rows.rowCount, rows.pageUnits);
  }
  const std::size_t rowUnits = format == OutputFormat::kRefs ? rows.pageUnits : rows.clipboardUnits;
  // The last row has its line end too. Three rows with 30 units in total give 33 for rows or refs
  // and 36 for the clipboard.
  return rowUnits + rows.rowCount * OutputLineEnd(format).size();
}

std::string InscriptionOutput(const Style& style, const AdmittedWord& word, OutputFormat format,
                              const RenderOptions& options) {
  std::string output;
  // The result can be ignored because this sink accepts every piece.
  WriteInscriptionOutput(
      style, word, format,
      [&output](std::string_view bytes) {
        output.append(bytes);
        return true;
      },
      options);
  return output;
}

std::string InscriptionPageBytes(const Style& style, const AdmittedWord& word,
                                 const RenderOptions& options) {
  return PreviewPageBytes(EncodeUtf8(word.text), Render(style, word, options).pageRows);
}

}  // namespace app
}  // namespace inscriber
