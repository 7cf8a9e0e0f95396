#include "Engine/Object/Animation/StopActions.h"

#include <string>

#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Animation/AnimationServices.h"
#include "Engine/Object/Animation/PlayerActionRules.h"
#include "Engine/Object/Animation/PlayerActions.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/WorldObjects/ObjectActions.h"
#include "World/MapManager/MapManager.h"

namespace {

using Engine::Object::GetAnimationServices;

int g_iOldPositionX = -1;
int g_iOldPositionY = -1;
float g_fStopTime = 0.0f;
Engine::Object::AnimateAgain g_animateAgain = nullptr;

constexpr std::size_t kChatLimit = 511;

int R(int n)
{
    return Random::Rand() % n;
}

bool InRange(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

bool ReturnsToStand(int a)
{
    return InRange(a, 0, 14) || InRange(a, 38, 71) || a == 73 || a == 76 || a == 78 || InRange(a, 80, 109) ||
           InRange(a, 122, 142) || InRange(a, 145, 230) || InRange(a, 247, 258) || InRange(a, 262, 269) ||
           InRange(a, 274, 286) || InRange(a, 289, 302);
}

void BloodOnce(CHARACTER* c, OBJECT* o)
{
    if (c->BloodShown != 0)
        return;
    c->BloodShown = 1;
    GetAnimationServices().createBlood(*o);
}

void Say(CHARACTER* c, std::wstring text)
{
    if (text.empty())
        return;
    if (text.size() > kChatLimit)
        text.resize(kChatLimit);
    GetAnimationServices().createChat(*c, text);
}

int RandomIdle(const OBJECT& o, int ended)
{
    const int type = o.Type;
    if (type == 1180)
        return 0;
    if (type == 1084 || type == 1085)
        return R(16) > 11 ? 1 + R(2) : 0;
    if (type == 1153 || type == 1193)
        return R(5) == 4 ? 1 : 0;
    if (type == 1162 || type == 1163 || type == 1183 || type == 1194)
        return R(5) == 4 && ended != 1 ? 1 : 0;
    if (type == 1167)
        return R(3) == 2 && ended == 0 ? 1 + R(3) : 0;
    if (type == 1168)
        return R(3) == 2 && ended != 1 ? 1 : 0;
    if (InRange(type, 1169, 1172))
        return R(5) < 3 ? 2 + R(3) : 0;
    if (InRange(type, 1173, 1176))
        return R(5) < 3 ? 2 + R(3) : 1;
    if (type == 1181)
        return R(3) == 2 && (ended == 0 || ended > 2) ? 1 + R(2) : 0;
    if (type == 1187 || type == 1188 || type == 1190 || type == 1191)
        return R(5) == 4 ? 1 + R(2) : 0;
    if (type == 1189 || type == 1192)
        return R(5) < 3 ? 0 : 1 + R(2);
    return R(2);
}

}  // namespace

void PlayerStopAnimationSetting(CHARACTER* c, OBJECT* o)
{
    if (c == nullptr || o == nullptr)
        return;
    const int ended = o->CurrentAction;
    if (ReturnsToStand(ended)) {
        SetPlayerStop(c, true);
    } else if (ended == 72) {
        o->AnimationFrame = 0.0f;
    } else if (ended == 231 || ended == 232) {
        BloodOnce(c, o);
    }
}

void PlayerNpcStopAnimationSetting(CHARACTER* c, OBJECT* o)
{
    if (c == nullptr || o == nullptr)
        return;
    if (o->CurrentAction != 1) {
        SetAction(o, 1);
    } else {
        const int r = R(100);
        int action = 1;
        if (InRange(r, 80, 84))
            action = 191;
        else if (InRange(r, 85, 89))
            action = 193;
        else if (InRange(r, 90, 94))
            action = 205;
        else if (r >= 95)
            action = 199;
        SetAction(o, action);
    }
    auto& services = GetAnimationServices();
    if (auto line = services.playerNpcLineAtStop(gMapManager.WorldActive, o->PriorAction != o->CurrentAction))
        Say(c, std::move(*line));
}

void EtcStopAnimationSetting(CHARACTER* c, OBJECT* o)
{
    if (c == nullptr || o == nullptr)
        return;
    auto& services = GetAnimationServices();
    const int type = o->Type;
    const int ended = o->CurrentAction;
    if (type == 233) {
        o->CurrentAction = 1;
        return;
    }
    if (services.castleMonsterStop(*c, *o)) {
        if (g_animateAgain != nullptr)
            g_animateAgain(c, o);
        return;
    }
    if (type == 40 && gMapManager.WorldActive == 1) {
        SetAction(o, 0);
        return;
    }
    if (InRange(type, 168, 175))
        return;
    if (InRange(type, 680, 1079)) {
        if (ended == 6) {
            BloodOnce(c, o);
            return;
        }
        if (services.isAttackAnimation(*c, ended))
            services.monsterAttackEnded(*c);
        if (ended == 1 || ended == 3 || ended == 4 || ended == 5 || ended == 8 || ended == 9 || ended == 11)
            SetAction(o, 0);
        if (o->CurrentAction == 7 && (type == 798 || type == 799 || type == 830))
            SetAction(o, 0);
        return;
    }
    if (type == 1152) {
        const int r = R(16);
        if (r <= 3 && o->SubType == 0) {
            SetAction(o, 1);
            o->SubType = 1;
        } else {
            SetAction(o, 0);
            o->SubType = 0;
        }
        return;
    }
    SetAction(o, RandomIdle(*o, ended));
}

void OnlyNpcChatProcess(CHARACTER* c, OBJECT* o)
{
    if (c == nullptr || o == nullptr || o->Kind != 4)
        return;
    if (!Engine::Object::RandFpsCheck(2))
        return;
    auto& services = GetAnimationServices();
    const int type = o->Type;
    if (type == 1083 && gMapManager.InBattleCastle())
        return;
    if (type == 1083 || type == 1089 || type == 1091 || (type == kPlayerModelType && c->MonsterIndex == 257))
        Say(c, services.npcStandingLine(type));
}

void CalcStopTime()
{
    if (!gMapManager.InVuzavUduroz() || Hero == nullptr)
        return;
    const int x = Hero->PositionX;
    const int y = Hero->PositionY;
    if (x != g_iOldPositionX || y != g_iOldPositionY) {
        g_iOldPositionX = x;
        g_iOldPositionY = y;
        g_fStopTime = static_cast<float>(WorldTime);
        return;
    }
    if ((static_cast<float>(WorldTime) - g_fStopTime) / 1000000.0f < 10.0f)
        return;
    if ((Engine::Object::ActionRules::TileAttribute(x, y) & Engine::Object::ActionRules::kReportPositionTile) != 0)
        GetAnimationServices().sendVuzavUdurozPosition(x, y);
    g_fStopTime = static_cast<float>(WorldTime);
}

namespace Engine::Object {

void SetAnimateAgain(AnimateAgain step)
{
    g_animateAgain = step;
}

void ResetStopTimeForTests()
{
    g_iOldPositionX = -1;
    g_iOldPositionY = -1;
    g_fStopTime = 0.0f;
}

}  // namespace Engine::Object
