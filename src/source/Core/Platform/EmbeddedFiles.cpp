#include "Core/Platform/EmbeddedFiles.h"

#include <cstring>

namespace vaar::platform {
namespace {

char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameFolded(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}

}  // namespace

std::span<const std::byte> FindInTable(std::span<const EmbeddedFileRecord> table, std::string_view name)
{
    for (const EmbeddedFileRecord& record : table) {
        if (record.name != nullptr && SameFolded(record.name, name))
            return {reinterpret_cast<const std::byte*>(record.data), record.size};
    }
    return {};
}

}  // namespace vaar::platform
