#include "Engine/Object/WorldObjects/GroundItemDrops.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "Audio/DSPlaySound.h"
#include "Core/Math/LegacyMath.h"
#include "Core/Platform/LocalSettings.h"
#include "Core/Random/LegacyRandom.h"
#include "Core/Shell/FrameTiming.h"
#include "Core/Utilities/Log/Log.h"
#include "Data/Items/ItemEnums.h"
#include "Engine/Items/ItemDrops.h"
#include "Engine/Object/Angles.h"
#include "Engine/Object/ItemKindServices.h"
#include "Engine/Object/Object.h"
#include "Engine/Object/WorldObjects/ItemObjects.h"
#include "Engine/Object/WorldObjects/ObjectDrawing.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Drawing/Primitives3D.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "Render/Effects/Pools/Particles.h"
#include "Render/Effects/WorldSprites.h"
#include "Render/Items/DropBeams.h"
#include "Render/Items/GroundDisplay.h"
#include "Render/Terrain/TerrainLighting.h"
#include "Render/Terrain/ZzzLodTerrain.h"

namespace WO = Engine::Object::WorldObjects;

namespace {

constexpr int kBoxModel = 8386;
constexpr int kBoxModelPlain = 9544;
constexpr int kBoxModelSecond = 9545;
constexpr int kGroundEffectModels[2] = {9552, 9553};
constexpr int kShinyParticle = 32113;
constexpr int kBeamSprite = 32467;
constexpr int kBeamFootSprite = 32002;
constexpr int kRingSprite = 32113;

bool ValidSlot(int slot, const char* what)
{
    if (slot >= 0 && slot < kMaxGroundItems)
        return true;
    SPDLOG_LOGGER_WARN(vaar::log::Get("network"), "{}: ground place {} is outside the table of {}; ignored", what,
                       slot, kMaxGroundItems);
    return false;
}

bool IsAnyWing(const tagITEM& item)
{
    const auto& kinds = Engine::Object::GetItemKindServices();
    for (const auto* test : {&kinds.isSecondTierWingExceptCape, &kinds.isSecondTierCape, &kinds.isThirdTierWing,
                             &kinds.isThirdTierCape}) {
        if (*test && (*test)(item.Type))
            return true;
    }
    return false;
}

bool IsJewel(const tagITEM& item)
{
    const auto& kinds = Engine::Object::GetItemKindServices();
    return kinds.isJewel && kinds.isJewel(item.Type);
}

/// Live, typed, defaulted and placed; the height is set by the caller.
void Place(ITEM_t& place, int modelType, const float position[3])
{
    OBJECT& o = place.Object;
    o.Initialize();
    o.Live = true;
    o.SubType = 1;
    o.Type = modelType;
    ItemObjectAttribute(&o);
    for (int i = 0; i < 3; ++i) {
        o.BoundingBoxMin[i] = -30.0f;
        o.BoundingBoxMax[i] = 30.0f;
        o.Position[i] = position[i];
    }
}

void Toss(OBJECT& o, bool dropped)
{
    const float ground = RequestTerrainHeight(o.Position[0], o.Position[1]);
    if (dropped) {
        o.Gravity = 20.0f;
        o.Position[2] = ground + 180.0f;
    } else {
        o.Position[2] = ground;
    }
}

}  // namespace

