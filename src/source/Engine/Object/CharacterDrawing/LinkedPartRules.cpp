#include "Engine/Object/CharacterDrawing/LinkedPartRules.h"

#include <algorithm>

#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterDrawing/CharacterEffectServices.h"
#include "Engine/Object/CharacterMachine.h"
#include "Engine/Object/CharacterManager.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "World/MapManager/MapManager.h"

namespace Engine::Object {
namespace {

constexpr int kPlayerBody = 1198;
constexpr int kBuffHidden = 27;

bool Between(int v, int low, int high)
{
    return v >= low && v <= high;
}

bool IsPlayerBody(const OBJECT* o)
{
    return o != nullptr && o->Type == kPlayerBody;
}

bool IsShield(int type)
{
    return Between(type, 4278, 4789);
}

int BaseClassOf(const CHARACTER* c)
{
    return gCharacterManager.GetBaseClass(c->Class);
}

bool InArmourOfTheDarkRobe(const CHARACTER* c)
{
    const int armour = c->BodyParts[BODYPART_ARMOR].Type;
    return BaseClassOf(c) == 6 && (Between(armour, 5361, 5363) || armour == 5375);
}

bool HidesIdentity()
{
    return gMapManager.HidesPlayerIdentity();
}

struct BackRow {
    std::array<float, 3> angles;
    std::array<float, 3> translation;
};

BackRow BackRowOf(const CHARACTER* c, int type, const float* offset)
{
    const bool guardian = Between(c->MonsterIndex, 132, 134);
    if (guardian && (type == 3776 || type == 1225))
        return {{90, 0, 90}, {0, 80, 120}};
    if (guardian && type == 3272)
        return {{10, 0, 0}, {0, 110, 80}};
    if (guardian)
        return {{0, 0, 0}, {0, 0, 0}};  // the guardians carry no other model on the back
    switch (type) {
    case 627:
        return {{offset[0], offset[1], offset[2]}, {15, -5, 0}};
    case 7400:
        return {{0, 90, 0}, {10, -15, 0}};
    case 3262:
    case 3263:
    case 3264:
    case 3265:
    case 3266:
    case 3267:
    case 3268:
    case 3270:
    case 3272:
    case 3273:
        return {{0, 20, 180}, {-10, 8, 40}};
    case 3269:
    case 3271:
        return {{70, 0, 90}, {-10, 5, 10}};
    case 557:
        return {{0, -90, 0}, {30, 0, 20}};
    case 558:
        return {{0, -90, 0}, {30, 0, -20}};
    case 559:
    case 560:
        return {{0, -90, 0}, {5, -20, 0}};
    case 561:
        return {{0, 90, 180}, {20, 15, -10}};
    case 562:
        return {{0, 90, 180}, {20, 15, 10}};
    case 563:
        return {{180, -90, 0}, {28, 20, 0}};
    case 564:
        return {{0, 90, 180}, {25, 5, -5}};
    case 565:
        return {{0, 90, 180}, {25, 5, 5}};
    case 3775:
        return {{110, 180, 90}, {-10, 5, -10}};
    case 3274:
        return {{-60, 0, -80}, {-5, 20, 0}};
    case 3277:
        return {{-60, 0, -80}, {-5, 20, -5}};
    case 3278:
        return {{90, 0, -80}, {10, 20, -5}};
    case 4294:
        return {{30, 0, 90}, {-20, 0, -20}};
    case 4292:
    case 4293:
        return {{50, 0, 90}, {-28, 0, -25}};
    case 4284:
        return {{30, 0, 90}, {-15, 0, -25}};
    default:
        break;
    }
    if (Between(type, 3254, 3765) || type == 3774)
        return {{70, 0, 90}, {-10, 5, 10}};
    if (IsShield(type))
        return {{70, 0, 90}, {-10, 0, 0}};
    if (type < 7390)
        return {{70, 0, 90}, {-20, 5, 40}};
    return {{0, 90, 0}, {-47, -7, 0}};
}

struct Piece {
    int type = -1;  // item type, -1 missing
    int level = 0;
};

}  // namespace

bool AreWeaponsOnBack(const CHARACTER* c, const OBJECT* o)
{
    if (gMapManager.InDederUvover() || gMapManager.InVuzavUduroz())
        return false;
    if (c->SafeZone != 0)
        return true;
    const int action = o->CurrentAction;
    if (Between(action, 187, 218))
        return true;
    const int world = gMapManager.WorldActive;
    return (action == 24 || action == 33) && (world == 7 || gMapManager.InRuzivu() || world == 67);
}

bool IsBackItem(const CHARACTER* c, int type)
{
    if (gCharacterManager.GetEquipedBowType(c) != 0)
        return true;
    return Between(type, 1206, 4789) && !GetCharacterEffectServices().isSummonerBook(type);
}

bool DrawsWeaponOnBack(const CHARACTER* c, const OBJECT* o, int hand)
{
    if (!IsPlayerBody(o) || hand < 0 || hand > 1 || c->Weapons[hand].Type == -1)
        return false;
    bool result = false;
    const bool onBack = AreWeaponsOnBack(c, o);
    for (int h = 0; h <= hand; ++h) {
        if (c->Weapons[h].Type == -1)
            continue;
        const int model = BackWeaponType(c, o, h);
        if (onBack || GetCharacterEffectServices().isAmmunition(model)) {
            if (IsBackItem(c, model))
                result = true;
        } else {
            result = false;
        }
    }
    return result;
}

int BackWeaponType(const CHARACTER* c, const OBJECT* o, int hand)
{
    if (hand == 0 && IsSkeletonGuard(o))
        return 3263;
    return c->Weapons[hand].Type;
}

_PART_t BackWeaponPart(const CHARACTER* c)
{
    _PART_t part = c->Wing;
    part.PartAction = 0;
    part.PartPriorAction = 0;
    part.PartFrame = 0.0f;
    part.PartPriorFrame = 0.0f;
    part.PlaySpeed = 0.0f;
    return part;
}

bool IsSkeletonGuard(const OBJECT* o)
{
    return o != nullptr && o->Kind == 4 && gMapManager.WorldActive == 0 && IsPlayerBody(o) &&
           Between(o->SubType, 245, 247);
}

bool IsLinkedCape(int type)
{
    return type == 7390 || Between(type, 7400, 7402);
}

bool IsFlying(const OBJECT* o)
{
    return o->CurrentAction == 34 || o->CurrentAction == 35;
}

int DederUvoverQuestItem(const CHARACTER* c)
{
    if (!gMapManager.InDederUvover())
        return 0;
    switch (c->HeadMarkType) {
    case 1:
        return 3776;
    case 2:
        return 1225;
    case 3:
        return 3272;
    default:
        return 0;
    }
}

float QuestItemPlaySpeed(const OBJECT* o)
{
    return IsFlying(o) ? 1.0f : 0.25f;
}

void ImpOffset(const CHARACTER* c, float* out)
{
    const bool robe = InArmourOfTheDarkRobe(c);
    out[0] = 20.0f;
    out[1] = robe ? -5.0f : 0.0f;
    out[2] = robe ? 20.0f : 0.0f;
}

bool DrawsAttachments(const CHARACTER* c)
{
    const OBJECT& o = c->Object;
    if (o.Buff.isBuff(kBuffHidden))
        return false;
    return Models != nullptr && o.Type >= 0 && o.Type < kModelSlotCount && Models[o.Type].NumActions != 0;
}

int DrawBranchOf(const CHARACTER* c)
{
    const OBJECT& o = c->Object;
    const bool body = IsPlayerBody(&o);
    const int sub = o.SubType;
    const bool companions = Between(sub, 196, 198) || Between(sub, 245, 247);
    if (o.Kind == 4 && gMapManager.WorldActive == 0) {
        if (!body)
            return c->Transformed != 0 ? 0 : 3;
        if (companions)
            return 0;
    }
    if (o.Kind == 1) {
        if (!body)
            return c->Transformed != 0 ? 0 : (HidesIdentity() ? 2 : 3);
        if (BaseClassOf(c) == 6 &&
            (sub == 199 || sub == 245 || sub == 248 || sub == 249 || sub == 538 || sub == 556))
            return 1;
        if (Between(sub, 195, 199) || Between(sub, 245, 249) || sub == 257 || sub == 258 || sub == 538 ||
            sub == 556)
            return 0;
    } else if (body && companions) {
        return 0;
    }
    if (c->Transformed != 0)
        return 0;
    return o.Kind == 1 && HidesIdentity() ? 2 : 3;
}

Cloak CloakOf(const CHARACTER* c, const OBJECT* o)
{
    Cloak cloak;
    const int base = BaseClassOf(c);
    const bool classWithCape = c->Class == 3 || base == 4 || base == 6 || base == 7;
    cloak.drawsCape = classWithCape && IsPlayerBody(o) && (c->Transformed == 0 || IsPlayerBody(&c->Object));
    if (c->MonsterIndex == 55 || c->MonsterIndex == 361)
        cloak.drawsCape = true;
    if (Between(c->MonsterIndex, 529, 539) || HidesIdentity())
        cloak.drawsCape = false;
    if (c->GuildMarkIndex < 0)
        return cloak;

    auto& services = GetCharacterEffectServices();
    const auto sides = services.capeSides();
    auto paint = [&](float r, float g, float b) {
        cloak.drawsCape = true;
        cloak.tint[0] = r;
        cloak.tint[1] = g;
        cloak.tint[2] = b;
    };
    const std::wstring guild = services.guildNameOf(*c);
    if (sides.soccer && !guild.empty()) {
        const std::wstring heroGuild = Hero != nullptr ? services.guildNameOf(*Hero) : std::wstring();
        if (guild == heroGuild)
            sides.heroSoccerBlue ? paint(0.0f, 0.2f, 1.0f) : paint(1.0f, 0.2f, 0.0f);
        else if (guild == services.guildWarName())
            sides.heroSoccerBlue ? paint(1.0f, 0.2f, 0.0f) : paint(0.0f, 0.2f, 1.0f);
    }
    if (sides.soccerObserver && !guild.empty()) {
        if (guild == services.soccerTeamName(0))
            paint(1.0f, 0.2f, 0.0f);
        else if (guild == services.soccerTeamName(1))
            paint(0.0f, 0.2f, 1.0f);
    }
    if (sides.duel) {
        const int player = services.duelPlayerOf(*c);
        if (player == 1)
            paint(1.0f, 0.2f, 0.0f);
        else if (player == 0)
            paint(0.0f, 0.2f, 1.0f);
    }
    return cloak;
}

bool FullSetOf(const CHARACTER* c, int& minLevel, bool& counts)
{
    const int base = BaseClassOf(c);
    std::array<Piece, 5> pieces{};
    std::size_t count = 0;
    int armourType = -1;
    if (c == Hero && CharacterMachine != nullptr) {
        const tagITEM* equipment = CharacterMachine->Equipment;
        for (int slot : {EQUIPMENT_BOOTS, EQUIPMENT_GLOVES, EQUIPMENT_PANTS, EQUIPMENT_ARMOR, EQUIPMENT_HELM}) {
            if ((slot == EQUIPMENT_GLOVES && base == 6) || (slot == EQUIPMENT_HELM && base == 3))
                continue;
            pieces[count++] = {equipment[slot].Type, static_cast<int>(equipment[slot].Level)};
        }
        armourType = equipment[EQUIPMENT_ARMOR].Type;
    } else {
        for (int slot : {BODYPART_BOOTS, BODYPART_GLOVES, BODYPART_PANTS, BODYPART_ARMOR, BODYPART_HELM}) {
            if (base == 3 && (slot == BODYPART_ARMOR || slot == BODYPART_HELM))
                break;
            const _PART_t& part = c->BodyParts[slot];
            pieces[count++] = {part.Type == -1 ? -1 : part.Type - 1206, part.Level & 0x0F};
        }
        const int armour = c->BodyParts[BODYPART_ARMOR].Type;
        armourType = armour == -1 ? -1 : armour - 1206;
    }

    minLevel = 0;
    counts = true;
    for (std::size_t i = 0; i < count; ++i)
        if (pieces[i].type < 0)
            return false;
    const int index = pieces[0].type % 512;
    int lowest = pieces[0].level;
    for (std::size_t i = 0; i < count; ++i) {
        lowest = std::min(lowest, pieces[i].level);
        if (pieces[i].level < 9 || pieces[i].type % 512 != index) {
            minLevel = 0;
            return false;
        }
    }
    minLevel = lowest;
    if (base == 3) {
        static constexpr int kCountingArmours[] = {4111, 4116, 4119, 4128, 4133, 4143, 4144};
        counts = std::find(std::begin(kCountingArmours), std::end(kCountingArmours), armourType) !=
                 std::end(kCountingArmours);
    }
    return true;
}

BackPlacement BackPlacementOf(const CHARACTER* c, int type, const float* offset, bool primaryHand, float scale)
{
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    const BackRow row = BackRowOf(c, type, offset != nullptr ? offset : zero);
    BackPlacement placement;
    placement.angles = row.angles;
    placement.translation = row.translation;
    placement.scale = scale;
    const bool common = GetCharacterEffectServices().isZevazuvazarCommonWeapon(c->Class, type);
    if (common) {
        placement.translation[1] += 10.0f;
        placement.translation[2] += 25.0f;
        placement.scale = 0.9f;
    }
    if (!primaryHand && !IsShield(type) && type != 3274) {
        placement.secondHand = true;
        placement.secondAngles = {145.0f, 0.0f, common ? 265.0f : 275.0f};
        placement.secondTranslation = {0.0f, common ? 17.0f : 10.0f, -30.0f};
    }
    return placement;
}

}  // namespace Engine::Object
