#include "Render/Text/AtlasTextEngine.h"

#include <map>
#include <string>
#include <vector>

#include <SDL3_ttf/SDL_ttf.h>
#include <gtest/gtest.h>

#include "Support/SystemFont.h"

namespace {

using Render::Text::GetAtlasTextEngineStats;

/// A texture store in memory: pages by id, every upload and release noted.
struct FakePages {
    int nextId = 1;
    std::map<int, int> sizes;
    std::vector<int> released;
    int uploads = 0;
    bool refuse = false;

    Render::Text::AtlasTextBackend Backend()
    {
        return {[this](int size) {
                    if (refuse)
                        return 0;
                    sizes[nextId] = size;
                    return nextId++;
                },
                [this](int texture, const Render::Text::GlyphRect&, const std::uint8_t* pixels) {
                    EXPECT_TRUE(sizes.count(texture) != 0);
                    EXPECT_NE(pixels, nullptr);
                    ++uploads;
                },
                [this](int texture) {
                    released.push_back(texture);
                    sizes.erase(texture);
                }};
    }
};

class AtlasTextEngineTest : public vaar::test::SystemFontTest {
protected:
    void TearDown() override
    {
        for (TTF_Text* text : m_texts)
            TTF_DestroyText(text);
        Render::Text::DestroyAtlasTextEngine(engine);
        SystemFontTest::TearDown();
    }
    void MakeEngine(int pageSize)
    {
        engine = Render::Text::CreateAtlasTextEngine(pages.Backend(), pageSize);
        ASSERT_NE(engine, nullptr) << SDL_GetError();
    }
    /// A text of the engine, its draw data built; destroyed at the end.
    TTF_Text* Text(const char* utf8)
    {
        TTF_Text* text = TTF_CreateText(engine, font, utf8, 0);
        EXPECT_NE(text, nullptr) << SDL_GetError();
        m_texts.push_back(text);
        return text;
    }
    void Destroy(TTF_Text* text)
    {
        std::erase(m_texts, text);
        TTF_DestroyText(text);
    }
    static std::int64_t Uploaded(TTF_Text* text)
    {
        return SDL_GetNumberProperty(TTF_GetTextProperties(text), Render::Text::kUploadedGlyphCountProperty, -1);
    }
    static int Sequences(TTF_GPUAtlasDrawSequence* sequence)
    {
        int count = 0;
        for (; sequence != nullptr; sequence = sequence->next)
            ++count;
        return count;
    }

