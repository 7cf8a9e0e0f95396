#pragma once
// The quest logic's state: the legacy class quests (a 2-bit state for each
// of up to 200 quests, CSQuest) and the newer quests (CQuestMng: quest
// lists, the current dialogue step, request and reward records, the NPC
// talked to). The quest packets fill them; the quest windows read them.
// Main thread only.

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

class CSQuest {
public:
    static constexpr int kQuests = 200;
    static constexpr int kStateBytes = 50;

    /// Sets event counter `counter` (0..255) to `value`.
    void SetEventCount(int counter, int value);
    [[nodiscard]] int EventCount(int counter) const;

    /// Clears the legacy quest state. Main thread.
    void clearQuest();
    [[nodiscard]] int ClearCount() const { return m_cleared; }

    /// Copies the state bytes of `count` quests and notes the class the
    /// current quest is worked out for.
    void setQuestLists(std::span<const std::uint8_t> states, int count, int heroClass);
    /// Replaces the state byte of the group of four quests that holds `quest`.
    void setQuestList(int quest, std::uint8_t stateByte);
    /// The four (monster, kills) pairs of the quest's kill count.
    void SetKillMobInfo(const std::array<std::int32_t, 8>& pairs);

    /// The 2-bit state of `quest`, 0 for quests outside 0..199.
    [[nodiscard]] int QuestState(int quest) const;
    [[nodiscard]] int QuestCount() const { return m_count; }
    [[nodiscard]] int HeroClass() const { return m_class; }
    [[nodiscard]] const std::array<std::int32_t, 8>& KillInfo() const { return m_kills; }

private:
    std::array<std::uint8_t, kStateBytes> m_states{};
    std::array<std::int32_t, 8> m_kills{};
    int m_count = 0;
    int m_class = 0;
    int m_cleared = 0;
    std::array<std::uint8_t, 256> m_eventCounts{};
};

extern CSQuest g_csQuest;

/// One request of a quest: its kind (0 none, 1 monster kills, 2 skill,
/// 3 item, ...), index, required and current amounts.
struct QuestRequest {
    std::uint8_t kind = 0;
    std::uint16_t index = 0;
    std::uint32_t required = 0;
    std::uint32_t current = 0;
    std::array<std::uint8_t, 15> item{};  ///< the older item bytes, for kind 3
};

/// One reward of a quest: its kind (0 none, 1 experience, 2 zud, 4 item,
/// ...), whether it is a random reward, index and amount.
struct QuestReward {
    std::uint8_t kind = 0;
    bool random = false;
    std::uint16_t index = 0;
    std::uint32_t amount = 0;
    std::array<std::uint8_t, 15> item{};
};

struct QuestRequestReward {
    std::vector<QuestRequest> requests;
    std::vector<QuestReward> rewards;
    int randomRewardsGranted = 0;
};

class CQuestMng {
public:
    void SetQuestIndexByEtcList(std::span<const std::uint32_t> indices);
    void SetCurQuestIndexList(std::span<const std::uint32_t> indices);
    void SetCurQuestProgress(std::uint32_t value);
    /// Reads the request and reward record of a quest from the whole frame
    /// (short form); false when the frame is too short for the record.
    bool SetQuestRequestReward(std::span<const std::uint8_t> frame);
    void SetEPRequestRewardState(std::uint32_t quest, bool waiting);
    void RemoveCurQuestIndexList(std::uint32_t quest);
    void SetNPC(int npc);

    [[nodiscard]] const std::vector<std::uint32_t>& EtcQuests() const { return m_etc; }
    [[nodiscard]] const std::vector<std::uint32_t>& CurrentQuests() const { return m_current; }
    [[nodiscard]] std::uint32_t CurrentProgress() const { return m_progress; }
    [[nodiscard]] const std::map<std::uint32_t, QuestRequestReward>& RequestRewards() const { return m_records; }
    [[nodiscard]] bool RequestRewardWaiting(std::uint32_t quest) const;
    [[nodiscard]] int Npc() const { return m_npc; }
    void Reset() { *this = CQuestMng{}; }

    /// The record's size in a frame: head, five requests, rewards from 152.
    static constexpr std::size_t kRecordBytes = 152;
    static constexpr std::size_t kRewardBytes = 24;

private:
    std::vector<std::uint32_t> m_etc;
    std::vector<std::uint32_t> m_current;
    std::uint32_t m_progress = 0;
    std::map<std::uint32_t, QuestRequestReward> m_records;
    std::map<std::uint32_t, bool> m_waiting;
    int m_npc = -1;
};

extern CQuestMng g_QuestMng;
