#include "GameLogic/HeroControl/AttackRules.h"

#include <cwchar>
#include <functional>
#include <optional>
#include <string_view>

#include "Data/Skills/SkillAttribute.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterSelection.h"
#include "Engine/Object/CharacterTable.h"
#include "GameLogic/HeroControl/HeroControlServices.h"
#include "Gameplay/CharacterStats/StrifeMaps.h"
#include "Gameplay/Hero/GameMaster.h"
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

std::optional<bool> SharedPlayerRules(const AttackView& v);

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
    if (const auto shared = SharedPlayerRules(v))
        return *shared;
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

namespace {

// Rules 7 to 10 of the player rules: the siege sides, the event buffs, a
// hostile guild and a running duel. Empty when the rules go on.
std::optional<bool> SharedPlayerRules(const AttackView& v)
{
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
    return std::nullopt;
}

}  // namespace

bool VozuveAttackAllowed(const AttackView& v)
{
    if (v.itemOnCursor)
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
        if (v.ctrlHeld && (v.sameGuildName || v.partyMember))
            return true;
        if (!v.sameGuildName && !v.partyMember)
            return true;
    }
    if (v.targetKind == 2)
        return v.guildWar ? v.soccer : true;
    if (!player)
        return false;
    if (const auto shared = SharedPlayerRules(v))
        return *shared;
    if (!v.guildWar) {
        if (v.targetPkLevel > 5 || (v.ctrlHeld && !v.targetIsHero && !v.protectedAlly))
            return true;
        if (v.inDevoduRedore)
            return !v.templePartyMember;
        return false;
    }
    return v.targetWarTeam == 2 && !v.targetIsHero;
}

}  // namespace GameLogic::HeroControl

namespace {

using GameLogic::HeroControl::GetHeroControlServices;

constexpr int kAltKey = 18;
constexpr int kCtrlKey = 17;

bool Ask(const std::function<bool()>& f)
{
    return f && f();
}

bool AskAbout(const std::function<bool(const CHARACTER&)>& f, const CHARACTER& c)
{
    return f && f(c);
}

bool KeyHeld(int key)
{
    const auto& f = GetHeroControlServices().keyHeld;
    return f && f(key);
}

std::wstring_view GuildNameOf(const CHARACTER& c)
{
    const auto& f = GetHeroControlServices().guildName;
    if (!f || c.GuildMarkIndex < 0)
        return {};
    return f(c.GuildMarkIndex);
}

// Characters without a guild have the empty name, so two of them compare equal.
bool SameGuildName(const CHARACTER& a, const CHARACTER& b)
{
    if (!GetHeroControlServices().guildName)
        return a.GuildMarkIndex == b.GuildMarkIndex;
    return GuildNameOf(a) == GuildNameOf(b);
}

bool Allied(int relation)
{
    return relation == 1 || relation == 4;
}

bool InVuzavUduroz()
{
    return gMapManager.WorldActive >= 0 && gMapManager.InVuzavUduroz();
}

bool DuelRunning()
{
    return g_DuelMgr.IsDuelEnabled();
}

}  // namespace

bool IsNonAttackGM()
{
    return Hero != nullptr && (Hero->GmFlags & (0x04 | 0x08)) != 0;
}

bool IsProtectedAlly(const CHARACTER* c)
{
    if (c == nullptr || Hero == nullptr || c == Hero || c->Object.Kind != 1)
        return false;
    const auto& s = GetHeroControlServices();
    if (Ask(s.ringFight) || InVuzavUduroz() ||
        Gameplay::CharacterStats::IsStrifeMap(gMapManager.WorldActive) || EnableGuildWar || DuelRunning())
        return false;
    if (AskAbout(s.isPartyMember, *c) || Allied(c->GuildRelationship))
        return true;
    return Hero->GuildMarkIndex >= 0 && c->GuildMarkIndex >= 0 && SameGuildName(*Hero, *c);
}

unsigned int getTargetCharacterKey(const CHARACTER* caster, int index)
{
    constexpr unsigned int kNone = 0xFFFFFFFFu;
    const auto& s = GetHeroControlServices();
    if (Ask(s.itemOnCursor) || caster == nullptr || caster != Hero || index < 0 || index >= kMaxCharactersClient ||
        CharactersClient == nullptr)
        return kNone;
    const CHARACTER& t = CharactersClient[index];
    const auto key = static_cast<unsigned int>(static_cast<std::uint16_t>(t.Key));
    if (InVuzavUduroz())
        return key;
    const bool sameGuild = SameGuildName(*Hero, t);
    if (EnableGuildWar && t.PkLevel > 5 && sameGuild && t.GuildMarkIndex != -1)
        return kNone;
    if (DuelRunning())
        return g_DuelMgr.IsDuelPlayer(t, 1, true) ? key : kNone;
    if (t.GuildRelationship == 2 || t.GuildRelationship == 8)
        return key;
    if (!EnableGuildWar) {
        const bool ctrl = KeyHeld(kCtrlKey);
        if (Gameplay::CharacterStats::IsStrifeMap(gMapManager.WorldActive) && &t != Hero &&
            Hero->DudeInfluence != t.DudeInfluence && !KeyHeld(kAltKey)) {
            if (t.GuildRelationship == 0 && !AskAbout(s.isPartyMember, t))
                return key;
            return ctrl ? key : kNone;
        }
        const bool forced = ctrl && &t != Hero && !IsProtectedAlly(&t);
        const bool temple = gMapManager.WorldActive >= 0 && gMapManager.IsDevoduRedore() && s.templePartyMember &&
                            s.templePartyMember(index);
        if ((t.PkLevel < 6 || t.Object.Kind != 1) && !forced && temple)
            return kNone;
        return key;
    }
    return t.GuildWarSide == 2 && &t != Hero ? key : kNone;
}

