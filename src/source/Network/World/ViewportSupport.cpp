#include "Network/World/ViewportSupport.h"

#include "Engine/Object/CharacterTable.h"
#include "Network/Protocol/PacketDebugRing.h"
#include "Network/World/WorldHooks.h"
#include "World/MapManager/MapManager.h"

namespace Network::World {

int ViewportListCount(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kViewportListHeaderBytes) {
        LogSafeCastSizeMismatch("PWHEADER_DEFAULT_WORD", frame.size(), kViewportListHeaderBytes);
        return -1;
    }
    return frame[4];
}

std::optional<std::span<const std::uint8_t>> NextBuffedEntry(std::span<const std::uint8_t> frame,
                                                             std::size_t& offset, std::size_t fixed,
                                                             std::size_t buffCountAt)
{
    if (offset > frame.size() || frame.size() - offset < fixed)
        return std::nullopt;
    const std::size_t length = fixed + frame[offset + buffCountAt];
    if (frame.size() - offset < length)
        return std::nullopt;
    const auto entry = frame.subspan(offset, length);
    offset += length;
    return entry;
}

float DirectionAngle(int direction)
{
    return static_cast<float>((direction - 1) * 45);
}

void PlaceOnTile(CHARACTER& c, int x, int y, int targetX, int targetY)
{
    c.PositionX = x;
    c.PositionY = y;
    c.TargetX = static_cast<std::uint8_t>(targetX);
    c.TargetY = static_cast<std::uint8_t>(targetY);
}

void SetTileCentre(OBJECT& o, int x, int y)
{
    o.Position[0] = (static_cast<float>(x) + 0.5f) * 100.0f;
    o.Position[1] = (static_cast<float>(y) + 0.5f) * 100.0f;
}

void PlanWalk(CHARACTER& c, int targetX, int targetY)
{
    const auto& findPath = GetWorldHooks().findPath;
    const bool found = findPath && findPath(c.PositionX, c.PositionY, targetX, targetY, c.Path);
    c.Walking = found ? 1 : 0;
}

int SpawnWorldOf(CHARACTER& c)
{
    if (const auto& hook = GetWorldHooks().spawnWorld)
        return hook(c);
    return gMapManager.WorldActive;
}

float MonsterFacing(CHARACTER& c, int direction, int spawnWorld)
{
    if (const auto& hook = GetWorldHooks().monsterFacing)
        return hook(c, direction, spawnWorld);
    return DirectionAngle(direction);
}

RememberedGuild RememberGuild(int key)
{
    const int slot = FindCharacterIndex(key);
    if (slot == kNoCharacterSlot)
        return {};
    const CHARACTER& c = CharactersClient[slot];
    return {c.GuildStatus, c.GuildType, c.GuildRelationship, c.GuildMarkIndex, c.GmFlags};
}

void RestoreGuild(CHARACTER& c, const RememberedGuild& guild)
{
    c.GuildStatus = guild.status;
    c.GuildType = guild.type;
    c.GuildRelationship = guild.relationship;
    c.GuildMarkIndex = guild.markIndex;
    c.GmFlags = guild.authority;
}

PlayerTransformMark::PlayerTransformMark()
{
    if (const auto& hook = GetWorldHooks().markPlayerTransform)
        m_previous = hook(true);
}

PlayerTransformMark::~PlayerTransformMark()
{
    if (const auto& hook = GetWorldHooks().markPlayerTransform)
        hook(m_previous);
}

}  // namespace Network::World
