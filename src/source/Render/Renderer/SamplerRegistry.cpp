#include "Render/Renderer/SamplerRegistry.h"

#include <unordered_map>
#include <unordered_set>

#include "Render/Renderer/Internal/SdlGpuState.h"

namespace vaar {
namespace {

struct CacheEntry {
    std::uint32_t id = 0;
    SDL_GPUSampler* sampler = nullptr;
    bool valid = false;
};

struct Samplers {
    std::unordered_map<std::uint32_t, SDL_GPUSampler*> plain;
    std::unordered_map<std::uint32_t, SDL_GPUSampler*> filtered;
    std::unordered_set<std::uint32_t> pending;
    std::vector<std::uint32_t> requests;
    std::unordered_set<std::uint32_t> updated;
    SDL_GPUSampler* defaultSampler = nullptr;
    bool filteringEnabled = false;
    CacheEntry plainCache;
    CacheEntry worldCache;
};

Samplers& Reg()
{
    static Samplers samplers;
    return samplers;
}

void InvalidateCaches()
{
    Reg().plainCache.valid = false;
    Reg().worldCache.valid = false;
}

bool InScreenSpaceSampling()
{
    return Render::SdlGpu::State().recording.scopes.screenSpaceSampling > 0;
}

}  // namespace

void RegisterSampler(std::uint32_t id, SDL_GPUSampler* sampler)
{
    Reg().plain[id] = sampler;
    InvalidateCaches();
}

void RegisterFilteredSampler(std::uint32_t id, SDL_GPUSampler* sampler)
{
    auto& reg = Reg();
    reg.pending.erase(id);
    if (sampler != nullptr && !reg.updated.contains(id))
        reg.filtered[id] = sampler;
    else
        reg.filtered.erase(id);
    InvalidateCaches();
}

void UnregisterSampler(std::uint32_t id)
{
    auto& reg = Reg();
    reg.plain.erase(id);
    reg.filtered.erase(id);
    reg.pending.erase(id);
    reg.updated.erase(id);
    InvalidateCaches();
}

SDL_GPUSampler* LookupSampler(std::uint32_t id)
{
    auto& reg = Reg();
    if (reg.plainCache.valid && reg.plainCache.id == id)
        return reg.plainCache.sampler;
    const auto found = reg.plain.find(id);
    SDL_GPUSampler* sampler = found != reg.plain.end() && found->second != nullptr ? found->second : reg.defaultSampler;
    reg.plainCache = {id, sampler, true};
    return sampler;
}

SDL_GPUSampler* LookupWorldSampler(std::uint32_t id)
{
    auto& reg = Reg();
    if (!reg.filteringEnabled || InScreenSpaceSampling())
        return LookupSampler(id);
    if (reg.worldCache.valid && reg.worldCache.id == id)
        return reg.worldCache.sampler;
    const auto filtered = reg.filtered.find(id);
    if (filtered != reg.filtered.end()) {
        reg.worldCache = {id, filtered->second, true};
        return filtered->second;
    }
    // One request per mark: the cached fallback below answers repeated
    // lookups until the owner registers the filtered sampler.
    if (reg.pending.erase(id) != 0)
        reg.requests.push_back(id);
    SDL_GPUSampler* fallback = LookupSampler(id);
    reg.worldCache = {id, fallback, true};
    return fallback;
}

void MarkFilteredSamplerPending(std::uint32_t id)
{
    auto& reg = Reg();
    if (reg.filtered.contains(id) || reg.updated.contains(id))
        return;
    reg.pending.insert(id);
    InvalidateCaches();
}

void TakeFilteredSamplerRequests(std::vector<std::uint32_t>& out)
{
    auto& requests = Reg().requests;
    out.insert(out.end(), requests.begin(), requests.end());
    requests.clear();
}

void SetTextureFilteringEnabled(bool enabled)
{
    auto& reg = Reg();
    if (reg.filteringEnabled == enabled)
        return;
    reg.filteringEnabled = enabled;
    reg.requests.clear();
    InvalidateCaches();
}

bool TextureFilteringEnabled()
{
    return Reg().filteringEnabled;
}

void ClearSamplerRegistry()
{
    auto& reg = Reg();
    reg.plain.clear();
    reg.filtered.clear();
    reg.pending.clear();
    reg.requests.clear();
    reg.updated.clear();
    InvalidateCaches();
}

void SetDefaultSampler(SDL_GPUSampler* sampler)
{
    Reg().defaultSampler = sampler;
    InvalidateCaches();
}

void NoteTextureUpdated(std::uint32_t id)
{
    auto& reg = Reg();
    if (!reg.updated.insert(id).second)
        return;
    reg.filtered.erase(id);
    reg.pending.erase(id);
    InvalidateCaches();
}

void ReplaceFilteredSampler(SDL_GPUSampler* from, SDL_GPUSampler* to)
{
    for (auto& [id, sampler] : Reg().filtered) {
        if (sampler == from)
            sampler = to;
    }
    InvalidateCaches();
}

}  // namespace vaar
