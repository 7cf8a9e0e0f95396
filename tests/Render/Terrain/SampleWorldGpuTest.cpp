// The generator's sample world loaded from its files and drawn on the GPU
// from straight above, one terrain cell per pixel, each tile texture a plain
// colour: the read-back frame shows the tiles, the overlay blend and the
// hole where the world has no ground; a ray from above picks a tile of the hill.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../Renderer/GpuRendererFixture.h"
#include "Data/Content/Content.h"
#include "Data/Deployment/DeploymentConfig.h"
#include "Render/Drawing/LegacyRenderState.h"
#include "Render/Drawing/LegacyView.h"
#include "Render/Models/Cipher/ModelFileKeys.h"
#include "Render/Terrain/TerrainCulling.h"
#include "Render/Terrain/TerrainDrawing.h"
#include "Render/Textures/GlobalBitmap.h"
#include "SampleTerrain.h"
#include "Support/TempFolder.h"
#include "TerrainFixture.h"

namespace {

namespace Sample = Tools::SampleData;
using vaar::test::Near;
using vaar::test::PixelAt;
using vaar::test::Rgb;

// The view: cells kFirstX .. kFirstX + 63 across, kFirstY .. kFirstY + 47 up.
constexpr int kFirstX = 100;
constexpr int kFirstY = 105;

struct TileColour {
    int tile;
    Rgb colour;
};
constexpr std::array<TileColour, 6> kTileColours{{{Sample::kTileGrass, {40, 160, 40}},
                                                  {Sample::kTileGrass2, {40, 120, 40}},
                                                  {Sample::kTileGround, {160, 110, 60}},
                                                  {Sample::kTileGround2, {140, 100, 70}},
                                                  {Sample::kTileWater, {30, 60, 200}},
                                                  {Sample::kTileWood, {200, 200, 0}}}};

Rgb ColourOfTile(int tile)
{
    for (const auto& entry : kTileColours) {
        if (entry.tile == tile) {
            return entry.colour;
        }
    }
    return {-1, -1, -1};
}

bool UploadSolidBitmap(int index, const Rgb& colour)
{
    auto bitmap = std::make_unique<BITMAP_t>();
    bitmap->Index = static_cast<std::uint32_t>(index);
    bitmap->SetFileName(L"Data\\World41\\Solid.jpg");
    bitmap->Width = 4.0f;
    bitmap->Height = 4.0f;
    bitmap->Components = 4;
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 16; ++i) {
        pixels.insert(pixels.end(), {static_cast<std::uint8_t>(colour[0]), static_cast<std::uint8_t>(colour[1]),
                                     static_cast<std::uint8_t>(colour[2]), 255});
    }
    return Bitmaps.UploadBitmap(std::move(bitmap), pixels, 9728, 10497);
}

bool UploadSolidTile(int tile, const Rgb& colour)
{
    return UploadSolidBitmap(kBitmapMapTile + tile, colour);
}

/// The pixel of terrain cell (x, y): column x - kFirstX, rows counted from the top.
Rgb PixelOfCell(const vaar::FramePixels& pixels, int x, int y)
{
    return PixelAt(pixels, x - kFirstX, vaar::test::GpuRendererFixture::kHeight - 1 - (y - kFirstY));
}

class SampleWorldGpuTest : public vaar::test::GpuRendererFixture {
protected:
    void SetUp() override
    {
        GpuRendererFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        vaar::test::ResetTerrainGrid();
        Render::Drawing::ResetLegacyStateCacheForTests();
        std::filesystem::copy_file(std::filesystem::path(VAAR_SAMPLE_DATA_DIR) / "deployment.cfg",
                                   m_root.Path() / "deployment.cfg");
    }

    void TearDown() override
    {
        Bitmaps.UnloadAllImages();
        Content::Unmount();
        Render::Models::SetCurrentModelFileKeys({});
        Data::Deployment::SetCurrent({});
        Render::Drawing::ResetLegacyStateCacheForTests();
        vaar::test::ResetTerrainGrid();
        GpuRendererFixture::TearDown();
    }

