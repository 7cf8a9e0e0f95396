# Writes a C++ source holding the bytes of every file named in a manifest.
# Run as: cmake -DMANIFEST=<file> -DOUTPUT=<file.cpp> -P EmbedFiles.cmake
# Each manifest line is "<name>|<path>".
include("${CMAKE_CURRENT_LIST_DIR}/WriteIfChanged.cmake")

file(STRINGS "${MANIFEST}" entries)
set(body "")
set(table "")
set(index 0)
foreach(entry IN LISTS entries)
  string(FIND "${entry}" "|" bar)
  string(SUBSTRING "${entry}" 0 ${bar} name)
  math(EXPR start "${bar} + 1")
  string(SUBSTRING "${entry}" ${start} -1 path)
  file(READ "${path}" hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
  string(APPEND body "alignas(16) const unsigned char kFile${index}[${size} + 1] = {\n${bytes}0};\n")
  string(APPEND table "    {\"${name}\", kFile${index}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()

set(text "// Generated at build time from the embedded file list; do not edit.
#include \"Core/Platform/EmbeddedFiles.h\"

namespace vaar::platform {
namespace {
${body}
const EmbeddedFileRecord kTable[] = {
${table}    {\"\", nullptr, 0},
};
}  // namespace

std::span<const EmbeddedFileRecord> EmbeddedFileTable()
{
    return std::span<const EmbeddedFileRecord>(kTable, ${index});
}

std::span<const std::byte> FindEmbeddedFile(std::string_view name)
{
    return FindInTable(EmbeddedFileTable(), name);
}

}  // namespace vaar::platform
")
write_if_changed("${OUTPUT}" "${text}")
