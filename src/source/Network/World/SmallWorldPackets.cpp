#include "Network/World/SmallWorldPackets.h"

#include "Audio/DSPlaySound.h"
#include "Dotnet/Connection.h"
#include "Dotnet/PacketIntake.h"
#include "Engine/Object/CharacterMachine.h"
#include "Network/Packets/PacketFunctions_ClientToServer.h"
#include "Network/Packets/ServerEvent.h"
#include "Network/Protocol/PacketDebugRing.h"
#include "Network/World/WorldHooks.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Text/I18N/GameTexts.h"
#include "UI/Hud/HotKeys.h"
#include "UI/Options/SavedOptions.h"

namespace Network::World {
namespace {

constexpr std::size_t kOptionBytes = 34;
constexpr std::size_t kWeatherBytes = 4;
constexpr std::size_t kEventBytes = 5;
constexpr std::size_t kSoundBytes = 6;
constexpr std::size_t kImmigrationBytes = 4;
constexpr int kPotionGroup = 14 * 512;

int HeroSkillPosition(int skill)
{
    if (CharacterAttribute == nullptr)
        return -1;
    for (int i = 0; i < kMaxHeroSkills; ++i) {
        if (CharacterAttribute->Skill[i] == skill)
            return i;
    }
    return -1;
}

}  // namespace

void ReceiveOption(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kOptionBytes) {
        LogSafeCastSizeMismatch("PRECEIVE_OPTION", frame.size(), kOptionBytes);
        return;
    }
    UI::Hud::ClearSkillHotkeys();
    for (int i = 0; i < UI::Hud::kSkillHotkeys; ++i) {
        const auto at = static_cast<std::size_t>(4 + 2 * i);
        const int skill = (frame[at] << 8) | frame[at + 1];
        if (skill == 0 || skill == 0xFFFF)
            continue;
        const int position = HeroSkillPosition(skill);
        if (position >= 0)
            UI::Hud::SetSkillHotkey(i, position);
    }
    const std::uint8_t flags = frame[24];
    UI::Options::ApplySaved((flags & 0x01) != 0, (flags & 0x04) != 0, (flags & 0x10) == 0);
    UI::Hud::SetItemHotkey(0, kPotionGroup + frame[25], frame[33]);
    UI::Hud::SetItemHotkey(1, kPotionGroup + frame[26], frame[32]);
    UI::Hud::SetItemHotkey(2, kPotionGroup + frame[27], frame[31]);
    const bool chatBoxApplied = UI::Options::ApplySavedChatBox(frame[28]);
    UI::Hud::SetItemHotkey(3, kPotionGroup + frame[29], frame[30]);
    if (const auto& hook = GetWorldHooks().keyConfigurationReceived)
        hook(chatBoxApplied);
}

void ReceiveWeather(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kWeatherBytes) {
        LogSafeCastSizeMismatch("PHEADER_DEFAULT_VALUE", frame.size(), kWeatherBytes);
        return;
    }
    const int high = frame[3] >> 4;
    if (high == 0)
        RainTarget = 0;
    else if (high == 1)
        RainTarget = (frame[3] & 0x0F) * 6;
}

void ReceiveEvent(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kEventBytes) {
        LogSafeCastSizeMismatch("PHEADER_EVENT", frame.size(), kEventBytes);
        return;
    }
    const bool on = frame[3] != 0;
    if (frame[4] == 1)
        EnableEvent = on ? 1 : 0;
    else if (frame[4] == 3)
        EnableEvent = on ? 3 : 0;
    if (const auto& hook = GetWorldHooks().deleteBoids)
        hook();
}

void ReceivePing(std::span<const std::uint8_t>)
{
    if (const auto& hook = GetWorldHooks().sendPingResponse) {
        hook();
        return;
    }
    if (SocketClient == nullptr)
        return;
    if (const PacketFunctions_ClientToServer* requests = SocketClient->ToGameServer())
        requests->SendPingResponse();
}

void ReceivePlaySoundEffect(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kSoundBytes) {
        LogSafeCastSizeMismatch("PHEADER_SOUND", frame.size(), kSoundBytes);
        return;
    }
    const int number = frame[4] | (frame[5] << 8);
    if (number >= 0 && number <= 2)
        (void)PlayBuffer(static_cast<ESound>(91 + number));
}

void ReceiveServerImmigration(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kImmigrationBytes) {
        LogSafeCastSizeMismatch("PHEADER_DEFAULT_VALUE", frame.size(), kImmigrationBytes);
        return;
    }
    const auto& hooks = GetWorldHooks();
    if (frame[3] == 0) {
        if (hooks.showConfirm)
            hooks.showConfirm(I18N::Game::ThePasswordYouHaveEnteredIsIncorrect);
    } else if (frame[3] == 1) {
        if (hooks.showOkBox)
            hooks.showOkBox(L"ReceiveServerImmigration");
    }
}

}  // namespace Network::World
