#include "Render/Renderer/TextureRegistry.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include <SDL3/SDL_gpu.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/Internal/SdlGpuOffscreen.h"
#include "Render/Renderer/Internal/SdlGpuState.h"

namespace vaar {
namespace {

struct Registry {
    std::unordered_map<std::uint32_t, SDL_GPUTexture*> textures;
    std::unordered_map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>> sizes;
    std::unordered_set<std::uint32_t> owned;
    std::vector<TextureUpdate> updates;
    std::uint32_t cachedId = 0;
    SDL_GPUTexture* cachedTexture = nullptr;
    bool cacheValid = false;
    std::uint32_t nextOwnedId = kFirstOwnedTextureId;
    bool invalidated = false;
};

Registry& Reg()
{
    static Registry registry;
    return registry;
}

}  // namespace

std::uint32_t AllocateOwnedDynamicTextureId()
{
    auto& reg = Reg();
    const std::uint32_t start = reg.nextOwnedId;
    std::uint32_t candidate = start;
    while (true) {
        const std::uint32_t following = candidate == kLastOwnedTextureId ? kFirstOwnedTextureId : candidate + 1;
        if (!reg.textures.contains(candidate)) {
            reg.nextOwnedId = following;
            return candidate;
        }
        if (following == start) {
            reg.nextOwnedId = following;
            return 0;
        }
        candidate = following;
    }
}

void RegisterTexture(std::uint32_t id, SDL_GPUTexture* texture)
{
    auto& reg = Reg();
    const auto found = reg.textures.find(id);
    if (found != reg.textures.end() && found->second == texture)
        return;
    if (reg.owned.contains(id))
        ReleaseOwnedTextureById(id);
    const auto remaining = reg.textures.find(id);
    if (remaining != reg.textures.end()) {
        DiscardQueuedTextureUpdates(remaining->second);
        reg.invalidated = true;
    }
    reg.textures[id] = texture;
    reg.cacheValid = false;
    reg.sizes.erase(id);
}

void UnregisterTexture(std::uint32_t id)
{
    auto& reg = Reg();
    if (reg.owned.contains(id)) {
        ReleaseOwnedTextureById(id);
        return;
    }
    const auto found = reg.textures.find(id);
    if (found != reg.textures.end() && found->second != nullptr)
        DiscardQueuedTextureUpdates(found->second);
    reg.textures.erase(id);
    reg.cacheValid = false;
    reg.sizes.erase(id);
    reg.invalidated = true;
}

SDL_GPUTexture* LookupTexture(std::uint32_t id)
{
    auto& reg = Reg();
    if (reg.cacheValid && reg.cachedId == id)
        return reg.cachedTexture;
    reg.cachedTexture = LookupTextureUncached(id);
    reg.cachedId = id;
    reg.cacheValid = true;
    return reg.cachedTexture;
}

SDL_GPUTexture* LookupTextureUncached(std::uint32_t id)
{
    const auto& textures = Reg().textures;
    const auto found = textures.find(id);
    return found != textures.end() ? found->second : nullptr;
}

void RegisterOwnedTexture(std::uint32_t id, SDL_GPUTexture* texture, std::uint32_t width, std::uint32_t height)
{
    RegisterTexture(id, texture);
    auto& reg = Reg();
    reg.sizes[id] = {width, height};
    reg.owned.insert(id);
}

bool IsOwnedTexture(std::uint32_t id)
{
    return Reg().owned.contains(id);
}

std::optional<std::pair<std::uint32_t, std::uint32_t>> OwnedTextureSize(std::uint32_t id)
{
    const auto& sizes = Reg().sizes;
    const auto found = sizes.find(id);
    if (found == sizes.end())
        return std::nullopt;
    return found->second;
}

bool ReleaseOwnedTextureById(std::uint32_t id)
{
    auto& reg = Reg();
    if (!reg.owned.contains(id))
        return false;
    const auto found = reg.textures.find(id);
    if (found != reg.textures.end() && found->second != nullptr) {
        DiscardQueuedTextureUpdates(found->second);
        auto& state = Render::SdlGpu::State();
        if (state.device != nullptr) {
            SDL_ReleaseGPUTexture(state.device, found->second);
            ++state.counters.textureReleases;
        }
    }
    reg.textures.erase(id);
    reg.cacheValid = false;
    reg.sizes.erase(id);
    reg.owned.erase(id);
    Render::SdlGpu::ReleaseRenderTargetDepth(id);
    reg.invalidated = true;
    return true;
}

void ClearTextureRegistry()
{
    auto& reg = Reg();
    const bool hadEntries = !reg.textures.empty();
    const std::vector<std::uint32_t> owned(reg.owned.begin(), reg.owned.end());
    for (std::uint32_t id : owned)
        ReleaseOwnedTextureById(id);
    reg.textures.clear();
    reg.cacheValid = false;
    reg.sizes.clear();
    if (hadEntries)
        reg.invalidated = true;
}

std::size_t RegisteredTextureCount()
{
    return Reg().textures.size();
}

bool QueueTextureUpdate(std::uint32_t id, const std::uint8_t* rgba, std::uint32_t width, std::uint32_t height)
{
    if (width == 0 || height == 0 || rgba == nullptr)
        return false;
    SDL_GPUTexture* texture = LookupTexture(id);
    if (texture == nullptr) {
        auto logger = log::Get("render");
        SPDLOG_LOGGER_WARN(logger, "SDL_gpu -- rejecting update for unknown texture {}", id);
        return false;
    }
    NoteTextureUpdated(id);
    QueueTextureUpdateOf(texture, rgba, width, height);
    return true;
}

void QueueTextureUpdateOf(SDL_GPUTexture* texture, const std::uint8_t* rgba, std::uint32_t width,
                          std::uint32_t height)
{
    if (texture == nullptr || rgba == nullptr || width == 0 || height == 0)
        return;
    TextureUpdate update;
    update.texture = texture;
    update.width = width;
    update.height = height;
    update.rgba.assign(rgba, rgba + std::size_t{width} * height * 4u);
    Reg().updates.push_back(std::move(update));
}

std::vector<TextureUpdate> TakeQueuedTextureUpdates()
{
    return std::exchange(Reg().updates, {});
}

void DiscardQueuedTextureUpdates(SDL_GPUTexture* texture)
{
    auto& updates = Reg().updates;
    updates.erase(std::remove_if(updates.begin(), updates.end(),
                                 [texture](const TextureUpdate& update) { return update.texture == texture; }),
                  updates.end());
}

bool TexturesInvalidated()
{
    return Reg().invalidated;
}

void ClearTexturesInvalidated()
{
    Reg().invalidated = false;
}

}  // namespace vaar
