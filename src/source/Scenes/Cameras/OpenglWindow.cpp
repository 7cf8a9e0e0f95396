#include "Scenes/Cameras/OpenglWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Core/Platform/LocalSettings.h"
#include "Core/Shell/WindowState.h"
#include "Render/Drawing/GLCompatShim.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Drawing/LegacyView.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Scenes/Cameras/CameraProjection.h"
#include "Scenes/Cameras/CameraState.h"

namespace {

constexpr std::int32_t kModelView = 5888;
constexpr std::int32_t kProjection = 5889;
constexpr std::int32_t kLessOrEqual = 515;
constexpr std::int32_t kGreater = 516;
constexpr std::int32_t kLinearFog = 9729;

struct SavedCamera {
    float viewMatrix[3][4] = {};
    float pixelSlopeX = 0.0f;
    float pixelSlopeY = 0.0f;
    std::int32_t centerX = 0;
    std::int32_t centerY = 0;
    std::int32_t flippedCenterY = 0;
    float mousePosition[3] = {};
};

SavedCamera s_SavedCameraState;

/// Truncated toward zero, kept inside the range of an int.
int Pixels(float value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(value, -1.0e7f, 1.0e7f));
}

}  // namespace

void BeginOpengl(int x, int y, int width, int height)
{
    BeginOpenglPhysical(Pixels(ConvertPositionX(static_cast<float>(x))),
                        Pixels(ConvertPositionY(static_cast<float>(y))), Pixels(ConvertX(static_cast<float>(width))),
                        Pixels(ConvertY(static_cast<float>(height))));
}

void BeginOpenglPhysical(int x, int y, int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    SetRenderViewport(x, y, width, height);
    BeginOpenglForTarget(width, height);
}

void SetRenderViewport(int x, int y, int width, int height)
{
    OpenglWindowX = x;
    OpenglWindowY = y;
    CameraProjection::SetViewport(x, y, width, height);
}

void BeginOpenglForTarget(int width, int height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    renderer.SetMatrixMode(kProjection);
    renderer.PushMatrix();
    renderer.SetMatrixMode(kModelView);
    renderer.PushMatrix();
    CameraProjection::ApplyView(g_Camera, width, height);

    renderer.SetAlphaTest(false);
    renderer.SetTexture2D(true);
    renderer.SetDepthTest(true);
    renderer.SetCullFace(true);
    renderer.SetDepthMask(true);
    AlphaTestEnable = false;
    TextureEnable = true;
    DepthTestEnable = true;
    CullFaceEnable = true;
    DepthMaskEnable = true;

    renderer.SetDepthFunc(kLessOrEqual);
    renderer.SetAlphaFunc(kGreater, 0.25f);

    if (!FogEnable) {
        renderer.SetFogEnabled(false);
        return;
    }
    vaar::FogParams fog;
    fog.mode = kLinearFog;
    fog.start = g_Camera.farPlane;
    if (!WorldGraphicsSettings().LongDrawDistance)
        fog.start *= 0.6f;
    fog.end = 1.25f * fog.start;
    fog.density = FogDensity;
    for (int i = 0; i < 4; ++i)
        fog.color[i] = FogColor[i];
    renderer.SetFog(fog);
}

void EndOpengl()
{
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    renderer.SetMatrixMode(kModelView);
    renderer.PopMatrix();
    renderer.SetMatrixMode(kProjection);
    renderer.PopMatrix();
}

void gluPerspective2(float fieldOfViewY, float aspect, float zNear, float zFar)
{
    vaar_gluPerspective(fieldOfViewY, aspect, zNear, zFar);
    const int halfWidth = OpenglWindowWidth / 2;
    const int halfHeight = OpenglWindowHeight / 2;
    g_Camera.centerX = OpenglWindowX + halfWidth;
    g_Camera.centerY = OpenglWindowY + halfHeight;
    g_Camera.flippedCenterY = WindowHeight - (OpenglWindowY + halfHeight);
    const float t = std::tan(fieldOfViewY * 0.5f * 3.14159265f / 180.0f);
    // A window one pixel wide has no half: a slope per pixel needs one.
    g_Camera.pixelSlopeX = t / static_cast<float>(std::max(halfWidth, 1)) * aspect;
    g_Camera.pixelSlopeY = t / static_cast<float>(std::max(halfHeight, 1));
}

void SaveCameraPerspective()
{
    SavedCamera& saved = s_SavedCameraState;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column)
            saved.viewMatrix[row][column] = g_Camera.viewMatrix[row][column];
        saved.mousePosition[row] = MousePosition[row];
    }
    saved.pixelSlopeX = g_Camera.pixelSlopeX;
    saved.pixelSlopeY = g_Camera.pixelSlopeY;
    saved.centerX = g_Camera.centerX;
    saved.centerY = g_Camera.centerY;
    saved.flippedCenterY = g_Camera.flippedCenterY;
}

void RestoreCameraPerspective()
{
    const SavedCamera& saved = s_SavedCameraState;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column)
            g_Camera.viewMatrix[row][column] = saved.viewMatrix[row][column];
        MousePosition[row] = saved.mousePosition[row];
    }
    g_Camera.pixelSlopeX = saved.pixelSlopeX;
    g_Camera.pixelSlopeY = saved.pixelSlopeY;
    g_Camera.centerX = saved.centerX;
    g_Camera.centerY = saved.centerY;
    g_Camera.flippedCenterY = saved.flippedCenterY;
}

void UpdateCameraView(int x, int y, int width, int height)
{
    CameraProjection::UpdateView(g_Camera, Pixels(ConvertPositionX(static_cast<float>(x))),
                                 Pixels(ConvertPositionY(static_cast<float>(y))),
                                 Pixels(ConvertX(static_cast<float>(width))),
                                 Pixels(ConvertY(static_cast<float>(height))));
}
