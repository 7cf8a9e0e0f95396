#include "Core/Platform/EmbeddedFiles.h"

#include "Core/Platform/AsciiText.h"

namespace vaar::platform {

std::span<const std::byte> FindInTable(std::span<const EmbeddedFileRecord> table, std::string_view name)
{
    for (const EmbeddedFileRecord& record : table) {
        if (record.name != nullptr && Core::Platform::EqualsIgnoringAsciiCase(record.name, name))
            return {reinterpret_cast<const std::byte*>(record.data), record.size};
    }
    return {};
}

}  // namespace vaar::platform
