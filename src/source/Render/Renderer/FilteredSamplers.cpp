#include "Render/Renderer/FilteredSamplers.h"

#include <algorithm>
#include <utility>

#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/SamplerRegistry.h"

namespace Render::Renderer {

int ClampAnisotropy(int level)
{
    return std::clamp(level, 1, kMaxAnisotropy);
}

SDL_GPUSamplerCreateInfo FilteredSamplerInfo(const FilteredSamplerKey& key)
{
    SDL_GPUSamplerCreateInfo info{};
    info.min_filter = SDL_GPU_FILTER_LINEAR;
    info.mag_filter = SDL_GPU_FILTER_LINEAR;
    info.mipmap_mode = SDL_GPU_SAMPLERMIPMAPMODE_LINEAR;
    info.address_mode_u =
        key.clampToEdge ? SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE : SDL_GPU_SAMPLERADDRESSMODE_REPEAT;
    info.address_mode_v = info.address_mode_u;
    info.address_mode_w = SDL_GPU_SAMPLERADDRESSMODE_CLAMP_TO_EDGE;
    info.min_lod = 0.0f;
    // Every level of the mip chain the texture has.
    info.max_lod = 1000.0f;
    const int anisotropy = ClampAnisotropy(key.anisotropy);
    info.enable_anisotropy = anisotropy > 1;
    info.max_anisotropy = static_cast<float>(anisotropy);
    return info;
}

FilteredSamplerCache::FilteredSamplerCache(CreateSampler create, ReleaseSampler release)
    : m_create(create), m_release(release)
{
}

SDL_GPUSampler* FilteredSamplerCache::Existing(const FilteredSamplerKey& key) const
{
    const auto found =
        std::find_if(m_entries.begin(), m_entries.end(), [&key](const Entry& entry) { return entry.key == key; });
    return found != m_entries.end() ? found->sampler : nullptr;
}

SDL_GPUSampler* FilteredSamplerCache::Get(SDL_GPUDevice* device, bool clampToEdge)
{
    const FilteredSamplerKey key{clampToEdge, m_anisotropy};
    if (SDL_GPUSampler* existing = Existing(key))
        return existing;
    if (device == nullptr)
        return nullptr;
    const SDL_GPUSamplerCreateInfo info = FilteredSamplerInfo(key);
    SDL_GPUSampler* sampler = m_create(device, &info);
    if (sampler != nullptr)
        m_entries.push_back({key, sampler});
    return sampler;
}

int FilteredSamplerCache::SetAnisotropy(int level)
{
    return std::exchange(m_anisotropy, ClampAnisotropy(level));
}

void FilteredSamplerCache::ReleaseAll(SDL_GPUDevice* device)
{
    if (device != nullptr) {
        for (const Entry& entry : m_entries)
            m_release(device, entry.sampler);
    }
    m_entries.clear();
}

FilteredSamplerCache& FilteredSamplers()
{
    static FilteredSamplerCache cache(SDL_CreateGPUSampler, SDL_ReleaseGPUSampler);
    return cache;
}

}  // namespace Render::Renderer

namespace vaar {

SDL_GPUSampler* FilteredWorldSampler(bool clampToEdge)
{
    return Render::Renderer::FilteredSamplers().Get(Render::SdlGpu::State().device, clampToEdge);
}

void ApplyTextureAnisotropy(int level)
{
    auto& cache = Render::Renderer::FilteredSamplers();
    const int previous = cache.SetAnisotropy(level);
    if (previous == cache.Anisotropy())
        return;
    for (const bool clamp : {false, true}) {
        SDL_GPUSampler* old = cache.Existing({clamp, previous});
        if (old == nullptr)
            continue;
        if (SDL_GPUSampler* replacement = FilteredWorldSampler(clamp))
            ReplaceFilteredSampler(old, replacement);
    }
}

}  // namespace vaar
