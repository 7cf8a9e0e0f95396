#include "Render/RmlUi/Backend/Gpu/PipelineCache.h"

#include <SDL3/SDL_gpu.h>

namespace RmlGpu {

bool WritesStencil(StencilMode mode)
{
    return mode == StencilMode::Replace || mode == StencilMode::Intersect;
}

void FillBlendState(Blending blending, bool writesStencil, SDL_GPUColorTargetBlendState& out)
{
    out = {};
    out.color_blend_op = SDL_GPU_BLENDOP_ADD;
    out.alpha_blend_op = SDL_GPU_BLENDOP_ADD;
    switch (blending) {
    case Blending::Blend:
        out.enable_blend = true;
        out.src_color_blendfactor = out.src_alpha_blendfactor = SDL_GPU_BLENDFACTOR_ONE;
        out.dst_color_blendfactor = out.dst_alpha_blendfactor = SDL_GPU_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        break;
    case Blending::Replace:
        out.enable_blend = false;
        out.src_color_blendfactor = out.src_alpha_blendfactor = SDL_GPU_BLENDFACTOR_ONE;
        out.dst_color_blendfactor = out.dst_alpha_blendfactor = SDL_GPU_BLENDFACTOR_ZERO;
        break;
    case Blending::BlendConstant:
        out.enable_blend = true;
        out.src_color_blendfactor = out.src_alpha_blendfactor = SDL_GPU_BLENDFACTOR_CONSTANT_COLOR;
        out.dst_color_blendfactor = out.dst_alpha_blendfactor = SDL_GPU_BLENDFACTOR_ZERO;
        break;
    }
    if (writesStencil) {
        // A mask pass: the stencil changes, the picture does not.
        out.enable_color_write_mask = true;
        out.color_write_mask = 0;
    }
}

void FillDepthStencilState(StencilMode mode, bool writesStencil, SDL_GPUDepthStencilState& out)
{
    out = {};
    out.enable_depth_test = false;
    out.enable_depth_write = false;
    out.compare_mask = 0xFF;
    out.write_mask = writesStencil ? 0xFF : 0;
    SDL_GPUStencilOpState op{};
    op.fail_op = SDL_GPU_STENCILOP_KEEP;
    op.depth_fail_op = SDL_GPU_STENCILOP_KEEP;
    op.pass_op = SDL_GPU_STENCILOP_KEEP;
    op.compare_op = SDL_GPU_COMPAREOP_ALWAYS;
    out.enable_stencil_test = mode != StencilMode::None;
    switch (mode) {
    case StencilMode::None:
        break;
    case StencilMode::Test:
        op.compare_op = SDL_GPU_COMPAREOP_EQUAL;
        break;
    case StencilMode::Replace:
        op.compare_op = SDL_GPU_COMPAREOP_ALWAYS;
        op.pass_op = SDL_GPU_STENCILOP_REPLACE;
        break;
    case StencilMode::Intersect:
        op.compare_op = SDL_GPU_COMPAREOP_EQUAL;
        op.pass_op = SDL_GPU_STENCILOP_INCREMENT_AND_CLAMP;
        break;
    }
    out.front_stencil_state = op;
    out.back_stencil_state = op;
}

SDL_GPUGraphicsPipeline* PipelineCache::GetPipeline(ProgramId program, Blending blending, StencilMode stencil,
                                                    std::uint32_t sampleCount, bool stencilAttached)
{
    const bool writes = WritesStencil(stencil);
    const PipelineKey key{program, writes ? Blending::Blend : blending, stencil, sampleCount, stencilAttached};
    if (m_memoValid && m_memoKey == key)
        return m_memoPipeline;
    for (const Entry& entry : m_entries) {
        if (entry.key == key) {
            m_memoKey = key;
            m_memoPipeline = entry.pipeline;
            m_memoValid = true;
            return entry.pipeline;
        }
    }
    const BuildResult built = m_build ? m_build(key) : BuildResult{nullptr, true};
    if (built.pipeline == nullptr) {
        if (built.shadersMissing ? writes : stencil != StencilMode::None)
            m_stencilUnusable = true;
    }
    m_entries.push_back({key, built.pipeline});
    return built.pipeline;
}

void PipelineCache::Warm(std::uint32_t sampleCount, bool hasDepthStencilFormat)
{
    const auto make = [&](ProgramId program, Blending blending, StencilMode stencil, std::uint32_t samples) {
        (void)GetPipeline(program, blending, stencil, samples, stencil != StencilMode::None);
    };
    make(ProgramId::Color, Blending::Blend, StencilMode::None, sampleCount);
    if (hasDepthStencilFormat) {
        make(ProgramId::Color, Blending::Blend, StencilMode::Test, sampleCount);
        make(ProgramId::Color, Blending::Replace, StencilMode::None, sampleCount);
        make(ProgramId::Color, Blending::Blend, StencilMode::Replace, sampleCount);
        make(ProgramId::Color, Blending::Blend, StencilMode::Intersect, sampleCount);
        make(ProgramId::Texture, Blending::Blend, StencilMode::None, sampleCount);
        make(ProgramId::Texture, Blending::Blend, StencilMode::Test, sampleCount);
        make(ProgramId::Passthrough, Blending::Blend, StencilMode::None, sampleCount);
        make(ProgramId::Passthrough, Blending::Blend, StencilMode::Test, sampleCount);
    } else {
        make(ProgramId::Color, Blending::Replace, StencilMode::None, sampleCount);
        make(ProgramId::Texture, Blending::Blend, StencilMode::None, sampleCount);
        make(ProgramId::Passthrough, Blending::Blend, StencilMode::None, sampleCount);
    }
    make(ProgramId::Passthrough, Blending::Replace, StencilMode::None, sampleCount);
    make(ProgramId::Passthrough, Blending::Replace, StencilMode::None, SDL_GPU_SAMPLECOUNT_1);
    make(ProgramId::Color, Blending::Replace, StencilMode::None, SDL_GPU_SAMPLECOUNT_1);
}

void PipelineCache::Release(const Releaser& release)
{
    for (const Entry& entry : m_entries) {
        if (entry.pipeline != nullptr && release)
            release(entry.pipeline);
    }
    m_entries.clear();
    m_memoValid = false;
    m_memoPipeline = nullptr;
    m_stencilUnusable = false;
}

}  // namespace RmlGpu
