#include "Network/Events/TempleBattle.h"

#include <gtest/gtest.h>

#include "Engine/Object/ClassTypes.h"
#include "EventTestSupport.h"
#include "GameLogic/Events/TempleState.h"
#include "Network/Packets/DoveruduZavodeResult.h"
#include "UI/Chat/Chat.h"
#include "UI/EventBattle/TempleWindows.h"

namespace {

using namespace vaar::test;

class TempleBattleTest : public EventTest {
protected:
    void SetUp() override
    {
        EventTest::SetUp();
        UI::DevoduRedore::ResetView();
        EPOCH3A::DevoduRedore::GetInstance().ResetDevoduRedore();
    }

    static std::vector<std::uint8_t> Sub(std::uint8_t sub, std::vector<std::uint8_t> rest)
    {
        std::vector<std::uint8_t> body{sub};
        Append(body, rest);
        return Frame(0xBF, body);
    }

    /// A result frame with `count` entries written and `declared` in byte 6.
    static std::vector<std::uint8_t> Result(std::size_t count, std::uint8_t declared,
                                            std::vector<std::uint8_t> classes = {})
    {
        std::vector<std::uint8_t> rest{5, 3, declared};
        for (std::size_t i = 0; i < count; ++i) {
            std::vector<std::uint8_t> entry = NameField("P" + std::to_string(i));
            entry.push_back(9);
            entry.push_back(static_cast<std::uint8_t>(i % 2));
            entry.push_back(i < classes.size() ? classes[i] : 0x20);
            Append(entry, {0, 0, 0});
            Append(entry, vaar::test::Le32(1000 + static_cast<std::uint32_t>(i)));
            Append(rest, entry);
        }
        return Sub(0x04, rest);
    }

    int Warnings(const std::string& text) const
    {
        int n = 0;
        for (const std::string& line : log.Lines())
            if (line.find(text) != std::string::npos)
                ++n;
        return n;
    }
};

}  // namespace

TEST_F(TempleBattleTest, ResultFramesAreCheckedWhole)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> frame;
        bool accepted;
    };
    auto tooMany = Result(12, 13);
    tooMany.resize(255, 0);
    tooMany[1] = 255;
    auto longer = Result(1, 1);
    longer[1] = static_cast<std::uint8_t>(longer.size() + 1);
    auto c3 = Result(1, 1);
    c3[0] = 0xC3;
    const Case cases[] = {
        {"one_entry", Result(1, 1), true},
        {"twelve_entries", Result(12, 12), true},
        {"thirteen_in_255", tooMany, false},
        {"length_beyond_received", longer, false},
        {"c3_frame", c3, false},
        {"short", Sub(0x04, {5, 3}), false},
    };
    for (const Case& c : cases) {
        UI::DevoduRedore::ResetView();
        log.Clear();
        Dispatch(c.frame);
        EXPECT_EQ(UI::DevoduRedore::View().resultsShown, c.accepted ? 1 : 0) << c.name;
        EXPECT_EQ(Warnings("NET: Invalid Zaredari Vidivi result packet dropped"), c.accepted ? 0 : 1) << c.name;
    }
}

TEST_F(TempleBattleTest, ResultEntriesMapTheirClassesAndWarnOnce)
{
    Dispatch(Result(3, 3, {0x21, 0x23, 0x0F}));
    const auto& result = UI::DevoduRedore::View().result;
    EXPECT_EQ(result.alliesScore, 5);
    EXPECT_EQ(result.otherScore, 3);
    ASSERT_EQ(result.entries.size(), 3u);
    EXPECT_EQ(result.entries[0].name, L"P0");
    EXPECT_EQ(result.entries[0].clientClass, Engine::Object::ChangeServerClassTypeToClientClassType(6));
    EXPECT_EQ(result.entries[1].clientClass, Engine::Object::ChangeServerClassTypeToClientClassType(0));
    EXPECT_EQ(result.entries[1].camp, 1);
    EXPECT_EQ(result.entries[2].experience, 1002u);
    EXPECT_EQ(result.entries[2].kept, 9);
    EXPECT_EQ(Warnings("unknown packed class"), 1);
}

TEST_F(TempleBattleTest, PackedClassTable)
{
    struct Case {
        std::uint8_t packed;
        int server;
    };
    const Case known[] = {{0x00, 0}, {0x31, 7}, {0x33, 13}, {0x25, 22}, {0x36, 25}};
    for (const Case& c : known)
        EXPECT_EQ(Network::Packets::ServerClassOfPacked(c.packed), c.server) << int(c.packed);
    for (const std::uint8_t unknown : {0x10, 0x23, 0x07, 0xFF})
        EXPECT_FALSE(Network::Packets::ServerClassOfPacked(unknown).has_value()) << int(unknown);
}