    /// Writes the sample world's files and loads them as the world loading does.
    void LoadSampleWorld()
    {
        const auto summary = Sample::WriteSampleTerrain(m_root.Path());
        ASSERT_TRUE(summary.failures.empty()) << summary.failures.front();
        std::vector<std::string> problems;
        Data::Deployment::SetCurrent(Data::Deployment::LoadDeploymentConfig(m_root.Path(), problems));
        Render::Models::SetCurrentModelFileKeys(Render::Models::ReadModelFileKeys(Data::Deployment::Current()));
        Content::Mount(m_root.Path());
        gMapManager.WorldActive = Sample::kSampleWorld;
        SceneFlag = 5;
        ASSERT_EQ(OpenTerrainMapping(L"Data\\World41\\EncTerrain41.map"), Sample::kSampleFilesFolder);
        ASSERT_EQ(OpenTerrainAttribute(L"Data\\World41\\EncTerrain41.att"), Sample::kSampleFilesFolder);
        CreateTerrain(L"World41\\TerrainHeight.bmp", IsTerrainHeightExtFile(L"World41\\TerrainHeight.bmp"));
        OpenTerrainLight(L"World41\\TerrainLight.jpg");
        ASSERT_TRUE(ActiveTerrain);
    }

    /// Draws the view from above with every cell at full light, with or
    /// without the grass pass; `shift` moves the view that many cells to
    /// the left, so that pixel centres sample off the cells' middles.
    vaar::FramePixels DrawFromAbove(bool grass = false, float shift = 0.0f)
    {
        for (int i = 0; i < kTerrainCells; ++i) {
            PrimaryTerrainLight[i][0] = PrimaryTerrainLight[i][1] = PrimaryTerrainLight[i][2] = 1.0f;
        }
        TerrainGrassEnable = grass;
        FrustrumCount = 4;
        const float xs[4] = {kFirstX - 1.0f, kFirstX - 1.0f, kFirstX + 65.0f, kFirstX + 65.0f};
        const float ys[4] = {kFirstY - 1.0f, kFirstY + 49.0f, kFirstY + 49.0f, kFirstY - 1.0f};
        for (int i = 0; i < 4; ++i) {
            FrustrumX[i] = xs[i];
            FrustrumY[i] = ys[i];
        }
        ComputeIterationBoundsFromHull();
        // World units to the view: 64 x 48 cells of 100 units; heights up to
        // 2000 nearer the eye above.
        constexpr float sx = 2.0f / (64.0f * 100.0f);
        constexpr float sy = 2.0f / (48.0f * 100.0f);
        const float projection[16] = {sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, -1.0f / 4000.0f, 0,
                                      -1.0f - (kFirstX - shift) * 100.0f * sx, -1.0f - kFirstY * 100.0f * sy, 0.5f, 1};
        const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        return Frame([&](vaar::IVaarRenderer& renderer) {
            renderer.SetMatrixMode(5889);
            renderer.LoadMatrix(projection);
            renderer.SetMatrixMode(5888);
            renderer.LoadMatrix(identity);
            renderer.SetCullFace(false);
            Render::Drawing::ResetLegacyState();
            RenderTerrain(false);
        });
    }

    vaar::test::TempFolder m_root{"vaar-sample-terrain-gpu"};
};

