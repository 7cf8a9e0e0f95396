#include "Data/Colors/ColorFolder.h"

#include <set>

#include "Text/Utf8.h"

namespace Data::Colors {
namespace {

bool IsControlCharacter(unsigned char c)
{
    return c < 0x20 || c == 0x7F;
}

template <typename Folders>
auto FindIn(Folders& folders, FolderPathView path) -> decltype(&folders.front())
{
    if (path.empty())
        return nullptr;
    auto* list = &folders;
    decltype(&folders.front()) found = nullptr;
    for (const std::uint64_t index : path) {
        if (index >= list->size())
            return nullptr;
        found = &(*list)[static_cast<std::size_t>(index)];
        list = &found->folders;
    }
    return found;
}

bool FindColor(const std::vector<ColorFolder>& folders, std::string_view color, FolderPath& path)
{
    for (std::size_t i = 0; i < folders.size(); ++i) {
        path.push_back(i);
        for (const std::string& name : folders[i].colors) {
            if (name == color)
                return true;
        }
        if (FindColor(folders[i].folders, color, path))
            return true;
        path.pop_back();
    }
    return false;
}

void CollectColors(const std::vector<ColorFolder>& folders, std::set<std::string, std::less<>>& colors)
{
    for (const ColorFolder& folder : folders) {
        colors.insert(folder.colors.begin(), folder.colors.end());
        CollectColors(folder.folders, colors);
    }
}

}  // namespace

bool IsColorFolderName(std::string_view name)
{
    if (name.empty() || !Core::Text::IsValidUtf8(name) || name.front() == ' ' || name.back() == ' ')
        return false;
    for (const char c : name) {
        if (IsControlCharacter(static_cast<unsigned char>(c)))
            return false;
    }
    std::string copy(name);
    return !Core::Text::CutToUtf16Length(copy, MaxColorFolderNameLength);
}

ColorFolder* FindColorFolder(std::vector<ColorFolder>& folders, FolderPathView path)
{
    return FindIn(folders, path);
}

const ColorFolder* FindColorFolder(const std::vector<ColorFolder>& folders, FolderPathView path)
{
    return FindIn(folders, path);
}

std::optional<FolderPath> FindColorFolderByNames(const std::vector<ColorFolder>& folders,
                                                 std::span<const std::string> names)
{
    FolderPath path;
    const std::vector<ColorFolder>* list = &folders;
    for (const std::string& name : names) {
        std::size_t i = 0;
        while (i < list->size() && (*list)[i].name != name)
            ++i;
        if (i == list->size())
            return std::nullopt;
        path.push_back(i);
        list = &(*list)[i].folders;
    }
    return path;
}

std::optional<FolderPath> FindFolderOfColor(const std::vector<ColorFolder>& folders, std::string_view color)
{
    FolderPath path;
    if (FindColor(folders, color, path))
        return path;
    return std::nullopt;
}

std::vector<std::string> GetColorFolderNames(const std::vector<ColorFolder>& folders, FolderPathView path)
{
    std::vector<std::string> names;
    const std::vector<ColorFolder>* list = &folders;
    for (const std::uint64_t index : path) {
        if (index >= list->size())
            return {};
        const ColorFolder& folder = (*list)[static_cast<std::size_t>(index)];
        names.push_back(folder.name);
        list = &folder.folders;
    }
    return names;
}

std::vector<std::string> GetRootColors(const std::vector<ColorFolder>& folders, std::span<const std::string> allColors)
{
    std::set<std::string, std::less<>> filed;
    CollectColors(folders, filed);
    std::vector<std::string> roots;
    for (const std::string& color : allColors) {
        if (!filed.contains(color))
            roots.push_back(color);
    }
    return roots;
}

FolderPath GetPathAfterMove(FolderPathView takenOut, FolderPathView other)
{
    FolderPath result(other.begin(), other.end());
    if (takenOut.empty())
        return result;
    const std::size_t k = takenOut.size() - 1;
    if (k >= other.size())
        return result;
    for (std::size_t i = 0; i < k; ++i) {
        if (takenOut[i] != other[i])
            return result;
    }
    if (takenOut[k] < other[k])
        --result[k];
    return result;
}

}  // namespace Data::Colors
