#include "Data/Items/Models/StoredTextureName.h"

namespace Data::Items {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> GetStoredTextureFileName(std::string_view textureFileName)
{
    const std::size_t dot = textureFileName.rfind('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    const std::string_view stem = textureFileName.substr(0, dot);
    const std::string_view extension = textureFileName.substr(dot);
    if (EqualsIgnoringCase(extension, ".jpg"))
        return std::string(stem) + ".OZJ";
    if (EqualsIgnoringCase(extension, ".tga"))
        return std::string(stem) + ".OZT";
    return std::nullopt;
}

}  // namespace Data::Items
