#include "GameLogic/HeroControl/AttackRules.h"

#include <cwchar>

#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterSelection.h"
#include "Engine/Object/CharacterTable.h"
#include "GameLogic/HeroControl/HeroControlServices.h"
#include "Gameplay/CharacterStats/StrifeMaps.h"
#include "Gameplay/Hero/HeroSession.h"
#include "Network/World/GuildWars.h"
#include "World/MapManager/MapManager.h"

namespace GameLogic::HeroControl {

namespace {

bool Allied(int relation)
{
    return relation == 1 || relation == 4;
}

bool Hostile(int relation)
{
    return relation == 2 || relation == 8;
}

}  // namespace

bool AttackAllowed(const AttackView& v)
{
    if (v.itemOnCursor || v.nonAttackGm || v.targetDying)
        return false;
    const bool player = v.targetKind == 1;
    if (player && !v.targetIsHero && v.ringRefuses)
        return false;
    if (v.inVuzavUduroz)
        return !v.targetIsHero;
    if (v.world == 83 && player && !v.targetIsHero)
        return true;
    if (v.world == 82 && player) {
        if (v.targetIsHero || Allied(v.relation))
            return false;
        if (!v.heroHasGuild || !v.targetHasGuild)
            return true;
        return !v.sameGuildName;
    }
    if (v.strifeMap && !v.targetIsHero && v.factionsDiffer) {
        if (v.commandCursorNine || v.altHeld)
            return false;
        if (v.ctrlHeld)
            return !v.guildWar || v.targetWarTeam == 2;
        if (!v.sameGuildName) {
            if (Allied(v.relation))
                return false;
            if (v.guildWar)
                return v.targetWarTeam == 2;
            if (v.partyMember)
                return Hostile(v.relation);
            return true;
        }
        if (v.partyMember)
            return false;
        if (v.guildWar)
            return v.targetWarTeam == 2;
        return v.relation == 0;
    }
    if (v.targetKind == 2)
        return v.guildWar ? v.soccer : !v.heroBuff98;
    if (!player)
        return false;
    const bool heroFirstSide = v.heroSiegeSide >= 6 && v.heroSiegeSide <= 11;
    const bool heroSecondSide = v.heroSiegeSide == 12 || v.heroSiegeSide == 13;
    const bool targetFirstSide = v.targetSiegeSide >= 6 && v.targetSiegeSide <= 11;
    const bool targetSecondSide = v.targetSiegeSide == 12 || v.targetSiegeSide == 13;
    if (v.siegeRunning && ((heroFirstSide && targetSecondSide) || (heroSecondSide && targetFirstSide)))
        return !v.targetBuff18;
    if (v.heroBuff15to17) {
        if (!v.targetBuff15to17)
            return !v.targetBuff18;
    } else if (v.heroBuff14 && !v.targetBuff14) {
        return !v.targetBuff18;
    }
    if (Hostile(v.relation))
        return true;
    if (v.guildWar && v.targetPkLevel > 5 && v.sameGuildName && v.targetHasGuild)
        return false;
    if (v.duelRunning)
        return v.duelPlayer;
    if (v.heroBuff98)
        return false;
    if (v.guildWar)
        return v.targetWarTeam == 2 && !v.targetIsHero;
    if (v.targetPkLevel > 5 || (v.ctrlHeld && !v.targetIsHero && !v.protectedAlly))
        return true;
    if (v.inDevoduRedore)
        return !v.templePartyMember;
    return false;
}

}  // namespace GameLogic::HeroControl

bool CheckAttack()
{
    using namespace GameLogic::HeroControl;
    if (Hero == nullptr || CharactersClient == nullptr || SelectedCharacter < 0 ||
        SelectedCharacter >= kMaxCharactersClient)
        return false;
    const CHARACTER& t = CharactersClient[SelectedCharacter];
    const auto& services = GetHeroControlServices();
    AttackView v;
    v.itemOnCursor = services.itemOnCursor && services.itemOnCursor();
    v.nonAttackGm = (Hero->GmFlags & 0x28) != 0 && (Hero->GmFlags & 0x0C) != 0;
    v.targetIsHero = &t == Hero;
    v.targetDying = t.DeathTime > 0.0f;
    v.targetKind = t.Object.Kind;
    v.world = gMapManager.WorldActive;
    v.strifeMap = Gameplay::CharacterStats::IsStrifeMap(v.world);
    v.factionsDiffer = Hero->DudeInfluence != t.DudeInfluence;
    v.heroHasGuild = Hero->GuildMarkIndex >= 0;
    v.targetHasGuild = t.GuildMarkIndex >= 0;
    v.sameGuildName = Hero->GuildMarkIndex == t.GuildMarkIndex;
    v.relation = t.GuildRelationship;
    v.guildWar = EnableGuildWar;
    v.targetWarTeam = t.GuildWarSide;
    v.heroBuff98 = Hero->Object.Buff.isBuff(eBuffState{98});
    v.heroBuff14 = Hero->Object.Buff.isBuff(eBuffState{14});
    v.heroBuff15to17 = Hero->Object.Buff.isBuff({eBuffState{15}, eBuffState{16}, eBuffState{17}});
    v.targetBuff14 = t.Object.Buff.isBuff(eBuffState{14});
    v.targetBuff15to17 = t.Object.Buff.isBuff({eBuffState{15}, eBuffState{16}, eBuffState{17}});
    v.targetBuff18 = t.Object.Buff.isBuff(eBuffState{18});
    v.targetPkLevel = t.PkLevel;
    v.duelRunning = g_DuelMgr.IsDuelEnabled();
    return AttackAllowed(v);
}
