#include "Engine/Object/Animation/HeadAndGaze.h"

#include <cmath>
#include <cstdlib>

#include "Core/Random/Random.h"
#include "Core/Shell/FrameTiming.h"
#include "Engine/Object/Angles.h"
#include "Engine/Object/Animation/MotionFeel.h"
#include "Engine/Object/Animation/PlayerActionRules.h"
#include "Engine/Object/Animation/PlayerActions.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterManager.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/WorldObjects/ObjectActions.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"

namespace {

int s_heroNodder = -1;
float s_heroNodReplyIn = -1.0f;
float s_heroNodAttention = 0.0f;

constexpr float kNodSeconds = 0.9f;
constexpr float kPi = 3.14159265f;

bool Enhanced()
{
    return Engine::Characters::Detail::s_enhancedMovement;
}

float Dt()
{
    return FPS_ANIMATION_FACTOR / 25.0f;
}

int TileDistance(const CHARACTER& a, const CHARACTER& b)
{
    return std::max(std::abs(a.PositionX - b.PositionX), std::abs(a.PositionY - b.PositionY));
}

int RoundHalfAway(float v)
{
    return static_cast<int>(v < 0.0f ? v - 0.5f : v + 0.5f);
}

int SlotOf(const CHARACTER* c)
{
    return c == nullptr ? -1 : static_cast<int>(c - CharactersClient);
}

CHARACTER* ValidSlot(int slot)
{
    return slot >= 0 && slot < kMaxCharactersClient ? &CharactersClient[slot] : nullptr;
}

bool KindInSight(const CHARACTER* viewer, int slot, int kind, int range)
{
    const CHARACTER* other = ValidSlot(slot);
    return other != nullptr && other->Object.Live && other->Object.Kind == kind && InSight(viewer, other, range);
}

int Nearest(const CHARACTER* viewer, int kind, int closerThan, int range)
{
    int best = -1;
    int bestDistance = closerThan;
    for (int slot = 0; slot < kMaxCharactersClient; ++slot) {
        const CHARACTER& other = CharactersClient[slot];
        if (!other.Object.Live || other.Object.Kind != kind)
            continue;
        const int d = TileDistance(*viewer, other);
        if (d < bestDistance && InSight(viewer, &other, range)) {
            best = slot;
            bestDistance = d;
        }
    }
    return best;
}

int ChoosePlayerLook(CHARACTER* c)
{
    const int current = c->LookTarget;
    if (c->SafeZone == 0) {
        if (KindInSight(c, c->TargetIndex, 2, 6))
            return c->TargetIndex;
        if (KindInSight(c, current, 2, 6))
            return current;
        if (const int monster = Nearest(c, 2, 7, 6); monster >= 0)
            return monster;
    }
    if (KindInSight(c, current, 4, 4))
        return current;
    if (const int npc = Nearest(c, 4, 5, 4); npc >= 0)
        return npc;
    if (KindInSight(c, current, 1, 4))
        return current;
    return Nearest(c, 1, 5, 4);
}

void TakeOutBodyPitch(CHARACTER* c)
{
    c->Object.Angle[0] -= c->NodBodyPitch;
    c->NodBodyPitch = 0.0f;
}

bool HeroAlive()
{
    return Hero != nullptr && Hero->Object.Live && Hero->DeathTime == 0.0f;
}

void ClearGreetingWhenAway(CHARACTER* c)
{
    if (!c->Object.Visible || Hero == nullptr || TileDistance(*c, *Hero) > 8)
        c->NoddedAtHero = 0;
}

void StartGreeting(CHARACTER* c)
{
    OBJECT& o = c->Object;
    c->NoddedAtHero = 1;
    const BMD* body = Engine::Object::ActionRules::PlayerBody();
    const BMD* model = Models != nullptr && o.Type >= 0 && o.Type < kModelSlotCount ? &Models[o.Type] : nullptr;
    const bool playerLike = o.Type == kPlayerModelType ||
                            (model != nullptr && body != nullptr && model->NumActions == body->NumActions);
    if (playerLike) {
        const int base = gCharacterManager.GetBaseClass(c->Class);
        SetAction(&o, base == 2 || base == 5 || base == 7 ? 188 : 187);
    } else if (o.Kind == 4 && model != nullptr && model->NumActions >= 2 && o.CurrentAction == 0 &&
               model->Actions != nullptr && model->Actions[1].NumKeys >= 2 && model->Actions[1].PlaySpeed > 0.0f) {
        SetAction(&o, 1);
        c->GreetActionTime = static_cast<float>(model->Actions[1].NumKeys) / (25.0f * model->Actions[1].PlaySpeed);
    } else {
        c->NodTime = kNodSeconds;
    }
    c->NodCooldown = 10.0f;
    if (Hero == nullptr || !HeroAlive() || s_heroNodReplyIn >= 0.0f)
        return;
    const float toGreeter = CreateAngle2D(Hero->Object.Position, o.Position);
    if (FarAngle(Hero->Object.Angle[2], toGreeter, true) <= 60.0f) {
        s_heroNodder = SlotOf(c);
        s_heroNodReplyIn = Random::RangeFloat(1.6f, 2.8f);
        s_heroNodAttention = s_heroNodReplyIn + kNodSeconds + 0.4f;
    }
}

}  // namespace

