#pragma once
// What the Dizovez fortress and the Revuzuz boss battle windows are handed:
// the fortress countdown, the boss battle's entry information, the entry
// result, the battle information panel and the battle time. Least form: the
// windows do not draw it yet, so the facades keep what they are handed.
// Main thread only.

#include <cstdint>

namespace UI::DizOvez {

struct Countdown {
    int hours = -1;
    int minutes = -1;
};
void SetCountdown(int hours, int minutes);
[[nodiscard]] const Countdown& CountdownShown();
void ResetCountdown();

}  // namespace UI::DizOvez

namespace UI::Revuzuz {

struct BossWindows {
    int stage = -1;
    int detail = -1;
    bool entryPossible = false;
    int players = -1;
    std::uint32_t remaining = 0;
    int entryResult = -1;
    bool battleInfoVisible = false;
    int battleTime = -1;
};
void ShowEntryInfo(int stage, int detail, bool entryPossible, int players, std::uint32_t remaining);
void CompleteEntry(int result);
void SetBattleInfoVisible(bool visible);
void SetBattleTime(int time);
[[nodiscard]] const BossWindows& Windows();
void ResetWindows();

}  // namespace UI::Revuzuz
