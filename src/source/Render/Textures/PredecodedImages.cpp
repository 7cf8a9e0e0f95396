#include "Render/Textures/PredecodedImages.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <unordered_map>

#include <sys/stat.h>

namespace vaar {
namespace {

struct Store {
    std::mutex mutex;
    std::unordered_map<std::string, OzImage> images;
    std::atomic<std::size_t> count{0};
};

Store& TheStore()
{
    static Store store;
    return store;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix)
{
    if (text.size() < suffix.size())
        return false;
    const std::string_view tail = text.substr(text.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(tail[i])) != suffix[i])
            return false;
    }
    return true;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::string PredecodedImageKey(std::string_view path)
{
    std::size_t start = 0;
    while (start < path.size() && (path[start] == '\\' || path[start] == '/'))
        ++start;
    path.remove_prefix(start);
    if (path.size() >= 2 && path[0] == '.' && (path[1] == '/' || path[1] == '\\'))
        path.remove_prefix(2);
    std::string key;
    key.reserve(path.size());
    for (const char c : path)
        key.push_back(c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return key;
}

bool PredecodeImage(std::string_view path)
{
    const bool jpeg = EndsWithIgnoringCase(path, ".ozj");
    if (path.size() < 4 || (!jpeg && !EndsWithIgnoringCase(path, ".ozt")))
        return false;
    const auto bytes = ReadWholeFile(std::string(path));
    if (!bytes)
        return false;
    OzImage image;
    if (!(jpeg ? DecodeOzj(*bytes, image, OzPixelFormat::Rgb) : DecodeOzt(*bytes, image)))
        return false;
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.images.insert_or_assign(PredecodedImageKey(path), std::move(image));
    store.count = store.images.size();
    return true;
}

std::optional<OzImage> TakePredecodedImage(std::string_view path)
{
    Store& store = TheStore();
    if (store.count.load() == 0)
        return std::nullopt;
    const std::string key = PredecodedImageKey(path);
    std::lock_guard lock(store.mutex);
    const auto found = store.images.find(key);
    if (found == store.images.end())
        return std::nullopt;
    OzImage image = std::move(found->second);
    store.images.erase(found);
    store.count = store.images.size();
    return image;
}

void ForgetPredecodedImages()
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.images.clear();
    store.count = 0;
}

std::size_t PredecodedImageCount()
{
    return TheStore().count.load();
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return std::nullopt;
    // A folder opens like a file but has no size to read.
    struct stat status {};
    if (fstat(fileno(file.get()), &status) != 0)
        return std::nullopt;
    if (!S_ISREG(status.st_mode)) {
        errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        return std::nullopt;
    }
    if (std::fseek(file.get(), 0, SEEK_END) != 0)
        return std::nullopt;
    const long size = std::ftell(file.get());
    if (size < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!bytes.empty() && std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        return std::nullopt;
    return bytes;
}

}  // namespace vaar
