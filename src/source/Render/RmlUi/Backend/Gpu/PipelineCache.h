#pragma once
// The UI render back end's graphics pipelines, one per key (program,
// blending, stencil mode, sample count, stencil attached), made on first
// use and kept, failures included; the last key found is memoised so runs
// of draws with one state skip the search. The pipeline itself is built
// by the back end's builder (shaders, vertex layout, target formats); the
// blend and depth/stencil states of each mode come from here. A pipeline
// that writes stencil writes no colour and always keys blending 0.
// Rendering thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "Render/RmlUi/Backend/Gpu/Programs.h"

struct SDL_GPUColorTargetBlendState;
struct SDL_GPUDepthStencilState;
struct SDL_GPUGraphicsPipeline;

namespace RmlGpu {

enum class Blending : std::uint8_t {
    Blend = 0,          // premultiplied alpha: one, one minus source alpha
    Replace = 1,        // blending off
    BlendConstant = 2,  // source times the blend constant
};

enum class StencilMode : std::uint8_t {
    None = 0,
    Test = 1,       // draw where the stencil equals the reference
    Replace = 2,    // write the reference
    Intersect = 3,  // increment where it equals the reference
};

struct PipelineKey {
    ProgramId program = ProgramId::Color;
    Blending blending = Blending::Blend;
    StencilMode stencil = StencilMode::None;
    std::uint32_t sampleCount = 0;  // SDL_GPUSampleCount
    bool stencilAttached = false;

    bool operator==(const PipelineKey&) const = default;
};

[[nodiscard]] bool WritesStencil(StencilMode mode);
/// The colour target's blend state for the mode (no colour at all when the
/// pipeline writes stencil).
void FillBlendState(Blending blending, bool writesStencil, SDL_GPUColorTargetBlendState& out);
/// Depth off; the stencil test and operations of the mode.
void FillDepthStencilState(StencilMode mode, bool writesStencil, SDL_GPUDepthStencilState& out);

class PipelineCache {
public:
    struct BuildResult {
        SDL_GPUGraphicsPipeline* pipeline = nullptr;
        bool shadersMissing = false;  // a stage could not be made; nothing logged
    };
    /// Builds the pipeline of a key (logging its own creation failures).
    using Builder = std::function<BuildResult(const PipelineKey& key)>;
    using Releaser = std::function<void(SDL_GPUGraphicsPipeline*)>;

    void SetBuilder(Builder builder) { m_build = std::move(builder); }
    /// The key's pipeline or none (a failed key stays failed until Release).
    SDL_GPUGraphicsPipeline* GetPipeline(ProgramId program, Blending blending, StencilMode stencil,
                                         std::uint32_t sampleCount, bool stencilAttached);
    /// Makes the common set, given the stack's sample count and whether it
    /// has a depth/stencil format.
    void Warm(std::uint32_t sampleCount, bool hasDepthStencilFormat);
    /// Releases every pipeline through `release`; forgets failures and the
    /// stencil-unusable mark.
    void Release(const Releaser& release);
    [[nodiscard]] bool Empty() const { return m_entries.empty(); }
    [[nodiscard]] std::size_t Size() const { return m_entries.size(); }
    [[nodiscard]] bool StencilUnusable() const { return m_stencilUnusable; }

private:
    struct Entry {
        PipelineKey key;
        SDL_GPUGraphicsPipeline* pipeline;
    };

    std::vector<Entry> m_entries;
    Builder m_build;
    PipelineKey m_memoKey;
    SDL_GPUGraphicsPipeline* m_memoPipeline = nullptr;
    bool m_memoValid = false;
    bool m_stencilUnusable = false;
};

}  // namespace RmlGpu
