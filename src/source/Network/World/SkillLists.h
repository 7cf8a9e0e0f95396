#pragma once
// The hero's learned skills and master level as the server keeps them in
// step: the skill list, whole or piecewise (F3 11), the master level with
// its experience and bar maxima (F3 50), a master level-up (F3 51), a
// learned or raised master skill (F3 52) and the list of learned master
// skills (F3 53). The skill slots live in the hero stat machine; the master
// skill window is told through the in-world hooks.
//
// Frames are never read past their end: a frame shorter than its fixed
// part changes nothing and a count larger than the frame holds applies only
// the whole entries. Main thread only.

#include <cstdint>
#include <span>

namespace Network::World {

/// Filled skill slots, and those whose skill record is of kind 1.
extern std::uint8_t HeroSkillCount;
extern std::uint8_t HeroKindOneSkillCount;

void ReceiveMagicList(std::span<const std::uint8_t> frame);
void Receive_Master_Level_Exp(std::span<const std::uint8_t> frame);
void Receive_Master_LevelUp(std::span<const std::uint8_t> frame);
void Receive_Master_LevelGetSkill(std::span<const std::uint8_t> frame);
void Receive_Master_SetSkillList(std::span<const std::uint8_t> frame);

}  // namespace Network::World
