#include "Scenes/Character/CharacterScene.h"

#include <SDL3/SDL_log.h>

#include <array>
#include <cmath>
#include <cwchar>

#include "Audio/EventSounds.h"
#include "Core/Input/Ime.h"
#include "Core/Input/Input.h"
#include "Core/Input/LegacyMouse.h"
#include "Core/Input/UiRouting.h"
#include "Core/Platform/ErrorReport.h"
#include "Core/Shell/FrameTiming.h"
#include "Core/Shell/SceneState.h"
#include "Data/SceneData/SceneData.h"
#include "Data/Sounds/SoundEvents.h"
#include "Engine/Object/Animation/CharacterUpdate.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterDrawing/CharacterDrawing.h"
#include "Engine/Object/CharacterDrawing/CharacterEffects.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterSelection.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/ClassTypes.h"
#include "Engine/Object/WorldObjects/ObjectCulling.h"
#include "Engine/Object/WorldObjects/ObjectDrawing.h"
#include "Engine/Object/WorldObjects/ObjectMovement.h"
#include "Gameplay/Interface/LegacyInput.h"
#include "Network/Login/MapServerChange.h"
#include "Network/Protocol/ProtocolState.h"
#include "Render/Drawing/BitmapPrimitives.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Drawing/LegacyView.h"
#include "Render/Drawing/Primitives3D.h"
#include "Render/Effects/Pools/Sprites.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Terrain/TerrainCulling.h"
#include "Render/Terrain/TerrainDrawing.h"
#include "Render/Terrain/TerrainLighting.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Scenes/Cameras/CameraManager.h"
#include "Scenes/Cameras/CameraProjection.h"
#include "Scenes/Cameras/CameraState.h"
#include "Scenes/Cameras/OpenglWindow.h"
#include "Scenes/Character/CharacterSceneCamera.h"
#include "Scenes/Login/SceneOptionsWindow.h"
#include "Scenes/SceneServices.h"
#include "Scenes/World/SceneLighting.h"
#include "Scenes/World/WorldDraw.h"
#include "Scenes/World/WorldScene.h"
#include "UI/LoginScene/CharSelMainWin.h"
#include "UI/LoginScene/MsgWin.h"
#include "UI/LoginScene/SceneUICoordinator.h"
#include "UI/LoginScene/SceneWindows.h"
#include "UI/LoginScene/SysMenuWin.h"
#include "UI/Windows/NewKeyInput.h"
#include "UI/Windows/UIManager.h"
#include "UI/Windows/Windows.h"
#include "World/MapManager/MapManager.h"

