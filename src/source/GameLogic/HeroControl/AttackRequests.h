#pragma once
// The hero's skill and action requests: targeted skills are paced 300 ms
// apart (skills 40, 261 and 263 are exempt), area skills carry a serial that
// runs 1..50 and wraps, and siege skills go out only in a siege map while
// the siege runs. Main thread only.

#include <cstdint>

class CHARACTER;
struct OBJECT;

/// Milliseconds (GetTickCount) of the last targeted skill request.
extern int g_dwLatestMagicTick;
/// Serial of the last area skill request, 1..50.
extern std::uint16_t g_byLastSkillSerialNumber;
/// The last area skill sent.
extern int CurrentSkill;

void SendRequestMagic(int skill, int target);
void SendRequestMagicContinue(int skill, int x, int y, int direction, std::uint8_t unused1, std::uint8_t unused2,
                              std::uint16_t target, std::uint8_t* serial);
void SendRequestAction(OBJECT& o, std::uint8_t code);
/// Siege skills (44, 45, 46, 57, 73, 74, 269) only in a siege map while the siege runs.
[[nodiscard]] bool IsCanBCSkill(int skill);
/// Turns a right click (or the automatic attack) into the use of the hero's
/// current skill, handed to the skill execution.
void Attack(CHARACTER* hero);
/// How long the right button has been held, and the world time it was last up.
extern float RButtonPressTime;
extern float RButtonPopTime;
/// True only for skill 40 while the left button went down this frame.
[[nodiscard]] bool SkillKeyPush(int skill);
/// The slot 0..63 of `skill` in the hero's skill list, 0 when absent.
[[nodiscard]] int FindHotKey(int skill);
/// Starts a social action (one higher for base classes 2, 5 and 7 outside
/// 217..228) when the body stands idle, and reports it with `code`.
void SetActionClass(CHARACTER* c, OBJECT* o, int action, int code);

namespace GameLogic::HeroControl {

/// The siege state IsCanBCSkill asks (null: no siege).
using SiegeRunning = bool (*)();
void SetSiegeRunning(SiegeRunning check);

/// Whether a targeted skill request may go out at `nowMs`.
[[nodiscard]] bool TargetedSkillDue(int skill, std::uint32_t nowMs);

}  // namespace GameLogic::HeroControl
