#include "Engine/Object/WorldObjects/AfterCharacterDraws.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Core/Random/Random.h"
#include "Engine/Object/Character.h"
#include "Engine/Object/Object.h"
#include "Engine/Object/WorldObjects/ObjectBlocks.h"
#include "Engine/Object/WorldObjects/PartObjectDrawing.h"
#include "Engine/Object/WorldObjects/WorldObjectHooks.h"
#include "Render/Models/ModelTable.h"
#include "Render/Models/ZzzBMD.h"
#include "Render/Terrain/TerrainCulling.h"
#include "World/MapManager/MapManager.h"

namespace WO = Engine::Object::WorldObjects;

namespace {

constexpr int kStorm = 407;
constexpr int kPkField = 63;
constexpr int kZivudezevizo1 = 65;
constexpr int kZivudezevizo2 = 66;
constexpr int kZivudezevizo4 = 68;
constexpr int kRodazoZiroriDuvar = 79;

/// Draw keys sent this frame; the capacity is kept between frames.
std::vector<std::uint64_t>& Sent()
{
    static std::vector<std::uint64_t> sent = [] {
        std::vector<std::uint64_t> v;
        v.reserve(256);
        return v;
    }();
    return sent;
}

bool IsOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

bool IsIceCity(int world)
{
    return world == 57 || world == 58 || world == 65;
}

bool InView(const OBJECT& o, float margin)
{
    return TestFrustrum2D(o.Position[0] * 0.01f, o.Position[1] * 0.01f, margin);
}

/// The worlds whose listed types are walked without the live and visibility
/// tests, and whether the object is one of them (handled) and in view.
bool IsWalkedType(const OBJECT& o, int world)
{
    if (world == 51)
        return o.Type == 89;
    if (IsIceCity(world))
        return o.Type == 76;
    if (world == kPkField || world == kZivudezevizo2)
        return IsOneOf(o.Type, {67, 68, 16});
    return false;
}

bool WalkedTypeInView(const OBJECT& o, int world)
{
    if (world == 51 && o.Type == 89)
        return InView(o, -400.0f);
    if ((world == 57 || world == 58) && o.Type == 76)
        return InView(o, -600.0f);
    if ((world == kPkField || world == kZivudezevizo2) && IsOneOf(o.Type, {67, 68, 16}))
        return InView(o, -600.0f);
    return false;
}

bool HiddenForHeroLevel(const OBJECT& o, int world)
{
    if (world != 2 || o.Type != 100)
        return false;
    const int baseClass = WO::HeroBaseClass();
    const int needed = baseClass == 3 || baseClass == 4 || baseClass == 6 ? 53 : 80;
    return WO::HeroLevel() < needed;
}

}  // namespace

namespace Engine::Object::WorldObjects {

int ObjectAfterImages(float frame, ObjectGhost (&out)[2])
{
    constexpr ObjectGhost kCopies[2] = {{0.2f, 1.4f}, {0.6f, 0.7f}};
    int count = 0;
    for (const ObjectGhost& copy : kCopies) {
        const float at = frame - copy.AnimationFrame;
        if (at > 0.0f)
            out[count++] = {copy.Alpha, at};
    }
    return count;
}

bool DrawsLateIn(int world)
{
    if ((world >= 37 && world <= 42) || world == 51 || world == 56 || gMapManager.IsDevoduRedore(world))
        return true;
    return IsIceCity(world) || world == kPkField || (world >= kZivudezevizo1 && world <= kZivudezevizo4) ||
           world == kRodazoZiroriDuvar || world == 80 || world == 81;
}

void ClearSentAfterCharacter()
{
    Sent().clear();
}

}  // namespace Engine::Object::WorldObjects

void SendAfterCharacter(const OBJECT* object)
{
    if (object == nullptr)
        return;
    const std::uint64_t key = Random::DrawKey(object);
    std::vector<std::uint64_t>& sent = Sent();
    if (std::find(sent.begin(), sent.end(), key) == sent.end())
        sent.push_back(key);
}

