#include "Network/Login/LoginHandlers.h"

#include <array>
#include <string>

#include <spdlog/spdlog.h>

#include "Core/Platform/DebugConsole.h"
#include "Core/Platform/ErrorReport.h"
#include "Core/Shell/SceneState.h"
#include "Core/Utilities/Log/Log.h"
#include "Dotnet/Connection.h"
#include "Dotnet/PacketIntake.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/ClassTypes.h"
#include "Engine/Object/SelectionCharacters.h"
#include "Network/Login/ClientIdentity.h"
#include "Network/Login/LoginFrames.h"
#include "Network/Login/LoginResult.h"
#include "Network/Login/LoginSceneReconnect.h"
#include "Network/Login/SelectionState.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Packets/PacketFunctions_ClientToServer_Custom.h"
#include "Network/Packets/PacketFunctions_ConnectServer.h"
#include "Network/Protocol/PacketDebugRing.h"
#include "Network/Protocol/ProtocolState.h"
#include "Network/ServerList/ServerListFrame.h"
#include "Network/ServerList/ServerListManager.h"
#include "Network/SignIn/WebSignIn.h"
#include "Scenes/SceneServices.h"
#include "Text/Utf8.h"
#include "UI/LoginScene/LoginScene.h"

namespace Network::Login {
namespace {

constexpr int kDiagnostics = 2;
constexpr int kLoginScene = 2;
constexpr std::size_t kServerListHeaderBytes = 7;
constexpr std::size_t kBusyBytes = 4;
constexpr std::size_t kGreetingBytes = 3;
constexpr int kSelectionSlots = 5;
constexpr int kStateCharacterCreated = 53;
constexpr int kMessageNameRefused = 54;
constexpr int kMessageNoFreeSlot = 55;
constexpr int kMessageDeleted = 96;
constexpr int kMessageItemBlocked = 98;
constexpr int kMessagePasswordIncorrect = 137;
constexpr int kMessageGuildMember = 146;
constexpr std::size_t kResultBytes = 5;
constexpr std::size_t kQuestionStart = 5;
constexpr std::size_t kQuestionBytes = 30;
constexpr std::size_t kQuestionEnd = kQuestionStart + kQuestionBytes;
constexpr std::size_t kConfirmPassword2Bytes = 15;
constexpr int kStateQuestionReceived = 62;
constexpr int kStateQuestionRefused = 63;

constexpr std::array<SelectionPlace, kSelectionSlots> kPlaces = {{
    {8008.0f, 18885.0f, 115.0f},
    {7986.0f, 19145.0f, 90.0f},
    {8046.0f, 19400.0f, 75.0f},
    {8133.0f, 19645.0f, 60.0f},
    {8282.0f, 19845.0f, 35.0f},
}};

CvaarConsoleDebug& Console()
{
    return CvaarConsoleDebug::GetInstance();
}

}  // namespace

SelectionPlace SelectionPlaceOf(int slot)
{
    if (slot < 0 || slot >= kSelectionSlots)
        return SelectionPlace{0.0f, 0.0f, 0.0f};
    return kPlaces[static_cast<std::size_t>(slot)];
}

void ReceiveConnectServerGreeting(std::span<const std::uint8_t> frame)
{
    // The greeting's body is not read: any complete frame of this code counts.
    if (frame.size() < kGreetingBytes) {
        LogSafeCastSizeMismatch("PHEADER_DEFAULT", frame.size(), kGreetingBytes);
        return;
    }
    // Only a C1 frame greets, and only while no game server is connected.
    if (frame[0] != 0xC1 || g_bGameServerConnected != 0 || SocketClient == nullptr)
        return;
    const PacketFunctions_ConnectServer* requests = SocketClient->ToConnectServer();
    if (requests == nullptr)
        return;
    g_ErrorReport.Write(L"Send Request Server List.\r\n");
    requests->SendServerListRequest();
}

void ReceiveServerList(std::span<const std::uint8_t> frame)
{
    CServerListManager* manager = CServerListManager::GetInstance();
    if (manager == nullptr)
        return;
    const int read = Network::ServerList::FileServerListFrame(*manager, frame);
    if (read < 0) {
        LogSafeCastSizeMismatch("PMSG_SERVER_LIST", frame.size(), kServerListHeaderBytes);
        return;
    }
    for (int i = 0; i < read; ++i) {
        const std::size_t at = kServerListHeaderBytes + static_cast<std::size_t>(i) * 4;
        Console().Write(kDiagnostics, L"0xF4 [ReceiveServerList(%d %d %d)]", i, frame[at] | (frame[at + 1] << 8),
                        static_cast<int>(frame[at + 2]));
    }
    UI::LoginScene::ServerListReceived();
    LoginSceneReconnect::Instance().OnGreeting(LoginServer::ConnectServer, true);
    g_ErrorReport.Write(L"Success Receive Server List.\r\n");
    Console().Write(kDiagnostics, L"0xF4 [ReceiveServerList]");
}

void ReceiveServerConnectBusy(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kBusyBytes) {
        LogSafeCastSizeMismatch("PMSG_SERVER_BUSY", frame.size(), kBusyBytes);
        return;
    }
    LoginSceneReconnect::Instance().RequestServerList();
}

