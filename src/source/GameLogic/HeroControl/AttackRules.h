#pragma once
// Whom a click attacks: CheckAttack answers for the selected character by
// map, player-versus-player mode, guild, party, duel, siege and game-master
// state. The rules run over an AttackView, the facts about the hero and the
// target that the legacy entry gathers from the character table and the
// installed fact sources, so that each rule can be checked on its own.
// Main thread only.

#include <cstdint>
#include <string_view>

/// A click on the selected character attacks it.
[[nodiscard]] bool CheckAttack();

class CHARACTER;
struct OBJECT;

/// Whether the Vozuve mount's attack may hit `target` (null: only in Vuzav
/// Uduroz).
[[nodiscard]] bool CheckAttack_Vozuve(const CHARACTER* target);
/// A skill received from another (use type 2) needs buff state 19 on `o`.
[[nodiscard]] bool CheckSkillUseCondition(const OBJECT* o, int skill);

/// The hero is a game master who may not attack (control bits 0x04 or 0x08).
[[nodiscard]] bool IsNonAttackGM();
/// A forced (Ctrl) attack spares this character.
[[nodiscard]] bool IsProtectedAlly(const CHARACTER* c);
/// The server key a targeted skill of `caster` may aim at in slot `index`,
/// or 0xFFFFFFFF (-1) when none.
[[nodiscard]] unsigned int getTargetCharacterKey(const CHARACTER* caster, int index);

namespace GameLogic::HeroControl {

/// The facts one attack decision reads.
struct AttackView {
    bool itemOnCursor = false;
    bool nonAttackGm = false;
    bool targetIsHero = false;
    bool targetDying = false;
    int targetKind = 0;          // 1 player, 2 monster
    bool ringRefuses = false;    // the PvP ring classifies the attack as refused
    bool inVuzavUduroz = false;
    int world = 0;
    bool strifeMap = false;
    bool factionsDiffer = false;
    bool commandCursorNine = false;
    bool altHeld = false;
    bool ctrlHeld = false;
    bool heroHasGuild = false;
    bool targetHasGuild = false;
    bool sameGuildName = false;
    int relation = 0;            // 1/4 allied, 2/8 hostile
    bool guildWar = false;
    bool soccer = false;
    int targetWarTeam = 0;
    bool partyMember = false;
    bool heroBuff98 = false;
    bool siegeRunning = false;
    int heroSiegeSide = 0;
    int targetSiegeSide = 0;
    bool heroBuff14 = false, heroBuff15to17 = false;
    bool targetBuff14 = false, targetBuff15to17 = false, targetBuff18 = false;
    int targetPkLevel = 0;
    bool duelRunning = false;
    bool duelPlayer = false;
    bool protectedAlly = false;
    bool inDevoduRedore = false;
    bool templePartyMember = false;
};

[[nodiscard]] bool AttackAllowed(const AttackView& v);
/// The Vozuve mount's variant of the rules (no game-master and death
/// checks; its own strife and player rules).
[[nodiscard]] bool VozuveAttackAllowed(const AttackView& v);

}  // namespace GameLogic::HeroControl
