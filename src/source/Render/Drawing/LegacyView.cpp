#include "Render/Drawing/LegacyView.h"

#include "Core/Platform/LocalSettings.h"
#include "Core/Shell/SceneState.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "UI/Scaling/ScaleRules.h"

std::int32_t OpenglWindowX = 0;
std::int32_t OpenglWindowY = 0;
float MousePosition[3] = {};
float MouseTarget[3] = {};
bool FogEnable = true;
float FogColor[4] = {30.0f / 256.0f, 20.0f / 256.0f, 10.0f / 256.0f, 0.0f};
float FogDensity = 0.0004f;

namespace {

constexpr int kWorldScene = 5;

struct VSyncFlags {
    bool available = false;
    bool enabled = false;
    bool canDisable = true;
};

VSyncFlags s_vsync;

}  // namespace

float ConvertX(float v)
{
    return v * g_fScreenRate_x;
}

float ConvertY(float v)
{
    return v * g_fScreenRate_y;
}

float ConvertPositionX(float v)
{
    return v * g_fScreenRate_x + g_fScreenOffset_x;
}

float ConvertPositionY(float v)
{
    return v * g_fScreenRate_y + g_fScreenOffset_y;
}

const vaar::graphics::GraphicsSettings& WorldGraphicsSettings()
{
    static const vaar::graphics::GraphicsSettings kEverythingOn{true, true, true, true, true,
                                                                true, true, true, true, true, 100, 0};
    if (SceneFlag == kWorldScene)
        return vaar::graphics::MutableGraphicsSettings();
    return kEverythingOn;
}

void InitVSync()
{
    s_vsync.available = true;
    s_vsync.canDisable = vaar::GetRenderer().CanTurnOffVSync();
}

void EnableVSync()
{
    s_vsync.enabled = vaar::GetRenderer().SetVSyncEnabled(true);
}

void DisableVSync()
{
    s_vsync.enabled = !vaar::GetRenderer().SetVSyncEnabled(false);
}

bool CanDisableVSync()
{
    return s_vsync.canDisable;
}

bool IsVSyncAvailable()
{
    return s_vsync.available;
}

bool IsVSyncEnabled()
{
    return s_vsync.enabled;
}

void OpenExploper(const wchar_t*, const wchar_t*) {}

namespace Render::Drawing {

void ResetLegacyViewForTests()
{
    OpenglWindowX = 0;
    OpenglWindowY = 0;
    for (int axis = 0; axis < 3; ++axis) {
        MousePosition[axis] = 0.0f;
        MouseTarget[axis] = 0.0f;
    }
    FogEnable = true;
    FogColor[0] = 30.0f / 256.0f;
    FogColor[1] = 20.0f / 256.0f;
    FogColor[2] = 10.0f / 256.0f;
    FogColor[3] = 0.0f;
    FogDensity = 0.0004f;
    s_vsync = VSyncFlags{};
    UI::Scaling::SetActiveTransform(UI::Scaling::ScreenOverlayTransform(1024, 768));
}

}  // namespace Render::Drawing
