// The pipeline cache: one entry per key and target, made when first asked
// for. A failed build stays in the cache as a null entry, so that a draw
// that cannot be drawn costs one log line, not a build attempt every frame.
#include <chrono>
#include <cstdint>
#include <unordered_map>

#include <SDL3/SDL.h>
#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Render/Renderer/Internal/SdlGpuPipelines.h"
#include "Render/Renderer/Internal/SdlGpuShaderSet.h"
#include "Render/Renderer/Internal/SdlGpuState.h"

namespace Render::SdlGpu {
namespace {

struct CacheEntry {
    SDL_GPUGraphicsPipeline* pipeline = nullptr;  // null: the build failed
    int samples = 1;
};

struct PipelineCache {
    std::unordered_map<std::uint64_t, CacheEntry> entries;
    PipelineBuildReport pending;
};

PipelineCache& Cache()
{
    static PipelineCache cache;
    return cache;
}

/// The depth and mask families draw into targets of their own.
bool OwnTargetFamily(std::uint8_t family)
{
    return family >= kFamilySunShadow && family <= kFamilyLightShadowMask;
}

/// The target `key` is really built for: explicit format, one sample for the
/// depth and mask families.
PipelineTarget Normalised(PipelineKey key, PipelineTarget target)
{
    if (OwnTargetFamily(key.family))
        return PipelineTarget{};
    if (target.colorFormat == SDL_GPU_TEXTUREFORMAT_INVALID && State().device != nullptr && State().window != nullptr)
        target.colorFormat = SDL_GetGPUSwapchainTextureFormat(State().device, State().window);
    if (target.samples != 2 && target.samples != 4 && target.samples != 8)
        target.samples = 1;
    // The post passes into images of their own draw single-sampled.
    if (key.family == kFamilyPost && !PostDrawsIntoFramePass(key.variant)) {
        target.samples = 1;
        target.alphaToCoverage = false;
    }
    return target;
}

std::uint64_t CacheKey(PipelineKey key, const PipelineTarget& target)
{
    return static_cast<std::uint64_t>(key.Packed()) | static_cast<std::uint64_t>(target.samples) << 16 |
           static_cast<std::uint64_t>(target.alphaToCoverage ? 1 : 0) << 24 |
           static_cast<std::uint64_t>(static_cast<std::uint32_t>(target.colorFormat)) << 32;
}

void Release(SDL_GPUGraphicsPipeline* pipeline)
{
    if (pipeline != nullptr && State().device != nullptr)
        SDL_ReleaseGPUGraphicsPipeline(State().device, pipeline);
}

void LogFailure(const PipelineBuildDescription& description, const PipelineBuildResult& result)
{
    auto logger = vaar::log::Get("render");
    SPDLOG_LOGGER_ERROR(logger,
                        "SDL_gpu -- pipeline {} failed ({}x, format {}): {}; its draws are skipped (driver {}, "
                        "shaders {} and {})",
                        description.name, description.samples, static_cast<int>(description.colorFormat),
                        result.error, DriverName(), ShaderModuleName(VertexShaderOf(description.layout)),
                        ShaderModuleName(FragmentShaderOf(description.fragment)));
}

/// A multisampled pipeline failed: when the same pipeline builds at one
/// sample, multisampling is what the device cannot do, and it is turned off
/// from the next frame.
void FallBackToOneSample(PipelineKey key, const PipelineTarget& failed)
{
    auto& settings = Pipelines();
    if (failed.samples == 1 || failed.samples != settings.activeSamples)
        return;
    PipelineTarget single = failed;
    single.samples = 1;
    if (ResolvePipeline(key, single) == nullptr)
        return;
    settings.requestedSamples = 1;
    settings.sampleCountChangePending = true;
    auto logger = vaar::log::Get("render");
    SPDLOG_LOGGER_ERROR(logger, "SDL_gpu -- {}x multisampled pipelines fail where one sample builds; anti-aliasing "
                                "turned off from the next frame",
                        failed.samples);
}

}  // namespace

SDL_GPUGraphicsPipeline* ResolvePipeline(PipelineKey key, const PipelineTarget& requested)
{
    const PipelineTarget target = Normalised(key, requested);
    auto& cache = Cache();
    const std::uint64_t cacheKey = CacheKey(key, target);
    const auto found = cache.entries.find(cacheKey);
    if (found != cache.entries.end())
        return found->second.pipeline;

    const PipelineBuildDescription description = DescribePipeline(key, target);
    const auto start = std::chrono::steady_clock::now();
    const PipelineBuildResult result = BuildPipeline(description);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    cache.entries.emplace(cacheKey, CacheEntry{result.pipeline, target.samples});
    if (result.pipeline != nullptr) {
        ++cache.pending.built;
        cache.pending.milliseconds += took.count();
        return result.pipeline;
    }
    LogFailure(description, result);
    FallBackToOneSample(key, target);
    return nullptr;
}

bool PipelineCached(PipelineKey key, const PipelineTarget& target)
{
    const auto found = Cache().entries.find(CacheKey(key, Normalised(key, target)));
    return found != Cache().entries.end() && found->second.pipeline != nullptr;
}

bool PipelineFailed(PipelineKey key, const PipelineTarget& target)
{
    const auto found = Cache().entries.find(CacheKey(key, Normalised(key, target)));
    return found != Cache().entries.end() && found->second.pipeline == nullptr;
}

PipelineCacheCounts CountCachedPipelines()
{
    PipelineCacheCounts counts;
    for (const auto& [key, entry] : Cache().entries) {
        if (entry.pipeline != nullptr)
            ++counts.built;
        else
            ++counts.failed;
    }
    return counts;
}

PipelineBuildReport TakePipelineBuildReport()
{
    const PipelineBuildReport report = Cache().pending;
    Cache().pending = {};
    return report;
}

void ReleasePipelines()
{
    auto& cache = Cache();
    for (const auto& [key, entry] : cache.entries)
        Release(entry.pipeline);
    cache.entries.clear();
    cache.pending = {};
}

void ReleasePipelinesAtOtherSampleCounts(int keep)
{
    auto& entries = Cache().entries;
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.samples != 1 && it->second.samples != keep) {
            Release(it->second.pipeline);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Render::SdlGpu
