#include "Network/Events/Factions.h"

#include <array>

#include "Engine/Object/CharacterTable.h"
#include "Gameplay/CharacterStats/StrifeMaps.h"
#include "Network/Events/Internal/EventFields.h"
#include "Network/Protocol/ProtocolState.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "UI/Npc/DudeAnswers.h"
#include "UI/Windows/HudFacade.h"
#include "World/MapManager/MapManager.h"

namespace Network::Events {
namespace {

using namespace Fields;

constexpr int kOurGroundMark = 32143;    // BITMAP_OUR_INFLUENCE_GROUND
constexpr int kEnemyGroundMark = 32144;  // BITMAP_ENEMY_INFLUENCE_GROUND
constexpr std::size_t kEntryBytes = 16;
constexpr std::size_t kListStart = 6;

std::array<FactionRecord, kCharacterTableSize>& Records()
{
    static std::array<FactionRecord, kCharacterTableSize> records;
    return records;
}

FactionStanding& Standing()
{
    static FactionStanding standing;
    return standing;
}

std::uint8_t HeroFaction()
{
    return Hero != nullptr ? Hero->DudeInfluence : 0;
}

}  // namespace

FactionRecord& FactionRecordOf(int slot)
{
    static FactionRecord scratch;
    if (slot < 0 || slot >= kCharacterTableSize)
        return scratch;
    return Records()[static_cast<std::size_t>(slot)];
}

const FactionStanding& HeroFactionStanding()
{
    return Standing();
}

void ResetFactions()
{
    Records().fill(FactionRecord{});
    Standing() = FactionStanding{};
}

void ReceiveDudeJoining(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 6, "PMSG_DUDE_JOIN_RESULT"))
        return;
    if (frame[4] < 8)
        UI::Npc::DudeJoinAnswered(frame[4], frame[5]);
}

void ReceiveDudeSecession(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_DUDE_LEAVE_RESULT"))
        return;
    if (frame[4] < 4)
        UI::Npc::DudeLeaveAnswered(frame[4]);
}

void ReceiveOtherPlayerDudeInfluenceViewport(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, kListStart, "PMSG_DUDE_VIEWPORT"))
        return;
    const std::size_t whole = (frame.size() - kListStart) / kEntryBytes;
    const std::size_t count = std::min<std::size_t>(frame[5], whole);
    const bool strife = Gameplay::CharacterStats::IsStrifeMap(gMapManager.WorldActive);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kListStart + i * kEntryBytes;
        const int slot = FindCharacterIndex(Be16(frame, at + 1) & 0x7FFF);
        CHARACTER& c = CharactersClient[slot];
        c.DudeInfluence = frame[at];
        c.DudeRank = frame[at + 8];
        FactionRecordOf(slot).markVisible = frame[at + 12];
        if (strife) {
            const int mark = c.DudeInfluence == HeroFaction() ? kOurGroundMark : kEnemyGroundMark;
            CreateEffect(mark, c.Object.Position, &c.Object);
        }
    }
}

void ReceivePlayerDudeInfluence(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 24, "PMSG_DUDE_STANDING"))
        return;
    if (Hero != nullptr) {
        Hero->DudeInfluence = frame[4];
        Hero->DudeRank = frame[12];
    }
    FactionStanding& standing = Standing();
    standing.ranking = Le32(frame, 8);
    standing.contribution = Le32(frame, 16);
    standing.nextContribution = Le32(frame, 20);
    UI::Hud::SetDudeStanding(static_cast<int>(standing.contribution), static_cast<int>(standing.ranking),
                             static_cast<int>(standing.nextContribution));
}

}  // namespace Network::Events
