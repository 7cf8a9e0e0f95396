#include "Data/Colors/ColorFolderEdit.h"

#include <algorithm>
#include <utility>

namespace Data::Colors {
namespace {

bool HasFolderNamed(const std::vector<ColorFolder>& folders, std::string_view name)
{
    return std::any_of(folders.begin(), folders.end(), [name](const ColorFolder& f) { return f.name == name; });
}

std::size_t LevelsOf(const ColorFolder& folder)
{
    std::size_t deepest = 0;
    for (const ColorFolder& sub : folder.folders)
        deepest = std::max(deepest, LevelsOf(sub));
    return 1 + deepest;
}

// The list that holds the folder at `path` (the root list for a root
// folder); null when a parent index is out of range. `path` is not empty.
std::vector<ColorFolder>* SiblingsOf(std::vector<ColorFolder>& folders, FolderPathView path)
{
    if (path.size() == 1)
        return &folders;
    ColorFolder* parent = FindColorFolder(folders, path.first(path.size() - 1));
    return parent != nullptr ? &parent->folders : nullptr;
}

// The target list of a path that may be empty (the root list).
std::vector<ColorFolder>* ListAt(std::vector<ColorFolder>& folders, FolderPathView path)
{
    if (path.empty())
        return &folders;
    ColorFolder* folder = FindColorFolder(folders, path);
    return folder != nullptr ? &folder->folders : nullptr;
}

void JoinFolders(std::vector<ColorFolder>& target, std::vector<ColorFolder>&& source)
{
    for (ColorFolder& folder : source) {
        auto same = std::find_if(target.begin(), target.end(), [&](const ColorFolder& f) { return f.name == folder.name; });
        if (same == target.end()) {
            target.push_back(std::move(folder));
            continue;
        }
        same->colors.insert(same->colors.end(), folder.colors.begin(), folder.colors.end());
        JoinFolders(same->folders, std::move(folder.folders));
    }
}

bool InRange(std::size_t index, std::int32_t offset, std::size_t size)
{
    const std::int64_t moved = static_cast<std::int64_t>(index) + offset;
    return moved >= 0 && moved < static_cast<std::int64_t>(size);
}

}  // namespace

bool AddColorFolder(std::vector<ColorFolder>& folders, FolderPathView parent, std::string_view name)
{
    if (parent.size() >= MaxColorFolderLevels || !IsColorFolderName(name))
        return false;
    std::vector<ColorFolder>* list = ListAt(folders, parent);
    if (list == nullptr || HasFolderNamed(*list, name))
        return false;
    list->push_back(ColorFolder{std::string(name), {}, {}});
    return true;
}

bool RenameColorFolder(std::vector<ColorFolder>& folders, FolderPathView path, std::string_view name)
{
    ColorFolder* folder = FindColorFolder(folders, path);
    if (folder == nullptr || !IsColorFolderName(name) || HasFolderNamed(*SiblingsOf(folders, path), name))
        return false;
    folder->name = std::string(name);
    return true;
}

bool RemoveColorFolder(std::vector<ColorFolder>& folders, FolderPathView path)
{
    if (FindColorFolder(folders, path) == nullptr)
        return false;
    std::vector<ColorFolder>& siblings = *SiblingsOf(folders, path);
    const auto position = siblings.begin() + static_cast<std::ptrdiff_t>(path.back());
    ColorFolder removed = std::move(*position);
    siblings.erase(position);
    if (path.size() > 1) {
        ColorFolder* parent = FindColorFolder(folders, path.first(path.size() - 1));
        parent->colors.insert(parent->colors.end(), removed.colors.begin(), removed.colors.end());
    }
    JoinFolders(*SiblingsOf(folders, path), std::move(removed.folders));
    return true;
}

bool MoveColorFolderBy(std::vector<ColorFolder>& folders, FolderPathView path, std::int32_t offset)
{
    if (offset == 0 || FindColorFolder(folders, path) == nullptr)
        return false;
    std::vector<ColorFolder>& siblings = *SiblingsOf(folders, path);
    const auto index = static_cast<std::size_t>(path.back());
    if (!InRange(index, offset, siblings.size()))
        return false;
    std::swap(siblings[index], siblings[static_cast<std::size_t>(static_cast<std::int64_t>(index) + offset)]);
    return true;
}

bool MoveColorFolderInto(std::vector<ColorFolder>& folders, FolderPathView path, FolderPathView target)
{
    const ColorFolder* source = FindColorFolder(folders, path);
    if (source == nullptr || (!target.empty() && FindColorFolder(folders, target) == nullptr))
        return false;
    if (target.size() >= path.size() && std::equal(path.begin(), path.end(), target.begin()))
        return false;
    if (path.size() == target.size() + 1 && std::equal(target.begin(), target.end(), path.begin()))
        return false;
    if (LevelsOf(*source) + target.size() > MaxColorFolderLevels)
        return false;
    if (HasFolderNamed(*ListAt(folders, target), source->name))
        return false;
    ColorFolder moved = *source;
    std::vector<ColorFolder>& siblings = *SiblingsOf(folders, path);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(path.back()));
    const FolderPath adjusted = GetPathAfterMove(path, target);
    ListAt(folders, adjusted)->push_back(std::move(moved));
    return true;
}

