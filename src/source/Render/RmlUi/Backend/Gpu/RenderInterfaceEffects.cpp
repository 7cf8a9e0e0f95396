// RenderInterface_SDL_GPU: layers, clip masks in the stencil buffer and the
// filters applied on the postprocess targets.
#include <SDL3/SDL_error.h>
#include <SDL3/SDL_gpu.h>

#include <algorithm>

#include "Render/RmlUi/Backend/Gpu/EffectRecords.h"
#include "Render/RmlUi/Backend/Gpu/RenderInterfaceSdlGpu.h"
#include "RmlUi/Core/Log.h"

using RmlGpu::Blending;
using RmlGpu::CompiledFilter;
using RmlGpu::FilterKind;
using RmlGpu::ProgramId;
using RmlGpu::RenderTarget;
using RmlGpu::StencilMode;

namespace {

constexpr std::uint8_t kStencilClearAbove = 190;
constexpr int kNestingWarningLevels = 64;

}  // namespace

Rml::LayerHandle RenderInterface_SDL_GPU::PushLayer()
{
    if (m_shutDown || m_layers.ActiveCount() < 1)
        return 0;
    const int handle = m_layers.PushLayer();
    RenderTarget& top = m_layers.GetTopLayer();
    if (m_targetQuad == nullptr) {
        (void)EnsureRenderPass(top, true, false);
    } else if (EnsureRenderPass(top, false, false)) {
        ClearScissorRegion();
    }
    return static_cast<Rml::LayerHandle>(handle);
}

void RenderInterface_SDL_GPU::PopLayer()
{
    // The base layer stays until EndFrame.
    if (m_layers.ActiveCount() > 1)
        m_layers.PopLayer();
}

void RenderInterface_SDL_GPU::ClearScissorRegion()
{
    if (m_targetQuad == nullptr || m_pass == nullptr)
        return;
    DrawState state;
    state.program = ProgramId::Color;
    state.blending = Blending::Replace;
    state.transformOverride = m_projection.data();
    (void)DrawGeometry(*m_targetQuad, state);
}

void RenderInterface_SDL_GPU::ClearRegion(RenderTarget& target)
{
    if (EnsureRenderPass(target, false, false))
        ClearScissorRegion();
}

bool RenderInterface_SDL_GPU::BlitLayerToPostprocessPrimary(RenderTarget& layer)
{
    RenderTarget& primary = m_layers.EnsurePostprocess(0);
    if (layer.texture == nullptr || primary.texture == nullptr)
        return false;
    return DrawTextureToTarget(primary, layer.texture, Blending::Replace, StencilMode::None);
}

void RenderInterface_SDL_GPU::CompositeLayers(Rml::LayerHandle source, Rml::LayerHandle destination,
                                              Rml::BlendMode blendMode,
                                              std::span<const Rml::CompiledFilterHandle> filters)
{
    const auto active = static_cast<Rml::LayerHandle>(m_layers.ActiveCount());
    if (m_shutDown || source >= active || destination >= active)
        return;
    RenderTarget& from = m_layers.GetLayer(static_cast<int>(source));
    if (from.texture == nullptr)
        return;
    const Blending blending = blendMode == Rml::BlendMode::Replace ? Blending::Replace : Blending::Blend;
    const StencilMode stencil = GetClipMaskMode();
    SDL_GPUTexture* texture = from.texture;
    if (source == destination || !filters.empty()) {
        if (!BlitLayerToPostprocessPrimary(from))
            return;
        RenderFilters(filters);
        texture = m_layers.EnsurePostprocess(0).texture;
    }
    (void)DrawTextureToTarget(m_layers.GetLayer(static_cast<int>(destination)), texture, blending, stencil);
}

