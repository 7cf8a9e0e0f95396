#pragma once
// The rules of post-processing that need no GPU: the sizes and rectangles of
// a scene rendered below the window's size, the plan of the final passes
// with the constants of the FSR 1 passes, and the bloom and grading
// formulas of the composite.
//
// Pure functions; any thread.

#include <array>
#include <cstdint>

#include "Render/Renderer/RendererTypes.h"

namespace Render::PostProcessing {

/// A size in pixels.
struct FrameSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    [[nodiscard]] bool operator==(const FrameSize&) const = default;
    [[nodiscard]] bool IsEmpty() const { return width == 0 || height == 0; }
};

/// A viewport in pixels.
struct ViewRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

/// A scissor rectangle in pixels.
struct PixelRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    [[nodiscard]] bool operator==(const PixelRect&) const = default;
};

/// Which of the final passes a frame wants; they run as FXAA, EASU, RCAS.
struct FinalPassPlan {
    bool edgeSmoothing = false;
    bool upscale = false;
    bool sharpen = false;

    [[nodiscard]] bool Any() const { return edgeSmoothing || upscale || sharpen; }
    [[nodiscard]] bool operator==(const FinalPassPlan&) const = default;
};

/// The four constant vectors con0 to con3 of the EASU pass.
using EasuConstantSet = std::array<std::array<float, 4>, 4>;

inline constexpr std::int32_t kLowestRenderScale = 50;
inline constexpr std::int32_t kHighestRenderScale = 100;
inline constexpr std::int32_t kHighestSharpness = 100;
/// Levels of the bloom chain.
inline constexpr std::uint64_t kBloomLevels = 5;

/// The render scale in percent, clamped to 50..100.
[[nodiscard]] std::int32_t ClampRenderScale(std::int32_t percent);
/// The sharpness in percent, clamped to 0..100.
[[nodiscard]] std::int32_t ClampSharpness(std::int32_t percent);

/// The scene size at a render scale: each side times the (clamped) percent,
/// rounded half away from zero, at least 1; unchanged at 100.
[[nodiscard]] FrameSize ScaledSize(FrameSize size, std::int32_t percent);
/// A viewport taken from a target of size `from` to one of size `to`.
[[nodiscard]] ViewRect ScaleViewRect(const ViewRect& rect, FrameSize from, FrameSize to);
/// A scissor taken from `from` to `to`, grown to cover every pixel it touched.
[[nodiscard]] PixelRect ScalePixelRect(const PixelRect& rect, FrameSize from, FrameSize to);

/// The final passes a frame wants: edge smoothing as asked, upscaling when
/// the scene is smaller or larger than the output, sharpening above 0.
[[nodiscard]] FinalPassPlan PlanFinalPasses(bool edgeSmoothing, FrameSize scene, FrameSize output,
                                            std::int32_t sharpness);
/// The RCAS sharpness constant: 0.25 at 0 %, 0.5 at 50 %, 1 at 100 %.
[[nodiscard]] float RcasSharpness(std::int32_t percent);
/// The EASU constants for an input picture read whole into an output.
[[nodiscard]] EasuConstantSet EasuConstants(FrameSize input, FrameSize output);

/// Whether a draw lights the bloom: blended additively (modes AlphaAdd, Add
/// or Screen) and not inside a bloom exclusion scope.
[[nodiscard]] bool IsBloomSource(bool blendEnabled, vaar::BlendMode mode, bool bloomExcluded);
/// 1 + falloff + falloff^2 + ... over `count` terms; 0 for none.
[[nodiscard]] float BloomWeightSum(std::uint64_t count, float falloff);
/// The grading strength the composite uses: none without a table or in a
/// debug view.
[[nodiscard]] float CompositeGradingStrength(bool tablePresent, bool debugView, float strength);
/// The look a frame composites with: as given while post-processing is on;
/// off, bloom, grading and occlusion strengths are 0.
[[nodiscard]] vaar::PostProcessingLook CompositedLook(bool postProcessingEnabled,
                                                      const vaar::PostProcessingLook& look);
/// from + (to - from) x t.
[[nodiscard]] float BlendGrading(float from, float to, float t);

}  // namespace Render::PostProcessing
