// What inscribe prints for a word in a style: the table of output formats, used to parse and to
// describe them, and the bytes of each format, shared by the command line and the web binding.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "catalog/styles.h"

namespace inscriber {
inline namespace app {

enum class OutputFormat { kRows, kRefs, kPage, kClipboard };

struct OutputFormatEntry {
  std::string_view name;  // the command line's name, "rows"
  OutputFormat format;
  std::string_view description;  // one line for --help
};

// The formats in the order --help lists them; the first is the default.
std::span<const OutputFormatEntry> OutputFormats();

// The format of a command-line name, or nullptr.
const OutputFormatEntry* FindOutputFormat(std::string_view name);

// What ends every printed row in the format ("\r\n" for the clipboard, "\n" otherwise); an empty
// line between two inscriptions is this line end alone.
std::string_view OutputLineEnd(OutputFormat format);

// Takes the output piece by piece, in order; returns false when a piece could not be taken.
using OutputSink = std::function<bool(std::string_view bytes)>;

// Writes the output of a cleaned word: the row formats one row at a time, as the style makes them,
// so that the whole inscription is never held at once; the page as its bytes in one piece. After
// the sink refuses a piece nothing more is given to it, and the result is false. Throws
// RenderError ("Range check error") for an empty word.
// The options choose the ink and blank of the styles that take them.
bool WriteInscriptionOutput(const Style& style, const AdmittedWord& word, OutputFormat format,
                            const OutputSink& sink, const RenderOptions& options = {});

// The exact length of that output, known from the word before anything is made: UTF-16 code units
// for the text formats (rows, refs, clipboard), a JavaScript string's length, and bytes for the
// page. Throws RenderError ("Range check error") for an empty word.
std::size_t InscriptionOutputLength(const Style& style, const AdmittedWord& word,
                                    OutputFormat format, const RenderOptions& options = {});

// The same output as one string.
std::string InscriptionOutput(const Style& style, const AdmittedWord& word, OutputFormat format,
                              const RenderOptions& options = {});

// The bytes of main.html for a cleaned word: what the page format prints and what a save writes.
std::string InscriptionPageBytes(const Style& style, const AdmittedWord& word,
                                 const RenderOptions& options = {});

}  // namespace app
}  // namespace inscriber