namespace {

using vaar::loading::CharacterSceneStep;

constexpr int kCharacterWorld = 74;
constexpr int kLoadingScene = 3;
constexpr int kCharacterListRequested = 50;
constexpr int kSlots = 5;
constexpr int kPreviewModelType = 169;
constexpr int kPreviewClass = 1;
constexpr int kBlockedMessage = 132;
constexpr int kEnterKey = 13;
constexpr float kStandingHeight = 163.0f;
constexpr int kRingBitmap = 32312;
constexpr std::size_t kRecordNameChars = 10;
constexpr std::array<int, 11> kCharacterSceneBitmapSlots{31002, 31003, 31004, 31005, 31006, 31007,
                                                         31008, 31009, 31013, 31014, 31015};

bool IsSlot(int slot)
{
    return slot >= 0 && slot < kSlots;
}

CHARACTER* SlotCharacter(int slot)
{
    if (!IsSlot(slot) || CharactersClient == nullptr)
        return nullptr;
    return &CharactersClient[slot];
}

// The chosen character while it is live.
CHARACTER* LiveSelection()
{
    CHARACTER* character = SlotCharacter(*SelectedHero);
    return character != nullptr && character->Object.Live ? character : nullptr;
}

bool SceneRuns()
{
    return *InitCharacterScene && CurrentProtocolState > kCharacterListRequested;
}

bool MouseFree()
{
    return CSceneUICoordinator::Instance().MouseOnInterface() == 0 && !Core::Input::IsMouseOverUI();
}

void BuildWindowsAndInput()
{
    CreateCharacterPointer(&CharacterView, kPreviewModelType, 0, 0, 0.0f);
    CharacterView.Class = static_cast<std::uint8_t>(kPreviewClass);
    CharacterView.Skin = static_cast<std::uint8_t>(Engine::Object::GetSkinModelIndex(kPreviewClass));
    CharacterView.Object.Kind = 0;
    *SelectedHero = -1;
    CSceneUICoordinator::Instance().CreateCharacterScene();
    UI::Windows::HideAll();
    GuildInputEnable = false;
    InputEnable = true;
    ClearInput(1);
    InputIndex = 0;
    InputTextWidth = 90;
    g_bIMEBlock = 0;
    RestoreIMEStatus();
    g_dwBKConv = 0;
    g_dwBKSent = 0;
    SaveIMEStatus();
    g_bIMEBlock = 1;
    g_ErrorReport.Write(L"> Character scene init success.\r\n");
}

void SelectWithMouse()
{
    if (!MouseFree())
        return;
    if (CInput::Instance().IsLeftButtonDoubleClicked() && g_CharSelMainWin.IsVisible()) {
        if (IsSlot(SelectedCharacter)) {
            *SelectedHero = SelectedCharacter;
            StartGame();
        }
        return;
    }
    if (!MouseLButtonPush)
        return;
    if (IsSlot(SelectedCharacter)) {
        *SelectedHero = SelectedCharacter;
        Audio::PlayInterfaceEventSound("characterSelected", Data::Sounds::SoundEventContext{});
    } else {
        *SelectedHero = -1;
    }
    g_CharSelMainWin.UpdateDisplay();
}

void StartWithEnter()
{
    if (!vaar::ui::window::IsPress(kEnterKey))
        return;
    if (g_MsgWin.IsVisible() || g_CharMakeWin.IsVisible() || g_SysMenuWin.IsVisible() || !IsSlot(*SelectedHero))
        return;
    if (const auto& click = Scenes::Character::GetCharacterSceneHooks().playStartClick)
        click();
    if (SelectedCharacter >= 0)
        *SelectedHero = SelectedCharacter;
    StartGame();
}

void LightTheSelection()
{
    for (int slot = 0; slot < kSlots; ++slot) {
        CHARACTER* character = SlotCharacter(slot);
        if (character == nullptr)
            continue;
        for (float& channel : character->Object.Light)
            channel = 0.0f;
        character->Object.Position[2] = kStandingHeight;
    }
    if (CHARACTER* selected = LiveSelection()) {
        for (float& channel : selected->Object.Light)
            channel = 1.0f;
        const float white[3] = {1.0f, 1.0f, 1.0f};
        AddTerrainLight(selected->Object.Position[0], selected->Object.Position[1], white, 1, PrimaryTerrainLight);
    }
}

void MoveSceneCamera()
{
    MoveCamera();
    CameraManager::Instance().MoveMainCamera();
    CameraProjection::UpdateView(g_Camera, 0, 0, 640, 480);
    TerrainCullCamera cull;
    for (int axis = 0; axis < 3; ++axis)
        cull.position[axis] = g_Camera.position[axis];
    std::copy(&g_Camera.viewMatrix[0][0], &g_Camera.viewMatrix[0][0] + 12, &cull.matrix[0][0]);
    cull.viewDistance = g_Camera.farPlane;
    cull.fieldOfView = g_Camera.fieldOfView;
    cull.aspect = 640.0f / 480.0f;
    CreateFrustrum(cull, 640.0f / 640.0f, 480.0f / 480.0f);
    CameraProjection::ScreenToWorldRay(g_Camera, MouseX, MouseY, MouseTarget, true);
}

// The selected character's pulsing ring on the ground.
void DrawSelectionRing(const CHARACTER& selected)
{
    const float time = static_cast<float>(WorldTime);
    const float level = std::sin(0.0015f * time) * 0.3f + 0.5f;
    const float light[3] = {level, level, level};
    EnableAlphaBlend();
    RenderTerrainAlphaBitmap(kRingBitmap, selected.Object.Position[0], selected.Object.Position[1], 1.8f, 1.8f, light,
                             0.01f * time, 1.0f, 5.0f);
    RenderTerrainAlphaBitmap(kRingBitmap, selected.Object.Position[0], selected.Object.Position[1], 1.2f, 1.2f, light,
                             -0.01f * time, 1.0f, 5.0f);
    DisableAlphaBlend();
}

}  // namespace

namespace Scenes::Character {

std::span<const int> CharacterSceneBitmapSlots()
{
    return kCharacterSceneBitmapSlots;
}

CharacterSceneHooks& GetCharacterSceneHooks()
{
    static CharacterSceneHooks hooks;
    return hooks;
}

}  // namespace Scenes::Character

void RunCharacterSceneStep(CharacterSceneStep step)
{
    switch (step) {
    case CharacterSceneStep::CharacterWorld:
        if (vaar::ui::window::CManager* manager = &CSceneUICoordinator::Instance().m_manager)
            manager->ResetActiveUIObj();
        *EnableMainRender = true;
        gMapManager.WorldActive = kCharacterWorld;
        MouseOnWindow = false;
        gMapManager.LoadWorld(kCharacterWorld);
        break;
    case CharacterSceneStep::CharacterSceneData:
        OpenCharacterSceneData();
        break;
    case CharacterSceneStep::WindowsAndInput:
        BuildWindowsAndInput();
        break;
    }
}

void CreateCharacterScene()
{
    for (const vaar::loading::SceneStepInfo& info : vaar::loading::CharacterSceneSteps())
        RunCharacterSceneStep(static_cast<CharacterSceneStep>(info.step));
}

bool CharacterSceneBitmapsLoaded(const std::function<bool(int slot)>& slotLoaded)
{
    bool all = true;
    for (const int slot : kCharacterSceneBitmapSlots) {
        if (!slotLoaded(slot)) {
            SDL_Log("character scene -- bitmap slot %d did not load", slot);
            all = false;
        }
    }
    return all;
}

