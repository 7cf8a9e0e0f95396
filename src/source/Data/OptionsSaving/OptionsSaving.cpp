#include "Data/OptionsSaving/OptionsSaving.h"

#include <algorithm>
#include <cmath>

#include "Core/Shell/SceneState.h"
#include "Dotnet/Connection.h"
#include "Dotnet/PacketIntake.h"
#include "Engine/Object/CharacterMachine.h"
#include "GameLogic/KeyConfiguration/KeyConfigurationGate.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Protocol/ProtocolState.h"
#include "UI/Hud/HotKeys.h"
#include "UI/Options/SavedOptions.h"

namespace Data::OptionsSaving {
namespace {

constexpr int kWorldScene = 5;

GameLogic::KeyConfiguration::KeyConfigurationGate s_keyConfigurationGate;

OptionsSavingHooks DefaultHooks()
{
    OptionsSavingHooks hooks;
    hooks.inGame = [] { return SocketClient != nullptr && g_bGameServerConnected != 0 && SceneFlag == kWorldScene; };
    hooks.send = [](std::span<const std::uint8_t> payload) {
        if (SocketClient == nullptr)
            return;
        if (const PacketFunctions_ClientToServer* requests = SocketClient->ToGameServer())
            requests->SendSaveKeyConfiguration(payload.data(), payload.size());
    };
    hooks.now = [] { return std::chrono::steady_clock::now(); };
    return hooks;
}

OptionsSavingHooks& Hooks()
{
    static OptionsSavingHooks hooks = DefaultHooks();
    return hooks;
}

bool InGame()
{
    return Hooks().inGame && Hooks().inGame();
}

std::chrono::steady_clock::time_point Now()
{
    return Hooks().now ? Hooks().now() : std::chrono::steady_clock::now();
}

std::uint8_t ChatLogByte(float opacity, int lines)
{
    const long alpha = std::clamp(std::lround(opacity * 10.0f), 0L, 10L);
    const int shown = lines < -2 ? 0 : std::min(lines / 3, 5);
    return static_cast<std::uint8_t>((alpha & 0x0F) | ((shown & 0x0F) << 4));
}

}  // namespace

KeyConfigurationPayload BuildKeyConfigurationPayload(const KeyConfigurationValues& values)
{
    KeyConfigurationPayload payload{};
    for (std::size_t i = 0; i < values.skills.size(); ++i) {
        const int skill = values.skills[i];
        const auto word = static_cast<std::uint16_t>(skill < 0 ? 0xFFFF : skill);
        payload[2 * i] = static_cast<std::uint8_t>(word >> 8);
        payload[2 * i + 1] = static_cast<std::uint8_t>(word & 0xFF);
    }
    std::uint8_t flags = values.automaticAttack ? 0x01 : 0x02;
    flags |= values.whisperSound ? 0x04 : 0x08;
    if (!values.slideHelp)
        flags |= 0x10;
    payload[20] = flags;
    payload[21] = static_cast<std::uint8_t>(values.items[0]);
    payload[22] = static_cast<std::uint8_t>(values.items[1]);
    payload[23] = static_cast<std::uint8_t>(values.items[2]);
    payload[24] = ChatLogByte(values.chatOpacity, values.chatLines);
    payload[25] = static_cast<std::uint8_t>(values.items[3]);
    for (std::size_t i = 0; i < values.itemLevels.size(); ++i)
        payload[26 + i] = static_cast<std::uint8_t>(values.itemLevels[i]);
    return payload;
}

KeyConfigurationValues CurrentKeyConfigurationValues()
{
    KeyConfigurationValues values;
    const auto& positions = UI::Hud::SkillHotkeys();
    for (std::size_t i = 0; i < values.skills.size(); ++i) {
        const int position = positions[i];
        if (position >= 0 && position < kMaxHeroSkills && CharacterAttribute != nullptr)
            values.skills[i] = CharacterAttribute->Skill[position];
    }
    const UI::Options::SavedOptions& options = UI::Options::Saved();
    values.automaticAttack = options.automaticAttack;
    values.whisperSound = options.whisperSound;
    values.slideHelp = options.slideHelp;
    values.chatOpacity = options.chatOpacity;
    values.chatLines = options.chatLines;
    const auto& items = UI::Hud::ItemHotkeys();
    for (std::size_t i = 0; i < items.size(); ++i) {
        values.items[i] = items[i].type;
        values.itemLevels[i] = items[i].level;
    }
    return values;
}

void SaveOptions()
{
    const KeyConfigurationPayload payload = BuildKeyConfigurationPayload(CurrentKeyConfigurationValues());
    if (Hooks().send)
        Hooks().send(payload);
}

void SetKeyConfigurationReceived(bool received, bool dropPending)
{
    if (received)
        s_keyConfigurationGate.Received(dropPending);
    else
        s_keyConfigurationGate.Reset();
}

void ResetKeyConfiguration()
{
    UI::Hud::ClearSkillHotkeys();
    for (int key = 0; key < UI::Hud::kItemHotkeys; ++key)
        UI::Hud::SetItemHotkey(key, -1, 0);
    UI::Options::ResetForNewCharacter();
    SetKeyConfigurationReceived(false, false);
}

void SetJoinedMapServer()
{
    s_keyConfigurationGate.Joined(Now());
}

void SaveOptionsIfInGame()
{
    if (InGame() && s_keyConfigurationGate.RequestSave(Now()))
        SaveOptions();
}

void SaveOptionsBeforeLeaving()
{
    if (InGame() && s_keyConfigurationGate.MaySaveNow(Now()))
        SaveOptions();
}

void SaveOptionsIfDue()
{
    if (InGame() && s_keyConfigurationGate.TakeDueSave(Now()))
        SaveOptions();
}

OptionsSavingHooks& GetOptionsSavingHooks()
{
    return Hooks();
}

void ResetOptionsSaving()
{
    Hooks() = DefaultHooks();
    s_keyConfigurationGate.Reset();
}

}  // namespace Data::OptionsSaving
