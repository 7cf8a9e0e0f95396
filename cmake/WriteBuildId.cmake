# Writes the commit id of the source tree into a C++ source, touching the file
# only when the id changed. Run as:
# cmake -DSOURCE_DIR=<tree> -DOUTPUT=<file.cpp> -P WriteBuildId.cmake
include("${CMAKE_CURRENT_LIST_DIR}/WriteIfChanged.cmake")
execute_process(
  COMMAND git -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
  OUTPUT_VARIABLE id
  OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE result
  ERROR_QUIET)
if(NOT result EQUAL 0 OR id STREQUAL "")
  set(id "unknown")
endif()
set(text "// Generated at build time; do not edit.
namespace vaar::version::detail {
extern const char kBuildId[];
const char kBuildId[] = \"${id}\";
}  // namespace vaar::version::detail
")
write_if_changed("${OUTPUT}" "${text}")
