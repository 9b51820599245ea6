# Writes the style files into a C++ source as raw strings, in the order given, so that the program
# carries them and needs nothing at run time. Run at build time:
#   cmake -DSOURCE_DIR=engine/styles -DFILES="standard.style;..." -DOUTPUT=out.cpp -P EmbedStyleFiles.cmake
set(entries "")
foreach(name IN LISTS FILES)
  file(READ "${SOURCE_DIR}/${name}" text)
  string(FIND "${text}" ")inscriber-style\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${name} holds the end mark of a raw string")
  endif()
  string(APPEND entries "    {\"${name}\", R\"inscriber-style(${text})inscriber-style\"},\n")
endforeach()
file(WRITE "${OUTPUT}.new"
"// Generated at build time by cmake/EmbedStyleFiles.cmake from engine/styles/*.style (the list is in
// engine/CMakeLists.txt); edit the style files, not this file.
#include \"engine/embedded_style_files.h\"

// The files are long single literals; the compilers this project uses take them whole.
#pragma GCC diagnostic ignored \"-Woverlength-strings\"

namespace inscriber {
namespace {

const EmbeddedStyleFile kFiles[] = {
${entries}};

}  // namespace

std::span<const EmbeddedStyleFile> EmbeddedStyleFiles() {
  return kFiles;
}

}  // namespace inscriber
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
