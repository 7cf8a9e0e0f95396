#pragma once
// A small world scene for the world-draw tests: the sample world's terrain
// seen through a hull of a few tiles around its centre, three generated
// square models standing there and three frame sprites above them, with the
// camera looking down from 1000 units. Build() sets it all up; Clear() puts
// every global it touched back.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "Core/Shell/SceneState.h"
#include "Engine/Object/Object.h"
#include "Engine/Object/WorldFrame.h"
#include "Engine/Object/WorldObjects/ObjectBlocks.h"
#include "Engine/Object/WorldObjects/ObjectCulling.h"
#include "Engine/Object/WorldObjects/ObjectDrawing.h"
#include "Engine/Object/WorldObjects/WorldObjectHooks.h"
#include "Render/Drawing/Deferred/MakeLegacyCall.h"
#include "Render/Drawing/DrawParity.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Effects/EffectDrawer.h"
#include "Render/Effects/Pools/Sprites.h"
#include "Render/Models/ModelFixture.h"
#include "Render/Models/ModelTable.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/Terrain/TerrainCulling.h"
#include "Render/Terrain/TerrainFixture.h"
#include "SampleTerrain.h"
#include "Scenes/Cameras/CameraState.h"
#include "Support/TableBitmaps.h"
#include "World/MapManager/MapManager.h"

namespace vaar::test {

class SampleWorldScene {
public:
    static constexpr int kModelType = 4400;
    static constexpr int kSpriteBitmap = 32002;
    static constexpr int kSprites = 3;

    void Build()
    {
        ResetTerrainGrid();
        Tools::SampleData::FillSampleTerrain();
        gMapManager.WorldActive = Tools::SampleData::kSampleWorld;
        SceneFlag = 5;
        const float xs[4] = {126.0f, 126.0f, 130.0f, 130.0f};
        const float ys[4] = {126.0f, 130.0f, 130.0f, 126.0f};
        for (int i = 0; i < 4; ++i) {
            FrustrumX[i] = xs[i];
            FrustrumY[i] = ys[i];
        }
        FrustrumCount = 4;
        ComputeIterationBoundsFromHull();

        Render::Drawing::ResetDrawParityForTests();
        Render::Drawing::SetDrawsWorldLater(false);
        Render::Drawing::ResetLegacyStateCacheForTests();
        AllocateModelSlots();
        BuildModel(Square(), Models[kModelType]);
        Models[kModelType].TextureBitmaps[0] = 0;  // the white texture
        Models[kModelType].ScrolledMesh = 255;
        for (const float x : {12650.0f, 12750.0f, 12850.0f}) {
            const float position[3] = {x, 12800.0f, 90.0f};
            const float angle[3] = {0.0f, 0.0f, 0.0f};
            ASSERT_NE(CreateObject(kModelType, position, angle, 1.0f), nullptr);
        }
        BeginObjectDraws();
        CullWorld();

        m_savedCamera = g_Camera;
        const float view[3][4] = {{1, 0, 0, -12800}, {0, 1, 0, -12800}, {0, 0, 1, -1000}};
        std::copy(&view[0][0], &view[0][0] + 12, &g_Camera.viewMatrix[0][0]);
        ASSERT_TRUE(PutBitmap(kSpriteBitmap, 32, 32, 4, L"Data\\Effect\\Glow.tga"));
        ClearSprites();
        BeginSpriteDraws();
        const float light[3] = {1.0f, 0.8f, 0.6f};
        for (int subType = 0; subType < kSprites; ++subType) {
            const float position[3] = {12700.0f + 50.0f * static_cast<float>(subType), 12780.0f, 200.0f};
            (void)CreateSprite(kSpriteBitmap, position, 1.5f, light, nullptr, 10.0f, subType);
        }
    }

    void Clear()
    {
        Render::EffectDrawing::SetEffectDrawer(nullptr);
        Engine::Object::WorldObjects::ResetWorldObjectHooks();
        DeleteAllObjects();
        if (Models != nullptr)
            Models[kModelType].Release();
        ClearSprites();
        BeginSpriteDraws();
        Bitmaps.UnloadAllImages();
        g_Camera = m_savedCamera;
        Render::Drawing::ResetDrawParityForTests();
        Render::Drawing::SetDrawsWorldLater(false);
        Render::Drawing::ResetLegacyStateCacheForTests();
        ResetTerrainGrid();
    }

private:
    /// One bone and a 100 x 100 square in the xy plane around it.
    static ModelRecipe Square()
    {
        ModelRecipe recipe;
        recipe.name = "square";
        MeshSpec mesh;
        mesh.texture = "white.jpg";
        mesh.vertices = {{0, {-50, -50, 0}}, {0, {50, -50, 0}}, {0, {50, 50, 0}}, {0, {-50, 50, 0}}};
        mesh.normals = {{0, {0, 0, 1}, 0}, {0, {0, 0, 1}, 1}, {0, {0, 0, 1}, 2}, {0, {0, 0, 1}, 3}};
        mesh.texCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        mesh.triangles = {MakeTriangle(0, 1, 2), MakeTriangle(0, 2, 3)};
        recipe.meshes.push_back(mesh);
        recipe.actions = {{1, false, {}}};
        BoneSpec root{"Bip01", -1, false, {}};
        root.keys = {{{{0, 0, 0}, {0, 0, 0}}}};
        recipe.bones = {root};
        return recipe;
    }

    CameraState m_savedCamera{};
};

}  // namespace vaar::test
