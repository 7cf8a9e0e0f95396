#include "Render/Text/SdlTtfTextCache.h"

#include <string>

#include <SDL3_ttf/SDL_ttf.h>
#include <gtest/gtest.h>

#include "Support/SystemFont.h"

namespace {

class SdlTtfTextCacheTest : public vaar::test::SystemFontTest {
protected:
    void SetUp() override
    {
        SystemFontTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Layout needs no GPU: the surface engine lays texts out as well.
        engine = TTF_CreateSurfaceTextEngine();
        ASSERT_NE(engine, nullptr);
    }
    void TearDown() override
    {
        if (engine != nullptr)
            TTF_DestroySurfaceTextEngine(engine);
        SystemFontTest::TearDown();
    }

    TTF_TextEngine* engine = nullptr;
};

TEST_F(SdlTtfTextCacheTest, TheSameTextInTheSameFontIsLaidOutOnce)
{
    Render::Text::SdlTtfTextCache cache(engine, 256);
    const Render::Text::PreparedText first = cache.Prepare(font, "Gate");
    ASSERT_NE(first.text, nullptr);
    EXPECT_GT(first.width, 0);
    EXPECT_GT(first.height, 0);
    EXPECT_EQ(first.owned, nullptr);
    const Render::Text::PreparedText second = cache.Prepare(font, "Gate");
    EXPECT_EQ(second.text, first.text);
    EXPECT_EQ(cache.Size(), 1u);
}

TEST_F(SdlTtfTextCacheTest, TheSameTextInTwoFontsIsTwoEntries)
{
    TTF_Font* other = TTF_OpenFont(kFont.c_str(), 20.0f);
    ASSERT_NE(other, nullptr);
    {
        Render::Text::SdlTtfTextCache cache(engine, 256);
        const auto small = cache.Prepare(font, "Gate");
        const auto large = cache.Prepare(other, "Gate");
        EXPECT_NE(small.text, large.text);
        EXPECT_LT(small.width, large.width);
        EXPECT_EQ(cache.Size(), 2u);
    }
    TTF_CloseFont(other);
}

TEST_F(SdlTtfTextCacheTest, AFullCacheIsEmptiedWhole)
{
    Render::Text::SdlTtfTextCache cache(engine, 256);
    for (int i = 0; i < 256; ++i)
        ASSERT_NE(cache.Prepare(font, "label " + std::to_string(i)).text, nullptr);
    EXPECT_EQ(cache.Size(), 256u);
    ASSERT_NE(cache.Prepare(font, "one more").text, nullptr);
    EXPECT_EQ(cache.Size(), 1u);
}

TEST_F(SdlTtfTextCacheTest, WithoutCapacityTheCallerKeepsTheText)
{
    Render::Text::SdlTtfTextCache cache(engine, 0);
    Render::Text::PreparedText prepared = cache.Prepare(font, "Gate");
    ASSERT_NE(prepared.text, nullptr);
    EXPECT_EQ(prepared.owned.get(), prepared.text);
    EXPECT_EQ(cache.Size(), 0u);
}

TEST_F(SdlTtfTextCacheTest, NothingIsPreparedWithoutFontOrEngine)
{
    Render::Text::SdlTtfTextCache cache(engine, 256);
    EXPECT_EQ(cache.Prepare(nullptr, "Gate").text, nullptr);
    ASSERT_NE(cache.Prepare(font, "Gate").text, nullptr);
    cache.Reset(nullptr);
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_EQ(cache.Prepare(font, "Gate").text, nullptr);
}

}  // namespace
