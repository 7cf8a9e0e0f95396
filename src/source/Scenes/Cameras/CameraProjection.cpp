#include "Scenes/Cameras/CameraProjection.h"

#include <algorithm>
#include <cmath>

#include "Core/Shell/SceneState.h"
#include "Core/Shell/WindowState.h"
#include "Render/Drawing/LegacyView.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Scenes/Cameras/CameraState.h"
#include "Scenes/Cameras/ViewRotation.h"
#include "UI/Scaling/Scaling.h"

namespace CameraProjection {
namespace {

constexpr int kWorldScene = 5;
constexpr int kProjection = 5889;
constexpr int kModelView = 5888;
constexpr int kModelViewMatrix = 2982;
// Where a point at the eye's depth lands: far outside any screen or window.
constexpr int kOffScreen = -100000;
constexpr double kPixelLimit = 1.0e7;

// The rotation part of the view matrix and its translation column.
void Rotate(const CameraState& state, const float v[3], float out[3])
{
    for (int row = 0; row < 3; ++row)
        out[row] = state.viewMatrix[row][0] * v[0] + state.viewMatrix[row][1] * v[1] + state.viewMatrix[row][2] * v[2];
}

void RotateTransposed(const CameraState& state, const float v[3], float out[3])
{
    for (int column = 0; column < 3; ++column)
        out[column] =
            state.viewMatrix[0][column] * v[0] + state.viewMatrix[1][column] * v[1] + state.viewMatrix[2][column] * v[2];
}

// Truncation toward zero, kept inside the range of an int.
int Truncate(double value)
{
    return static_cast<int>(std::clamp(value, -kPixelLimit, kPixelLimit));
}

bool Projectable(const CameraState& state, float depth)
{
    return depth != 0.0f && state.pixelSlopeX != 0.0f && state.pixelSlopeY != 0.0f;
}

}  // namespace

void UpdateView(CameraState& state, int x, int y, int width, int height)
{
    float rotation[3][3];
    Scenes::Cameras::ViewRotation(state.angle, state.topView, rotation);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            state.viewMatrix[row][column] = rotation[row][column];
        state.viewMatrix[row][3] = -(rotation[row][0] * state.position[0] + rotation[row][1] * state.position[1] +
                                     rotation[row][2] * state.position[2]);
    }
    const int w = std::max(width, 1);
    const int h = std::max(height, 1);
    state.centerX = x + w / 2;
    state.centerY = y + h / 2;
    state.flippedCenterY = WindowHeight - state.centerY;
    const float t = std::tan(0.5f * state.fieldOfView * 3.14159265f / 180.0f);
    state.pixelSlopeY = t / (static_cast<float>(h) / 2.0f);
    state.pixelSlopeX = (static_cast<float>(w) / static_cast<float>(h)) * t / (static_cast<float>(w) / 2.0f);
}

void ApplyView(const CameraState& state, int width, int height)
{
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    renderer.SetMatrixMode(kProjection);
    renderer.LoadIdentity();
    vaar_gluPerspective(state.fieldOfView,
                        static_cast<float>(std::max(width, 1)) / static_cast<float>(std::max(height, 1)),
                        state.nearPlane, 1.4f * state.farPlane);
    renderer.SetMatrixMode(kModelView);
    float matrix[16] = {};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column)
            matrix[column * 4 + row] = state.viewMatrix[row][column];
    }
    matrix[15] = 1.0f;
    renderer.LoadMatrix(matrix);
}

float WorldAspectRatio()
{
    if (SceneFlag == kWorldScene)
        return UI::Scaling::WorldViewportAspect(WindowWidth, WindowHeight, g_Camera.topView);
    return static_cast<float>(std::max(WindowWidth, 1)) / static_cast<float>(std::max(WindowHeight, 1));
}

void SetViewport(int x, int y, int width, int height)
{
    OpenglWindowX = x;
    OpenglWindowY = y;
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    renderer.SetViewport(x, y, width, height);
    renderer.SetScissor(x, y, width, height);
}

