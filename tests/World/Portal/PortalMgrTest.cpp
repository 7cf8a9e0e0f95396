// The remembered portal and revive places and their tooltip texts.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Object/Character.h"
#include "Engine/Object/CharacterTable.h"
#include "World/MapManager/MapManager.h"
#include "World/Portal/PortalMgr.h"

namespace {

class PortalMgrTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_previousHero = Hero;
        m_hero = std::make_unique<CHARACTER>();
        Hero = m_hero.get();
    }
    void TearDown() override
    {
        Hero = m_previousHero;
        gMapManager.WorldActive = -1;
    }

    void StandAt(int world, int x, int y)
    {
        gMapManager.WorldActive = world;
        m_hero->PositionX = x;
        m_hero->PositionY = y;
    }

    std::wstring ReviveText() const
    {
        std::wstring buffer(CPortalMgr::kTextCapacity, L'\0');
        m_portals.GetRevivePositionText(buffer.data());
        return buffer.c_str();
    }
    std::wstring PortalText() const
    {
        std::wstring buffer(CPortalMgr::kTextCapacity, L'\0');
        m_portals.GetPortalPositionText(buffer.data());
        return buffer.c_str();
    }

    CPortalMgr m_portals;
    std::unique_ptr<CHARACTER> m_hero;
    CHARACTER* m_previousHero = nullptr;
};

TEST_F(PortalMgrTest, NothingIsSavedAfterAReset)
{
    StandAt(0, 10, 20);
    m_portals.SavePortalPosition();
    m_portals.SaveRevivePosition();
    m_portals.Reset();
    EXPECT_FALSE(m_portals.IsPortalPositionSaved());
    EXPECT_FALSE(m_portals.IsRevivePositionSaved());
    EXPECT_EQ(PortalText(), L"");
    EXPECT_EQ(ReviveText(), L"");
    m_portals.GetPortalPositionText(nullptr);
}

TEST_F(PortalMgrTest, WritesTheWorldNameAndTile)
{
    StandAt(51, 120, 45);
    m_portals.SaveRevivePosition();
    EXPECT_TRUE(m_portals.IsRevivePositionSaved());
    EXPECT_EQ(ReviveText(), L"Vizivudo (120, 45)");
    EXPECT_EQ(PortalText(), L"") << "only the revive place was saved";

    StandAt(43, 7, 8);
    m_portals.SavePortalPosition();
    EXPECT_EQ(PortalText(), L"Unknown map (7, 8)");
    m_portals.ResetRevivePosition();
    EXPECT_EQ(ReviveText(), L"");
    EXPECT_TRUE(m_portals.IsPortalPositionSaved());
}

TEST_F(PortalMgrTest, UsableOnlyInTheListedWorlds)
{
    for (const int world : {0, 1, 2, 3, 4, 6, 7, 8, 10, 33, 37, 38, 51, 56, 57}) {
        gMapManager.WorldActive = world;
        EXPECT_TRUE(m_portals.IsPortalUsable()) << world;
    }
    for (const int world : {-1, 5, 9, 11, 30, 52, 58, 63, 83}) {
        gMapManager.WorldActive = world;
        EXPECT_FALSE(m_portals.IsPortalUsable()) << world;
    }
}

}  // namespace