Rml::TextureHandle RenderInterface_SDL_GPU::SaveLayerAsTexture()
{
    if (m_commandBuffer == nullptr || m_layers.ActiveCount() < 1)
        return 0;
    const Rect region = GetScissorRegion();
    const Rect active = GetActiveScissor();
    RenderTarget& top = m_layers.GetTopLayer();
    if (region.Width() <= 0 || region.Height() <= 0 || active.Width() <= 0 || active.Height() <= 0 ||
        top.texture == nullptr)
        return 0;
    const bool whole = active.Width() == region.Width() && active.Height() == region.Height();
    const std::uint32_t usage =
        whole ? SDL_GPU_TEXTUREUSAGE_SAMPLER : SDL_GPU_TEXTUREUSAGE_SAMPLER | SDL_GPU_TEXTUREUSAGE_COLOR_TARGET;
    SDL_GPUTexture* texture =
        CreateTexture(region.Width(), region.Height(), m_layers.ColorFormat(), usage, "RmlUi layer texture");
    if (texture == nullptr)
        return 0;
    EndRenderPass();
    if (!whole) {
        // The part outside the target reads as transparent.
        SDL_GPUColorTargetInfo clear{};
        clear.texture = texture;
        clear.load_op = SDL_GPU_LOADOP_CLEAR;
        clear.store_op = SDL_GPU_STOREOP_STORE;
        if (SDL_GPURenderPass* pass = SDL_BeginGPURenderPass(m_commandBuffer, &clear, 1, nullptr))
            SDL_EndGPURenderPass(pass);
    }
    SDL_GPUCopyPass* copy = SDL_BeginGPUCopyPass(m_commandBuffer);
    if (copy == nullptr) {
        Rml::Log::Message(Rml::Log::Type::Error, "Failed to begin copy pass: %s", SDL_GetError());
        SDL_ReleaseGPUTexture(m_device, texture);
        return 0;
    }
    SDL_GPUTextureLocation from{};
    from.texture = top.texture;
    from.x = static_cast<Uint32>(active.x0);
    from.y = static_cast<Uint32>(active.y0);
    SDL_GPUTextureLocation to{};
    to.texture = texture;
    to.x = static_cast<Uint32>(active.x0 - region.x0);
    to.y = static_cast<Uint32>(active.y0 - region.y0);
    SDL_CopyGPUTextureToTexture(copy, &from, &to, static_cast<Uint32>(active.Width()),
                                static_cast<Uint32>(active.Height()), 1, false);
    SDL_EndGPUCopyPass(copy);
    (void)EnsureRenderPass(top, false, false);
    ++m_balance.textures;
    return reinterpret_cast<Rml::TextureHandle>(texture);
}

Rml::CompiledFilterHandle RenderInterface_SDL_GPU::SaveLayerAsMaskImage()
{
    if (m_commandBuffer == nullptr || m_layers.ActiveCount() < 1)
        return 0;
    RenderTarget& top = m_layers.GetTopLayer();
    RenderTarget& primary = m_layers.EnsurePostprocess(0);
    RenderTarget& mask = m_layers.EnsurePostprocess(3);
    if (top.texture == nullptr || primary.texture == nullptr || mask.texture == nullptr)
        return 0;
    if (!BlitLayerToPostprocessPrimary(top) ||
        !DrawTextureToTarget(mask, m_layers.EnsurePostprocess(0).texture, Blending::Replace, StencilMode::None))
        return 0;
    auto record = std::make_unique<CompiledFilter>();
    record->kind = FilterKind::MaskImage;
    ++m_balance.filters;
    return reinterpret_cast<Rml::CompiledFilterHandle>(record.release());
}

Rml::CompiledFilterHandle RenderInterface_SDL_GPU::CompileFilter(const Rml::String& name,
                                                                 const Rml::Dictionary& parameters)
{
    std::optional<CompiledFilter> record = RmlGpu::CompileFilterRecord(name, parameters);
    if (!record) {
        Rml::Log::Message(Rml::Log::Type::Warning, "Unsupported filter type '%s'.", name.c_str());
        return 0;
    }
    ++m_balance.filters;
    return reinterpret_cast<Rml::CompiledFilterHandle>(new CompiledFilter(*record));
}

