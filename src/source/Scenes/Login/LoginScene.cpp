#include "Scenes/Login/LoginScene.h"

#include <SDL3/SDL_log.h>

#include <array>
#include <cwchar>
#include <string>

#include "Audio/DSPlaySound.h"
#include "Core/LegacyFonts/LegacyFonts.h"
#include "Core/Platform/ErrorReport.h"
#include "Core/Platform/WindowsCompat.h"
#include "Core/Shell/BuildIdentity.h"
#include "Core/Shell/SceneState.h"
#include "Data/SceneData/SceneData.h"
#include "Dotnet/Connection.h"
#include "Dotnet/PacketIntake.h"
#include "Engine/Object/CharacterTable.h"
#include "Gameplay/Interface/LegacyInput.h"
#include "Gameplay/Interface/LegacyInterface.h"
#include "I18N/GameTexts.h"
#include "Network/Login/LoginSceneReconnect.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Protocol/ProtocolState.h"
#include "Render/Drawing/BitmapPrimitives.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Scenes/Backdrop/LoadingScreen.h"
#include "Scenes/Backdrop/LoginBackdrop.h"
#include "Scenes/Cameras/CameraManager.h"
#include "Scenes/Cameras/CameraMove.h"
#include "Scenes/Cameras/OpenglWindow.h"
#include "Scenes/Login/LoginSceneOverlay.h"
#include "Scenes/Login/SceneOptionsWindow.h"
#include "Scenes/SceneServices.h"
#include "Text/LegacyText/UIRenderText.h"
#include "Text/MultiLanguage.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/LoginWin.h"
#include "UI/LoginScene/SceneUICoordinator.h"
#include "UI/LoginScene/SceneWindows.h"
#include "UI/Scaling/Scaling.h"
#include "UI/Windows/UIManager.h"
#include "World/MapManager/MapManager.h"

namespace {

using vaar::loading::LoginSceneStep;

constexpr int kLoginWorld = 73;
constexpr int kCharacterScene = 4;
constexpr int kLoginAccepted = 20;
constexpr int kCharacterListRequested = 50;
constexpr float kWalkDistanceLevel = 1000.0f;
constexpr std::size_t kTextRoom = 100;
constexpr int kFootY = 479;
constexpr int kNoticeSplitX = 335;
constexpr std::array<int, 13> kLoginBitmapSlots{31002, 31003, 31004, 31005, 31006, 31007, 31008,
                                                31009, 31010, 31013, 31014, 31015, 31016};

// Step 3: the connection, the typing input, the camera walk.
void ConnectAndPlaceCamera()
{
    // The login-scene connection flow connects to the connect server and
    // asks for its list; the login windows take it from there.
    Network::Login::LoginSceneReconnect::Instance().RequestServerList();

    GuildInputEnable = false;
    InputEnable = true;
    ClearInput(1);
    if (g_iChatInputType == 0) {
        const std::size_t nameLength = std::wcslen(m_Username);
        const bool usable = nameLength < 256;
        if (usable)
            std::wcsncpy(InputText[0], m_Username, nameLength + 1);
        else
            InputText[0][0] = L'\0';
        InputIndex = usable && nameLength > 0 ? 1 : 0;
    }
    InputTextHide[1] = 1;

    if (Hero != nullptr)
        CCameraMove::GetInstancePtr()->PlayCameraWalk(Hero->Object.Position, kWalkDistanceLevel);
    (void)CCameraMove::GetInstancePtr()->SetTourMode(1, 0, 0);
    CameraManager::Instance().MoveMainCamera();
    g_ErrorReport.Write(L"> Login Scene init success.\r\n");
}

// Copies a text into a buffer of 100; one of 100 characters or more (or
// none) becomes empty.
std::wstring FitText(const wchar_t* text)
{
    if (text == nullptr)
        return {};
    const std::size_t length = std::wcslen(text);
    return length < kTextRoom ? std::wstring(text, length) : std::wstring();
}

// The texts at the screen's foot when the overlay document is missing.
void DrawLegacyFootTexts(const wchar_t* copyright, const wchar_t* rights, const wchar_t* version)
{
    CUIRenderText& renderer = CUIRenderText::GetInstance();
    const auto draw = [&renderer](const std::wstring& text, bool rightAligned, int x) {
        const tagSIZE size = renderer.MeasureText(text.c_str(), static_cast<int>(text.size()));
        const int left = rightAligned ? x - size.cx : x;
        renderer.RenderText(left, kFootY - size.cy, text.c_str(), 0, 0, 1);
    };
    draw(FitText(copyright), true, kNoticeSplitX);
    draw(FitText(rights), false, kNoticeSplitX);
    draw(FitText(version), false, 0);
}

}  // namespace

namespace Scenes::Login {

LoginSceneHooks& GetLoginSceneHooks()
{
    static LoginSceneHooks hooks;
    return hooks;
}

std::span<const int> LoginBitmapSlots()
{
    return kLoginBitmapSlots;
}

}  // namespace Scenes::Login

