#include "Render/Renderer/Gles3/Gles3DrawRules.h"

#include <cstring>

namespace vaar {

Gles3BlendFactors ResolveGles3BlendFactors(BlendMode mode)
{
    // The colour pairs are the GPU renderer's; the alpha pair keeps the
    // destination alpha except for the alpha and premultiplied modes.
    switch (mode) {
    case BlendMode::AlphaAdd: return {kGlSrcAlpha, kGlOne, kGlZero, kGlOne};
    case BlendMode::Minus: return {kGlZero, kGlOneMinusSrcColor, kGlZero, kGlOne};
    case BlendMode::Invert: return {kGlDstColor, kGlZero, kGlZero, kGlOne};
    case BlendMode::Premultiplied: return {kGlOne, kGlOneMinusSrcAlpha, kGlOne, kGlOneMinusSrcAlpha};
    case BlendMode::Modulate: return {kGlZero, kGlSrcColor, kGlZero, kGlOne};
    case BlendMode::Add: return {kGlOne, kGlOne, kGlZero, kGlOne};
    case BlendMode::Screen: return {kGlOneMinusSrcColor, kGlOne, kGlZero, kGlOne};
    case BlendMode::Alpha:
    default: return {kGlSrcAlpha, kGlOneMinusSrcAlpha, kGlOne, kGlOneMinusSrcAlpha};
    }
}

Gles3BatchBlend ResolveGles3BatchBlend(bool enabled, const Gles3BlendFactors& factors)
{
    if (enabled)
        return {1, factors};
    return {0, {kGlZero, kGlZero, kGlZero, kGlOne}};
}

Gles3DrawState ResolveGles3DrawState(const Gles3DepthCullFlags& flags, Gles3DrawSpace space)
{
    if (space == Gles3DrawSpace::Screen || !flags.depthTest)
        return {false, false, kGlLequal, false, kGlCcw};
    if (!flags.depthWrite)
        return {true, false, kGlLequal, false, kGlCcw};
    return {true, true, kGlLess, flags.cullFace, kGlCcw};
}

std::array<std::uint8_t, 3> Gles3ObservedFields(const Gles3DrawState& state)
{
    const auto test = static_cast<std::uint8_t>(state.depthTest);
    return {test, test, static_cast<std::uint8_t>(state.cullFace)};
}

Gles3DrawState Gles3BloomSourceDrawState(const Gles3DrawState& state)
{
    if (!state.depthWrite)
        return state;
    return {state.depthTest, false, kGlLequal, false, state.frontFace};
}

std::optional<Gles3DrawState> ResolveGles3ShadowDepthCull(const Gles3DepthCullFlags& flags, bool enabled)
{
    if (!enabled || (flags.depthTest && flags.depthWrite))
        return std::nullopt;
    return Gles3DrawState{flags.depthTest, false, kGlLequal, false, kGlCcw};
}

std::uint32_t ResolveGles3DrawTexture(std::uint32_t textureId, bool texture2D, std::uint32_t boundTexture)
{
    if (textureId != 0)
        return textureId;
    return texture2D ? boundTexture : 0;
}

bool Gles3ColorWritesEnabled(bool red, bool green, bool blue, bool alpha)
{
    return red || green || blue || alpha;
}

std::int32_t AdmitGles3Draw(const Gles3DrawGate& gate)
{
    if (!gate.frameActive)
        return 1;
    if (!gate.colorWrites)
        return 2;
    if (gate.stencilTest)
        return 3;
    return 0;
}

std::int32_t ClassifyGles3StateRequest(Gles3StateRequest kind, std::int32_t value)
{
    switch (kind) {
    case Gles3StateRequest::FrontFace: return value == static_cast<std::int32_t>(kGlCcw) ? 0 : 1;
    case Gles3StateRequest::PolygonMode: return value == static_cast<std::int32_t>(kGlFill) ? 0 : 2;
    case Gles3StateRequest::ZeroOnlySwitch: return value == 0 ? 0 : 2;
    case Gles3StateRequest::TextureEnvironment: return value == static_cast<std::int32_t>(kGlModulate) ? 0 : 1;
    default: return 1;
    }
}

bool Gles3SameBatch(const Gles3BatchKey& a, const Gles3BatchKey& b)
{
    const Gles3DrawState& sa = a.drawState;
    const Gles3DrawState& sb = b.drawState;
    const Gles3BlendFactors& fa = a.blend.factors;
    const Gles3BlendFactors& fb = b.blend.factors;
    return a.layout == b.layout && a.variant == b.variant && a.texture == b.texture &&
           sa.depthTest == sb.depthTest && sa.depthWrite == sb.depthWrite && sa.depthFunction == sb.depthFunction &&
           sa.cullFace == sb.cullFace && sa.frontFace == sb.frontFace && a.blend.enabled == b.blend.enabled &&
           fa.sourceColor == fb.sourceColor && fa.destinationColor == fb.destinationColor &&
           fa.sourceAlpha == fb.sourceAlpha && fa.destinationAlpha == fb.destinationAlpha &&
           std::memcmp(&a.transform, &b.transform, sizeof a.transform) == 0 &&
           std::memcmp(&a.fragment, &b.fragment, sizeof a.fragment) == 0;
}

}  // namespace vaar
