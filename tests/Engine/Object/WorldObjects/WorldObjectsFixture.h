#pragma once
// A clean world for the world-object tests: no objects, no hooks, no pending
// action, world 0 in the world scene, a live hero at the world's centre and
// a view hull that sees everything.

#include <gtest/gtest.h>

#include "Core/Shell/SceneState.h"
#include "Engine/Object/CharacterTable.h"
#include "Engine/Object/Object.h"
#include "Engine/Object/WorldFrame.h"
#include "Engine/Object/WorldObjects/ObjectBlocks.h"
#include "Engine/Object/WorldObjects/ObjectDrawList.h"
#include "Engine/Object/WorldObjects/ObjectMovement.h"
#include "Engine/Object/WorldObjects/WorldObjectHooks.h"
#include "Render/Terrain/TerrainCulling.h"
#include "World/MapManager/MapManager.h"

namespace vaar::test {

class WorldObjectsTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }

    static void Clean()
    {
        DeleteAllObjects();
        Engine::Object::WorldObjects::ResetWorldObjectHooks();
        Engine::Object::WorldObjects::ResetDrawListForTests();
        ClearActionObject();
        Engine::Object::ResetCharactersForTests();
        Hero->Object.Live = true;
        Hero->Object.Position[0] = 12800.0f;
        Hero->Object.Position[1] = 12800.0f;
        gMapManager.WorldActive = 0;
        SceneFlag = 5;
        EarthQuake = 0.0f;
        FrustrumCount = 0;  // no hull: everything is in view
    }

    /// A ground hull covering cells [minX, maxX] x [minY, maxY].
    static void SetHull(float minX, float minY, float maxX, float maxY)
    {
        const float xs[4] = {minX, minX, maxX, maxX};
        const float ys[4] = {minY, maxY, maxY, minY};
        for (int i = 0; i < 4; ++i) {
            FrustrumX[i] = xs[i];
            FrustrumY[i] = ys[i];
        }
        FrustrumCount = 4;
    }

    static OBJECT* Create(int type, float x, float y, float heading = 0.0f, float scale = 1.0f)
    {
        const float position[3] = {x, y, 0.0f};
        const float angle[3] = {0.0f, 0.0f, heading};
        return CreateObject(type, position, angle, scale);
    }
};

}  // namespace vaar::test
