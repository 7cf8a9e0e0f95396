#include "Render/Textures/TexturePack.h"

#include <set>
#include <system_error>

#include <spdlog/spdlog.h>

#include "Core/Platform/PathResolve.h"
#include "Core/Platform/TextConversion.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Content/Content.h"
#include "Render/Textures/AssetPath.h"
#include "Text/Utf8.h"

namespace Render::Textures::TexturePack {

bool IsValidName(std::wstring_view name)
{
    if (name.empty())
        return false;
    for (const wchar_t c : name) {
        const bool letter = (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
        const bool digit = c >= L'0' && c <= L'9';
        if (!letter && !digit && c != L'-' && c != L'_')
            return false;
    }
    return true;
}

bool SameName(std::wstring_view a, std::wstring_view b)
{
    return AssetPath::EqualsIgnoreCase(a, b);
}

std::wstring PackFolder(std::wstring_view name)
{
    return std::wstring(L"Data\\TexturePacks\\") + std::wstring(name);
}

std::vector<std::wstring> ListPacks(const std::filesystem::path& folder)
{
    std::vector<std::wstring> names;
    for (const Content::Entry& entry : Content::ListFolder(folder)) {
        if (!entry.isDirectory)
            continue;
        // Byte by byte: a name with bytes outside ASCII fails the name test.
        std::wstring name;
        for (const char c : entry.name)
            name.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
        if (IsValidName(name))
            names.push_back(std::move(name));
    }
    return names;
}

std::vector<std::wstring> ListInstalledPacks()
{
    return ListPacks("Data/TexturePacks");
}

}  // namespace Render::Textures::TexturePack

namespace Render::Textures {
namespace {

bool IsPackFile(const std::filesystem::path& name)
{
    std::string extension = name.extension().string();
    for (char& c : extension)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return extension == ".ozj" || extension == ".ozt";
}

/// The folder's identity on disk, to recognise it when a link leads back.
std::string FolderIdentity(const std::filesystem::path& folder)
{
    const std::string resolved = VaarResolvePath(folder.string().c_str());
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::canonical(resolved.empty() ? folder : std::filesystem::path(resolved), error);
    return error ? folder.lexically_normal().generic_string() : canonical.string();
}

struct Walk {
    std::filesystem::path root;
    std::unordered_map<std::string, std::string>& files;
    std::set<std::string> visited;
};

void AddFolder(Walk& walk, const std::filesystem::path& folder, int depth)
{
    if (!walk.visited.insert(FolderIdentity(folder)).second) {
        SPDLOG_LOGGER_WARN(vaar::log::Get("render"), "Texture pack folder reached twice, skipped: {}",
                           folder.generic_string());
        return;
    }
    for (const Content::Entry& entry : Content::ListFolder(folder)) {
        const std::filesystem::path child = folder / entry.name;
        if (entry.isDirectory) {
            if (depth + 1 > TexturePackFiles::kMostFolderLevels) {
                SPDLOG_LOGGER_WARN(vaar::log::Get("render"),
                                   "Texture pack folder deeper than {} levels, skipped: {}",
                                   TexturePackFiles::kMostFolderLevels, child.generic_string());
                continue;
            }
            AddFolder(walk, child, depth + 1);
            continue;
        }
        if (!IsPackFile(entry.name))
            continue;
        const std::string key = TexturePackFiles::Key(child.lexically_relative(walk.root).generic_string());
        walk.files.emplace(key, child.generic_string());
    }
}

}  // namespace

std::string TexturePackFiles::Key(std::string_view relativePath)
{
    std::string key(relativePath);
    for (char& c : key) {
        if (c == '\\')
            c = '/';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return key;
}

TexturePackFiles TexturePackFiles::List(const std::filesystem::path& root)
{
    TexturePackFiles index;
    Walk walk{root, index.m_files, {}};
    AddFolder(walk, root, 0);
    return index;
}

std::optional<std::string> TexturePackFiles::Find(std::wstring_view path) const
{
    if (m_files.empty())
        return std::nullopt;
    const auto rest = AssetPath::InDataFolder(path);
    if (!rest)
        return std::nullopt;
    const std::string utf8 = StringUtils::WideToNarrow(std::wstring(*rest).c_str());
    if (utf8.empty())
        return std::nullopt;
    const auto found = m_files.find(Key(utf8));
    if (found == m_files.end())
        return std::nullopt;
    return found->second;
}

}  // namespace Render::Textures

namespace Render::Sprites {

bool TextureFileExists(const Render::Textures::TexturePackFiles& pack, const std::wstring& path)
{
    if (pack.Find(path))
        return true;
    const std::string utf8 = StringUtils::WideToNarrow(path.c_str());
    return !utf8.empty() && Content::Probe(utf8) == static_cast<int>(Content::ProbeResult::File);
}

}  // namespace Render::Sprites
