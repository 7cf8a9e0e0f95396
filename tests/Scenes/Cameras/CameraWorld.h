#pragma once
// A clean world for camera tests: every global the cameras read or write
// back at its start value, before and after each test.

#include <gtest/gtest.h>

#include "Core/Input/Input.h"
#include "Core/Input/KeyState.h"
#include "Core/Input/LegacyMouse.h"
#include "Core/Input/MouseLook.h"
#include "Core/Platform/LocalSettings.h"
#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/SceneState.h"
#include "Core/Shell/WindowState.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/WorldFrame.h"
#include "Render/Drawing/LegacyView.h"
#include "Render/Terrain/Terrain.h"
#include "Scenes/Cameras/CameraState.h"
#include "Scenes/Cameras/DefaultCamera.h"
#include "Scenes/Cameras/GmFreeCameraSync.h"
#include "Scenes/Cameras/ZoomSetting.h"
#include "World/MapManager/MapManager.h"

namespace vaar::test {

inline void ResetCameraWorld()
{
    g_Camera.Reset();
    SceneFlag = 0;
    Engine::Object::ResetCharactersForTests();
    Core::Input::ResetKeyStateForTests();
    Core::Input::MouseLook::SetCaptured(false);
    CInput::Instance().SetKeyLock(0);
    MouseWheel = 0;
    MouseMButton = false;
    MouseX = 0;
    MouseY = 0;
    TerrainWall.fill(0);
    gMapManager.WorldActive = -1;
    FPS_ANIMATION_FACTOR = 0.0f;
    REFERENCE_FRAME_STEP = 0;
    EarthQuake = 0.0f;
    g_shCameraLevel = 0;
    g_fSpecialHeight = 0.0f;
    WindowWidth = 1024;
    WindowHeight = 768;
    OpenglWindowWidth = 1024;
    OpenglWindowHeight = 768;
    Render::Drawing::ResetLegacyViewForTests();
    GmFreeCameraSync::SetLink(nullptr);
    GmFreeCameraSync::Reset();
    vaar::phone::ResetForTests();
}

/// A stored zoom that counts its saves.
class ZoomStub final : public Scenes::Cameras::ZoomSetting {
public:
    explicit ZoomStub(int stored) : zoom(stored) {}
    [[nodiscard]] int Zoom() const override { return zoom; }
    void SetZoom(int value) override { zoom = value; }
    bool Save() override
    {
        ++saves;
        return true;
    }
    int zoom;
    int saves = 0;
};

/// Puts a live hero at a tile centre on the ground.
inline void PlaceHero(float x, float y)
{
    Hero->Object.Live = true;
    Hero->Object.Position[0] = x;
    Hero->Object.Position[1] = y;
    Hero->Object.Position[2] = 0.0f;
    Hero->PositionX = static_cast<int>(x / 100.0f);
    Hero->PositionY = static_cast<int>(y / 100.0f);
}

class CameraWorldTest : public ::testing::Test {
protected:
    void SetUp() override { ResetCameraWorld(); }
    void TearDown() override { ResetCameraWorld(); }
};

}  // namespace vaar::test
