#include "Client/WorldSceneStartup.h"

#include <string>

#include "Core/Input/Ime.h"
#include "Core/Input/LegacyMouse.h"
#include "Data/Config/GameConfig.h"
#include "Data/OptionsSaving/OptionsSaving.h"
#include "Dotnet/Connection.h"
#include "Dotnet/PacketIntake.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/WorldObjects/Boids.h"
#include "Gameplay/Hero/BuffInfo.h"
#include "Gameplay/Interface/LegacyInterface.h"
#include "Network/Login/InGameReconnect.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/World/WorldHooks.h"
#include "Render/Drawing/RenderDebugSwitches.h"
#include "Scenes/Cameras/CameraProjection.h"
#include "Scenes/Cameras/CameraState.h"
#include "Scenes/Frame/SceneManager.h"
#include "Scenes/World/WorldScene.h"
#include "UI/Social/Social.h"
#include "UI/LoginScene/SceneUICoordinator.h"
#include "UI/Windows/UIManager.h"
#include "UI/Windows/WindowSystem.h"

namespace vaar::client {
namespace {

constexpr unsigned kChatInputBox = 35;

std::u16string ToUtf16(const wchar_t* text)
{
    std::u16string out;
    for (const wchar_t* c = text; c != nullptr && *c != L'\0'; ++c)
        out.push_back(static_cast<char16_t>(*c));
    return out;
}

/// The window system's part of the world update: the windows move, and a
/// press on the world with no window under it drops the keyboard focus.
void UpdateWindows()
{
    auto& system = vaar::ui::window::CSystem::GetInstance();
    (void)system.Update();
    if (MouseLButton && !system.CheckMouseUse() && g_dwMouseUseUIID == 0 && !system.IsVisible(kChatInputBox))
        SaveIMEStatus();
}

/// The point 100 units above a party member's head on the legacy screen.
bool PartyMemberScreenPoint(int index, int& x, int& y)
{
    if (CharactersClient == nullptr || index < 0 || index >= kMaxCharactersClient)
        return false;
    const OBJECT& object = CharactersClient[index].Object;
    if (!object.Live)
        return false;
    const float point[3] = {object.Position[0], object.Position[1],
                            object.Position[2] + object.BoundingBoxMax[2] + 100.0f};
    CameraProjection::WorldToScreen(g_Camera, point, x, y);
    return true;
}

}  // namespace

void InstallWorldScene()
{
    (void)TheBuffStateSystem();
    // The server's buff reports start and stop the hero's countdowns.
    Network::World::WorldHooks& world = Network::World::GetWorldHooks();
    world.startBuffTimer = [](int buff, std::uint32_t durationMs) {
        TheBuffTimeControl().RegisterBuffTime(static_cast<eBuffState>(buff), durationMs / 1000u);
    };
    world.stopBuffTimer = [](int buff) { (void)TheBuffTimeControl().UnRegisterBuffTime(static_cast<eBuffState>(buff)); };
    WorldSceneServices& s = GetWorldSceneServices();
    s.resetKeyConfiguration = &Data::OptionsSaving::ResetKeyConfiguration;
    s.saveOptionsIfDue = &Data::OptionsSaving::SaveOptionsIfDue;
    s.sendSelectCharacter = [](const wchar_t* name) {
        if (SocketClient == nullptr || SocketClient->ToGameServer() == nullptr)
            return;
        const std::u16string utf16 = ToUtf16(name);
        SocketClient->ToGameServer()->SendSelectCharacter(utf16.c_str());
    };
    s.cacheCharacter = [](const wchar_t* name) { Network::Login::ReconnectManager::Instance().CacheCharacter(name); };
    s.createMainSceneInterface = [] { CSceneUICoordinator::Instance().CreateMainScene(); };
    s.reconnectActive = [] { return Network::Login::ReconnectManager::Instance().IsRunning(); };
    s.updateWindows = &UpdateWindows;
    s.renderWindows = [] { (void)vaar::ui::window::CSystem::GetInstance().Render(); };
    s.renderInformation = &RenderInfomation;
    s.renderScalePercent = [] { return static_cast<int>(GameConfig::GetInstance().Values().renderScale); };
    // The ambient creatures around the hero; the event packets clear them.
    s.moveBoidsAndFish = [] {
        MoveBoids();
        MoveFishs();
    };
    world.deleteBoids = &DeleteBoids;

    Engine::Object::GetCharacterEffectServices().wingShadowDisabledDebug = &IsWingShadowDisabledDebug;

    LegacyInterfaceServices& legacy = GetLegacyInterfaceServices();
    legacy.inputEnabled = [] { return g_pUIManager != nullptr && g_pUIManager->IsInputEnable(); };
    legacy.partyMemberScreenPoint = &PartyMemberScreenPoint;
}

}  // namespace vaar::client
