// The frame sprite queue: slots, the per-pass drawing rules with their drawn
// flags, the blend of each sub-type and the size from the bitmap.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Render/Drawing/RenderDebugSwitches.h"
#include "Render/Effects/EffectDrawer.h"
#include "Render/Effects/Pools/Sprites.h"
#include "Render/Textures/GlobalBitmap.h"
#include "Support/TableBitmaps.h"

namespace {

using Render::EffectDrawing::EffectState;
using Render::EffectDrawing::SpriteDraw;

class SpriteKeeper final : public Render::EffectDrawing::EffectDrawer {
public:
    std::vector<EffectState> states;
    std::vector<SpriteDraw> sprites;
    void SetState(const EffectState& state) override { states.push_back(state); }
    void DrawSprite(const SpriteDraw& sprite) override { sprites.push_back(sprite); }
    void DrawQuads(const Render::EffectDrawing::QuadsDraw&) override {}
    void DrawDecal(const Render::EffectDrawing::DecalDraw&) override {}
    void DrawCircle(const Render::EffectDrawing::CircleDraw&) override {}
    void DrawPlane(const Render::EffectDrawing::PlaneDraw&) override {}
};

constexpr int kBitmap = 32002;
const float kLight[3] = {1.0f, 0.5f, 0.25f};

class SpritesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearSprites();
        BeginSpriteDraws();
        Render::EffectDrawing::SetEffectDrawer(&m_drawer);
    }
    void TearDown() override
    {
        Render::EffectDrawing::SetEffectDrawer(nullptr);
        ClearSprites();
        BeginSpriteDraws();
        Bitmaps.UnloadAllImages();
    }

    static int Create(float z, int subType = 0)
    {
        const float position[3] = {100.0f, 200.0f, z};
        return CreateSprite(kBitmap, position, 2.0f, kLight, nullptr, 30.0f, subType);
    }

    SpriteKeeper m_drawer;
};

TEST_F(SpritesTest, ASpriteIsDescribedFromItsBitmapAndSubType)
{
    ASSERT_TRUE(vaar::test::PutBitmap(kBitmap, 32, 16, 4, L"Data\\Effect\\Glow.tga"));
    (void)Create(250.0f, 1);
    RenderSprites(0);
    ASSERT_EQ(m_drawer.sprites.size(), 1u);
    const SpriteDraw& sprite = m_drawer.sprites[0];
    EXPECT_EQ(sprite.texture, kBitmap);
    EXPECT_FLOAT_EQ(sprite.width, 64.0f) << "scale x bitmap width";
    EXPECT_FLOAT_EQ(sprite.height, 32.0f);
    EXPECT_FLOAT_EQ(sprite.position[2], 250.0f);
    EXPECT_FLOAT_EQ(sprite.light[2], 0.25f);
    EXPECT_FLOAT_EQ(sprite.rotation, 30.0f);
    ASSERT_EQ(m_drawer.states.size(), 1u);
    EXPECT_EQ(m_drawer.states[0].blend, 5) << "sub-type 1 darkens";
}

TEST_F(SpritesTest, TheSpritesSwitchDrawsNothingAndKeepsTheFlags)
{
    ASSERT_TRUE(vaar::test::PutBitmap(kBitmap, 32, 16, 4, L"Data\\Effect\\Glow.tga"));
    (void)Create(250.0f, 1);
    SetDisableSprites(true);
    RenderSprites(0);
    SetDisableSprites(false);
    EXPECT_TRUE(m_drawer.sprites.empty());
    RenderSprites(0);
    EXPECT_EQ(m_drawer.sprites.size(), 1u) << "the sprite was not marked drawn while switched off";
}

TEST_F(SpritesTest, SubTypesChooseTheirBlend)
{
    struct Case {
        int subType;
        int blend;
    };
    for (const Case c : {Case{0, 4}, Case{1, 5}, Case{2, 2}, Case{3, 6}, Case{9, 0}}) {
        (void)Create(100.0f, c.subType);
    }
    RenderSprites(0);
    ASSERT_EQ(m_drawer.states.size(), 5u);
    const int expected[5] = {4, 5, 2, 6, 0};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(m_drawer.states[i].blend, expected[i]) << "sprite " << i;
    }
}

TEST_F(SpritesTest, PassesFollowTheirDrawnFlagRules)
{
    struct Case {
        const char* name;
        std::uint8_t pass;
        int drawnLow;    // a sprite at height 250
        int drawnHigh;   // a sprite at height 400
        bool lowMarked;
        bool highMarked;
    };
    const Case cases[] = {
        {"ordinary pass draws and marks both", 0, 1, 1, true, true},
        {"pass 1 skips above 350, marks nothing", 1, 1, 0, false, false},
        {"water pass marks the low one undrawn", 2, 0, 1, true, true},
        {"other passes draw without marking", 5, 1, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearSprites();
        BeginSpriteDraws();
        m_drawer.sprites.clear();
        const int low = Create(250.0f);
        const int high = Create(400.0f);
        RenderSprites(c.pass);
        const auto drawnAt = [&](float z) {
            return static_cast<int>(std::count_if(m_drawer.sprites.begin(), m_drawer.sprites.end(),
                                                  [z](const SpriteDraw& s) { return s.position[2] == z; }));
        };
        EXPECT_EQ(drawnAt(250.0f), c.drawnLow);
        EXPECT_EQ(drawnAt(400.0f), c.drawnHigh);
        const SpriteDrawnFlags flags = SpritesDrawnThisFrame();
        EXPECT_EQ(flags[static_cast<std::size_t>(low)], c.lowMarked);
        EXPECT_EQ(flags[static_cast<std::size_t>(high)], c.highMarked);
    }
}

TEST_F(SpritesTest, AMarkedSpriteIsNotDrawnAgainUntilItsFlagsAreReplaced)
{
    (void)Create(100.0f);
    const SpriteDrawnFlags before = SpritesDrawnThisFrame();
    RenderSprites(0);
    RenderSprites(0);
    EXPECT_EQ(m_drawer.sprites.size(), 1u);

    SetSpritesDrawnThisFrame(before);
    RenderSprites(0);
    EXPECT_EQ(m_drawer.sprites.size(), 2u) << "the saved flags let it be drawn once more";
    BeginSpriteDraws();
    RenderSprites(0);
    EXPECT_EQ(m_drawer.sprites.size(), 3u);
}

TEST_F(SpritesTest, AFullQueueTakesNoMoreAndClearingFreesEverySlot)
{
    for (int i = 0; i < kMaxSprites; ++i) {
        (void)Create(100.0f);
    }
    EXPECT_EQ(Render::EffectPools::LiveSprites(), kMaxSprites);
    EXPECT_EQ(Create(100.0f), 0) << "nothing queued";
    EXPECT_EQ(Render::EffectPools::LiveSprites(), kMaxSprites);
    ClearSprites();
    EXPECT_EQ(Render::EffectPools::LiveSprites(), 0);
    EXPECT_EQ(Create(100.0f), 0) << "the first slot again";
    EXPECT_EQ(Create(100.0f), 1);
}

TEST_F(SpritesTest, ANewSpriteInAMarkedSlotIsDrawn)
{
    (void)Create(100.0f);
    RenderSprites(0);
    ClearSprites();
    (void)Create(120.0f);  // same slot, flag still set from the first
    RenderSprites(0);
    ASSERT_EQ(m_drawer.sprites.size(), 2u) << "creating a sprite clears its slot's flag";
    EXPECT_FLOAT_EQ(m_drawer.sprites[1].position[2], 120.0f);
}

}  // namespace
