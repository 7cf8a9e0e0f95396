#include "Render/Drawing/LegacyView.h"

#include <algorithm>
#include <cmath>

#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"

std::int32_t OpenglWindowX = 0;
std::int32_t OpenglWindowY = 0;
float g_fScreenRate_x = 1024.0f / 640.0f;
float g_fScreenRate_y = 768.0f / 480.0f;
float g_fScreenOffset_x = 0.0f;
float g_fScreenOffset_y = 0.0f;
float MousePosition[3] = {};
bool FogEnable = false;

namespace {

bool s_vsyncInForce = false;

}  // namespace

bool IsVSyncEnabled()
{
    return s_vsyncInForce;
}

void EnableAlphaTest(bool depthMask)
{
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    renderer.SetAlphaTest(true);
    renderer.SetDepthMask(depthMask);
}

void vaar_gluPerspective(float fieldOfViewY, float aspect, float zNear, float zFar)
{
    if (!(zNear > 0.0f) || !(zFar > zNear) || !(aspect > 0.0f))
        return;
    const float f = 1.0f / std::tan(fieldOfViewY * 0.017453292f * 0.5f);
    float matrix[16] = {};
    matrix[0] = f / aspect;
    matrix[5] = f;
    matrix[10] = (zFar + zNear) / (zNear - zFar);
    matrix[11] = -1.0f;
    matrix[14] = 2.0f * zFar * zNear / (zNear - zFar);
    vaar::GetRenderer().MultMatrix(matrix);
}

namespace Render::Drawing {

void SetVSyncInForce(bool on)
{
    s_vsyncInForce = on;
}

void UpdateScreenRates(int windowWidth, int windowHeight)
{
    g_fScreenRate_x = static_cast<float>(std::max(windowWidth, 1)) / 640.0f;
    g_fScreenRate_y = static_cast<float>(std::max(windowHeight, 1)) / 480.0f;
    g_fScreenOffset_x = 0.0f;
    g_fScreenOffset_y = 0.0f;
}

void ResetLegacyViewForTests()
{
    OpenglWindowX = 0;
    OpenglWindowY = 0;
    UpdateScreenRates(1024, 768);
    MousePosition[0] = MousePosition[1] = MousePosition[2] = 0.0f;
    FogEnable = false;
    s_vsyncInForce = false;
}

}  // namespace Render::Drawing
