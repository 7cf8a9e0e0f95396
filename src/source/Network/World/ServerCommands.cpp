#include "Network/World/ServerCommands.h"

#include <cwchar>
#include <string>
#include <utility>

#include "Audio/DSPlaySound.h"
#include "Dotnet/Connection.h"
#include "Dotnet/PacketIntake.h"
#include "Engine/Object/CharacterTable.h"
#include "I18N/GameTexts.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/World/InWorldHooks.h"
#include "Network/World/Internal/FrameFields.h"
#include "Network/World/ServerMessages.h"
#include "Network/World/WorldHooks.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Dialogs/ConfirmRequest.h"
#include "UI/Dialogs/MenuDialogs.h"
#include "UI/Windows/OkMessageBox.h"
#include "UI/Windows/Windows.h"

namespace Network::World {
namespace {

using namespace Fields;
using Request = void (PacketFunctions_ClientToServer::*)() const;

constexpr std::size_t kCommandBytes = 7;
constexpr std::size_t kTalkBytes = 4;
constexpr std::size_t kTalkWithParameters = 6;
constexpr int kFireworks = 32404;
constexpr int kMarkEffect = 490;
constexpr int kMarkSound = 809;
constexpr int kCommandSound = 90;
constexpr unsigned kMixWindow = 10;
constexpr unsigned kShopWindow = 13;

void OkBox(const std::wstring& text)
{
    if (const auto& hook = GetWorldHooks().showOkBox) {
        hook(text.c_str());
        return;
    }
    (void)vaar::ui::window::CreateOkMessageBox(text, 0xFFFFFFFFu, 3.0f);
}

void Send(const char* name, Request request)
{
    if (const auto& hook = GetInWorldHooks().sendRequest) {
        hook(name);
        return;
    }
    if (SocketClient == nullptr)
        return;
    if (const PacketFunctions_ClientToServer* requests = SocketClient->ToGameServer())
        (requests->*request)();
}

/// A question with one line whose accepting sends `request`.
void Confirm(const wchar_t* text, const char* name, Request request)
{
    UI::Dialogs::ConfirmRequest confirm;
    confirm.lines.push_back({text, 0, 0});
    confirm.showCancel = 1;
    confirm.onAccept = [name, request] { Send(name, request); };
    UI::Dialogs::ShowConfirm(std::move(confirm));
}

void Fireworks(int x, int y, int subType)
{
    float position[3] = {(static_cast<float>(x) + 0.5f) * 100.0f, (static_cast<float>(y) + 0.5f) * 100.0f, 0.0f};
    position[2] = RequestTerrainHeight(position[0], position[1]);
    CreateEffect(kFireworks, position, nullptr, subType);
}

void ShowWindow(unsigned id)
{
    if (const auto& hook = GetInWorldHooks().showWindow) {
        hook(id);
        return;
    }
    UI::Windows::Show(id);
}

void OpenMix(int kind)
{
    CallHook(GetInWorldHooks().setMixKind, kind);
    ShowWindow(kMixWindow);
}

void RefineryQuestion()
{
    UI::Dialogs::ConfirmRequest confirm;
    confirm.lines.push_back({I18N::Game::Warning2223, 0, 0xFF0000FFu});
    confirm.lines.push_back({L" ", 0, 0});
    confirm.lines.push_back({I18N::Game::RefineryHasStartedRefineryIsA, 0, 0xFF67BFDFu});
    confirm.showCancel = 1;
    confirm.onAccept = [] { OpenMix(5); };
    UI::Dialogs::ShowConfirm(std::move(confirm));
}

}  // namespace

void ReceiveServerCommand(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kCommandBytes)
        return;
    const int command = frame[4];
    const int first = frame[5];
    const int second = frame[6];
    switch (command) {
    case 0: Fireworks(first, second, 0); break;
    case 1: OkBox(ServerMessages::GetEventNpcLine(first)); break;
    case 2: (void)PlayBuffer(static_cast<ESound>(kCommandSound)); break;
    case 3: OkBox(ServerMessages::GetGoldenArcherLine(first)); break;
    case 4: OkBox(ServerMessages::GetRenaLine(first)); break;
    case 5: {
        UI::Dialogs::ConfirmRequest dialog;
        const auto& text = GetInWorldHooks().questDialogText;
        dialog.lines.push_back({text ? text(first) : std::wstring(), 0, 0});
        dialog.acceptText = I18N::Game::ConversationIsOver;
        UI::Dialogs::ShowConfirm(std::move(dialog));
        break;
    }
    case 6: OkBox(I18N::Game::DissolveOrLeaveYourGuild); break;
    case 13: OkBox(I18N::Game::YouCanNowStandAloneWithoutMySupport); break;
    case 14:
        switch (first) {
        case 0:
            Confirm(I18N::Game::WouldYouLikeToReceiveTheItem, "SendWhiteAngelItemRequest",
                    &PacketFunctions_ClientToServer::SendWhiteAngelItemRequest);
            break;
        case 1: OkBox(I18N::Game::ThisIsNotAEventPrize); break;
        case 2: OkBox(I18N::Game::ItemHasAlreadyGiven); break;
        case 3:
        case 5: OkBox(I18N::Game::FailedToGetAnItemPleaseTryAgain); break;
        default: break;
        }
        break;
    case 15:
        switch (first) {
        case 1:
            Confirm(I18N::Game::WouldYouLikeToReceiveTheItem, "SendLeoHelperItemRequest",
                    &PacketFunctions_ClientToServer::SendLeoHelperItemRequest);
            break;
        case 0: OkBox(I18N::Game::ItemHasAlreadyGiven); break;
        case 2: OkBox(I18N::Game::FailedToGetAnItemPleaseTryAgain); break;
        default: break;
        }
        break;
    case 16:
        switch (first) {
        case 0:
        case 1:
            Confirm(first == 0 ? I18N::Game::WelcomeToSantasVillageHeresAGift
                               : I18N::Game::WelcomeToSantasVillagePleaseComeClaimYourGift,
                    "SendSantaClausItemRequest", &PacketFunctions_ClientToServer::SendSantaClausItemRequest);
            break;
        case 2: OkBox(I18N::Game::YouCanClickOnlyOnce); break;
        case 3: OkBox(I18N::Game::FailedToGetAnItemPleaseTryAgain); break;
        default: break;
        }
        break;
    case 17:
        Confirm(I18N::Game::WouldYouLikeToReturnToRizavu, "SendMoveToRizavuBySnowmanRequest",
                &PacketFunctions_ClientToServer::SendMoveToRizavuBySnowmanRequest);
        break;
    case 47: OkBox(I18N::Game::ThankYouFinallyYouGotItBack); break;
    case 48: OkBox(I18N::Game::YouAreBackSafely); break;
    case 49: OkBox(I18N::Game::ThankYouForYourHelp); break;
    case 55:
    case 56:
    case 57: {
        const wchar_t* place = command == 55 ? I18N::Game::RaduzIvovud
                               : command == 56 ? I18N::Game::DederUvover
                                               : I18N::Game::VuzavUduroz;
        std::wstring text(129, L'\0');
        const int written = std::swprintf(text.data(), text.size(), I18N::Game::KillersAreRestrictedToEnterS, place);
        text.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
        OkBox(text);
        break;
    }
    case 58: {
        const int slot = FindCharacterIndex(Be16(frame, 5) & 0x7FFF);
        if (slot == kNoCharacterSlot)
            break;
        OBJECT& o = CharactersClient[slot].Object;
        CreateEffect(kMarkEffect, o.Position, &o);
        (void)PlayBuffer(static_cast<ESound>(kMarkSound), &o);
        break;
    }
    case 59: Fireworks(first, second, 1); break;
    case 60: CallHook(GetInWorldHooks().resetRevivePosition); break;
    case 61: CallHook(GetInWorldHooks().resetPortalPosition); break;
    default: break;
    }
}

