#include "Data/Content/ContentStore.h"

#include <algorithm>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <system_error>
#include <unordered_map>

#include <SDL3/SDL_error.h>
#include <SDL3/SDL_stdinc.h>
#include <SDL3/SDL_storage.h>

#include "Data/Content/Internal/ContentPath.h"
#include "Data/Content/Internal/DiskAccess.h"

namespace Content {

using Internal::ContentPath;

namespace {

using Listing = std::vector<std::string>;

SDL_EnumerationResult SDLCALL CollectName(void* userdata, const char* /*dirname*/, const char* fname)
{
    static_cast<Listing*>(userdata)->emplace_back(fname);
    return SDL_ENUM_CONTINUE;
}

std::string Describe(const std::filesystem::path& path)
{
    return path.generic_string();
}

// Compared name by name after "." and ".." are folded away, so that
// "/root/../etc" is not taken for a path inside "/root".
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    const std::filesystem::path normal = path.lexically_normal();
    auto it = normal.begin();
    for (const auto& name : folder) {
        if (name.empty())
            continue;  // the trailing separator of "/root/"
        if (it == normal.end() || *it != name)
            return false;
        ++it;
    }
    return true;
}

}  // namespace

struct Store::Impl {
    std::filesystem::path root;
    SDL_Storage* storage = nullptr;

    mutable std::shared_mutex cacheLock;
    mutable std::unordered_map<std::string, std::shared_ptr<const Listing>> listings;

    mutable std::shared_mutex folderLock;
    std::vector<std::filesystem::path> allowedFolders;

    bool MayReadFromDisk(const std::filesystem::path& path) const
    {
        std::shared_lock lock(folderLock);
        for (const auto& folder : allowedFolders) {
            if (IsInside(path, folder))
                return true;
        }
        return false;
    }

    std::mutex packLock;
    std::shared_ptr<IPackSource> packSource;
    std::set<std::string> deliveredPacks;

    // The names of a folder (path relative to the root, "" for the root),
    // from the cache or listed now.
    std::shared_ptr<const Listing> ListNames(const std::string& folder) const
    {
        {
            std::shared_lock lock(cacheLock);
            if (auto found = listings.find(folder); found != listings.end())
                return found->second;
        }
        auto names = std::make_shared<Listing>();
        if (storage != nullptr)
            SDL_EnumerateStorageDirectory(storage, folder.c_str(), CollectName, names.get());
        std::sort(names->begin(), names->end());
        std::unique_lock lock(cacheLock);
        return listings.emplace(folder, std::move(names)).first->second;
    }

    std::optional<SDL_PathInfo> Info(const std::string& relative) const
    {
        SDL_PathInfo info{};
        if (storage == nullptr || !SDL_GetStoragePathInfo(storage, relative.c_str(), &info))
            return std::nullopt;
        return info;
    }

    // The path as stored on disk, relative to the root, found exactly or
    // folder by folder with case folded; none when some name has no match.
    std::optional<std::string> Resolve(const ContentPath& path) const
    {
        const std::string exact = Internal::JoinParts(path.parts, path.parts.size());
        if (path.parts.empty() || Info(exact))
            return exact;
        std::string resolved;
        for (const std::string& part : path.parts) {
            const auto names = ListNames(resolved);
            const std::string* match = nullptr;
            if (std::binary_search(names->begin(), names->end(), part)) {
                match = &part;
            } else {
                for (const std::string& name : *names) {
                    if (Internal::EqualsFoldingAsciiCase(name, part)) {
                        match = &name;
                        break;
                    }
                }
            }
            if (match == nullptr)
                return std::nullopt;
            resolved = resolved.empty() ? *match : resolved + "/" + *match;
        }
        return resolved;
    }
};

Store::Store(const std::filesystem::path& root) : m_impl(std::make_unique<Impl>())
{
    m_impl->root = root;
    m_impl->allowedFolders.push_back(std::filesystem::absolute(root).lexically_normal());
    // Generic title storage joins its base and the relative name as text.
    std::string base = root.generic_string();
    if (base.empty() || base.back() != '/')
        base += '/';
    m_impl->storage = SDL_OpenTitleStorage(base.c_str(), 0);
}

Store::~Store()
{
    if (m_impl->storage != nullptr)
        SDL_CloseStorage(m_impl->storage);
}

const std::filesystem::path& Store::Root() const
{
    return m_impl->root;
}

