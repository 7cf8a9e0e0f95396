#pragma once
// Files built into the program: the GPU shaders, the window icon and the few
// pictures shown before any game data is readable.
//
// The table is generated at build time (vaar_embed_file in CMake) and lives
// in the Core::Embedded library, which only the program links; code that must
// stay testable without it takes a table span and calls FindInTable.

#include <cstddef>
#include <span>
#include <string_view>

namespace vaar::platform {

struct EmbeddedFileRecord {
    const char* name;
    const unsigned char* data;
    std::size_t size;
};

/// Looks a name up in `table`: same length and equal bytes after ASCII
/// lower-casing; the first match in table order wins. None → empty span.
[[nodiscard]] std::span<const std::byte> FindInTable(std::span<const EmbeddedFileRecord> table, std::string_view name);

/// The program's embedded files (defined in Core::Embedded).
[[nodiscard]] std::span<const EmbeddedFileRecord> EmbeddedFileTable();

/// FindInTable over EmbeddedFileTable() (defined in Core::Embedded).
[[nodiscard]] std::span<const std::byte> FindEmbeddedFile(std::string_view name);

}  // namespace vaar::platform