TEST_F(SampleWorldGpuTest, DrawsTheTilesOverlayAndHoleAndPicksOnTheHill)
{
    ASSERT_NO_FATAL_FAILURE(LoadSampleWorld());
    for (const auto& entry : kTileColours) {
        ASSERT_TRUE(UploadSolidTile(entry.tile, entry.colour)) << entry.tile;
    }
    vaar::GetRenderer().SetClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    const auto pixels = DrawFromAbove();
    ASSERT_EQ(pixels.width, static_cast<std::uint32_t>(kWidth));
    EXPECT_GE(Render::Terrain::LastTerrainPass().tiles, 64 * 48 - 16) << "every tile in view but the hole's";

    struct Probe {
        const char* what;
        int x;
        int y;
    };
    // Where the cell has no overlay, the pixel is its base tile's colour.
    for (const Probe& probe : {Probe{"grass plain", 110, 145}, Probe{"path", 110, Sample::kSamplePath.minY},
                               Probe{"path", 150, Sample::kSamplePath.maxY},
                               Probe{"pond", Sample::kSamplePondX, Sample::kSamplePondY},
                               Probe{"hill", Sample::kSampleHillX, Sample::kSampleHillY},
                               Probe{"plain by the hole", Sample::kSampleHole.maxX + 2, Sample::kSampleHole.minY}}) {
        const int cell = probe.y * 256 + probe.x;
        ASSERT_LT(TerrainMappingAlpha[cell], 1.0f / 255.0f) << probe.what;
        EXPECT_TRUE(Near(PixelOfCell(pixels, probe.x, probe.y), ColourOfTile(TerrainMappingLayer1[cell])))
            << probe.what << " at " << probe.x << ", " << probe.y;
    }
    EXPECT_TRUE(Near(PixelOfCell(pixels, 110, Sample::kSamplePath.minY), ColourOfTile(Sample::kTileGround)));
    EXPECT_TRUE(Near(PixelOfCell(pixels, Sample::kSamplePondX, Sample::kSamplePondY), ColourOfTile(Sample::kTileWater)));

    // Inside the overlay patch the wood lies over the base at half weight.
    const int overlayX = (Sample::kSampleOverlay.minX + Sample::kSampleOverlay.maxX) / 2;
    const int overlayY = (Sample::kSampleOverlay.minY + Sample::kSampleOverlay.maxY) / 2;
    const int overlayCell = overlayY * 256 + overlayX;
    ASSERT_EQ(TerrainMappingLayer2[overlayCell], Sample::kTileWood);
    const float weight = TerrainMappingAlpha[overlayCell];
    const Rgb base = ColourOfTile(TerrainMappingLayer1[overlayCell]);
    const Rgb wood = ColourOfTile(Sample::kTileWood);
    Rgb blended{};
    for (int c = 0; c < 3; ++c) {
        blended[c] = static_cast<int>(static_cast<float>(wood[c]) * weight + static_cast<float>(base[c]) * (1.0f - weight) + 0.5f);
    }
    EXPECT_TRUE(Near(PixelOfCell(pixels, overlayX, overlayY), blended, 4));

    // No ground: the clear colour shows through.
    for (int y = Sample::kSampleHole.minY; y <= Sample::kSampleHole.maxY; ++y) {
        for (int x = Sample::kSampleHole.minX; x <= Sample::kSampleHole.maxX; ++x) {
            EXPECT_TRUE(Near(PixelOfCell(pixels, x, y), {0, 0, 0})) << x << ", " << y;
        }
    }

    // A ray straight down onto the hill's slope picks the tile it meets.
    const float x = (Sample::kSampleHillX + 2) * 100.0f + 30.0f;
    const float y = Sample::kSampleHillY * 100.0f + 60.0f;
    MousePosition[0] = MouseTarget[0] = x;
    MousePosition[1] = MouseTarget[1] = y;
    MousePosition[2] = 5000.0f;
    MouseTarget[2] = -5000.0f;
    RenderTerrain(true);
    EXPECT_TRUE(SelectFlag);
    EXPECT_EQ(SelectXF, static_cast<float>(Sample::kSampleHillX + 2));
    EXPECT_EQ(SelectYF, static_cast<float>(Sample::kSampleHillY));
}

TEST_F(SampleWorldGpuTest, GrassBladesStandOnThePlainGrassOnly)
{
    ASSERT_NO_FATAL_FAILURE(LoadSampleWorld());
    for (const auto& entry : kTileColours) {
        ASSERT_TRUE(UploadSolidTile(entry.tile, entry.colour)) << entry.tile;
    }
    // Blades only for the first grass tile; the other tiles have no grass picture.
    const Rgb blade{200, 0, 200};
    ASSERT_TRUE(UploadSolidBitmap(kBitmapMapGrass + Sample::kTileGrass, blade));
    vaar::GetRenderer().SetClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // Pixel centres at a quarter of each cell: inside the cell's own blade,
    // which from above covers the parallelogram (x - 0.5 + t .. x + t, y + t).
    const auto pixels = DrawFromAbove(true, 0.25f);
    EXPECT_GT(Render::Terrain::LastTerrainPass().grassBlades, 0);

    int checked = 0;
    for (int y = 142; y <= 150; ++y) {
        for (int x = 104; x <= 116; ++x) {
            const int tile = TerrainMappingLayer1[y * 256 + x];
            if (TerrainMappingAlpha[y * 256 + x] > 0.0f || (tile != Sample::kTileGrass && tile != Sample::kTileGrass2)) {
                continue;
            }
            ++checked;
            const Rgb expected = tile == Sample::kTileGrass ? blade : ColourOfTile(tile);
            EXPECT_TRUE(Near(PixelOfCell(pixels, x, y), expected)) << "cell " << x << ", " << y << " tile " << tile;
        }
    }
    EXPECT_GT(checked, 50);
    EXPECT_TRUE(Near(PixelOfCell(pixels, Sample::kSamplePondX, Sample::kSamplePondY), ColourOfTile(Sample::kTileWater)))
        << "water has no blades";
}

}  // namespace