void ScreenToWorldRay(const CameraState& state, int screenX, int screenY, float out[3], bool useFar)
{
    const float depth = useFar ? state.farPlane : 2000.0f;
    const int px = static_cast<int>(static_cast<float>(screenX) * g_fScreenRate_x + g_fScreenOffset_x);
    const int py = static_cast<int>(static_cast<float>(screenY) * g_fScreenRate_y + g_fScreenOffset_y);
    const float end[3] = {static_cast<float>(px - state.centerX) * depth * state.pixelSlopeX,
                          -depth * static_cast<float>(py - state.centerY) * state.pixelSlopeY, -depth};
    const float negatedTranslation[3] = {-state.viewMatrix[0][3], -state.viewMatrix[1][3], -state.viewMatrix[2][3]};
    RotateTransposed(state, negatedTranslation, MousePosition);
    float along[3];
    RotateTransposed(state, end, along);
    for (int axis = 0; axis < 3; ++axis)
        out[axis] = MousePosition[axis] + along[axis];
}

void WorldToScreen(const CameraState& state, const float point[3], int& x, int& y)
{
    float v[3];
    Rotate(state, point, v);
    for (int axis = 0; axis < 3; ++axis)
        v[axis] += state.viewMatrix[axis][3];
    if (!Projectable(state, v[2])) {
        x = kOffScreen;
        y = kOffScreen;
        return;
    }
    const int px = state.centerX - Truncate(static_cast<double>(v[0] / state.pixelSlopeX / v[2]));
    const int py = Truncate(static_cast<double>(v[1] / state.pixelSlopeY / v[2])) + state.centerY;
    x = static_cast<int>(static_cast<long long>(px) * 640 / std::max(WindowWidth, 1));
    y = static_cast<int>(static_cast<long long>(py) * 480 / std::max(WindowHeight, 1));
}

bool WorldToWindowPixel(const CameraState& state, const float point[3], float& x, float& y)
{
    float v[3];
    Rotate(state, point, v);
    for (int axis = 0; axis < 3; ++axis)
        v[axis] += state.viewMatrix[axis][3];
    if (v[2] >= 0.0f)
        return false;
    x = static_cast<float>(state.centerX) - v[0] / (state.pixelSlopeX * v[2]);
    y = v[1] / (v[2] * state.pixelSlopeY) + static_cast<float>(state.centerY);
    return true;
}

void TransformPosition(const CameraState& state, const float point[3], float viewSpace[3], int& x, int& y)
{
    const float relative[3] = {point[0] - state.position[0], point[1] - state.position[1],
                               point[2] - state.position[2]};
    Rotate(state, relative, viewSpace);
    if (!Projectable(state, viewSpace[2])) {
        x = kOffScreen;
        y = kOffScreen;
        return;
    }
    x = Truncate(-(static_cast<double>(viewSpace[0]) / state.pixelSlopeX) / viewSpace[2]) + state.centerX;
    y = Truncate(-(static_cast<double>(viewSpace[1]) / state.pixelSlopeY) / viewSpace[2]) + state.flippedCenterY;
}

bool TestDepthBuffer(const CameraState& state, const float point[3])
{
    float view[3];
    int x = 0;
    int y = 0;
    TransformPosition(state, point, view, x, y);
    if (x < OpenglWindowX || y < OpenglWindowY || x >= OpenglWindowX + OpenglWindowWidth ||
        y >= OpenglWindowY + OpenglWindowHeight)
        return false;
    float depth = 1.0f;
    vaar::GetRenderer().ReadPixels(x, y, 1, 1, &depth);
    const float visibleFrom =
        (state.nearPlane / view[2] + 1.0f) * (state.farPlane / (state.farPlane - state.nearPlane));
    return depth >= visibleFrom;
}

void GetOpenGLMatrix(float out[4][4])
{
    float matrix[16] = {};
    vaar::GetRenderer().GetMatrix(kModelViewMatrix, matrix);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            out[row][column] = matrix[column * 4 + row];
    }
}

}  // namespace CameraProjection
