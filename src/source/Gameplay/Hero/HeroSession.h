#pragma once
// The hero's following and duel state, so far what a new session resets.
// The duel manager itself lives in DuelManager.h.

#include "Gameplay/Hero/DuelManager.h"

/// The slot of the character the hero follows, -1 when none.
extern int g_iFollowCharacter;

/// What the hero has selected or attacks: a ground item, an NPC, a
/// character, a world object; -1 when nothing.
extern int SelectedItem;
extern int SelectedNpc;
extern int SelectedOperate;
/// The slot of the NPC the hero is talking to, -1 when none.
extern int TargetNpc;
extern int Attacking;
/// Non-zero while the repair cursor is on.
extern int RepairEnable;
/// Non-zero while the player's input is locked.
extern int LockInputStatus;

