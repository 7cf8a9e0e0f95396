#include "Render/Text/FontFileCache.h"

#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include <SDL3/SDL.h>
#include <SDL3_ttf/SDL_ttf.h>

#include "Data/Content/Content.h"

namespace Render::Text {
namespace {

struct FileCache {
    std::mutex mutex;
    std::unordered_map<std::string, std::unique_ptr<const std::string>> files;
};

FileCache& Cache()
{
    static FileCache cache;
    return cache;
}

}  // namespace

TTF_Font* OpenCachedFont(const std::string& path, float pointSize)
{
    if (Content::Probe(path) != 1) {
        SDL_SetError("%s: not found", path.c_str());
        return nullptr;
    }
    const std::string* bytes = nullptr;
    {
        FileCache& cache = Cache();
        const std::lock_guard lock(cache.mutex);
        const auto found = cache.files.find(path);
        if (found != cache.files.end()) {
            bytes = found->second.get();
        } else {
            std::string error;
            std::optional<std::string> read = Content::ReadFile(path, &error);
            if (!read) {
                SDL_SetError("%s", error.c_str());
                return nullptr;
            }
            auto stored = std::make_unique<const std::string>(std::move(*read));
            bytes = stored.get();
            cache.files.emplace(path, std::move(stored));
        }
    }
    SDL_IOStream* stream = SDL_IOFromConstMem(bytes->data(), bytes->size());
    if (stream == nullptr)
        return nullptr;
    return TTF_OpenFontIO(stream, true, pointSize);
}

void ForgetCachedFontFilesForTests()
{
    FileCache& cache = Cache();
    const std::lock_guard lock(cache.mutex);
    cache.files.clear();
}

}  // namespace Render::Text