void ReceiveLoginResult(std::span<const std::uint8_t> frame, bool ticketLogin)
{
    const std::optional<std::uint8_t> result = ParseLoginResult(frame);
    if (!result) {
        LogSafeCastSizeMismatch("PRECEIVE_LOGIN_RESULT", frame.size(), kLoginResultBytes);
        return;
    }
    const LoginResultAction action = ActionForLoginResult(*result, ticketLogin);
    if (action.accepted) {
        CurrentProtocolState = Network::Protocol::kProtocolLoginAccepted;
        LogIn = 2;
        vaar::ClassicLoginSucceeded();
        return;
    }
    UI::LoginScene::ShowMessage(action.message);
    if (action.reportsVersionMismatch)
        g_ErrorReport.Write(L"Version dismatch. - Login\r\n");
}

void ReceiveCharacterListExtended(std::span<const std::uint8_t> frame)
{
    const std::optional<CharacterList> list = ParseCharacterList(frame);
    if (!list) {
        LogSafeCastSizeMismatch("PRECEIVE_CHARACTER_LIST_EXTENDED", frame.size(), CharacterListBytesNeeded(frame));
        return;
    }
    ResetGuildWarState();
    ClearCharacters(-1);
    SelectedCharacter = -1;
    *SelectedHero = -1;
    g_ErrorReport.Write(L"[ReceiveList Count %d Max class %d]", static_cast<int>(list->entries.size()),
                        static_cast<int>(list->highestClass));
    VaultExpansion = list->vaultExpansion;
    for (const CharacterEntry& entry : list->entries) {
        const std::uint8_t clientClass = Engine::Object::ChangeServerClassTypeToClientClassType(entry.serverClass);
        if (entry.slot >= kSelectionSlots)
            return;  // the list ends here and the protocol step stays
        const SelectionPlace place = SelectionPlaceOf(entry.slot);
        CHARACTER* character = CreateHero(entry.slot, clientClass, 0, place.x, place.y, place.angle);
        character->Level = entry.level;
        character->GmFlags = entry.statusFlags;
        SetCharacterName(*character, entry.name);
        Engine::Object::ReadEquipmentExtended(*character, entry.lookFlags, entry.equipment, nullptr);
        character->GuildStatus = entry.guildStatus;
    }
    CurrentProtocolState = Network::Protocol::kProtocolCharacterList;
}

void ReceiveCreateCharacter(std::span<const std::uint8_t> frame)
{
    const std::optional<CreateCharacterAnswer> answer = ParseCreateCharacter(frame);
    if (!answer) {
        LogSafeCastSizeMismatch("PRECEIVE_CREATE_CHARACTER", frame.size(), kCreateCharacterBytes);
        return;
    }
    auto network = vaar::log::Get("network");
    SPDLOG_LOGGER_INFO(network, "[CreateCharacter] response result={} index={} classRaw={} level={}", answer->result,
                       answer->slot, answer->classByte, answer->level);
    if (answer->result == 1) {
        const SelectionPlace place = SelectionPlaceOf(answer->slot);
        DeleteCharacter(answer->slot);
        const CharacterPreview preview = CurrentCharacterPreview();
        CHARACTER* character = CreateHero(answer->slot, preview.clientClass, preview.skin, place.x, place.y,
                                          place.angle);
        character->Level = answer->level;
        const int serverClass = answer->classByte >> 3;
        const std::uint8_t clientClass = Engine::Object::ChangeServerClassTypeToClientClassType(serverClass);
        SPDLOG_LOGGER_INFO(network, "[CreateCharacter] success serverClass={} clientClass={}", serverClass,
                           clientClass);
        character->Class = clientClass;
        character->Skin = static_cast<std::uint8_t>(Engine::Object::GetSkinModelIndex(clientClass));
        SetCharacterName(*character, answer->name);
        CurrentProtocolState = kStateCharacterCreated;
        UI::LoginScene::CharacterCreated();
    } else if (answer->result == 0) {
        UI::LoginScene::ShowMessage(kMessageNameRefused);
    } else if (answer->result == 2) {
        UI::LoginScene::ShowMessage(kMessageNoFreeSlot);
    }
    Console().Write(kDiagnostics, L"0x01 [ReceiveCreateCharacter]");
}

