#include "Network/World/CharacterNotices.h"

#include <string>

#include "Dotnet/PacketIntake.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterTable.h"
#include "GameLogic/CharacterNotices.h"
#include "Network/Packets/CombatWord.h"
#include "Network/Packets/CustomMessages.h"
#include "Network/World/FeatureHooks.h"
#include "Network/World/Internal/FeatureSupport.h"
#include "Network/World/Internal/FrameFields.h"
#include "Text/I18N/GameTexts.h"

namespace Network::World {
namespace {

using namespace Feature;

int Bytes(std::span<const std::uint8_t> frame)
{
    return static_cast<int>(frame.size());
}

}  // namespace

void ReceiveAutoResetState(std::span<const std::uint8_t> frame)
{
    constexpr std::size_t kLeast = 15;
    constexpr std::uint8_t kWithLimit = 17;
    if (frame.size() < kLeast || frame[0] != 0xC1 || frame[2] != 0x58 || frame[3] != 0x01 || frame[1] < kLeast ||
        frame.size() < frame[1]) {
        Trace(L"Recv [0x58] (not an auto reset state: %d bytes)", Bytes(frame));
        return;
    }
    GameLogic::AutoReset::State state;
    state.running = frame[4] != 0;
    for (std::size_t i = 0; i < state.points.size(); ++i)
        state.points[i] = Fields::Le16(frame, 5 + 2 * i);
    if (frame[1] >= kWithLimit) {
        state.hasPointsLimit = true;
        state.pointsLimit = Fields::Le16(frame, 15);
    }
    GameLogic::AutoReset::KnownState().Replace(state);
}

void ReceiveBossHealth(std::span<const std::uint8_t> frame)
{
    if (frame.size() != 6 || frame[0] != 0xC1 || frame[1] != 6 || frame[2] != 0xDD) {
        Trace(L"Recv [0xDD] (not a boss health: %d bytes)", Bytes(frame));
        return;
    }
    const float fraction = frame[5] == 255 ? -1.0f : static_cast<float>(frame[5]) / 250.0f;
    const int slot = FindCharacterIndex(Fields::Le16(frame, 3) & 0x7FFF);
    if (slot == kNoCharacterSlot || !IsMonster(&CharactersClient[slot]))
        return;
    // The health ratio is the boss health bar's fraction.
    CharactersClient[slot].HealthRatio = fraction;
}

void ReceivePlayerLevelAndResets(std::span<const std::uint8_t> frame)
{
    if (frame.size() < 9 || frame[0] != 0xC1 || frame[2] != 0xE0)
        return;
    const auto key = static_cast<std::uint16_t>(Fields::Be16(frame, 3) & 0x7FFF);
    GameLogic::Resets::KnownPlayerLevelResets()[key] = {key, Fields::Le16(frame, 5), Fields::Le16(frame, 7)};
}

void ReceiveHeroResetCount(std::span<const std::uint8_t> frame)
{
    if (frame.size() < 5 || frame[0] != 0xC1 || frame[2] != 0xFE) {
        Trace(L"Recv [0xFE] (too short: %d bytes)", Bytes(frame));
        return;
    }
    if (CharacterAttribute == nullptr)
        return;
    const std::uint16_t count = Fields::Le16(frame, 3);
    if (CharacterAttribute->ResetCount < count)
        Celebrate(0, I18N::Game::MomentReset, Format(63, I18N::Game::MomentResetD, static_cast<int>(count)));
    CharacterAttribute->ResetCount = count;
}

void ReceiveLevelUpPoints(std::span<const std::uint8_t> frame)
{
    const auto points = GameLogic::Character::ParseLevelUpPoints(frame.data(), Bytes(frame));
    if (!points) {
        Trace(L"Recv [0xDF] (not a level up points message: %d bytes)", Bytes(frame));
        return;
    }
    if (CharacterAttribute != nullptr)
        CharacterAttribute->LevelUpPoint = *points;
}

void ReceiveCombatWord(std::span<const std::uint8_t> frame)
{
    Network::CombatWord::Message message;
    if (!Network::CombatWord::Parse(frame.data(), Bytes(frame), message)) {
        Trace(L"Recv [0xD8] (not a combat word: %d bytes)", Bytes(frame));
        return;
    }
    const int slot = FindCharacterIndex(static_cast<int>(message.objectIndex));
    if (slot == kNoCharacterSlot || SuppressOptionalPresentation)
        return;
    if (const auto& hook = GetFeatureHooks().combatWord)
        hook(CharactersClient[slot].Object.Position, message.word);
}

void ReceiveServerCombatStats(std::span<const std::uint8_t> frame)
{
    if (!GameLogic::Character::ServerCombatStats().UpdateFromPacket(frame.data(), Bytes(frame))) {
        Trace(L"Recv [0xFF] (not a combat stats message: %d bytes)", Bytes(frame));
        return;
    }
    if (CharacterMachine != nullptr)
        CharacterMachine->CalculateAll();
}

void ReceiveServerRateBonuses(std::span<const std::uint8_t> frame)
{
    if (!GameLogic::Character::ServerRateBonuses().UpdateFromPacket(frame.data(), Bytes(frame)))
        Trace(L"Recv [0xEF] (not a rate bonuses message: %d bytes)", Bytes(frame));
}

void ReceiveHudLayoutMessage(std::span<const std::uint8_t> frame)
{
    std::string layout;
    // A well-formed layout has no further effect on this client.
    if (!vaar::net::packets::ParseHudLayoutMessage(frame.data(), frame.size(), layout))
        Trace(L"Recv [0x8C] (malformed HUD layout: %d bytes)", Bytes(frame));
}

}  // namespace Network::World