void ReceiveTalk(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kTalkBytes)
        return;
    const int kind = frame[3];
    if ((kind == 20 || kind == 35) && frame.size() < kTalkWithParameters)
        return;
    const auto& hooks = GetInWorldHooks();
    UI::Windows::HideAll();
    switch (kind) {
    case 2: ShowWindow(8); break;
    case 3: OpenMix(0); break;
    case 4: ShowWindow(21); break;
    case 5: (void)UI::Windows::OpenServerDivision(); break;
    case 6: ShowWindow(22); break;
    case 7: vaar::ui::window::ShowTrainerMenuDialog(); break;
    case 9:
        if (!(hooks.gemCombinationActive && hooks.gemCombinationActive())) {
            UI::Windows::HideAll();
            vaar::ui::window::ShowGemIntegrationMenuDialog();
        }
        break;
    case 12: ShowWindow(25); break;
    case 13:
        Send("SendCastleSiegeStatusRequest", &PacketFunctions_ClientToServer::SendCastleSiegeStatusRequest);
        break;
    case 17: vaar::ui::window::ShowZuveriMenuDialog(0); break;
    case 18: RefineryQuestion(); break;
    case 19: OpenMix(6); break;
    case 20: CallHook(hooks.openDevoduRedoreEntry, static_cast<int>(frame[4]), static_cast<int>(frame[5])); break;
    case 21: OpenMix(8); break;
    case 22: OpenMix(9); break;
    case 23: vaar::ui::window::ShowSeedMasterMenuDialog(); break;
    case 24: vaar::ui::window::ShowSeedInvestigatorMenuDialog(); break;
    case 25: vaar::ui::window::ShowResetCharacterPointDialog(); break;
    case 32: vaar::ui::window::ShowDelgardoMainMenuDialog(); break;
    case 33: ShowWindow(64); break;
    case 34:
        CallHook(hooks.gambleModeOn);
        ShowWindow(kShopWindow);
        break;
    case 35: CallHook(hooks.openZivudezevizoEntry, static_cast<int>(frame[4])); break;
    case 36: ShowWindow(72); break;
    case 37: ShowWindow(77); break;
    case 38: vaar::ui::window::ShowLuckyTradeMenuDialog(); break;
    default: ShowWindow(kShopWindow); break;
    }
    (void)PlayBuffer(static_cast<ESound>(25));
    (void)PlayBuffer(static_cast<ESound>(28));
}

}  // namespace Network::World
