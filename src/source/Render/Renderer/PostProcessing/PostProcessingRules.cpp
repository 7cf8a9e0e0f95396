#include "Render/Renderer/PostProcessing/PostProcessingRules.h"

#include <algorithm>
#include <cmath>

namespace Render::PostProcessing {
namespace {

std::uint32_t ScaledSide(std::uint32_t side, std::int32_t percent)
{
    const float scaled = static_cast<float>(side) * static_cast<float>(percent) / 100.0f;
    const auto rounded = static_cast<std::uint32_t>(std::lround(scaled));
    return rounded == 0 ? 1u : rounded;
}

float Factor(std::uint32_t to, std::uint32_t from)
{
    return from == 0 ? 1.0f : static_cast<float>(to) / static_cast<float>(from);
}

}  // namespace

std::int32_t ClampRenderScale(std::int32_t percent)
{
    return std::clamp(percent, kLowestRenderScale, kHighestRenderScale);
}

std::int32_t ClampSharpness(std::int32_t percent)
{
    return std::clamp(percent, 0, kHighestSharpness);
}

FrameSize ScaledSize(FrameSize size, std::int32_t percent)
{
    const std::int32_t clamped = ClampRenderScale(percent);
    if (clamped == kHighestRenderScale)
        return size;
    return {ScaledSide(size.width, clamped), ScaledSide(size.height, clamped)};
}

ViewRect ScaleViewRect(const ViewRect& rect, FrameSize from, FrameSize to)
{
    const float sx = Factor(to.width, from.width);
    const float sy = Factor(to.height, from.height);
    return {rect.x * sx, rect.y * sy, rect.width * sx, rect.height * sy};
}

PixelRect ScalePixelRect(const PixelRect& rect, FrameSize from, FrameSize to)
{
    const float sx = Factor(to.width, from.width);
    const float sy = Factor(to.height, from.height);
    const auto left = static_cast<std::int32_t>(std::floor(static_cast<float>(rect.x) * sx));
    const auto top = static_cast<std::int32_t>(std::floor(static_cast<float>(rect.y) * sy));
    const auto right = static_cast<std::int32_t>(std::ceil(static_cast<float>(rect.x + rect.width) * sx));
    const auto bottom = static_cast<std::int32_t>(std::ceil(static_cast<float>(rect.y + rect.height) * sy));
    return {left, top, right - left, bottom - top};
}

FinalPassPlan PlanFinalPasses(bool edgeSmoothing, FrameSize scene, FrameSize output, std::int32_t sharpness)
{
    return {edgeSmoothing, scene.width != output.width || scene.height != output.height,
            ClampSharpness(sharpness) > 0};
}

float RcasSharpness(std::int32_t percent)
{
    const float p = static_cast<float>(ClampSharpness(percent));
    return std::exp2(-2.0f * (1.0f - p / 100.0f));
}

EasuConstantSet EasuConstants(FrameSize input, FrameSize output)
{
    const auto iw = static_cast<float>(input.width);
    const auto ih = static_cast<float>(input.height);
    const auto ow = static_cast<float>(output.width);
    const auto oh = static_cast<float>(output.height);
    EasuConstantSet c{};
    c[0] = {iw / ow, ih / oh, 0.5f * iw / ow - 0.5f, 0.5f * ih / oh - 0.5f};
    c[1] = {1.0f / iw, 1.0f / ih, 1.0f / iw, -1.0f / ih};
    c[2] = {-1.0f / iw, 2.0f / ih, 1.0f / iw, 2.0f / ih};
    c[3] = {0.0f, 4.0f / ih, 0.0f, 0.0f};
    return c;
}

bool IsBloomSource(bool blendEnabled, vaar::BlendMode mode, bool bloomExcluded)
{
    if (!blendEnabled || bloomExcluded)
        return false;
    return mode == vaar::BlendMode::AlphaAdd || mode == vaar::BlendMode::Add || mode == vaar::BlendMode::Screen;
}

float BloomWeightSum(std::uint64_t count, float falloff)
{
    // Past a few thousand terms a float sum no longer changes for any
    // falloff of the look's range; the bound keeps a wild count cheap.
    constexpr std::uint64_t kMostTerms = 4096;
    float sum = 0.0f;
    float term = 1.0f;
    for (std::uint64_t i = 0; i < count && i < kMostTerms; ++i) {
        sum += term;
        term *= falloff;
    }
    return sum;
}

float CompositeGradingStrength(bool tablePresent, bool debugView, float strength)
{
    return tablePresent && !debugView ? strength : 0.0f;
}

vaar::PostProcessingLook CompositedLook(bool postProcessingEnabled, const vaar::PostProcessingLook& look)
{
    if (postProcessingEnabled)
        return look;
    vaar::PostProcessingLook off = look;
    off.bloomStrength = 0.0f;
    off.gradingStrength = 0.0f;
    off.aoStrength = 0.0f;
    return off;
}

float BlendGrading(float from, float to, float t)
{
    return from + (to - from) * t;
}

}  // namespace Render::PostProcessing
