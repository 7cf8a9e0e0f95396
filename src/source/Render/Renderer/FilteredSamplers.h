#pragma once
// The filtered world samplers: linear mipmapped sampling with anisotropy as
// the player configured it, one sampler per address mode and anisotropy
// level, made on first use and shared by every texture that qualifies.
//
// A sampler that was handed out stays alive until ReleaseAll (at renderer
// shutdown), also after the level changed: textures registered with it keep
// drawing until they are pointed at the sampler of the new level. At most
// two address modes times sixteen levels exist. Main thread only.

#include <cstdint>
#include <vector>

#include <SDL3/SDL_gpu.h>

namespace Render::Renderer {

inline constexpr int kMaxAnisotropy = 16;

/// 1 to 16: below 1 gives 1 (anisotropy off), above 16 gives 16.
[[nodiscard]] int ClampAnisotropy(int level);

struct FilteredSamplerKey {
    bool clampToEdge = false;  // else repeat
    int anisotropy = 1;
    [[nodiscard]] bool operator==(const FilteredSamplerKey&) const = default;
};

/// The sampler description of a key.
[[nodiscard]] SDL_GPUSamplerCreateInfo FilteredSamplerInfo(const FilteredSamplerKey& key);

class FilteredSamplerCache {
public:
    using CreateSampler = SDL_GPUSampler* (*)(SDL_GPUDevice*, const SDL_GPUSamplerCreateInfo*);
    using ReleaseSampler = void (*)(SDL_GPUDevice*, SDL_GPUSampler*);

    FilteredSamplerCache(CreateSampler create, ReleaseSampler release);

    /// The sampler of the address mode at the current level, made when
    /// missing; null when the device cannot make it.
    [[nodiscard]] SDL_GPUSampler* Get(SDL_GPUDevice* device, bool clampToEdge);
    /// The sampler already made for `key`, or null.
    [[nodiscard]] SDL_GPUSampler* Existing(const FilteredSamplerKey& key) const;
    /// Stores the clamped level; answers the previous one.
    int SetAnisotropy(int level);
    [[nodiscard]] int Anisotropy() const { return m_anisotropy; }
    [[nodiscard]] std::size_t Size() const { return m_entries.size(); }
    void ReleaseAll(SDL_GPUDevice* device);

private:
    struct Entry {
        FilteredSamplerKey key;
        SDL_GPUSampler* sampler = nullptr;
    };
    CreateSampler m_create;
    ReleaseSampler m_release;
    std::vector<Entry> m_entries;
    int m_anisotropy = 1;
};

/// The renderer's cache, over SDL's sampler functions.
[[nodiscard]] FilteredSamplerCache& FilteredSamplers();

}  // namespace Render::Renderer

namespace vaar {

/// The filtered world sampler for a texture of this address mode at the
/// configured anisotropy, for RegisterFilteredSampler; null without a device.
[[nodiscard]] SDL_GPUSampler* FilteredWorldSampler(bool clampToEdge);

/// Applies a new anisotropy level: every registered filtered sampler of the
/// old level is replaced by the one of the new level.
void ApplyTextureAnisotropy(int level);

}  // namespace vaar