namespace Engine::Object::WorldObjects {

GroundItemServices& GetGroundItemServices()
{
    static GroundItemServices services{IsJewel, IsAnyWing, [](int) { return false; }};
    return services;
}

void ResetGroundItemServices()
{
    GetGroundItemServices() = {IsJewel, IsAnyWing, [](int) { return false; }};
}

int DropSoundOf(const tagITEM& item)
{
    const auto& services = GetGroundItemServices();
    if (services.isJewel && services.isJewel(item))
        return 69;
    if (item.Type == 7209)
        return 721;
    return 30;
}

int GroundModelOf(const ITEM_t& place)
{
    const int type = place.Object.Type;
    if (type != kBoxModel)
        return type;
    if (place.Item.Type == 6675 || place.Item.Level == 0)
        return kBoxModelPlain;
    if (place.Item.Level == 2)
        return kBoxModelSecond;
    return type;
}

CoinHeap CoinHeapOf(std::uint32_t amount)
{
    const int n = static_cast<int>(std::sqrt(static_cast<double>(amount)));
    if (n > 25)
        return {12, 32};
    const int coins = std::max(n / 2, 3);
    return {coins, coins + 20};
}

CoinPlacement CoinAt(int coin, int place, int spread)
{
    const int reach = static_cast<int>(static_cast<float>(spread) * 0.35f);
    CoinPlacement placement;
    placement.turn = static_cast<float>(RandomTable[(coin + 20 * place) % 100] % 360);
    placement.distance = reach > 0 ? static_cast<float>(RandomTable[(coin + place) % 100] % reach) : 0.0f;
    return placement;
}

int DropBeamSprites(int kind, const float position[3], double timeMs, bool reducedMotion,
                    BeamSprite (&out)[kMaxBeamSprites])
{
    const Render::Items::DropBeamStyle style = Render::Items::StyleFor(kind);
    if (!(style.height > 0.0f))
        return 0;
    const float pulse =
        reducedMotion ? 1.0f : Render::Items::DropBeamPulse(static_cast<std::int64_t>(std::floor(timeMs)));
    float c1[3];
    float c2[3];
    for (int i = 0; i < 3; ++i) {
        c1[i] = pulse * style.color[i];
        c2[i] = pulse * (0.4f * style.color[i] + 0.6f);
    }
    const float h = style.height;
    const float w = style.width;
    int count = 0;
    auto add = [&](int texture, float z, float width, float height, const float color[3], float rotation) {
        BeamSprite& s = out[count++];
        s.texture = texture;
        s.position[0] = position[0];
        s.position[1] = position[1];
        s.position[2] = position[2] + z;
        s.width = width;
        s.height = height;
        for (int i = 0; i < 3; ++i)
            s.color[i] = color[i];
        s.rotation = rotation;
    };
    add(kBeamSprite, 0.5f * h, w, h, c1, 90.0f);
    add(kBeamSprite, 0.5f * h, 0.6f * w, h, c1, 90.0f);
    add(kBeamSprite, 0.5f * h, 0.3f * w, h, c2, 90.0f);
    add(kBeamFootSprite, 12.0f, 2.0f * w, 1.4f * w, c1, 0.0f);
    if (style.ring) {
        const float a = reducedMotion ? 0.0f : static_cast<float>(std::fmod(timeMs * 0.09, 360.0));
        add(kRingSprite, 0.95f * h, 64.0f, 64.0f, c2, -a);
        add(kRingSprite, 0.95f * h, 44.0f, 44.0f, c2, a);
    }
    return count;
}

}  // namespace Engine::Object::WorldObjects

void CreateItemDrop(int slot, const tagITEM& item, const float position[3], bool dropped)
{
    if (!ValidSlot(slot, "item drop"))
        return;
    if (item.Type < 0 || item.Type >= Data::Items::ItemTypeCount || item.Type == WO::kMoneyItemType) {
        SPDLOG_LOGGER_WARN(vaar::log::Get("network"), "item drop: place {}: unknown item type {}; ignored", slot,
                           item.Type);
        return;
    }
    ITEM_t& place = Items[slot];
    place.Item = item;
    place.Money = 0;
    place.FreshlyDropped = dropped;
    Place(place, Engine::Items::Drops::DrawnModel(item.Type, item.Level), position);
    OBJECT& o = place.Object;
    if (dropped)
        static_cast<void>(PlayBuffer(static_cast<ESound>(WO::DropSoundOf(item)), &o));
    if (dropped && (o.Type == kGroundEffectModels[0] || o.Type == kGroundEffectModels[1])) {
        const float ground = RequestTerrainHeight(o.Position[0], o.Position[1]) + 3.0f;
        const float at[3] = {o.Position[0], o.Position[1], ground};
        CreateEffect(308, at, &o);
        CreateEffect(306, at, &o);
        o.Gravity = 50.0f;
        o.Position[2] = ground;
    } else {
        Toss(o, dropped);
    }
    ItemAngle(&o);
}

void CreateMoneyDrop(int slot, std::uint32_t amount, const float position[3], bool dropped)
{
    if (!ValidSlot(slot, "money drop"))
        return;
    ITEM_t& place = Items[slot];
    place.Item = tagITEM{};
    place.Item.Type = WO::kMoneyItemType;
    place.Item.Level = static_cast<std::int32_t>(std::min<std::uint32_t>(amount, 0x7FFFFFFFu));
    place.Money = amount;
    place.FreshlyDropped = dropped;
    if (dropped)
        static_cast<void>(PlayBuffer(static_cast<ESound>(31), &place.Object));
    Place(place, WO::kMoneyModel, position);
    Toss(place.Object, dropped);
    ItemAngle(&place.Object);
}

void ItemAngle(OBJECT* object)
{
    if (object == nullptr)
        return;
    const Render::Items::Display::GroundDisplay display = Render::Items::Display::GetGroundDisplay(object->Type);
    for (int i = 0; i < 3; ++i)
        object->Angle[i] = display.angle[i];
    if (display.hasScale)
        object->Scale = display.scale;
}