void RenameColorInFolders(std::vector<ColorFolder>& folders, std::string_view oldName, const std::string& newName)
{
    for (ColorFolder& folder : folders) {
        for (std::string& color : folder.colors) {
            if (color == oldName)
                color = newName;
        }
        RenameColorInFolders(folder.folders, oldName, newName);
    }
}

bool RemoveColorFromFolders(std::vector<ColorFolder>& folders, std::string_view color)
{
    const std::optional<FolderPath> path = FindFolderOfColor(folders, color);
    if (!path)
        return false;
    std::vector<std::string>& colors = FindColorFolder(folders, *path)->colors;
    colors.erase(std::find(colors.begin(), colors.end(), color));
    return true;
}

bool MoveColorInFolderBy(std::vector<ColorFolder>& folders, std::string_view color, std::int32_t offset)
{
    const std::optional<FolderPath> path = FindFolderOfColor(folders, color);
    if (!path || offset == 0)
        return false;
    std::vector<std::string>& colors = FindColorFolder(folders, *path)->colors;
    const auto index = static_cast<std::size_t>(std::find(colors.begin(), colors.end(), color) - colors.begin());
    if (!InRange(index, offset, colors.size()))
        return false;
    std::swap(colors[index], colors[static_cast<std::size_t>(static_cast<std::int64_t>(index) + offset)]);
    return true;
}

bool MoveColorInto(std::vector<ColorFolder>& folders, std::string_view color, FolderPathView target)
{
    const std::optional<FolderPath> holder = FindFolderOfColor(folders, color);
    if (holder && std::equal(holder->begin(), holder->end(), target.begin(), target.end()))
        return false;
    if (target.empty())
        return RemoveColorFromFolders(folders, color);
    if (FindColorFolder(folders, target) == nullptr)
        return false;
    if (holder)
        (void)RemoveColorFromFolders(folders, color);
    FindColorFolder(folders, target)->colors.emplace_back(color);
    return true;
}

std::optional<std::vector<std::string>> MoveRootColorBy(const std::vector<ColorFolder>& folders,
                                                        std::span<const std::string> allColors, std::string_view color,
                                                        std::int32_t offset)
{
    const std::vector<std::string> roots = GetRootColors(folders, allColors);
    const auto found = std::find(roots.begin(), roots.end(), color);
    if (found == roots.end() || offset == 0)
        return std::nullopt;
    const auto index = static_cast<std::size_t>(found - roots.begin());
    if (!InRange(index, offset, roots.size()))
        return std::nullopt;
    const std::string& other = roots[static_cast<std::size_t>(static_cast<std::int64_t>(index) + offset)];
    std::vector<std::string> order(allColors.begin(), allColors.end());
    const auto first = std::find(order.begin(), order.end(), color);
    const auto second = std::find(order.begin(), order.end(), other);
    std::iter_swap(first, second);
    return order;
}

}  // namespace Data::Colors
