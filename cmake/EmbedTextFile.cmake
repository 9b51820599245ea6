# Writes one text file into a C++ source as a raw string returned by a function, so that the
# program carries the file and needs nothing at run time. Run at build time:
#   cmake -DINPUT=table.txt -DOUTPUT=out.cpp -DFUNCTION=TableText -DNAMESPACE=ns -DHEADER=table.h
#         -P EmbedTextFile.cmake
file(READ "${INPUT}" text)
string(FIND "${text}" ")embedded-text\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} holds the end mark of a raw string")
endif()
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.new"
"// Generated at build time by cmake/EmbedTextFile.cmake from ${name}; edit that file, not this one.
#include \"${HEADER}\"

// The file is one long literal; the compilers this project uses take it whole.
#pragma GCC diagnostic ignored \"-Woverlength-strings\"

namespace ${NAMESPACE} {

std::string_view ${FUNCTION}() {
  return R\"embedded-text(${text})embedded-text\";
}

}  // namespace ${NAMESPACE}
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