void ReceiveDeleteCharacter(std::span<const std::uint8_t> frame)
{
    const std::optional<std::uint8_t> result = ParseDeleteCharacter(frame);
    if (!result) {
        LogSafeCastSizeMismatch("PRECEIVE_DELETE_CHARACTER", frame.size(), kDeleteCharacterBytes);
        return;
    }
    switch (*result) {
    case 1:
        if (*SelectedHero >= 0 && *SelectedHero < kSelectionSlots)
            DeleteCharacter(CharactersClient[static_cast<std::size_t>(*SelectedHero)].Key);
        UI::LoginScene::ShowMessage(kMessageDeleted);
        break;
    case 0:
        UI::LoginScene::ShowMessage(kMessageGuildMember);
        break;
    case 3:
        UI::LoginScene::ShowMessage(kMessageItemBlocked);
        break;
    default:
        UI::LoginScene::ShowMessage(kMessagePasswordIncorrect);
        break;
    }
}

void ReceiveConfirmPassword(std::span<const std::uint8_t> frame)
{
    const std::size_t needed = frame.size() > 4 && frame[4] == 1 ? kQuestionEnd : kResultBytes;
    if (frame.size() < needed) {
        LogSafeCastSizeMismatch("PRECEIVE_CONFIRM_PASSWORD", frame.size(), needed);
        return;
    }
    if (frame[4] == 0) {
        CurrentProtocolState = kStateQuestionRefused;
    } else if (frame[4] == 1) {
        const auto& key = CurrentClientIdentity().fieldKey;
        if (!key) {
            SPDLOG_LOGGER_ERROR(vaar::log::Get("network"),
                                "NET: password question not read: deployment.cfg lacks records.xorTable");
            return;
        }
        std::string question;
        for (std::size_t i = 0; i < kQuestionBytes; ++i) {
            const auto byte = static_cast<std::uint8_t>(frame[kQuestionStart + i] ^ (*key)[i % 3]);
            if (byte == 0)
                break;
            question.push_back(static_cast<char>(byte));
        }
        Question = Core::Text::FromUtf8(question);
        if (Question.size() > kQuestionBytes)
            Question.resize(kQuestionBytes);
        CurrentProtocolState = kStateQuestionReceived;
    }
}

void ReceiveConfirmPassword2(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kConfirmPassword2Bytes) {
        LogSafeCastSizeMismatch("PRECEIVE_CONFIRM_PASSWORD2", frame.size(), kConfirmPassword2Bytes);
        return;
    }
    // The scrambled password field (bytes 5 to 14) is not kept.
    constexpr std::array<int, 4> kStates = {65, 64, 66, 67};
    if (frame[4] < kStates.size())
        CurrentProtocolState = kStates[frame[4]];
}

void ReceiveChangePassword(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kResultBytes) {
        LogSafeCastSizeMismatch("PRECEIVE_CHANGE_PASSWORD", frame.size(), kResultBytes);
        return;
    }
    constexpr std::array<int, 4> kStates = {69, 68, 70, 71};
    if (frame[4] < kStates.size())
        CurrentProtocolState = kStates[frame[4]];
}

void ReceiveCharacterCard(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kResultBytes) {
        LogSafeCastSizeMismatch("PMSG_ANS_CHARACTER_CARD", frame.size(), kResultBytes);
        return;
    }
    const std::uint8_t flags = frame[4];
    g_CharCardEnable = {static_cast<std::uint8_t>((flags >> 2) & 1), static_cast<std::uint8_t>((flags >> 1) & 1),
                        static_cast<std::uint8_t>(flags & 1)};
    Console().Write(4, L"[BOTH MESSAGE] CharacterCard Recv %d = %d %d %d", static_cast<int>(flags),
                    static_cast<int>(g_CharCardEnable[0]), static_cast<int>(g_CharCardEnable[1]),
                    static_cast<int>(g_CharCardEnable[2]));
}

bool SendAccountLogin(const wchar_t* accountName, const wchar_t* password)
{
    const ClientIdentity& identity = CurrentClientIdentity();
    auto network = vaar::log::Get("network");
    if (!identity.serial) {
        SPDLOG_LOGGER_ERROR(network, "NET: login not sent: deployment.cfg has no usable network.clientSerial");
        return false;
    }
    if (SocketClient == nullptr || SocketClient->ToGameServer() == nullptr) {
        SPDLOG_LOGGER_ERROR(network, "NET: login not sent: no game server connection");
        return false;
    }
    const PacketFunctions_ClientToServer_Custom requests(*SocketClient->ToGameServer());
    if (!requests.SendLogin(accountName, password, Version.data(), identity.serial->data()))
        return false;
    LogIn = 1;
    CurrentProtocolState = Network::Protocol::kProtocolLoginSent;
    return true;
}

}  // namespace Network::Login
