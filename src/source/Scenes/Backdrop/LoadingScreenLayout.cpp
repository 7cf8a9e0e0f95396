#include "Scenes/Backdrop/LoadingScreenLayout.h"

#include <algorithm>

namespace vaar::scenes {
namespace {

constexpr float kLoadingAspect = 2.0f;
// The fill picture's own width at the scale that fits its height to the cavity.
constexpr float kFillHeadLength = 0.374f;
constexpr float kCavityWidth = 0.58800006f;
constexpr float kCavityHeight = 0.110300004f;
constexpr float kCavityEnd = 0.7936001f;
constexpr float kTextLeft = 0.645f;
constexpr float kTextCentreY = 0.9058f;
constexpr float kTextRightMargin = 0.98f;
constexpr float kTextHeightUnit = 0.008f;

}  // namespace

float MonotonicFraction::Advance(float fraction)
{
    if (fraction > value)
        value = std::min(1.0f, fraction);
    return value;
}

BackdropCrop LoadingScreenCrop(float viewAspect)
{
    return KeepInView(CoverCrop(kLoadingAspect, viewAspect, 0.5f, 0.5f), kLoadingCavity);
}

std::optional<LoadingFill> LoadingFillQuad(BackdropCrop crop, float fraction, float uExtent, float vExtent)
{
    const float l = kLoadingCavity.left;
    const float t = kLoadingCavity.top;
    const float b = kLoadingCavity.bottom;
    const float cw = crop.right - crop.left;
    const float ch = crop.bottom - crop.top;
    if (!(fraction > 0.0f) || !(cw > 0.0f) || !(ch > 0.0f))
        return std::nullopt;
    float e = kCavityEnd;
    float a = 0.0f;
    if (!(fraction > 1.0f)) {
        const float n = fraction * kCavityWidth;
        e = l + n;
        a = n < kFillHeadLength ? 1.0f - n / kFillHeadLength : 0.0f;
    }
    if (crop.left >= e || l >= crop.right || l >= e)
        return std::nullopt;
    if (crop.top >= b || t >= crop.bottom)
        return std::nullopt;

    float xStart = l;
    float uStart = a;
    if (crop.left > l) {
        xStart = crop.left;
        uStart = a + (crop.left - l) * (1.0f - a) / (e - l);
    }
    float xEnd = e;
    float uEnd = 1.0f;
    if (e > crop.right) {
        xEnd = crop.right;
        uEnd = a + (crop.right - l) * (1.0f - a) / (e - l);
    }
    float yStart = t;
    float vStart = 0.0f;
    if (crop.top > t) {
        yStart = crop.top;
        vStart = (crop.top - t) / kCavityHeight;
    }
    float yEnd = b;
    float vEnd = 1.0f;
    if (b > crop.bottom) {
        yEnd = crop.bottom;
        vEnd = (crop.bottom - t) / kCavityHeight;
    }
    LoadingFill fill;
    fill.xLeft = (xStart - crop.left) / cw;
    fill.xRight = (xEnd - crop.left) / cw;
    fill.yTop = (yStart - crop.top) / ch;
    fill.yBottom = (yEnd - crop.top) / ch;
    fill.uLeft = uStart * uExtent;
    fill.uRight = uEnd * uExtent;
    fill.vTop = vStart * vExtent;
    fill.vBottom = vEnd * vExtent;
    return fill;
}

LoadingTextPlacement LoadingProgressTextPlacement(BackdropCrop crop, float viewWidth, float viewHeight,
                                                  float textWidth, float textHeight)
{
    const float cw = crop.right - crop.left;
    const float ch = crop.bottom - crop.top;
    if (!(viewWidth > 0.0f) || !(viewHeight > 0.0f) || !(textWidth > 0.0f) || !(textHeight > 0.0f) ||
        !(cw > 0.0f) || !(ch > 0.0f))
        return {};
    LoadingTextPlacement placement;
    placement.x = (kTextLeft - crop.left) / cw * viewWidth;
    float scale = std::min((kTextRightMargin * viewWidth - placement.x) / textWidth,
                           viewHeight / ch * kTextHeightUnit);
    if (!(scale > 0.0f))
        scale = 0.0f;
    placement.scale = scale;
    placement.y = (kTextCentreY - crop.top) / ch * viewHeight - textHeight * scale * 0.5f;
    return placement;
}

float LoadingFractionOfFrames(std::uint32_t done, std::uint32_t total)
{
    if (total == 0)
        return 1.0f;
    return static_cast<float>(std::min(done, total)) / static_cast<float>(total);
}

float LoadingPhasesFraction(std::span<const LoadingPhase> phases)
{
    if (phases.empty())
        return 1.0f;
    float totalWeight = 0.0f;
    float sum = 0.0f;
    for (const LoadingPhase& phase : phases) {
        if (!(phase.weight > 0.0f))
            continue;
        totalWeight += phase.weight;
        if (phase.done) {
            sum += phase.weight;
            continue;
        }
        if (phase.steps == 0)
            continue;
        const float part = phase.partTotal == 0 ? 0.0f
                                                : static_cast<float>(std::min(phase.partDone, phase.partTotal)) /
                                                      static_cast<float>(phase.partTotal);
        const float f = (static_cast<float>(std::min(phase.stepsDone, phase.steps)) + part) /
                        static_cast<float>(phase.steps);
        sum += f > 1.0f ? phase.weight : phase.weight * f;
    }
    if (!(totalWeight > 0.0f))
        return 1.0f;
    return sum / totalWeight;
}

}  // namespace vaar::scenes