bool InSight(const CHARACTER* viewer, const CHARACTER* other, int range)
{
    if (viewer == nullptr || other == nullptr || other == viewer || !other->Object.Live || other->DeathTime != 0.0f)
        return false;
    const int dx = other->PositionX - viewer->PositionX;
    const int dy = other->PositionY - viewer->PositionY;
    const int d = std::max(std::abs(dx), std::abs(dy));
    if (d > range)
        return false;
    const float direction = CreateAngle2D(viewer->Object.Position, other->Object.Position);
    if (FarAngle(viewer->Object.Angle[2], direction, true) >= 90.0f)
        return false;
    if (d < 2)
        return true;
    for (int k = 1; k < d; ++k) {
        const int x = viewer->PositionX + RoundHalfAway(static_cast<float>(k * dx) / static_cast<float>(d));
        const int y = viewer->PositionY + RoundHalfAway(static_cast<float>(k * dy) / static_cast<float>(d));
        if ((Engine::Object::ActionRules::TileAttribute(x, y) & Engine::Object::ActionRules::kSightBlockTile) != 0)
            return false;
    }
    return true;
}

namespace Engine::Characters {

CHARACTER* UpdateLookAt(CHARACTER* c)
{
    if (c == nullptr)
        return nullptr;
    switch (c->Object.Kind) {
    case 2:
        if (CHARACTER* t = ValidSlot(c->TargetIndex); t != nullptr && InSight(c, t, 8)) {
            c->LookTarget = c->TargetIndex;
            return t;
        }
        c->LookTarget = -1;
        return nullptr;
    case 4:
        if (Hero != nullptr && InSight(c, Hero, 4)) {
            c->LookTarget = static_cast<std::int16_t>(SlotOf(Hero));
            return Hero;
        }
        c->LookTarget = -1;
        return nullptr;
    case 1: {
        c->LookScanTime -= Dt();
        if (c->LookScanTime > 0.0f) {
            CHARACTER* t = ValidSlot(c->LookTarget);
            if (t != nullptr && InSight(c, t, t->Object.Kind == 2 ? 6 : 4))
                return t;
            c->LookTarget = -1;
            return nullptr;
        }
        c->LookScanTime = static_cast<float>(((c->Key % 8) + 8) % 8) * 0.03125f + 0.25f;
        c->LookTarget = static_cast<std::int16_t>(ChoosePlayerLook(c));
        return ValidSlot(c->LookTarget);
    }
    default:
        c->LookTarget = -1;
        return nullptr;
    }
}

void LookTowards(OBJECT* owner, const CHARACTER* target, float maxTurn)
{
    if (owner == nullptr || target == nullptr)
        return;
    const float a = CreateAngle2D(owner->Position, target->Object.Position);
    float turn = FarAngle(a, owner->Angle[2], false);
    turn = std::fmax(-maxTurn, std::fmin(maxTurn, turn));
    owner->HeadTargetAngle[0] = turn < 0.0f ? turn + 360.0f : turn;
    float pitch = (target->Object.Position[2] - (owner->Position[2] + 50.0f)) * 0.2f;
    if (pitch < 0.0f)
        pitch += 360.0f;
    owner->HeadTargetAngle[1] = pitch;
}

void UpdateNod(CHARACTER* c, bool allowGreeting)
{
    if (c == nullptr)
        return;
    OBJECT& o = c->Object;
    const float dt = Dt();
    if (c->GreetActionTime > 0.0f) {
        c->GreetActionTime -= dt;
        if (c->GreetActionTime <= 0.0f && o.CurrentAction == 1)
            SetAction(&o, 0);
    }
    c->NodCooldown = std::fmax(c->NodCooldown - dt, 0.0f);
    const bool isHero = c == Hero;
    if (!Enhanced()) {
        c->NodTime = 0.0f;
        c->LookedAtHeroTime = 0.0f;
        c->NoddedAtHero = 0;
        if (isHero) {
            s_heroNodReplyIn = -1.0f;
            s_heroNodAttention = 0.0f;
        }
        TakeOutBodyPitch(c);
        return;
    }
    if (allowGreeting && isHero) {
        s_heroNodAttention = std::fmax(s_heroNodAttention - dt, 0.0f);
        if (s_heroNodReplyIn >= 0.0f) {
            s_heroNodReplyIn -= dt;
            if (s_heroNodReplyIn < 0.0f && StandsOnFoot(c)) {
                c->NodTime = kNodSeconds;
                c->NodCooldown = 10.0f;
            }
        }
    } else if (allowGreeting) {
        if (o.Kind != 1 && o.Kind != 4) {
            c->LookedAtHeroTime = 0.0f;
            ClearGreetingWhenAway(c);
        } else if (c->DeathTime == 0.0f && Hero != nullptr && c->LookTarget == SlotOf(Hero)) {
            c->LookedAtHeroTime += dt;
            if (TileDistance(*c, *Hero) <= 2 && c->NoddedAtHero == 0 && c->LookedAtHeroTime >= 1.5f &&
                c->NodCooldown == 0.0f && StandsOnFoot(c))
                StartGreeting(c);
        } else {
            c->LookedAtHeroTime = 0.0f;
            ClearGreetingWhenAway(c);
        }
    } else if (isHero) {
        s_heroNodReplyIn = -1.0f;
    }
    if (c->NodTime > 0.0f && !StandsOnFoot(c))
        c->NodTime = 0.0f;
    if (c->NodTime <= 0.0f) {
        c->NodTime = 0.0f;
        TakeOutBodyPitch(c);
        return;
    }
    c->NodTime -= dt;
    const float s = c->NodTime > 0.0f ? std::sin((1.0f - c->NodTime / kNodSeconds) * kPi) : 0.0f;
    c->NodHeadPitch = -25.0f * s;
    o.HeadAngle[1] += c->NodHeadPitch;
    const float body = 5.0f * s;
    o.Angle[0] += body - c->NodBodyPitch;
    c->NodBodyPitch = body;
}

void UpdateNod(CHARACTER* c)
{
    UpdateNod(c, true);
}

void RemoveNod(CHARACTER* c)
{
    if (c == nullptr)
        return;
    c->Object.HeadAngle[1] -= c->NodHeadPitch;
    c->NodHeadPitch = 0.0f;
}

CHARACTER* HeroNodAttention()
{
    if (!Enhanced() || s_heroNodAttention <= 0.0f)
        return nullptr;
    CHARACTER* c = ValidSlot(s_heroNodder);
    return c != nullptr && c->Object.Live ? c : nullptr;
}

void ResetHeroLookForTests()
{
    s_heroNodder = -1;
    s_heroNodReplyIn = -1.0f;
    s_heroNodAttention = 0.0f;
}

}  // namespace Engine::Characters