TEST_F(TempleBattleTest, EntryAnswersWriteTheirRefusals)
{
    struct Case {
        const char* name;
        std::uint8_t result;
        const wchar_t* line;
        int hideAlls;
    };
    const Case cases[] = {{"entered", 0, nullptr, 1},
                          {"levels", 3, L"The admission and scroll levels do not match.", 0},
                          {"daily", 5, L"You may enter only 6 times per day.", 0},
                          {"ring", 8, L"You can't warp wearing the Ring of Transformation.", 0},
                          {"other", 6, nullptr, 0}};
    for (const Case& c : cases) {
        UI::Chat::ClearSystemLines();
        hideAlls = 0;
        Dispatch(Sub(0x00, {c.result}));
        EXPECT_EQ(hideAlls, c.hideAlls) << c.name;
        if (c.line == nullptr) {
            EXPECT_TRUE(UI::Chat::SystemLines().empty()) << c.name;
        } else {
            ASSERT_EQ(UI::Chat::SystemLines().size(), 1u) << c.name;
            EXPECT_EQ(UI::Chat::SystemLines()[0].text, c.line) << c.name;
        }
    }
}

TEST_F(TempleBattleTest, MatchStatusAndRelicCarrier)
{
    std::vector<std::uint8_t> rest{0x2C, 0x01, 0x21, 0x02, 40, 41, 3, 2, 1, 2};
    Append(rest, {0x21, 0x02, 7, 30, 31, 0});
    Append(rest, {0x22, 0x02, 8, 32, 33, 0});
    Dispatch(Sub(0x01, rest));
    const auto& status = UI::DevoduRedore::View().status;
    EXPECT_EQ(status.timeLeft, 300);
    EXPECT_EQ(status.relicCarrier, 0x0221);
    EXPECT_EQ(status.alliesScore, 3);
    EXPECT_EQ(status.heroCamp, 1);
    ASSERT_EQ(status.party.size(), 2u);
    EXPECT_EQ(status.party[1].key, 0x0222);
    EXPECT_EQ(status.party[1].kept, 8);
    EXPECT_EQ(EPOCH3A::DevoduRedore::GetInstance().RelicCarrier(), 0x0221);

    rest[2] = 0xFF;
    rest[3] = 0xFF;
    rest[9] = 0;
    Dispatch(Sub(0x01, rest));
    EXPECT_EQ(EPOCH3A::DevoduRedore::GetInstance().RelicCarrier(), 0xFFFF);
    EXPECT_TRUE(UI::DevoduRedore::View().status.party.empty());
}

TEST_F(TempleBattleTest, StateOneBeginsTheReadyPhaseAndPassesStateTwo)
{
    Dispatch(Sub(0x09, {0, 1}));
    EXPECT_EQ(UI::DevoduRedore::View().readyPhases, 1);
    EXPECT_EQ(EPOCH3A::DevoduRedore::GetInstance().TempleState(), 2);
    Dispatch(Sub(0x09, {0, 3}));
    EXPECT_EQ(UI::DevoduRedore::View().readyPhases, 1);
    EXPECT_EQ(EPOCH3A::DevoduRedore::GetInstance().TempleState(), 4);
}

TEST_F(TempleBattleTest, SkillsPointsAndEntryCounts)
{
    Dispatch(Sub(0x02, {1, 0, 211, 0, 0x10, 0x02, 0x11, 0x02}));
    ASSERT_EQ(UI::DevoduRedore::View().skills.size(), 1u);
    const auto& skill = UI::DevoduRedore::View().skills[0];
    EXPECT_EQ(skill.skill, 211);
    EXPECT_EQ(skill.casterKey, 0x0210);
    EXPECT_EQ(skill.targetKey, 0x0211);
    EXPECT_TRUE(skill.success);
    Dispatch(Sub(0x07, {0, 210, 0x12, 0x02}));
    EXPECT_EQ(UI::DevoduRedore::View().endedSkills.back(), (std::pair<int, int>{210, 0x0212}));
    Dispatch(Sub(0x06, {14}));
    EXPECT_EQ(UI::DevoduRedore::View().skillPoints, 14);
    Dispatch(Sub(0x03, {1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(UI::DevoduRedore::View().entryCounts, (std::array<std::uint8_t, 6>{1, 2, 3, 4, 5, 6}));
}