void RenderInterface_SDL_GPU::ReleaseFilter(Rml::CompiledFilterHandle filter)
{
    // Handle 0 was never handed out, so it changes no counter.
    if (filter == 0)
        return;
    --m_balance.filters;
    delete reinterpret_cast<CompiledFilter*>(filter);
}

void RenderInterface_SDL_GPU::EnableClipMask(bool enable)
{
    m_clipMaskEnabled = enable;
}

bool RenderInterface_SDL_GPU::DrawClipGeometry(const GeometryView& view, StencilMode mode, std::uint8_t reference,
                                               Rml::Vector2f translation, const float* transformOverride)
{
    DrawState state;
    state.program = ProgramId::Color;
    state.stencil = mode;
    state.stencilReference = reference;
    state.translation = translation;
    state.transformOverride = transformOverride;
    return DrawGeometry(view, state);
}

void RenderInterface_SDL_GPU::RenderToClipMask(Rml::ClipMaskOperation operation,
                                               Rml::CompiledGeometryHandle geometry, Rml::Vector2f translation)
{
    const auto* view = reinterpret_cast<const GeometryView*>(geometry);
    if (view == nullptr || m_commandBuffer == nullptr || m_layers.ActiveCount() < 1 || !HasStencil())
        return;
    const bool wasInitialised = m_stencilInitialised;
    m_stencilInitialised = true;
    const bool clear = !wasInitialised ||
                       (operation != Rml::ClipMaskOperation::Intersect && m_lastStencilValue > kStencilClearAbove);
    if (!EnsureRenderPass(m_layers.GetTopLayer(), false, clear) || !m_passHasStencil) {
        m_stencilInitialised = wasInitialised;
        return;
    }
    const auto next = static_cast<std::uint8_t>(m_lastStencilValue + 1);
    switch (operation) {
    case Rml::ClipMaskOperation::Set:
        if (DrawClipGeometry(*view, StencilMode::Replace, next, translation, nullptr)) {
            m_lastStencilValue = next;
            m_clipLevel = next;
        }
        break;
    case Rml::ClipMaskOperation::SetInverse:
        if (m_targetQuad != nullptr &&
            DrawClipGeometry(*m_targetQuad, StencilMode::Replace, next, {}, m_projection.data()))
            m_lastStencilValue = next;
        if (DrawClipGeometry(*view, StencilMode::Replace, 0, translation, nullptr)) {
            m_lastStencilValue = next;
            m_clipLevel = next;
        }
        break;
    case Rml::ClipMaskOperation::Intersect:
        if (DrawClipGeometry(*view, StencilMode::Intersect, m_clipLevel, translation, nullptr)) {
            if (m_clipLevel < 255) {
                m_clipLevel = static_cast<std::uint8_t>(m_clipLevel + 1);
                m_lastStencilValue = m_clipLevel;
            } else if (!m_nestingWarningGiven) {
                m_nestingWarningGiven = true;
                Rml::Log::Message(Rml::Log::Type::Warning,
                                  "Clip masks nested deeper than %d levels, the mask no longer narrows",
                                  kNestingWarningLevels);
            }
        }
        break;
    }
}

