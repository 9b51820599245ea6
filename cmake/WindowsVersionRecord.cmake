# The version record each Windows program carries: add_windows_version_record(<target>
# <description>) compiles WindowsVersionRecord.rc.in, filled with the project's name, version and
# copyright and the program's own description and file name, into the program.

# Windows writes a version in four parts, "1.1.0.0" and "1,1,0,0".
set(INSCRIBER_FOUR_PART_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
string(REPLACE "." "," INSCRIBER_COMMA_VERSION "${INSCRIBER_FOUR_PART_VERSION}")
set(INSCRIBER_PRODUCT_NAME "Inscriber")
set(INSCRIBER_PUBLISHER "the inscriber developers")
# The copyright line of the licence, "Copyright (c) YEAR HOLDERS", with the sign Windows shows.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE INSCRIBER_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
string(REPLACE "(c)" "©" INSCRIBER_COPYRIGHT "${INSCRIBER_COPYRIGHT}")

function(add_windows_version_record target description)
  set(INSCRIBER_FILE_DESCRIPTION "${description}")
  set(INSCRIBER_FILE_NAME "${target}.exe")
  set(record ${CMAKE_CURRENT_BINARY_DIR}/generated/${target}_version.rc)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/WindowsVersionRecord.rc.in ${record} @ONLY)
  target_sources(${target} PRIVATE ${record})
endfunction()
