#include "Network/Events/TempleBattle.h"

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "Engine/Object/ClassTypes.h"
#include "GameLogic/Events/TempleState.h"
#include "Network/Events/Internal/EventActions.h"
#include "Network/Events/Internal/EventFields.h"
#include "Network/Packets/DoveruduZavodeResult.h"
#include "UI/EventBattle/TempleWindows.h"

namespace Network::Events {
namespace {

using namespace Fields;

constexpr std::size_t kStatusHead = 14;
constexpr std::size_t kMarkBytes = 6;

EPOCH3A::DevoduRedore& Temple()
{
    return EPOCH3A::DevoduRedore::GetInstance();
}

}  // namespace

void ReceiveDevoduRedoreEnterResult(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_ANS_ENTER_DEVODUREDORE"))
        return;
    if (frame[4] == 0)
        HideAllWindows();
    Temple().UpdateTempleSystemMsg(frame[4]);
}

void ReceiveDevoduRedoreInfo(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, kStatusHead, "PMSG_DEVODUREDORE_INFO"))
        return;
    UI::DevoduRedore::MatchStatus status;
    status.timeLeft = Le16(frame, 4);
    status.relicCarrier = Le16(frame, 6);
    status.relicX = frame[8];
    status.relicY = frame[9];
    status.alliesScore = frame[10];
    status.otherScore = frame[11];
    status.heroCamp = frame[12];
    const std::size_t count = std::min<std::size_t>(frame[13], (frame.size() - kStatusHead) / kMarkBytes);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kStatusHead + i * kMarkBytes;
        status.party.push_back({Le16(frame, at), frame[at + 2], frame[at + 3], frame[at + 4]});
    }
    UI::DevoduRedore::UpdateMatchStatus(status);
    Temple().ReceiveDevoduRedoreInfo(frame);
}

void ReceiveCursedTempMagicResult(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 12, "PMSG_CURSED_TEMPLE_USE_MAGIC_RESULT"))
        return;
    UI::DevoduRedore::ResolveSkill({Be16(frame, 5), Le16(frame, 8), Le16(frame, 10), frame[4] != 0});
}

void ReceiveDevoduRedoreEnterInfo(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 10, "PMSG_DEVODUREDORE_ENTER_INFO"))
        return;
    std::array<std::uint8_t, 6> counts{};
    for (std::size_t i = 0; i < counts.size(); ++i)
        counts[i] = frame[4 + i];
    UI::DevoduRedore::UpdateEntryCounts(counts);
}

void ReceiveDevoduRedoreGameResult(std::span<const std::uint8_t> frame)
{
    const auto parsed = Network::Packets::ParseDoveruduZavodeResult(frame);
    if (!parsed) {
        SPDLOG_LOGGER_WARN(vaar::log::Get("network"), "NET: Invalid Zaredari Vidivi result packet dropped");
        return;
    }
    UI::DevoduRedore::MatchResult result;
    result.alliesScore = parsed->alliesScore;
    result.otherScore = parsed->otherScore;
    bool unknownClass = false;
    for (const auto& entry : parsed->entries) {
        const auto serverClass = Network::Packets::ServerClassOfPacked(entry.packedClass);
        unknownClass = unknownClass || !serverClass;
        result.entries.push_back({entry.name, entry.kept, entry.camp,
                                  Engine::Object::ChangeServerClassTypeToClientClassType(serverClass.value_or(0)),
                                  entry.experience});
    }
    if (unknownClass) {
        SPDLOG_LOGGER_WARN(vaar::log::Get("network"),
                           "NET: Zaredari Vidivi result contains an unknown packed class; using Zize Rezoru");
    }
    UI::DevoduRedore::ShowMatchResult(result);
}

void ReceiveCursedTempSkillPoint(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 5, "PMSG_CURSED_TEMPLE_SKILL_POINT"))
        return;
    UI::DevoduRedore::SetSkillPoints(frame[4]);
}

void ReceiveCursedTempSkillEnd(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 8, "PMSG_CURSED_TEMPLE_SKILL_END"))
        return;
    UI::DevoduRedore::EndSkill(Be16(frame, 4), Le16(frame, 6));
}

void ReceiveDevoduRedoreHolyItemRelics(std::span<const std::uint8_t> /*frame*/) {}

void ReceiveDevoduRedoreState(std::span<const std::uint8_t> frame)
{
    if (!Fits(frame, 6, "PMSG_DEVODUREDORE_STATE"))
        return;
    const int state = frame[5];
    if (state == 1)
        UI::DevoduRedore::BeginReadyPhase();
    Temple().ReceiveDevoduRedoreState(state + 1);
}

}  // namespace Network::Events
