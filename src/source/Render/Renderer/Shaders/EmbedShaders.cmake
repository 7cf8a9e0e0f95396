# Writes a C++ source that holds the bytes of SPIR-V modules and a table of
# them by file name. Run with cmake -P, given OUTPUT and MODULES (a list of
# .spv paths).
set(body "")
set(table "")
set(index 0)
foreach(module IN LISTS MODULES)
  get_filename_component(name "${module}" NAME)
  file(READ "${module}" hex HEX)
  string(LENGTH "${hex}" hexLength)
  if(hexLength EQUAL 0)
    message(FATAL_ERROR "empty shader module ${module}")
  endif()
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "alignas(4) const std::uint8_t kModule${index}[] = {${bytes}};\n")
  string(APPEND table "    {\"${name}\", std::span<const std::uint8_t>(kModule${index}, sizeof kModule${index})},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.tmp"
"// Generated at build time from the GLSL sources beside EmbeddedShaders.h.\n"
"#include \"Render/Renderer/Shaders/EmbeddedShaders.h\"\n\n"
"namespace Render::Shaders {\nnamespace {\n${body}\n"
"const EmbeddedShader kTable[] = {\n${table}};\n}  // namespace\n\n"
"std::span<const EmbeddedShader> EmbeddedShaderTable()\n{\n    return kTable;\n}\n\n}  // namespace Render::Shaders\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
