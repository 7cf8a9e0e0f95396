#include "Network/World/SmallWorldPackets.h"

#include <gtest/gtest.h>

#include "Engine/Object/CharacterMachine.h"
#include "Network/Packets/ServerEvent.h"
#include "Render/Effects/Pools/EffectRequests.h"
#include "UI/Hud/HotKeys.h"
#include "UI/Options/SavedOptions.h"
#include "WorldTestSupport.h"

namespace {

using namespace vaar::test;

class SmallWorldPacketsTest : public WorldTest {
protected:
    static std::vector<std::uint8_t> OptionFrame(const std::vector<int>& skills, std::uint8_t flags,
                                                 std::uint8_t chatBox)
    {
        std::vector<std::uint8_t> body = {0x30};
        for (std::size_t i = 0; i < 10; ++i)
            Append(body, Be16(i < skills.size() ? skills[i] : 0));
        Append(body, {flags, 1, 2, 3, chatBox, 4, 14, 13, 12, 11});
        return MakeFrame(0xC1, 0xF3, body);
    }
};

TEST_F(SmallWorldPacketsTest, OptionsBindHotKeysTheHeroCanUse)
{
    CharacterAttribute->Skill[5] = 260;
    CharacterAttribute->Skill[9] = 260;
    CharacterAttribute->Skill[7] = 3;
    Dispatch(OptionFrame({260, 0xFFFF, 999, 3}, 0x05, 0x3A));

    const auto& skills = UI::Hud::SkillHotkeys();
    EXPECT_EQ(skills[0], 5);   // the first entry of the list
    EXPECT_EQ(skills[1], -1);  // empty
    EXPECT_EQ(skills[2], -1);  // a skill the hero lacks
    EXPECT_EQ(skills[3], 7);
    const auto& items = UI::Hud::ItemHotkeys();
    EXPECT_EQ(items[0].type, 7169);
    EXPECT_EQ(items[0].level, 11);
    EXPECT_EQ(items[3].type, 7172);
    EXPECT_EQ(items[3].level, 14);
    EXPECT_TRUE(UI::Options::Saved().automaticAttack);
    EXPECT_TRUE(UI::Options::Saved().whisperSound);
    EXPECT_TRUE(UI::Options::Saved().slideHelp);
    EXPECT_EQ(calls.keyConfiguration, std::vector<bool>{true});
}

TEST_F(SmallWorldPacketsTest, ChatBoxSetting)
{
    struct Case {
        const char* name;
        std::uint8_t value;
        int lines;
        float opacity;
        bool full;
    };
    const Case cases[] = {{"lines_and_opacity", 0x3A, 9, 1.0f, true},
                          {"opacity_only", 0x0A, 0, 1.0f, false},
                          {"lines_only", 0x50, 15, 0.0f, false},
                          {"neither", 0xFB, 0, 0.0f, false}};
    for (const Case& c : cases) {
        UI::Options::ResetSaved();
        calls.keyConfiguration.clear();
        Dispatch(OptionFrame({}, 0x10, c.value));
        EXPECT_EQ(UI::Options::Saved().chatLines, c.lines) << c.name;
        EXPECT_FLOAT_EQ(UI::Options::Saved().chatOpacity, c.opacity) << c.name;
        EXPECT_FALSE(UI::Options::Saved().slideHelp) << c.name;
        EXPECT_EQ(calls.keyConfiguration, std::vector<bool>{c.full}) << c.name;
    }
}

TEST_F(SmallWorldPacketsTest, WeatherEventAndImmigration)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> frame;
        int rainBefore;
        int rain;
        int eventBefore;
        int event;
        int boidDeletes;
        std::size_t confirms;
        std::size_t okBoxes;
    };
    const Case cases[] = {
        {"rain_full", MakeFrame(0xC1, 0x0F, {0x1F}), 0, 90, 0, 0, 0, 0, 0},
        {"rain_other_nibble", MakeFrame(0xC1, 0x0F, {0x2F}), 30, 30, 0, 0, 0, 0, 0},
        {"rain_cleared", MakeFrame(0xC1, 0x0F, {0x05}), 30, 0, 0, 0, 0, 0, 0},
        {"event_one_on", MakeFrame(0xC1, 0x0B, {1, 1}), 0, 0, 0, 1, 1, 0, 0},
        {"event_three_off", MakeFrame(0xC1, 0x0B, {0, 3}), 0, 0, 3, 0, 1, 0, 0},
        {"event_two_only_boids", MakeFrame(0xC1, 0x0B, {1, 2}), 0, 0, 3, 3, 1, 0, 0},
        {"immigration_refused", MakeFrame(0xC1, 0x99, {0}), 0, 0, 0, 0, 0, 1, 0},
        {"immigration_ok", MakeFrame(0xC1, 0x99, {1}), 0, 0, 0, 0, 0, 0, 1},
        {"immigration_other", MakeFrame(0xC1, 0x99, {2}), 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        RainTarget = c.rainBefore;
        EnableEvent = c.eventBefore;
        calls = {};
        Dispatch(c.frame);
        EXPECT_EQ(RainTarget, c.rain) << c.name;
        EXPECT_EQ(EnableEvent, c.event) << c.name;
        EXPECT_EQ(calls.boidDeletes, c.boidDeletes) << c.name;
        EXPECT_EQ(calls.confirms.size(), c.confirms) << c.name;
        EXPECT_EQ(calls.okBoxes.size(), c.okBoxes) << c.name;
    }
}

TEST_F(SmallWorldPacketsTest, EveryPingIsAnsweredWhateverItsLength)
{
    for (std::size_t length = 3; length < 40; ++length)
        Dispatch(MakeFrame(0xC1, 0x71, {}, length));
    EXPECT_EQ(calls.pings, 37);
}

}  // namespace