void RunLoginSceneStep(LoginSceneStep step)
{
    switch (step) {
    case LoginSceneStep::LoginWorld:
        *EnableMainRender = true;
        gMapManager.WorldActive = kLoginWorld;
        gMapManager.LoadWorld(kLoginWorld);
        break;
    case LoginSceneStep::LoginBitmaps:
        (void)OpenLogoSceneData();
        break;
    case LoginSceneStep::LoginWindows:
        CSceneUICoordinator::Instance().CreateLoginScene();
        if (!vaar::assets::IsAssetCensusActive())
            UI::LoginScene::ShowQueuedNotice();
        break;
    case LoginSceneStep::ConnectionAndCamera:
        ConnectAndPlaceCamera();
        break;
    case LoginSceneStep::LoginBackdrop:
        *EnableMainRender = true;
        gMapManager.WorldActive = kLoginWorld;
        LoadLoginSceneLogoBitmaps();
        break;
    }
}

void CreateLogInScene()
{
    for (const vaar::loading::SceneStepInfo& info : vaar::loading::LoginSceneStepsFor(true))
        RunLoginSceneStep(static_cast<LoginSceneStep>(info.step));
}

const char* LogInSceneMusicFile()
{
    if (CurrentProtocolState != kLoginAccepted && g_CreditWin.IsVisible())
        return "data\\music\\Voroviduv.ez3";
    return "data\\music\\login_theme.mp3";
}

void PlayLogInSceneMusic()
{
    PlayMp3(LogInSceneMusicFile(), 0);
}

void NewMoveLogInScene()
{
    vaar::scenes::ReleaseLoadingScreen();
    (void)vaar::scenes::PollLoginBackdrop();
    if (!*InitLogIn)
        return;
    PlayLogInSceneMusic();
    if (CurrentProtocolState != kLoginAccepted)
        return;
    g_ErrorReport.Write(L"> Request Character list\r\n");
    if (const auto& succeeded = Scenes::Login::GetLoginSceneHooks().loginSucceeded)
        succeeded();
    (void)CCameraMove::GetInstancePtr()->SetTourMode(0, 0, 0);
    ReleaseLogoSceneData();
    CurrentProtocolState = kCharacterListRequested;
    SceneFlag = kCharacterScene;
    if (SocketClient != nullptr) {
        if (const PacketFunctions_ClientToServer* requests = SocketClient->ToGameServer()) {
            const std::uint8_t language =
                CMultiLanguage::ms_Singleton != nullptr ? CMultiLanguage::ms_Singleton->GetLanguage() : 0;
            requests->SendRequestCharacterList(language);
        }
    }
}

bool NewRenderLogInScene(void* /*deviceContext*/)
{
    if (!*InitLogIn)
        return false;
    vaar::IVaarRenderer& renderer = vaar::GetRenderer();
    renderer.SetClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    const UI::Scaling::Viewport view = UI::Scaling::FullReferenceViewport();
    BeginOpengl(view.x, view.y, view.width, view.height);
    BeginBitmap();
    if (!g_CreditWin.IsVisible())
        vaar::scenes::DrawLoginBackdrop();

    EnableAlphaTest(true);
    CUIRenderText& text = CUIRenderText::GetInstance();
    text.SetFont(g_hFont);
    InputTextWidth = 256;
    text.SetTextColor(255, 255, 255, 255);
    text.SetBgColor(0, 0, 0, 128);

    wchar_t version[kTextRoom] = {};
    (void)swprintf_s(version, I18N::Game::VerS, m_ExeVersion.c_str());
    if (!Scenes::LoginOverlay::Render(false, 0.0f, I18N::Game::MakersNotice, I18N::Game::AllRightsReserved,
                                      version))
        DrawLegacyFootTexts(I18N::Game::MakersNotice, I18N::Game::AllRightsReserved, version);

    if (const auto& information = Scenes::Login::GetLoginSceneHooks().renderInformation)
        information();
    if (Scenes::UpdateSceneOptionsWindow())
        Scenes::RenderSceneOptionsWindow();
    EndBitmap();
    EndOpengl();
    return true;
}

bool LoginWindowBitmapsLoaded()
{
    bool all = true;
    for (const int slot : kLoginBitmapSlots) {
        if (Bitmaps.FindTexture(static_cast<std::uint32_t>(slot)) == nullptr) {
            SDL_Log("login scene -- bitmap slot %d did not load", slot);
            all = false;
        }
    }
    return all;
}

vaar::assets::AssetCensusResult CensusLoginSceneStep(LoginSceneStep step)
{
    const int number = static_cast<int>(step);
    for (const auto list : {vaar::loading::LoginSceneSteps(), vaar::loading::BrowserLoginSceneSteps()}) {
        for (const vaar::loading::SceneStepInfo& info : list) {
            if (info.step == number && !info.loadsAssets)
                return {};
        }
    }
    if (step == LoginSceneStep::LoginWindows && !LoginWindowBitmapsLoaded()) {
        SDL_Log("login scene -- not censusing the login windows over missing bitmaps");
        return {};
    }
    vaar::assets::BeginAssetCensus();
    RunLoginSceneStep(step);
    return vaar::assets::EndAssetCensus();
}
