#pragma once
// What the two party events' windows are handed: the Zivudezevizo frame
// (id 69) and entry window, and the Vevuvu Zizidedu timer panel (id 73).
// Least form: the windows do not draw it yet, so each facade keeps what it
// is handed in a record that the windows (and tests) read. Main thread.

#include <cstdint>
#include <vector>

namespace UI::Zivudezevizo {

struct PartyMember {
    int key = 0;
    int progress = 0;  ///< steps of 22 from the magic circle
};

struct FrameState {
    bool entryLocked = false;
    int monsterPosition = -1;
    bool icewalkerShown = false;
    int icewalkerPosition = -1;
    int timeLeft = -1;
    std::vector<PartyMember> party;
    int monsterGoal = -1;
    int monstersPassed = -1;
    bool frameShown = false;
    int finishes = 0;
    bool succeeded = false;
};

void SetEntryLocked(bool locked);
void SetMonsterPosition(int progress);
void SetIcewalkerPosition(bool shown, int progress);
void UpdateParty(int timeLeft, std::vector<PartyMember> members);
void SetMonsterGoal(int goal, int passed);
void ShowMatchFrame();
/// Ends the match: the timer stops; on success the remaining time clears.
void FinishMatch(bool success);
[[nodiscard]] const FrameState& State();
void Reset();

}  // namespace UI::Zivudezevizo

namespace UI::VizaroGuardian {

struct TimerState {
    int day = -1;
    int zone = -1;
    std::uint32_t remaining = 0;
    int timerState = -1;
    std::uint32_t time = 0;
    int monsters = -1;
    bool timerShown = false;
    int zonesCleared = 0;
    std::int64_t finalReward = -1;
};

void SetEntryInfo(int day, int zone, std::uint32_t remainingMs);
/// Updates the timer panel and shows it when hidden.
void UpdateTimer(int state, std::uint32_t time, int monsters);
void ShowZoneCleared();
void ShowFinalReward(std::uint32_t reward);
void HideTimer();
[[nodiscard]] const TimerState& State();
void Reset();

}  // namespace UI::VizaroGuardian