bool CharacterSceneBitmapsLoaded()
{
    return CharacterSceneBitmapsLoaded(
        [](int slot) { return Bitmaps.FindTexture(static_cast<std::uint32_t>(slot)) != nullptr; });
}

bool RunCharacterSceneStepChecked(CharacterSceneStep step)
{
    if (step == CharacterSceneStep::WindowsAndInput && !CharacterSceneBitmapsLoaded()) {
        SDL_Log("character scene -- not building the windows over missing bitmaps; holding");
        return false;
    }
    RunCharacterSceneStep(step);
    return true;
}

vaar::assets::AssetCensusResult CensusCharacterSceneStep(CharacterSceneStep step)
{
    for (const vaar::loading::SceneStepInfo& info : vaar::loading::CharacterSceneSteps()) {
        if (info.step == static_cast<int>(step) && !info.loadsAssets)
            return {};
    }
    vaar::assets::BeginAssetCensus();
    RunCharacterSceneStep(step);
    return vaar::assets::EndAssetCensus();
}

void NewMoveCharacterScene()
{
    if (!SceneRuns())
        return;
    if (MouseFree()) {
        if (const auto& select = GetWorldSceneServices().selectObjects)
            select();
    }
    MouseOnWindow = false;
    InitTerrainLight();
    MoveObjects();
    MoveSceneCamera();
    MoveCharactersClient();
    MoveCharacterClient(&CharacterView);
    UpdateCharacterEffects();
    if (CHARACTER* selected = LiveSelection()) {
        for (float& channel : selected->Object.Light)
            channel = 0.15f;
        CSMServer::Instance().SetHeroID(selected->Name);
    }
    StartWithEnter();
    SelectWithMouse();
    LightTheSelection();
    CullWorld();
    Scenes::Lighting::PinWorldDynamicLights();
}

bool NewRenderCharacterScene(void* /*deviceContext*/)
{
    if (!SceneRuns())
        return false;
    FogEnable = true;
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    renderer.SetClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    BeginOpengl(0, 0, 640, 480);
    Scenes::Lighting::SubmitSceneLighting();
    RenderTerrain(false);
    RenderObjects();
    RenderCharactersClient();
    Scenes::PostProcessing::RenderPetsWithoutBloom(GetWorldPassHooks().renderPets);
    if (const auto& effects = GetWorldPassHooks().renderEffects)
        effects(false);
    if (const CHARACTER* selected = LiveSelection())
        DrawSelectionRing(*selected);
    BeginSprite();
    RenderSprites(0);
    EndSprite();
    Scenes::PostProcessing::EndSceneGeometry();
    BeginBitmap();
    if (const auto& information = Scenes::Character::GetCharacterSceneHooks().renderInformation)
        information();
    EndBitmap();
    if (Scenes::UpdateSceneOptionsWindow()) {
        BeginBitmap();
        Scenes::RenderSceneOptionsWindow();
        EndBitmap();
    }
    EndOpengl();
    return true;
}

void StartGame()
{
    CHARACTER* chosen = SlotCharacter(*SelectedHero);
    if (chosen == nullptr)
        return;
    if ((chosen->GmFlags & 0x01) != 0) {
        CSceneUICoordinator::Instance().PopUpMsgWin(kBlockedMessage);
        return;
    }
    if (CharacterAttribute != nullptr) {
        CHARACTER_MACHINE& record = *CharacterAttribute;
        record.Level = chosen->Level;
        record.Class = chosen->Class;
        record.InventoryExtensions = chosen->Skin;
        const std::size_t nameLength = std::wcslen(chosen->Name);
        if (nameLength <= kRecordNameChars)
            std::wcsncpy(record.Name, chosen->Name, nameLength + 1);
        else
            record.Name[0] = L'\0';
    }
    ReleaseCharacterSceneData(Engine::Object::GetBaseClass(chosen->Class));
    *InitLoading = false;
    SceneFlag = kLoadingScene;
}

namespace Scenes {

std::wstring CharacterNameInSlot(int slot)
{
    const CHARACTER* character = SlotCharacter(slot);
    return character != nullptr ? std::wstring(character->Name) : std::wstring();
}

int CharacterLevelInSlot(int slot)
{
    const CHARACTER* character = SlotCharacter(slot);
    return character != nullptr && character->Name[0] != L'\0' ? character->Level : 0;
}

int FindCharacterSlot(const wchar_t* name)
{
    if (name == nullptr || name[0] == L'\0')
        return -1;
    for (int slot = 0; slot < kSlots; ++slot) {
        const CHARACTER* character = SlotCharacter(slot);
        if (character != nullptr && character->Name[0] != L'\0' && std::wcscmp(character->Name, name) == 0)
            return slot;
    }
    return -1;
}

bool StartGameWithSlot(int slot)
{
    const CHARACTER* character = SlotCharacter(slot);
    if (character == nullptr || character->Name[0] == L'\0')
        return false;
    SelectedCharacter = slot;
    *SelectedHero = slot;
    StartGame();
    return true;
}

}  // namespace Scenes
