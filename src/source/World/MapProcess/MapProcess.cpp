#include "World/MapProcess/MapProcess.h"

#include <cassert>
#include <iterator>

#include <spdlog/spdlog.h>

#include "Core/Utilities/Log/Log.h"
#include "World/MapProcess/RegisteredMaps.h"

std::shared_ptr<MapProcess> g_MapProcess;

namespace {

// One past the highest world number.
constexpr ENUM_WORLD kWorldEnd = 84;

template <typename Map>
void Add(MapProcess& registry, std::initializer_list<ENUM_WORLD> worlds)
{
    std::shared_ptr<Map> map = Map::Make();
    for (ENUM_WORLD world : worlds)
        map->AddWorld(world);
    registry.Register(map);
}

}  // namespace

MapProcess& TheMapProcess()
{
    assert(g_MapProcess);
    return *g_MapProcess;
}

MapProcess::~MapProcess()
{
    Destroy();
}

std::shared_ptr<MapProcess> MapProcess::Make()
{
    auto registry = std::make_shared<MapProcess>();
    registry->Init();
    return registry;
}

void MapProcess::Init()
{
    Add<EPOCH4A::CGM_Rivaziv>(*this, {57, 58});
    Add<CGMSantaTown>(*this, {62});
    Add<CGM_PK_Field>(*this, {63});
    Add<CGMDuelArena>(*this, {64});
    Add<CGMZivudeZevizo1>(*this, {65});
    Add<CGMZivudeZevizo2>(*this, {66});
    Add<CGMZivudeZevizo3>(*this, {67});
    Add<CGMZivudeZevizo4>(*this, {68});
    Add<GMVizaroGuardian1>(*this, {69});
    Add<GMVizaroGuardian2>(*this, {70});
    Add<GMVizaroGuardian3>(*this, {71});
    Add<GMVizaroGuardian4>(*this, {72});
    Add<GMUnitedMarketPlace>(*this, {79});
    Add<CGMDovezez1>(*this, {80, 81});
}

void MapProcess::Register(std::shared_ptr<BaseMap> map)
{
    assert(map && !map->Worlds().empty() && map->Worlds().front() != kWorldEnd);
    if (!map || map->Worlds().empty() || map->Worlds().front() >= kWorldEnd) {
        SPDLOG_LOGGER_ERROR(vaar::log::Get("render"), "Map behaviour without a valid first world; not registered");
        return;
    }
    if (FindMap(map->Worlds().front()))
        return;
    m_maps.push_back(std::move(map));
}

void MapProcess::UnRegister(ENUM_WORLD world)
{
    for (auto it = m_maps.begin(); it != m_maps.end(); ++it) {
        if ((*it)->ServesWorld(world)) {
            m_maps.erase(it);
            return;
        }
    }
}

void MapProcess::Destroy()
{
    m_maps.clear();
}

bool MapProcess::FindMap(ENUM_WORLD world) const
{
    for (const auto& map : m_maps) {
        if (map->ServesWorld(world))
            return true;
    }
    return false;
}

BaseMap* MapProcess::FindBaseMap(ENUM_WORLD world) const
{
    for (const auto& map : m_maps) {
        if (map->ServesWorld(world))
            return map.get();
    }
    SPDLOG_LOGGER_ERROR(vaar::log::Get("render"), "No map behaviour serves world {}", world);
    assert(!"a map behaviour lookup for a world no behaviour serves");
    return nullptr;
}

// Offers a hook to the behaviours serving the current world until one
// answers true. The next entry is noted before each call and the called
// behaviour is held, so a hook may unregister its own entry.
template <typename Hook>
bool MapProcess::AskCurrent(Hook&& hook)
{
    const ENUM_WORLD world = gMapManager.WorldActive;
    for (auto it = m_maps.begin(); it != m_maps.end();) {
        const auto next = std::next(it);
        if ((*it)->ServesWorld(world)) {
            const std::shared_ptr<BaseMap> held = *it;
            if (hook(*held))
                return true;
        }
        it = next;
    }
    return false;
}

template <typename Hook>
void MapProcess::TellCurrent(Hook&& hook)
{
    (void)AskCurrent([&hook](BaseMap& map) {
        hook(map);
        return false;
    });
}

bool MapProcess::LoadMapData()
{
    return AskCurrent([](BaseMap& map) { return map.LoadMapData(); });
}

bool MapProcess::CreateObject(OBJECT* object)
{
    for (auto it = m_maps.begin(); it != m_maps.end();) {
        const auto next = std::next(it);
        const std::shared_ptr<BaseMap> held = *it;
        if (held->CreateObject(object))
            return true;
        it = next;
    }
    return false;
}

bool MapProcess::MoveObject(OBJECT* object)
{
    return AskCurrent([object](BaseMap& map) {
        map.PlayObjectSound(object);
        return map.MoveObject(object);
    });
}

bool MapProcess::UpdateObjectEffects(OBJECT* object, BMD* model)
{
    return AskCurrent([=](BaseMap& map) { return map.UpdateObjectEffects(object, model); });
}

bool MapProcess::RenderObjectVisual(const OBJECT* object, Render::DrawLook& look, BMD* model)
{
    return AskCurrent([&](BaseMap& map) { return map.RenderObjectVisual(object, look, model); });
}

bool MapProcess::RenderObjectMesh(const OBJECT* object, Render::DrawLook& look, BMD* model, bool flag)
{
    return AskCurrent([&](BaseMap& map) { return map.RenderObjectMesh(object, look, model, flag); });
}

void MapProcess::RenderAfterObjectMesh(const OBJECT* object, Render::DrawLook& look, BMD* model, bool flag)
{
    TellCurrent([&](BaseMap& map) { map.RenderAfterObjectMesh(object, look, model, flag); });
}

void MapProcess::RenderFrontSideVisual()
{
    TellCurrent([](BaseMap& map) { map.RenderFrontSideVisual(); });
}

bool MapProcess::MoveMonsterVisual(OBJECT* object, BMD* model)
{
    return AskCurrent([=](BaseMap& map) { return map.MoveMonsterVisual(object, model); });
}

void MapProcess::MoveBlurEffect(CHARACTER* character, OBJECT* object, BMD* model)
{
    TellCurrent([=](BaseMap& map) { map.MoveBlurEffect(character, object, model); });
}

bool MapProcess::UpdateMonsterEffects(CHARACTER* character, OBJECT* object, BMD* model)
{
    return AskCurrent([=](BaseMap& map) { return map.UpdateMonsterEffects(character, object, model); });
}

bool MapProcess::RenderMonsterVisual(const CHARACTER* character, const OBJECT* object, BMD* model)
{
    return AskCurrent([=](BaseMap& map) { return map.RenderMonsterVisual(character, object, model); });
}

bool MapProcess::AttackEffectMonster(CHARACTER* character, OBJECT* object, BMD* model)
{
    return AskCurrent([=](BaseMap& map) { return map.AttackEffectMonster(character, object, model); });
}

bool MapProcess::SetCurrentActionMonster(CHARACTER* character, OBJECT* object)
{
    return AskCurrent([=](BaseMap& map) { return map.SetCurrentActionMonster(character, object); });
}

bool MapProcess::ReceiveMapMessage(std::uint8_t code, std::uint8_t subCode, const std::uint8_t* data)
{
    return AskCurrent([=](BaseMap& map) { return map.ReceiveMapMessage(code, subCode, data); });
}
