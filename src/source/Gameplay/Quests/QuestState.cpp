#include "Gameplay/Quests/QuestState.h"

#include <algorithm>

CSQuest g_csQuest;
CQuestMng g_QuestMng;

namespace {

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

constexpr std::size_t kRequestsAt = 12;
constexpr std::size_t kRequestBytes = 28;
constexpr int kMaxRequests = 5;

}  // namespace

void CSQuest::clearQuest()
{
    m_states.fill(0);
    m_kills.fill(0);
    m_count = 0;
    ++m_cleared;
}

void CSQuest::SetEventCount(int counter, int value)
{
    if (counter >= 0 && counter < static_cast<int>(m_eventCounts.size()))
        m_eventCounts[static_cast<std::size_t>(counter)] = static_cast<std::uint8_t>(value);
}

int CSQuest::EventCount(int counter) const
{
    if (counter < 0 || counter >= static_cast<int>(m_eventCounts.size()))
        return 0;
    return m_eventCounts[static_cast<std::size_t>(counter)];
}

void CSQuest::setQuestLists(std::span<const std::uint8_t> states, int count, int heroClass)
{
    m_states.fill(0);
    std::copy_n(states.begin(), std::min<std::size_t>(states.size(), m_states.size()), m_states.begin());
    m_count = count;
    m_class = heroClass;
}

void CSQuest::setQuestList(int quest, std::uint8_t stateByte)
{
    if (quest >= 0 && quest < kQuests)
        m_states[static_cast<std::size_t>(quest / 4)] = stateByte;
}

void CSQuest::SetKillMobInfo(const std::array<std::int32_t, 8>& pairs)
{
    m_kills = pairs;
}

int CSQuest::QuestState(int quest) const
{
    if (quest < 0 || quest >= kQuests)
        return 0;
    return (m_states[static_cast<std::size_t>(quest / 4)] >> (2 * (quest % 4))) & 0x03;
}

void CQuestMng::SetQuestIndexByEtcList(std::span<const std::uint32_t> indices)
{
    m_etc.assign(indices.begin(), indices.end());
}

void CQuestMng::SetCurQuestIndexList(std::span<const std::uint32_t> indices)
{
    m_current.assign(indices.begin(), indices.end());
}

void CQuestMng::SetCurQuestProgress(std::uint32_t value)
{
    m_progress = value;
}

bool CQuestMng::SetQuestRequestReward(std::span<const std::uint8_t> frame)
{
    if (frame.size() < kRecordBytes)
        return false;
    const std::uint32_t quest = U32(frame, 8);
    QuestRequestReward record;
    record.randomRewardsGranted = frame[7];
    const int requests = std::min<int>(frame[5], kMaxRequests);
    if (requests != 0 && frame[kRequestsAt] != 0) {
        for (int i = 0; i < requests; ++i) {
            const std::size_t at = kRequestsAt + kRequestBytes * static_cast<std::size_t>(i);
            QuestRequest request;
            request.kind = frame[at];
            request.index = U16(frame, at + 2);
            request.required = U32(frame, at + 4);
            request.current = U32(frame, at + 8);
            if (request.kind == 3)
                std::copy_n(frame.begin() + static_cast<std::ptrdiff_t>(at + 12), 15, request.item.begin());
            record.requests.push_back(request);
        }
    } else {
        record.requests.push_back(QuestRequest{});
    }
    // Only rewards the frame holds whole are read.
    const int rewards = frame[6];
    if (rewards != 0 && frame.size() >= kRecordBytes + kRewardBytes && frame[kRecordBytes] != 0) {
        for (int i = 0; i < rewards; ++i) {
            const std::size_t at = kRecordBytes + kRewardBytes * static_cast<std::size_t>(i);
            if (at + kRewardBytes > frame.size())
                break;
            QuestReward reward;
            const std::uint8_t type = frame[at];
            reward.random = type >= 32 && type <= 63;
            reward.kind = reward.random ? static_cast<std::uint8_t>(type & 0x1F) : type;
            reward.index = U16(frame, at + 2);
            reward.amount = U32(frame, at + 4);
            std::copy_n(frame.begin() + static_cast<std::ptrdiff_t>(at + 8), 15, reward.item.begin());
            record.rewards.push_back(reward);
        }
    } else {
        record.rewards.push_back(QuestReward{});
    }
    m_records[quest] = std::move(record);
    return true;
}

void CQuestMng::SetEPRequestRewardState(std::uint32_t quest, bool waiting)
{
    m_waiting[quest] = waiting;
}

bool CQuestMng::RequestRewardWaiting(std::uint32_t quest) const
{
    const auto found = m_waiting.find(quest);
    return found != m_waiting.end() && found->second;
}

void CQuestMng::RemoveCurQuestIndexList(std::uint32_t quest)
{
    m_current.erase(std::remove(m_current.begin(), m_current.end(), quest), m_current.end());
}

void CQuestMng::SetNPC(int npc)
{
    m_npc = npc;
}