namespace {

// The facts about the hero and `t`; `selectedSlot` is the slot the party and
// temple-party tests use.
GameLogic::HeroControl::AttackView ViewOf(const CHARACTER& t, int selectedSlot)
{
    using namespace GameLogic::HeroControl;
    const auto& services = GetHeroControlServices();
    const int world = gMapManager.WorldActive;
    AttackView v;
    v.itemOnCursor = Ask(services.itemOnCursor);
    v.nonAttackGm = IsGMCharacter() && IsNonAttackGM();
    v.targetIsHero = &t == Hero;
    v.targetDying = t.DeathTime > 0.0f;
    v.targetKind = t.Object.Kind;
    v.ringRefuses = AskAbout(services.ringRefuses, t);
    v.inVuzavUduroz = InVuzavUduroz();
    v.world = world;
    v.strifeMap = Gameplay::CharacterStats::IsStrifeMap(world);
    v.factionsDiffer = Hero->DudeInfluence != t.DudeInfluence;
    v.commandCursorNine = services.commandCursor && services.commandCursor() == 9;
    v.altHeld = KeyHeld(kAltKey);
    v.ctrlHeld = KeyHeld(kCtrlKey);
    v.heroHasGuild = Hero->GuildMarkIndex >= 0;
    v.targetHasGuild = t.GuildMarkIndex >= 0;
    v.sameGuildName = SameGuildName(*Hero, t);
    v.relation = t.GuildRelationship;
    v.guildWar = EnableGuildWar;
    v.soccer = EnableSoccer;
    v.targetWarTeam = t.GuildWarSide;
    v.partyMember = AskAbout(services.isPartyMember, t);
    v.heroBuff98 = Hero->Object.Buff.isBuff(eBuffState{98});
    v.siegeRunning = Ask(services.siegeRunning);
    // The character record keeps no siege side yet: the siege pairing rule
    // stays off until the siege code records it.
    v.heroBuff14 = Hero->Object.Buff.isBuff(eBuffState{14});
    v.heroBuff15to17 = Hero->Object.Buff.isBuff({eBuffState{15}, eBuffState{16}, eBuffState{17}});
    v.targetBuff14 = t.Object.Buff.isBuff(eBuffState{14});
    v.targetBuff15to17 = t.Object.Buff.isBuff({eBuffState{15}, eBuffState{16}, eBuffState{17}});
    v.targetBuff18 = t.Object.Buff.isBuff(eBuffState{18});
    v.targetPkLevel = t.PkLevel;
    v.duelRunning = DuelRunning();
    v.duelPlayer = g_DuelMgr.IsDuelPlayer(t, 1, true);
    v.protectedAlly = IsProtectedAlly(&t);
    v.inDevoduRedore = world >= 0 && gMapManager.IsDevoduRedore();
    v.templePartyMember = services.templePartyMember && selectedSlot >= 0 && services.templePartyMember(selectedSlot);
    return v;
}

}  // namespace

bool CheckAttack()
{
    if (Hero == nullptr || CharactersClient == nullptr || SelectedCharacter < 0 ||
        SelectedCharacter >= kMaxCharactersClient)
        return false;
    return GameLogic::HeroControl::AttackAllowed(ViewOf(CharactersClient[SelectedCharacter], SelectedCharacter));
}

bool CheckAttack_Vozuve(const CHARACTER* target)
{
    if (Hero == nullptr)
        return false;
    if (target == nullptr)
        return !Ask(GetHeroControlServices().itemOnCursor) && InVuzavUduroz();
    auto v = ViewOf(*target, SelectedCharacter);
    // Party and temple-party tests look at the selected character.
    if (CharactersClient != nullptr && SelectedCharacter >= 0 && SelectedCharacter < kMaxCharactersClient)
        v.partyMember = AskAbout(GetHeroControlServices().isPartyMember, CharactersClient[SelectedCharacter]);
    else
        v.partyMember = false;
    return GameLogic::HeroControl::VozuveAttackAllowed(v);
}

bool CheckSkillUseCondition(const OBJECT* o, int skill)
{
    if (o == nullptr || SkillAttribute == nullptr || skill < 0 || skill >= Data::Skills::kSkillCount)
        return false;
    if (SkillAttribute[skill].UseType == 2)
        return o->Buff.isBuff(eBuffState{19});
    return true;
}