    FakePages pages;
    TTF_TextEngine* engine = nullptr;

private:
    std::vector<TTF_Text*> m_texts;
};

TEST_F(AtlasTextEngineTest, APageMustHoldAtLeastOnePixel)
{
    EXPECT_EQ(Render::Text::CreateAtlasTextEngine(pages.Backend(), 1), nullptr);
    EXPECT_STREQ(SDL_GetError(), "atlas text engine: invalid page size 1");
    MakeEngine(2);
    EXPECT_TRUE(Render::Text::IsAtlasTextEngine(engine));
    EXPECT_FALSE(Render::Text::IsAtlasTextEngine(nullptr));
}

TEST_F(AtlasTextEngineTest, RepeatedCharactersShareOneGlyph)
{
    MakeEngine(256);
    TTF_Text* text = Text("AA");
    TTF_GPUAtlasDrawSequence* sequence = Render::Text::GetTextDrawData(text);
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(Sequences(sequence), 1);
    EXPECT_EQ(sequence->num_vertices, 8);
    EXPECT_EQ(sequence->num_indices, 12);
    EXPECT_EQ(Render::Text::AtlasTextPageTexture(sequence->atlas_texture), 1);
    EXPECT_EQ(Uploaded(text), 1);
    EXPECT_EQ(pages.uploads, 1);
    const auto stats = GetAtlasTextEngineStats(engine);
    EXPECT_EQ(stats.pages, 1);
    EXPECT_EQ(stats.glyphs, 1);
    EXPECT_EQ(stats.uploadedGlyphs, 1u);
    // The second text finds the glyph in the map.
    TTF_Text* again = Text("A");
    ASSERT_NE(Render::Text::GetTextDrawData(again), nullptr);
    EXPECT_EQ(Uploaded(again), 0);
}

TEST_F(AtlasTextEngineTest, BlanksDrawNothing)
{
    MakeEngine(256);
    TTF_Text* text = Text(" ");
    EXPECT_EQ(Render::Text::GetTextDrawData(text), nullptr);
    EXPECT_EQ(GetAtlasTextEngineStats(engine).pages, 0);
    EXPECT_EQ(pages.uploads, 0);
}

TEST_F(AtlasTextEngineTest, GlyphsOfTwoPagesDrawOlderPageFirst)
{
    // Pages that hold one glyph each.
    ASSERT_TRUE(TTF_SetFontSize(font, 12.0f));
    MakeEngine(16);
    TTF_Text* fill = Text("MQ");
    ASSERT_NE(Render::Text::GetTextDrawData(fill), nullptr);
    ASSERT_GE(GetAtlasTextEngineStats(engine).pages, 2) << "glyphs are expected to need several pages";
    TTF_Text* mixed = Text("QM");
    TTF_GPUAtlasDrawSequence* sequence = Render::Text::GetTextDrawData(mixed);
    ASSERT_NE(sequence, nullptr);
    ASSERT_EQ(Sequences(sequence), 2);
    EXPECT_LT(Render::Text::AtlasTextPageTexture(sequence->atlas_texture),
              Render::Text::AtlasTextPageTexture(sequence->next->atlas_texture));
}

TEST_F(AtlasTextEngineTest, TooLargeGlyphsFailTheText)
{
    MakeEngine(8);
    TTF_Text* text = Text("W");
    EXPECT_EQ(Render::Text::GetTextDrawData(text), nullptr);
    EXPECT_NE(std::string(SDL_GetError()).find("larger than a 8x8 page"), std::string::npos) << SDL_GetError();
}

TEST_F(AtlasTextEngineTest, WithoutTexturesNoPageIsMade)
{
    pages.refuse = true;
    MakeEngine(256);
    EXPECT_EQ(Render::Text::GetTextDrawData(Text("A")), nullptr);
    EXPECT_STREQ(SDL_GetError(), "atlas text engine: no texture for a new 256x256 page");
    EXPECT_EQ(GetAtlasTextEngineStats(engine).pages, 0);
}

TEST_F(AtlasTextEngineTest, ANewFontSizeDropsTheOldGlyphsAndTheirPage)
{
    MakeEngine(256);
    TTF_Text* text = Text("B");
    ASSERT_NE(Render::Text::GetTextDrawData(text), nullptr);
    Destroy(text);
    // The map still holds the glyph: its page stays.
    EXPECT_EQ(GetAtlasTextEngineStats(engine).pages, 1);
    EXPECT_TRUE(pages.released.empty());
    ASSERT_TRUE(TTF_SetFontSize(font, 20.0f));
    ASSERT_NE(Render::Text::GetTextDrawData(Text("C")), nullptr);
    EXPECT_EQ(pages.released, (std::vector<int>{1}));
    EXPECT_EQ(GetAtlasTextEngineStats(engine).glyphs, 1);
}

TEST_F(AtlasTextEngineTest, ForgettingReleasesPagesAndKeepsTheUploadCount)
{
    MakeEngine(256);
    TTF_Text* text = Text("XY");
    ASSERT_NE(Render::Text::GetTextDrawData(text), nullptr);
    Render::Text::ForgetAtlasTextGlyphs(engine);
    const auto stats = GetAtlasTextEngineStats(engine);
    EXPECT_EQ(stats.pages, 0);
    EXPECT_EQ(stats.glyphs, 0);
    EXPECT_EQ(stats.uploadedGlyphs, 2u);
    EXPECT_EQ(pages.released.size(), 1u);
    // A text built before the forget releases nothing when destroyed.
    Destroy(text);
    EXPECT_EQ(pages.released.size(), 1u);
}

TEST_F(AtlasTextEngineTest, OtherEnginesHaveNoAtlasData)
{
    MakeEngine(256);
    TTF_TextEngine* surfaceEngine = TTF_CreateSurfaceTextEngine();
    ASSERT_NE(surfaceEngine, nullptr);
    EXPECT_FALSE(Render::Text::IsAtlasTextEngine(surfaceEngine));
    TTF_Text* text = TTF_CreateText(surfaceEngine, font, "A", 0);
    EXPECT_EQ(Render::Text::GetAtlasTextDrawData(text), nullptr);
    EXPECT_EQ(GetAtlasTextEngineStats(surfaceEngine).uploadedGlyphs, 0u);
    TTF_DestroyText(text);
    TTF_DestroySurfaceTextEngine(surfaceEngine);
    EXPECT_EQ(Render::Text::AtlasTextPageTexture(nullptr), 0);
    Render::Text::DestroyAtlasTextEngine(nullptr);
}

}  // namespace