std::optional<std::string> Store::ReadFile(const std::filesystem::path& path, std::string* error) const
{
    const auto normalized = Internal::NormalizeContentPath(path);
    if (!normalized) {
        if (error != nullptr)
            *error = Describe(path) + ": refused, it would leave the data folder";
        return std::nullopt;
    }
    if (normalized->absolute) {
        if (m_impl->MayReadFromDisk(normalized->diskPath))
            return Internal::ReadDiskFile(normalized->diskPath, error);
        if (error != nullptr)
            *error = Describe(path) + ": refused, it is outside the folders the game reads";
        return std::nullopt;
    }

    const auto resolved = m_impl->Resolve(*normalized);
    const auto info = resolved ? m_impl->Info(*resolved) : std::nullopt;
    if (!info || info->type != SDL_PATHTYPE_FILE) {
        if (error != nullptr)
            *error = Describe(path) + ": not found in the data folder";
        return std::nullopt;
    }
    Uint64 size = 0;
    if (!SDL_GetStorageFileSize(m_impl->storage, resolved->c_str(), &size)) {
        if (error != nullptr)
            *error = Describe(path) + ": could not be read: " + SDL_GetError();
        return std::nullopt;
    }
    std::string bytes;
    try {
        bytes.resize(static_cast<std::size_t>(size));
    } catch (const std::bad_alloc&) {
        if (error != nullptr)
            *error = Describe(path) + ": too large to read";
        return std::nullopt;
    }
    if (size != 0 && !SDL_ReadStorageFile(m_impl->storage, resolved->c_str(), bytes.data(), size)) {
        if (error != nullptr)
            *error = Describe(path) + ": could not be read: " + SDL_GetError();
        return std::nullopt;
    }
    return bytes;
}

ProbeResult Store::Probe(const std::filesystem::path& path) const
{
    const auto normalized = Internal::NormalizeContentPath(path);
    if (!normalized)
        return ProbeResult::Nothing;
    if (normalized->absolute)
        return m_impl->MayReadFromDisk(normalized->diskPath) ? Internal::ProbeDisk(normalized->diskPath)
                                                              : ProbeResult::Nothing;
    const auto resolved = m_impl->Resolve(*normalized);
    if (!resolved)
        return ProbeResult::Nothing;
    if (normalized->parts.empty())
        return m_impl->storage != nullptr && Internal::ProbeDisk(m_impl->root) == ProbeResult::Folder
                   ? ProbeResult::Folder
                   : ProbeResult::Nothing;
    const auto info = m_impl->Info(*resolved);
    if (!info)
        return ProbeResult::Nothing;
    if (info->type == SDL_PATHTYPE_FILE)
        return ProbeResult::File;
    if (info->type == SDL_PATHTYPE_DIRECTORY)
        return ProbeResult::Folder;
    return ProbeResult::Nothing;
}

std::vector<Entry> Store::ListFolder(const std::filesystem::path& folder) const
{
    const auto normalized = Internal::NormalizeContentPath(folder);
    if (!normalized)
        return {};
    if (normalized->absolute)
        return m_impl->MayReadFromDisk(normalized->diskPath) ? Internal::ListDiskFolder(normalized->diskPath)
                                                              : std::vector<Entry>{};
    const auto resolved = m_impl->Resolve(*normalized);
    if (!resolved)
        return {};
    if (!resolved->empty()) {
        const auto info = m_impl->Info(*resolved);
        if (!info || info->type != SDL_PATHTYPE_DIRECTORY)
            return {};
    }
    // Listed afresh rather than from the cache: a caller listing a folder
    // wants what is there now, and the cache only serves name lookups.
    Listing names;
    if (m_impl->storage != nullptr)
        SDL_EnumerateStorageDirectory(m_impl->storage, resolved->c_str(), CollectName, &names);
    std::sort(names.begin(), names.end());
    std::vector<Entry> entries;
    entries.reserve(names.size());
    for (std::string& name : names) {
        const std::string relative = resolved->empty() ? name : *resolved + "/" + name;
        const auto info = m_impl->Info(relative);
        entries.push_back(Entry{std::move(name), info && info->type == SDL_PATHTYPE_DIRECTORY});
    }
    return entries;
}

void Store::AllowFolder(const std::filesystem::path& folder)
{
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, ec);
    if (ec || folder.empty())
        return;
    std::unique_lock lock(m_impl->folderLock);
    m_impl->allowedFolders.push_back(absolute.lexically_normal());
}

void Store::Refresh()
{
    std::unique_lock lock(m_impl->cacheLock);
    m_impl->listings.clear();
}

void Store::SetPackSource(std::shared_ptr<IPackSource> source)
{
    std::lock_guard lock(m_impl->packLock);
    m_impl->packSource = std::move(source);
}

PackStatus Store::RequestPack(const std::string& name)
{
    std::shared_ptr<IPackSource> source;
    {
        std::lock_guard lock(m_impl->packLock);
        source = m_impl->packSource;
    }
    if (!source)
        return PackStatus{};
    PackStatus status = source->Request(name);
    if (status.state == 0) {
        bool first = false;
        {
            std::lock_guard lock(m_impl->packLock);
            first = m_impl->deliveredPacks.insert(name).second;
        }
        if (first)
            Refresh();
    }
    return status;
}

}  // namespace Content
