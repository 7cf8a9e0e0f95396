#include "Data/Content/Content.h"

#include <mutex>
#include <shared_mutex>

#include "Data/Content/ContentStore.h"
#include "Data/Content/Internal/ContentPath.h"
#include "Data/Content/Internal/DiskAccess.h"

namespace Content {

namespace {

// Mount and Unmount take the write lock; every read holds the read lock for
// its duration, so a store is never destroyed under a reader.
std::shared_mutex s_mountLock;
std::unique_ptr<Store> s_store;

// With no store mounted a relative path is read from the working folder, still
// refusing names that would climb out of it.
std::optional<std::filesystem::path> UnmountedDiskPath(const std::filesystem::path& path)
{
    const auto normalized = Internal::NormalizeContentPath(path);
    if (!normalized)
        return std::nullopt;
    if (normalized->absolute)
        return std::filesystem::path(normalized->diskPath);
    const std::string joined = Internal::JoinParts(normalized->parts, normalized->parts.size());
    return std::filesystem::path(joined.empty() ? "." : joined);
}

}  // namespace

void Mount(const std::filesystem::path& root)
{
    auto store = std::make_unique<Store>(root);
    std::unique_lock lock(s_mountLock);
    s_store = std::move(store);
}

void Unmount()
{
    std::unique_lock lock(s_mountLock);
    s_store.reset();
}

void AllowFolder(const std::filesystem::path& folder)
{
    std::shared_lock lock(s_mountLock);
    if (s_store)
        s_store->AllowFolder(folder);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error)
{
    std::shared_lock lock(s_mountLock);
    if (s_store)
        return s_store->ReadFile(path, error);
    const auto disk = UnmountedDiskPath(path);
    if (!disk) {
        if (error != nullptr)
            *error = path.generic_string() + ": refused, it would leave the data folder";
        return std::nullopt;
    }
    return Internal::ReadDiskFile(*disk, error);
}

Stream OpenIO(const std::filesystem::path& path, std::string* error)
{
    auto bytes = ReadFile(path, error);
    if (!bytes)
        return Stream{};
    Stream stream = OpenMemoryStream(std::move(*bytes));
    if (!stream && error != nullptr)
        *error = path.generic_string() + ": out of memory";
    return stream;
}

int Probe(const std::filesystem::path& path)
{
    std::shared_lock lock(s_mountLock);
    if (s_store)
        return static_cast<int>(s_store->Probe(path));
    const auto disk = UnmountedDiskPath(path);
    return disk ? static_cast<int>(Internal::ProbeDisk(*disk)) : 0;
}

std::vector<Entry> ListFolder(const std::filesystem::path& folder)
{
    std::shared_lock lock(s_mountLock);
    if (s_store)
        return s_store->ListFolder(folder);
    const auto disk = UnmountedDiskPath(folder);
    return disk ? Internal::ListDiskFolder(*disk) : std::vector<Entry>{};
}

void Refresh()
{
    std::shared_lock lock(s_mountLock);
    if (s_store)
        s_store->Refresh();
}

void SetPackSource(std::shared_ptr<IPackSource> source)
{
    std::shared_lock lock(s_mountLock);
    if (s_store)
        s_store->SetPackSource(std::move(source));
}

PackStatus RequestPack(std::string name)
{
    std::shared_lock lock(s_mountLock);
    if (s_store)
        return s_store->RequestPack(name);
    return PackStatus{};
}

}  // namespace Content