void CreateShiny(OBJECT* object)
{
    const int previous = object->SubType++;
    if (previous % 48 != 0)
        return;
    const float offset[3] = {static_cast<float>(16 + Rand() % 32), 0.0f, static_cast<float>(16 + Rand() % 32)};
    float matrix[3][4];
    AngleMatrix(object->Angle, matrix);
    float turned[3];
    VectorRotate(offset, matrix, turned);
    float at[3];
    for (int i = 0; i < 3; ++i)
        at[i] = object->Position[i] + turned[i];
    const float light[3] = {1.0f, 1.0f, 1.0f};
    CreateParticle(kShinyParticle, at, object->Angle, light, 0, 1.0f);
    CreateParticle(kShinyParticle, at, object->Angle, light, 1, 1.0f);
}

void MoveItems()
{
    const float factor = FPS_ANIMATION_FACTOR;
    for (int i = 0; i < kMaxGroundItems; ++i) {
        ITEM_t& place = Items[i];
        OBJECT& o = place.Object;
        if (!o.Live)
            continue;
        o.Position[2] += o.Gravity * factor;
        o.Gravity -= 6.0f * factor;
        float ground = RequestTerrainHeight(o.Position[0], o.Position[1]) + 30.0f;
        if (Render::Items::Display::IsLiftedOnGround(o.Type))
            ground += 40.0f;
        if (ground >= o.Position[2]) {
            o.Position[2] = ground;
            ItemAngle(&o);
        } else if (o.Type >= 4278 && o.Type <= 4789) {
            o.Angle[1] = -10.0f * o.Gravity * factor;
        } else {
            o.Angle[0] = -10.0f * o.Gravity * factor;
        }
        if (rand_fps_check(1))
            CreateShiny(&o);
    }
}

void RenderZud(int place, ITEM_t& item, const float light[3])
{
    const WO::CoinHeap heap = WO::CoinHeapOf(item.Money);
    OBJECT coin = item.Object;
    coin.Type = WO::kMoneyModel;
    coin.Scale = 0.35f * item.Object.Scale;
    for (int i = 0; i < 3; ++i)
        coin.Light[i] = light[i];
    for (int c = 0; c < heap.coins; ++c) {
        const WO::CoinPlacement placement = WO::CoinAt(c, place, heap.spread);
        const float radians = placement.turn * 0.017453292f;
        coin.Angle[2] = placement.turn;
        coin.Position[0] = item.Object.Position[0] + std::cos(radians) * placement.distance;
        coin.Position[1] = item.Object.Position[1] + std::sin(radians) * placement.distance;
        RenderObject(&coin);
    }
}

void RenderItems()
{
    for (int i = 0; i < kMaxGroundItems; ++i) {
        ITEM_t& place = Items[i];
        if (!place.Object.Live || !place.Object.Visible)
            continue;
        OBJECT drawn = place.Object;
        drawn.Type = WO::GroundModelOf(place);
        float light[3];
        if (drawn.Type == 7400 || drawn.Type == 7402) {
            light[0] = light[1] = light[2] = 1.0f;
        } else {
            float terrain[3];
            RequestModelTerrainLight(drawn.Position[0], drawn.Position[1], terrain);
            for (int c = 0; c < 3; ++c)
                light[c] = terrain[c] + drawn.Light[c];
        }
        if (drawn.Type == WO::kMoneyModel) {
            RenderZud(i, place, light);
            continue;
        }
        RenderObject(&drawn);
    }
}

int DropBeamKindOf(const tagITEM* item)
{
    if (item == nullptr || item->Type < 0 || item->Type == WO::kMoneyItemType)
        return Render::Items::kNoBeam;
    const auto& services = WO::GetGroundItemServices();
    const bool jewel = services.isJewel && services.isJewel(*item);
    const bool wing = (services.isWing && services.isWing(*item)) ||
                      (services.isPetSlotModel && services.isPetSlotModel(item->Type + 1206));
    return Render::Items::DropBeamFor(jewel, wing, item->ExcellentFlags != 0, item->AncientOption != 0);
}

void RenderDropBeams()
{
    const bool reduced = vaar::phone::ReducedMotion();
    bool blending = false;
    for (int i = 0; i < kMaxGroundItems; ++i) {
        const ITEM_t& place = Items[i];
        if (!place.Object.Live || !place.Object.Visible)
            continue;
        WO::BeamSprite sprites[WO::kMaxBeamSprites];
        const int count =
            WO::DropBeamSprites(DropBeamKindOf(&place.Item), place.Object.Position, WorldTime, reduced, sprites);
        if (count == 0)
            continue;
        if (!blending) {
            BeginSprite();
            EnableAlphaBlend();
            blending = true;
        }
        for (int s = 0; s < count; ++s)
            RenderSprite(sprites[s].texture, sprites[s].position, sprites[s].width, sprites[s].height,
                         sprites[s].color, sprites[s].rotation);
    }
    if (blending)
        EndSprite();
}
