#include "Render/Renderer/Gles3/Gles3Transforms.h"

#include <cmath>
#include <limits>

namespace vaar {
namespace {

// Rounded values outside the 32-bit range (or not a number) would be
// undefined to convert; they saturate instead.
std::int32_t Saturate(double value)
{
    if (!(value == value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// The nearest integer, halves away from zero.
std::int32_t Nearest(float value)
{
    return Saturate(std::round(static_cast<double>(value)));
}

std::int32_t Truncate(float value)
{
    return Saturate(std::trunc(static_cast<double>(value)));
}

Matrix4 Ortho(float left, float right, float bottom, float top)
{
    return {2.0f / (right - left), 0, 0, 0,
            0, 2.0f / (top - bottom), 0, 0,
            0, 0, -0.5f, 0,
            -(right + left) / (right - left), -(top + bottom) / (top - bottom), 0.5f, 1};
}

}  // namespace

Matrix4 Gles3IdentityMatrix()
{
    return IdentityMatrix();
}

Matrix4 BuildGles3ScreenOrtho(float width, float height)
{
    return {2.0f / width, 0, 0, 0, 0, 2.0f / height, 0, 0, 0, 0, -0.5f, 0, -1, -1, 0.5f, 1};
}

Gles3TransformBlock BuildGles3ScreenTransform(float width, float height)
{
    return {BuildGles3ScreenOrtho(width, height), 0.0f, 0.0f, {0.0f, 0.0f}};
}

Gles3TransformBlock BuildGles3ScreenTransform(const Gles3ScreenSpace& space)
{
    return BuildGles3ScreenTransform(static_cast<float>(space.width), static_cast<float>(space.height));
}

Gles3TransformBlock BuildGles3SceneTransform(const Matrix4& transform, float fogStart, float fogEnd)
{
    return {transform, fogStart, fogEnd, {0.0f, 0.0f}};
}

Gles3TransformBlock BuildGles3OffscreenScreenTransform(float x, float y, float width, float height, float targetHeight)
{
    const float bottom = targetHeight - (y + height);
    return {Ortho(x, x + width, bottom, bottom + height), 0.0f, 0.0f, {0.0f, 0.0f}};
}

Gles3ScreenSpace ResolveGles3ScreenSpace(std::int32_t width1, std::int32_t height1, std::int32_t width2,
                                         std::int32_t height2)
{
    if (width1 > 0 && height1 > 0)
        return {width1, height1};
    return {width2, height2};
}

Gles3Rect ResolveGles3SceneViewport(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                                    std::int32_t targetWidth, std::int32_t targetHeight)
{
    const float sx = static_cast<float>(targetWidth) / 640.0f;
    const float sy = static_cast<float>(targetHeight) / 480.0f;
    const float scaledHeight = static_cast<float>(height) * sy;
    return {Nearest(static_cast<float>(x) * sx),
            Nearest(static_cast<float>(targetHeight) - (static_cast<float>(y) * sy + scaledHeight)),
            Nearest(static_cast<float>(width) * sx), Nearest(scaledHeight)};
}

Gles3Rect ResolveGles3WindowRect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                                 std::int32_t windowWidth, std::int32_t windowHeight, std::int32_t drawableWidth,
                                 std::int32_t drawableHeight, Gles3RectRounding rounding)
{
    const float sx = windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1.0f;
    const float sy = windowHeight > 0 ? static_cast<float>(drawableHeight) / static_cast<float>(windowHeight) : 1.0f;
    const float scaledHeight = static_cast<float>(height) * sy;
    if (rounding == Gles3RectRounding::Truncate) {
        const std::int64_t top = static_cast<std::int64_t>(Truncate(static_cast<float>(y) * sy)) + Truncate(scaledHeight);
        return {Truncate(static_cast<float>(x) * sx), Saturate(static_cast<double>(drawableHeight - top)),
                Truncate(static_cast<float>(width) * sx), Truncate(scaledHeight)};
    }
    return {Nearest(static_cast<float>(x) * sx),
            Nearest(static_cast<float>(drawableHeight) - (static_cast<float>(y) * sy + scaledHeight)),
            Nearest(static_cast<float>(width) * sx), Nearest(scaledHeight)};
}

Gles3ResolvePlan PlanGles3RenderTargetResolve(std::int32_t width, std::int32_t height)
{
    return {0, 0, width, height, 0, height, width, 0};
}

Gles3ClearPlan PlanGles3Clear(const Gles3WriteMasks& current, bool clearColor, bool clearDepth)
{
    Gles3ClearPlan plan;
    plan.clear = clearColor ? Gles3WriteMasks{1, 1, 1, 1, 0, 0}
                            : Gles3WriteMasks{current.red, current.green, current.blue, current.alpha, 0, 0};
    plan.clear.depth = clearDepth ? 1 : current.depth;
    plan.restore = current;
    return plan;
}

Gles3FrameStartPlan PlanGles3FrameStart(const Gles3WriteMasks& current)
{
    Gles3FrameStartPlan plan;
    const bool channelOff = current.red == 0 || current.green == 0 || current.blue == 0 || current.alpha == 0;
    plan.restoreAfterClear = channelOff ? 1 : 0;
    return plan;
}

}  // namespace vaar
