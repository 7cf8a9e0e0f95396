// The map behaviour registry: registration, lookups and dispatch.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Render/Models/DrawLook.h"
#include "World/MapProcess/MapProcess.h"
#include "World/MapProcess/RegisteredMaps.h"

namespace {

// A behaviour that notes every hook call and answers as told.
class NotingMap : public BaseMap {
public:
    NotingMap(std::string name, std::vector<std::string>& calls, bool handles)
        : m_name(std::move(name)),
          m_calls(calls),
          m_handles(handles)
    {
    }

    bool CreateObject(OBJECT*) override { return Note("CreateObject"); }
    bool MoveObject(OBJECT*) override { return Note("MoveObject"); }
    void PlayObjectSound(OBJECT*) override { (void)Note("PlayObjectSound"); }
    bool RenderObjectMesh(const OBJECT*, Render::DrawLook& look, BMD*, bool) override
    {
        look.Alpha = 0.5f;
        return Note("RenderObjectMesh");
    }
    void RenderAfterObjectMesh(const OBJECT*, Render::DrawLook&, BMD*, bool) override
    {
        (void)Note("RenderAfterObjectMesh");
    }
    bool RenderMonsterVisual(const CHARACTER*, const OBJECT*, BMD*) override { return Note("RenderMonsterVisual"); }
    bool SetCurrentActionMonster(CHARACTER*, OBJECT*) override { return Note("SetCurrentActionMonster"); }

private:
    bool Note(const char* hook)
    {
        m_calls.push_back(m_name + "." + hook);
        return m_handles;
    }

    std::string m_name;
    std::vector<std::string>& m_calls;
    bool m_handles;
};

class MapProcessTest : public testing::Test {
protected:
    void TearDown() override { gMapManager.WorldActive = -1; }

    std::shared_ptr<NotingMap> Add(const std::string& name, std::initializer_list<ENUM_WORLD> worlds, bool handles)
    {
        auto map = std::make_shared<NotingMap>(name, m_calls, handles);
        for (const ENUM_WORLD world : worlds)
            map->AddWorld(world);
        m_registry.Register(map);
        return map;
    }