bool IsSentAfterCharacter(const OBJECT* object)
{
    if (object == nullptr)
        return false;
    const std::vector<std::uint64_t>& sent = Sent();
    return std::find(sent.begin(), sent.end(), Random::DrawKey(object)) != sent.end();
}

void Draw_RenderObject_AfterCharacter(OBJECT* object, bool /*transform*/, int /*select*/, int mode)
{
    if (object == nullptr || object->HiddenMesh == -2)
        return;
    if (const WO::DrawHook hook = WO::Hooks().renderAfterMesh)
        static_cast<void>(hook(*object, mode));
}

void RenderObject_AfterCharacter(OBJECT* object, bool transform, int select, int mode)
{
    if (Calc_RenderObject(object, transform, select, mode))
        Draw_RenderObject_AfterCharacter(object, transform, select, mode);
}

void RenderObjects_AfterCharacter()
{
    const int world = gMapManager.WorldActive;
    if (!WO::DrawsLateIn(world))
        return;
    const bool walkTypes = world == 51 || IsIceCity(world) || world == kPkField || world == kZivudezevizo2;
    const bool rezo = WO::IsRezoScene();
    const bool seesAll = WO::CameraSeesAll();
    for (_OBJECT_BLOCK& block : ObjectBlock) {
        if (rezo)
            for (OBJECT* o = block.Head; o != nullptr; o = o->Next)
                if (o->Type == kStorm)
                    RenderObject_AfterCharacter(o, false, 0, 0);
        if (walkTypes)
            for (OBJECT* o = block.Head; o != nullptr; o = o->Next)
                if (WalkedTypeInView(*o, world))
                    RenderObject_AfterCharacter(o, false, 0, 0);
        if (!block.Visible && !seesAll)
            continue;
        for (OBJECT* o = block.Head; o != nullptr; o = o->Next) {
            if (!o->Live || !IsSentAfterCharacter(o) || IsWalkedType(*o, world))
                continue;
            if (!o->Visible && !seesAll)
                continue;
            if (HiddenForHeroLevel(*o, world))
                continue;
            RenderObject_AfterCharacter(o, false, 0, 0);
        }
    }
}

void RenderObject_AfterImage(OBJECT* object, bool transform, int select, int /*unused*/)
{
    if (object == nullptr)
        return;
    ObjectGhost copies[2];
    const int count = WO::ObjectAfterImages(object->AnimationFrame, copies);
    for (int i = 0; i < count; ++i)
        RenderObject(object, transform, select, 0, &copies[i]);
    RenderObject(object, transform, select, 0, nullptr);
}

void RenderCharacter_AfterImage(CHARACTER* c, const _PART_t* part, const float* light, bool transform, int select,
                                float offset1, float offset2)
{
    if (c == nullptr || part == nullptr)
        return;
    OBJECT& own = c->Object;
    OBJECT copy = own;
    const Random::DrawnAs drawnAs(&copy, &own);
    float frames = 1.0f;
    if (Models != nullptr && own.Type >= 0 && own.Type < kModelSlotCount) {
        const BMD& model = Models[own.Type];
        if (model.Actions != nullptr && own.CurrentAction < model.NumActions &&
            model.Actions[own.CurrentAction].NumKeys > 0)
            frames = static_cast<float>(model.Actions[own.CurrentAction].NumKeys);
    }
    const struct {
        float alpha;
        float offset;
    } copies[2] = {{0.3f, offset1}, {0.5f, offset2}};
    for (const auto& ghost : copies) {
        const float frame = own.AnimationFrame - ghost.offset;
        if (!(frame > 0.0f))
            continue;
        copy.AnimationFrame = frame;
        for (int i = 0; i < 3; ++i)
            copy.Position[i] = own.StartPosition[i] + (own.Position[i] - own.StartPosition[i]) * frame / frames;
        copy.Alpha = ghost.alpha;
        Calc_ObjectAnimation(&copy, transform, select);
        RenderPartObject(&copy, part->Type, light, copy.Alpha, 2);
    }
    Calc_ObjectAnimation(&own, transform, select);
    RenderPartObject(&own, part->Type, light, own.Alpha, 2);
}
