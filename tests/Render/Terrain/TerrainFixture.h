#pragma once
// Every terrain global back at its start value around each test.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "Core/Shell/SceneState.h"
#include "Render/Terrain/TerrainCulling.h"
#include "Render/Terrain/ZzzLodTerrain.h"
#include "World/MapManager/MapManager.h"

namespace vaar::test {

inline void ResetTerrainGrid()
{
    TerrainWall.fill(0);
    std::fill(std::begin(BackTerrainHeight), std::end(BackTerrainHeight), 0.0f);
    std::memset(TerrainLight, 0, sizeof(TerrainLight));
    std::memset(BackTerrainLight, 0, sizeof(BackTerrainLight));
    std::memset(PrimaryTerrainLight, 0, sizeof(PrimaryTerrainLight));
    std::memset(GroundTerrainLight, 0, sizeof(GroundTerrainLight));
    std::memset(TerrainNormal, 0, sizeof(TerrainNormal));
    std::fill(std::begin(TerrainMappingLayer1), std::end(TerrainMappingLayer1), std::uint8_t{0});
    std::fill(std::begin(TerrainMappingLayer2), std::end(TerrainMappingLayer2), std::uint8_t{0});
    std::fill(std::begin(TerrainMappingAlpha), std::end(TerrainMappingAlpha), 0.0f);
    g_fSpecialHeight = 1200.0f;
    ActiveTerrain = false;
    TerrainGrassEnable = true;
    FrustrumCount = 4;
    std::fill(std::begin(FrustrumX), std::end(FrustrumX), 0.0f);
    std::fill(std::begin(FrustrumY), std::end(FrustrumY), 0.0f);
    FrustrumBoundMinX = 0;
    FrustrumBoundMinY = 0;
    FrustrumBoundMaxX = 255;
    FrustrumBoundMaxY = 255;
    SceneFlag = 0;
    gMapManager.WorldActive = -1;
}

class TerrainTest : public testing::Test {
protected:
    void SetUp() override { ResetTerrainGrid(); }
    void TearDown() override { ResetTerrainGrid(); }
};

}  // namespace vaar::test