void RenderInterface_SDL_GPU::RenderFilters(std::span<const Rml::CompiledFilterHandle> filters)
{
    for (const Rml::CompiledFilterHandle handle : filters) {
        const auto* filter = reinterpret_cast<const CompiledFilter*>(handle);
        RenderTarget& primary = m_layers.EnsurePostprocess(0);
        RenderTarget& secondary = m_layers.EnsurePostprocess(1);
        if (primary.texture == nullptr || secondary.texture == nullptr)
            return;
        if (filter == nullptr)
            continue;
        DrawState state;
        state.program = ProgramId::Passthrough;
        state.sampler = Sampler(SamplerSlot::Clamp);
        state.texture = primary.texture;
        switch (filter->kind) {
        case FilterKind::Invalid:
            Rml::Log::Message(Rml::Log::Type::Warning, "Unhandled render filter %d.", 0);
            break;
        case FilterKind::Opacity:
            state.blending = Blending::BlendConstant;
            state.blendConstant = filter->value;
            (void)DrawPostprocessQuad(secondary, state);
            m_layers.SwapPostprocessPrimarySecondary();
            break;
        case FilterKind::Blur:
            RenderBlur(filter->sigma, primary, secondary, GetActiveScissor());
            break;
        case FilterKind::DropShadow:
            RenderDropShadow(*filter);
            break;
        case FilterKind::ColorMatrix:
            state.program = ProgramId::ColorMatrix;
            state.blending = Blending::Replace;
            state.fragmentData = filter->matrix.data();
            state.fragmentBytes = sizeof(filter->matrix);
            (void)DrawPostprocessQuad(secondary, state);
            m_layers.SwapPostprocessPrimarySecondary();
            break;
        case FilterKind::MaskImage: {
            RenderTarget& mask = m_layers.EnsurePostprocess(3);
            if (mask.texture == nullptr)
                break;
            state.program = ProgramId::BlendMask;
            state.blending = Blending::Replace;
            state.secondTexture = mask.texture;
            (void)DrawPostprocessQuad(secondary, state);
            m_layers.SwapPostprocessPrimarySecondary();
            break;
        }
        }
    }
}

void RenderInterface_SDL_GPU::RenderDropShadow(const CompiledFilter& filter)
{
    RenderTarget& primary = m_layers.EnsurePostprocess(0);
    RenderTarget& secondary = m_layers.EnsurePostprocess(1);
    const Rect window = GetActiveScissor();
    const auto pw = static_cast<float>(primary.width);
    const auto ph = static_cast<float>(primary.height);
    const std::array<float, 8> block{(static_cast<float>(window.x0) + 0.5f) / pw,
                                     (static_cast<float>(window.y0) + 0.5f) / ph,
                                     (static_cast<float>(window.x1) - 0.5f) / pw,
                                     (static_cast<float>(window.y1) - 0.5f) / ph,
                                     filter.color[0] / 255.0f,
                                     filter.color[1] / 255.0f,
                                     filter.color[2] / 255.0f,
                                     filter.color[3] / 255.0f};
    DrawState state;
    state.program = ProgramId::DropShadow;
    state.blending = Blending::Replace;
    state.sampler = Sampler(SamplerSlot::Clamp);
    state.texture = primary.texture;
    state.fragmentData = block.data();
    state.fragmentBytes = sizeof(block);
    (void)DrawPostprocessQuad(secondary, state, {0, 0, secondary.width, secondary.height},
                              {-filter.offset[0] / pw, -filter.offset[1] / ph}, {1.0f, 1.0f});
    if (filter.sigma >= 0.5f)
        RenderBlur(filter.sigma, secondary, m_layers.EnsurePostprocess(2), window);
    (void)DrawTextureToTarget(secondary, primary.texture, Blending::Blend, StencilMode::None);
    m_layers.SwapPostprocessPrimarySecondary();
}

void RenderInterface_SDL_GPU::BlitRegion(RenderTarget& destination, RenderTarget& source, Rect from, Rect to)
{
    if (source.texture == nullptr || source.width <= 0 || source.height <= 0)
        return;
    const auto sw = static_cast<float>(source.width);
    const auto sh = static_cast<float>(source.height);
    DrawState state;
    state.program = ProgramId::Passthrough;
    state.blending = Blending::Replace;
    state.sampler = Sampler(SamplerSlot::Clamp);
    state.texture = source.texture;
    (void)DrawPostprocessQuad(destination, state, to,
                              {static_cast<float>(from.x0) / sw, static_cast<float>(from.y0) / sh},
                              {static_cast<float>(from.Width()) / sw, static_cast<float>(from.Height()) / sh});
}