    MapProcess m_registry;
    std::vector<std::string> m_calls;
};

TEST(BaseMapTest, KeepsWorldsInOrderWithoutRepeats)
{
    CGMSantaTown map;
    EXPECT_FALSE(map.ServesWorld(0));
    EXPECT_FALSE(map.ServesWorld(-1));
    map.AddWorld(57);
    map.AddWorld(58);
    map.AddWorld(57);
    EXPECT_EQ(map.Worlds(), (std::vector<ENUM_WORLD>{57, 58}));
    EXPECT_TRUE(map.ServesWorld(58));
}

TEST(BaseMapTest, DefaultHooksHandleNothing)
{
    CGMDovezez1 map;
    Render::DrawLook look;
    EXPECT_FALSE(map.LoadMapData());
    EXPECT_FALSE(map.CreateObject(nullptr));
    EXPECT_FALSE(map.RenderObjectMesh(nullptr, look, nullptr, false));
    EXPECT_FALSE(map.AttackEffectMonster(nullptr, nullptr, nullptr));
    EXPECT_FALSE(map.CreateWeather(nullptr));
    EXPECT_FALSE(map.ReceiveMapMessage(1, 2, nullptr));
}

TEST(MapProcessRegistryTest, RegistersTheFourteenBehavioursWithTheirWorlds)
{
    const auto registry = MapProcess::Make();
    EXPECT_EQ(registry->Count(), 14u);
    EXPECT_TRUE(registry->FindMap(58));
    EXPECT_FALSE(registry->FindMap(73));
    EXPECT_FALSE(registry->FindMap(0));
    EXPECT_EQ(registry->GetMap(81), registry->GetMap(80));
    EXPECT_NE(dynamic_cast<CGMDovezez1*>(registry->GetMap(81)), nullptr);
    EXPECT_NE(dynamic_cast<EPOCH4A::CGM_Rivaziv*>(registry->GetMap(57)), nullptr);
    EXPECT_NE(dynamic_cast<CGMSantaTown*>(registry->GetMap(62)), nullptr);
    EXPECT_NE(dynamic_cast<CGM_PK_Field*>(registry->GetMap(63)), nullptr);
    EXPECT_NE(dynamic_cast<CGMDuelArena*>(registry->GetMap(64)), nullptr);
    EXPECT_NE(dynamic_cast<CGMZivudeZevizo2*>(registry->GetMap(66)), nullptr);
    EXPECT_NE(dynamic_cast<GMVizaroGuardian1*>(registry->GetMap(69)), nullptr);
    EXPECT_NE(dynamic_cast<GMVizaroGuardian4*>(registry->GetMap(72)), nullptr);
    EXPECT_NE(dynamic_cast<GMUnitedMarketPlace*>(registry->GetMap(79)), nullptr);
}

TEST(MapProcessRegistryTest, LeastFormBehavioursClaimNothingInTheirWorlds)
{
    const auto registry = MapProcess::Make();
    Render::DrawLook look;
    for (const int world : {57, 62, 64, 65, 69, 72, 79, 81}) {
        gMapManager.WorldActive = world;
        EXPECT_FALSE(registry->MoveObject(nullptr)) << world;
        EXPECT_FALSE(registry->RenderObjectMesh(nullptr, look, nullptr)) << world;
        EXPECT_FALSE(registry->RenderMonsterVisual(nullptr, nullptr, nullptr)) << world;
    }
    EXPECT_FALSE(registry->CreateObject(nullptr));
    gMapManager.WorldActive = -1;
}

TEST(MapProcessRegistryDeathTest, LookupOfAnUnservedWorldIsAProgrammingError)
{
    const auto registry = MapProcess::Make();
    EXPECT_DEBUG_DEATH((void)registry->FindBaseMap(73), "");
}

TEST_F(MapProcessTest, DispatchAsksOnlyTheCurrentWorldsBehaviour)
{
    Add("arena", {64}, true);
    Add("first", {65}, false);
    Add("second", {66}, true);
    gMapManager.WorldActive = 0;
    EXPECT_FALSE(m_registry.RenderMonsterVisual(nullptr, nullptr, nullptr));
    EXPECT_TRUE(m_calls.empty());

    gMapManager.WorldActive = 64;
    EXPECT_TRUE(m_registry.RenderMonsterVisual(nullptr, nullptr, nullptr));
    gMapManager.WorldActive = 65;
    EXPECT_FALSE(m_registry.RenderMonsterVisual(nullptr, nullptr, nullptr));
    EXPECT_EQ(m_calls, (std::vector<std::string>{"arena.RenderMonsterVisual", "first.RenderMonsterVisual"}));
}

TEST_F(MapProcessTest, CreateObjectIsOfferedToEveryBehaviourInOrderUntilClaimed)
{
    Add("a", {57, 58}, false);
    Add("b", {62}, true);
    Add("c", {63}, true);
    gMapManager.WorldActive = 4;
    EXPECT_TRUE(m_registry.CreateObject(nullptr));
    EXPECT_EQ(m_calls, (std::vector<std::string>{"a.CreateObject", "b.CreateObject"}));
}

TEST_F(MapProcessTest, MoveObjectPlaysTheSoundFirst)
{
    Add("a", {80, 81}, true);
    gMapManager.WorldActive = 81;
    EXPECT_TRUE(m_registry.MoveObject(nullptr));
    EXPECT_EQ(m_calls, (std::vector<std::string>{"a.PlayObjectSound", "a.MoveObject"}));
}

TEST_F(MapProcessTest, MeshHooksPassTheLookThrough)
{
    Add("a", {70}, true);
    gMapManager.WorldActive = 70;
    Render::DrawLook look;
    EXPECT_TRUE(m_registry.RenderObjectMesh(nullptr, look, nullptr));
    EXPECT_FLOAT_EQ(look.Alpha, 0.5f);
    m_registry.RenderAfterObjectMesh(nullptr, look, nullptr);
    EXPECT_EQ(m_calls.back(), "a.RenderAfterObjectMesh");
}

TEST_F(MapProcessTest, RegisterIgnoresABehaviourWhoseFirstWorldIsServed)
{
    Add("santa", {62}, false);
    Add("late", {62, 70}, false);
    EXPECT_EQ(m_registry.Count(), 1u);
    EXPECT_FALSE(m_registry.FindMap(70));
}

TEST_F(MapProcessTest, UnRegisterRemovesTheServingBehaviour)
{
    Add("arena", {64}, true);
    m_registry.UnRegister(75);
    EXPECT_EQ(m_registry.Count(), 1u);
    m_registry.UnRegister(64);
    EXPECT_FALSE(m_registry.FindMap(64));
    gMapManager.WorldActive = 64;
    EXPECT_FALSE(m_registry.RenderMonsterVisual(nullptr, nullptr, nullptr));
    EXPECT_TRUE(m_calls.empty());
}

TEST_F(MapProcessTest, DestroyEmptiesTheRegistry)
{
    const auto arena = Add("arena", {64}, true);
    m_registry.Destroy();
    EXPECT_EQ(m_registry.Count(), 0u);
    EXPECT_EQ(arena.use_count(), 1);
    gMapManager.WorldActive = 64;
    EXPECT_FALSE(m_registry.SetCurrentActionMonster(nullptr, nullptr));
    EXPECT_FALSE(m_registry.CreateObject(nullptr));
}

// A behaviour that removes itself from the registry during its own call.
class LeavingMap : public BaseMap {
public:
    explicit LeavingMap(MapProcess& registry)
        : m_registry(registry)
    {
    }
    bool MoveObject(OBJECT*) override
    {
        m_registry.UnRegister(Worlds().front());
        ++calls;
        return false;
    }
    int calls = 0;

private:
    MapProcess& m_registry;
};

TEST_F(MapProcessTest, ABehaviourMayLeaveDuringItsOwnCall)
{
    auto leaving = std::make_shared<LeavingMap>(m_registry);
    leaving->AddWorld(66);
    m_registry.Register(leaving);
    std::weak_ptr<LeavingMap> watch = leaving;
    leaving.reset();
    gMapManager.WorldActive = 66;
    EXPECT_FALSE(m_registry.MoveObject(nullptr));
    EXPECT_EQ(m_registry.Count(), 0u);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
