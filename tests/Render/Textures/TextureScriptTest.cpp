#include "Render/Textures/TextureScript.h"

#include <cstring>

#include <gtest/gtest.h>

namespace {

struct ScriptCase {
    const char* name;
    const char* texture;
    bool result;
    int glow;
    int hidden;
    int scroll;
    int noBlend;
    int doublePass;
};

class TextureScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(TextureScriptTest, ParsesTheLettersAfterTheFirstUnderscore)
{
    const ScriptCase& c = GetParam();
    char field[32] = {};
    std::strncpy(field, c.texture, sizeof field);
    TextureScriptParsing parser;
    EXPECT_EQ(parser.parsingTScriptA(field), c.result) << c.texture;
    EXPECT_EQ(parser.hasScript, c.result ? 1 : 0);
    EXPECT_EQ(parser.glow, c.glow);
    EXPECT_EQ(parser.hidden, c.hidden);
    EXPECT_EQ(parser.scroll, c.scroll);
    EXPECT_EQ(parser.noBlend, c.noBlend);
    EXPECT_EQ(parser.doublePass, c.doublePass);
}

INSTANTIATE_TEST_SUITE_P(
    TextureScriptTest, TextureScriptTest,
    ::testing::Values(ScriptCase{"Glow", "sword_R.jpg", true, 1, 0, 0, 0, 0},
                      ScriptCase{"HiddenNoBlend", "wing_HN.jpg", true, 0, 1, 0, 1, 0},
                      ScriptCase{"DoublePassTextured", "cape_DT.jpg", true, 0, 0, 0, 0, 2},
                      ScriptCase{"DoublePassBlack", "cape_DC.jpg", true, 0, 0, 0, 0, 1},
                      ScriptCase{"LoneD", "cape_D.jpg", false, 0, 0, 0, 0, 0},
                      ScriptCase{"FourLettersAtMost", "body_RSNHX.jpg", true, 1, 1, 1, 1, 0},
                      ScriptCase{"BadLetterKeepsEarlierFlags", "robe_RX.jpg", false, 1, 0, 0, 0, 0},
                      ScriptCase{"NoUnderscore", "metal.jpg", false, 0, 0, 0, 0, 0},
                      ScriptCase{"LoneUnderscore", "metal_.jpg", false, 0, 0, 0, 0, 0},
                      ScriptCase{"LightsTexture", "vaar_rgb_lights.jpg", true, 1, 0, 0, 0, 0},
                      ScriptCase{"FirstUnderscoreCounts", "armor_set_R.jpg", false, 0, 0, 0, 0, 0}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(TextureScriptCopyTest, SetScriptCopiesEveryFlag)
{
    TextureScript from{1, 0, 1, 0, 2};
    TextureScript to;
    to.setScript(from);
    EXPECT_EQ(to.glow, 1);
    EXPECT_EQ(to.scroll, 1);
    EXPECT_EQ(to.doublePass, 2);
}

TEST(TextureScriptCopyTest, AFullFieldWithoutTerminatorIsRead)
{
    char field[32];
    std::memset(field, 'a', sizeof field);
    std::memcpy(field, "x_R.", 4);
    TextureScriptParsing parser;
    EXPECT_TRUE(parser.parsingTScriptA(field));
    EXPECT_EQ(parser.glow, 1);
}

}  // namespace