void RenderInterface_SDL_GPU::RenderBlur(float sigma, RenderTarget& a, RenderTarget& b, Rect window)
{
    if (a.texture == nullptr || b.texture == nullptr || window.Width() <= 0 || window.Height() <= 0)
        return;
    const int level = RmlGpu::BlurPassLevel(sigma);
    const float passSigma = RmlGpu::BlurPassSigma(sigma, level);
    const bool hadOverride = m_scissorOverride;
    const Rect savedOverride = m_overrideRect;

    const Rect half{0, 0, a.width / 2, a.height / 2};
    const Rml::Vector2f uvScale{a.width % 2 != 0 ? 1.0f - 1.0f / static_cast<float>(a.width) : 1.0f,
                                a.height % 2 != 0 ? 1.0f - 1.0f / static_cast<float>(a.height) : 1.0f};
    Rect s = window;
    for (int i = 0; i < level; ++i) {
        s.x0 = (s.x0 + 1) / 2;
        s.y0 = (s.y0 + 1) / 2;
        s.x1 = std::max(s.x1 / 2, s.x0);
        s.y1 = std::max(s.y1 / 2, s.y0);
        SetScissorOverride(s);
        RenderTarget& from = i % 2 == 0 ? a : b;
        RenderTarget& to = i % 2 == 0 ? b : a;
        DrawState state;
        state.program = ProgramId::Passthrough;
        state.blending = Blending::Replace;
        state.sampler = Sampler(SamplerSlot::Clamp);
        state.texture = from.texture;
        (void)DrawPostprocessQuad(to, state, half, {0.0f, 0.0f}, uvScale);
    }
    SetScissorOverride(s);
    if (level % 2 == 0)
        (void)DrawTextureToTarget(b, a.texture, Blending::Replace, StencilMode::None);

    const std::array<float, 4> weights = RmlGpu::BlurWeights(passSigma);
    const std::array<float, 8> fragment{weights[0],
                                        weights[1],
                                        weights[2],
                                        weights[3],
                                        (static_cast<float>(s.x0) + 0.5f) / static_cast<float>(a.width),
                                        (static_cast<float>(s.y0) + 0.5f) / static_cast<float>(a.height),
                                        (static_cast<float>(s.x1) - 0.5f) / static_cast<float>(a.width),
                                        (static_cast<float>(s.y1) - 0.5f) / static_cast<float>(a.height)};
    std::array<float, 12> vertex{};
    DrawState pass;
    pass.program = ProgramId::Blur;
    pass.blending = Blending::Replace;
    pass.sampler = Sampler(SamplerSlot::Clamp);
    pass.fragmentData = fragment.data();
    pass.fragmentBytes = sizeof(fragment);
    pass.vertexData = vertex.data();
    pass.vertexBytes = sizeof(vertex);

    vertex[8] = 0.0f;
    vertex[9] = 1.0f / static_cast<float>(b.height);
    pass.texture = b.texture;
    (void)DrawPostprocessQuad(a, pass);

    SetScissorOverride({s.x0 - 1, s.y0 - 1, s.x1 + 1, s.y1 + 1});
    ClearRegion(b);
    SetScissorOverride(s);

    vertex[8] = 1.0f / static_cast<float>(a.width);
    vertex[9] = 0.0f;
    pass.texture = a.texture;
    (void)DrawPostprocessQuad(b, pass);

    if (s.Width() > 0 && s.Height() > 0) {
        SetScissorOverride(window);
        BlitRegion(a, b, s, window);
        const int factor = 1 << level;
        const Rect scaled{s.x0 * factor, s.y0 * factor, s.x1 * factor, s.y1 * factor};
        if (!(scaled == window))
            BlitRegion(a, b, s, scaled);
    }
    if (hadOverride)
        SetScissorOverride(savedOverride);
    else
        ClearScissorOverride();
}
