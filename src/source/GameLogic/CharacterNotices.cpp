#include "GameLogic/CharacterNotices.h"

namespace {

std::uint32_t U32(const std::uint8_t* b)
{
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

/// A C2 frame of `code` whose received length and length field are at least `least`.
bool IsLongFrame(const std::uint8_t* frame, int length, std::uint8_t code, int least)
{
    if (frame == nullptr || length < least || frame[0] != 0xC2 || frame[3] != code)
        return false;
    return ((frame[1] << 8) | frame[2]) >= least;
}

}  // namespace

namespace GameLogic::AutoReset {

void KnownStateHolder::Replace(const State& next)
{
    state = next;
    engaged = true;
    ++updates;
}

void KnownStateHolder::Reset()
{
    state.reset();
    engaged = false;
    ++updates;
}

KnownStateHolder& KnownState()
{
    static KnownStateHolder holder;
    return holder;
}

}  // namespace GameLogic::AutoReset

namespace GameLogic::Resets {

PlayerLevelResetsRegistry& KnownPlayerLevelResets()
{
    static PlayerLevelResetsRegistry registry;
    return registry;
}

}  // namespace GameLogic::Resets

namespace GameLogic::Character {

std::optional<std::uint32_t> ParseLevelUpPoints(const std::uint8_t* frame, int length)
{
    if (frame == nullptr || length < 8 || frame[0] != 0xC1 || frame[1] < 8 || frame[2] != 0xDF || frame[3] != 0)
        return std::nullopt;
    return U32(frame + 4);
}

bool ServerCombatStatsModel::UpdateFromPacket(const std::uint8_t* frame, int length)
{
    if (!IsLongFrame(frame, length, 0xFF, 80))
        return false;
    for (std::size_t i = 0; i < kBytes; ++i)
        m_bytes[i] = frame[4 + i];
    m_present = true;
    return true;
}

void ServerCombatStatsModel::Reset()
{
    m_bytes.fill(0);
    m_present = false;
}

bool ServerRateBonusesModel::UpdateFromPacket(const std::uint8_t* frame, int length)
{
    if (!IsLongFrame(frame, length, 0xEF, 12))
        return false;
    m_first = U32(frame + 4);
    m_second = U32(frame + 8);
    m_present = true;
    return true;
}

void ServerRateBonusesModel::Reset()
{
    m_first = m_second = 0;
    m_present = false;
}

ServerCombatStatsModel& ServerCombatStats()
{
    static ServerCombatStatsModel model;
    return model;
}

ServerRateBonusesModel& ServerRateBonuses()
{
    static ServerRateBonusesModel model;
    return model;
}

}  // namespace GameLogic::Character
