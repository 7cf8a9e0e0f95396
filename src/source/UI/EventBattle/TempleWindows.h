#pragma once
// What the Zaredari Vidivi (temple battle) windows are handed: the match
// status panel, the temple skills, the kill points, the entry counts, the
// ready phase and the result window (id 34). Least form: the windows do not
// draw it yet, so the facade keeps what it is handed in a record that the
// windows (and tests) read. Main thread only.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace UI::DevoduRedore {

struct PartyMark {
    int key = 0;
    std::uint8_t kept = 0;
    int x = 0;
    int y = 0;
};

struct MatchStatus {
    int timeLeft = 0;
    int relicCarrier = 0xFFFF;
    int relicX = 0;
    int relicY = 0;
    int alliesScore = 0;
    int otherScore = 0;
    int heroCamp = 0;
    std::vector<PartyMark> party;
};

struct SkillResult {
    int skill = 0;
    int casterKey = 0;
    int targetKey = 0;
    bool success = false;
};

struct ResultEntry {
    std::wstring name;
    std::uint8_t kept = 0;
    int camp = 0;
    int clientClass = 0;
    std::uint32_t experience = 0;
};

struct MatchResult {
    int alliesScore = 0;
    int otherScore = 0;
    std::vector<ResultEntry> entries;
};

struct TempleView {
    MatchStatus status;
    int statusUpdates = 0;
    std::vector<SkillResult> skills;
    std::vector<std::pair<int, int>> endedSkills;  ///< skill, key
    int skillPoints = -1;
    std::array<std::uint8_t, 6> entryCounts{};
    int readyPhases = 0;
    MatchResult result;
    int resultsShown = 0;
};

void UpdateMatchStatus(const MatchStatus& status);
/// Plays a temple skill (210-213) between two characters in view.
void ResolveSkill(const SkillResult& result);
/// Ends the buff of skill 210 or 211 on the character of `key`.
void EndSkill(int skill, int key);
void SetSkillPoints(int points);
void UpdateEntryCounts(const std::array<std::uint8_t, 6>& counts);
/// Hides all windows, resets and shows the temple panel.
void BeginReadyPhase();
/// Hides all windows and the temple panel and opens the result window.
void ShowMatchResult(const MatchResult& result);

[[nodiscard]] const TempleView& View();
void ResetView();

}  // namespace UI::DevoduRedore
