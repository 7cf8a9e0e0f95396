#include "Core/LegacyFonts/LegacyFonts.h"

#include <gtest/gtest.h>

namespace {

using Core::LegacyFonts::FontRole;

// Stand-ins for the four handles: only their addresses are compared.
alignas(8) unsigned char g_fonts[5][8];

HFONT__* Fake(int index)
{
    return reinterpret_cast<HFONT__*>(&g_fonts[index]);
}

class LegacyFontsTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_hFont = Fake(0);
        g_hFontBold = Fake(1);
        g_hFontBig = Fake(2);
        g_hFixFont = Fake(3);
    }
    void TearDown() override { g_hFont = g_hFontBold = g_hFontBig = g_hFixFont = nullptr; }
};

TEST_F(LegacyFontsTest, EachGlobalHandleStandsForItsRole)
{
    struct Case {
        const char* name;
        HFONT__* handle;
        FontRole role;
    };
    const Case cases[] = {
        {"regular", Fake(0), FontRole::Regular}, {"bold", Fake(1), FontRole::Bold},
        {"big", Fake(2), FontRole::Big},         {"fixed", Fake(3), FontRole::Fixed},
        {"stranger", Fake(4), FontRole::Regular}, {"null", nullptr, FontRole::Regular},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Core::LegacyFonts::RoleOfHandle(c.handle), c.role) << c.name;
    for (FontRole role : {FontRole::Regular, FontRole::Bold, FontRole::Big, FontRole::Fixed})
        EXPECT_EQ(Core::LegacyFonts::RoleOfHandle(Core::LegacyFonts::HandleOfRole(role)), role);
}

TEST_F(LegacyFontsTest, BoldWinsWhenTwoRolesShareAHandleAndNullNeverMatchesAMissingRole)
{
    g_hFontBig = g_hFontBold;
    EXPECT_EQ(Core::LegacyFonts::RoleOfHandle(Fake(1)), FontRole::Bold);
    g_hFontBold = nullptr;
    g_hFontBig = nullptr;
    EXPECT_EQ(Core::LegacyFonts::RoleOfHandle(nullptr), FontRole::Regular);
    EXPECT_EQ(Core::LegacyFonts::HandleOfRole(FontRole::Big), nullptr);
}

}  // namespace
