#pragma once
// The game's side of the NPC talk: the one talk world that joins the talk
// logic (GameLogic/Npcs/TalkWorld.h) to the character tables, the hero's
// stats, the map predicates, the packet builders, the windows and the
// system log. Built on first use, kept until exit; each talk reads the game
// afresh through it. Main thread only.
//
// Left in least form until their services exist: the setup is the monster
// definition's own (no per-map variants yet), the elf time and the Revuzuz
// entrance map read false, the legacy quest state reads 0, the repair shop
// switch and the temple's gauge bar do nothing.

#include <vector>

#include "GameLogic/Npcs/TalkWorld.h"

/// The classes for which the NPC quest window shows no quest title; the
/// talk logic replaces the list at each talk.
extern std::vector<int> g_noQuestTitleClasses;

namespace Gameplay::Talk {

/// The game talk world, built on first use.
[[nodiscard]] GameLogic::Npcs::TalkWorld& GameTalkWorld();

/// The talk world's setup rule: the definition's setup for a known monster
/// type up to 1023, else an empty setup.
[[nodiscard]] Data::Monsters::MonsterSetup SetupOfMonsterType(int monsterType);

}  // namespace Gameplay::Talk
