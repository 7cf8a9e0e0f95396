#pragma once
// Projections, transform blocks, viewports, scissor rectangles and clear
// plans for the GLES3 back end. GL counts pixel rows from the bottom, so
// every rectangle here is returned with a bottom-left origin. Pure functions.

#include <cstdint>

#include "Render/Renderer/Gles3/Gles3Types.h"

namespace vaar {

[[nodiscard]] Matrix4 Gles3IdentityMatrix();
/// The GPU renderer's window projection: pixels (origin bottom-left) to clip
/// space, depth 0.5.
[[nodiscard]] Matrix4 BuildGles3ScreenOrtho(float width, float height);
/// The screen projection with no fog range.
[[nodiscard]] Gles3TransformBlock BuildGles3ScreenTransform(float width, float height);
[[nodiscard]] Gles3TransformBlock BuildGles3ScreenTransform(const Gles3ScreenSpace& space);
[[nodiscard]] Gles3TransformBlock BuildGles3SceneTransform(const Matrix4& transform, float fogStart, float fogEnd);
/// Projects the top-left rectangle (x, y, width, height) of a target
/// `targetHeight` pixels high, turned into the target's bottom-left coordinates.
[[nodiscard]] Gles3TransformBlock BuildGles3OffscreenScreenTransform(float x, float y, float width, float height,
                                                                     float targetHeight);

/// The first size when both of its sides are above 0, else the second.
[[nodiscard]] Gles3ScreenSpace ResolveGles3ScreenSpace(std::int32_t width1, std::int32_t height1,
                                                       std::int32_t width2, std::int32_t height2);
/// The scene viewport of a rectangle of the 640 x 480 reference screen on a
/// target of the given size, rounded to the nearest pixel.
[[nodiscard]] Gles3Rect ResolveGles3SceneViewport(std::int32_t x, std::int32_t y, std::int32_t width,
                                                  std::int32_t height, std::int32_t targetWidth,
                                                  std::int32_t targetHeight);
/// A window rectangle (top-left origin, window units) in drawable pixels.
[[nodiscard]] Gles3Rect ResolveGles3WindowRect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                                               std::int32_t windowWidth, std::int32_t windowHeight,
                                               std::int32_t drawableWidth, std::int32_t drawableHeight,
                                               Gles3RectRounding rounding);

[[nodiscard]] Gles3ResolvePlan PlanGles3RenderTargetResolve(std::int32_t width, std::int32_t height);
[[nodiscard]] Gles3ClearPlan PlanGles3Clear(const Gles3WriteMasks& current, bool clearColor, bool clearDepth);
[[nodiscard]] Gles3FrameStartPlan PlanGles3FrameStart(const Gles3WriteMasks& current);

}  // namespace vaar
