#include "Data/OptionsSaving/OptionsSaving.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Object/CharacterMachine.h"
#include "UI/Hud/HotKeys.h"
#include "UI/Options/SavedOptions.h"

namespace {

using namespace Data::OptionsSaving;
using std::chrono::milliseconds;
using TimePoint = std::chrono::steady_clock::time_point;

TEST(KeyConfigurationPayloadTest, LaysOutHotKeysFlagsAndTheChatLogByte)
{
    KeyConfigurationValues values;
    values.skills = {0x0102, -1, 7, -1, -1, -1, -1, -1, -1, 0xFFFE};
    values.automaticAttack = true;
    values.whisperSound = false;
    values.slideHelp = false;
    values.items = {7168 + 3, -1, 0x1C05, 9};
    values.itemLevels = {1, 0, 300, 4};
    values.chatOpacity = 0.55f;
    values.chatLines = 30;
    const KeyConfigurationPayload p = BuildKeyConfigurationPayload(values);
    const KeyConfigurationPayload expected{0x01, 0x02, 0xFF, 0xFF, 0x00, 0x07, 0xFF, 0xFF, 0xFF, 0xFF,
                                           0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE,
                                           0x01 | 0x08 | 0x10,
                                           0x03, 0xFF, 0x05,
                                           0x56,
                                           0x09,
                                           0x01, 0x00, 0x2C, 0x04};
    EXPECT_EQ(p, expected);
}

TEST(KeyConfigurationPayloadTest, ChatLogByteTable)
{
    struct Case {
        float opacity;
        int lines;
        std::uint8_t expected;
    };
    const Case cases[] = {
        {0.55f, 30, 0x56}, {0.55f, 14, 0x46}, {0.0f, 0, 0x00}, {1.7f, 99, 0x5A},
        {-0.3f, -2, 0x00}, {0.2f, -3, 0x02}, {0.04f, 3, 0x10},
    };
    for (const Case& c : cases) {
        KeyConfigurationValues values;
        values.chatOpacity = c.opacity;
        values.chatLines = c.lines;
        EXPECT_EQ(BuildKeyConfigurationPayload(values)[24], c.expected) << c.opacity << " " << c.lines;
    }
    KeyConfigurationValues defaults;
    EXPECT_EQ(BuildKeyConfigurationPayload(defaults)[20], 0x02 | 0x08) << "automatic attack off, whisper sound off";
}

class OptionsSavingTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetOptionsSaving();
        UI::Hud::ResetHotkeys();
        UI::Options::ResetSaved();
        auto& hooks = GetOptionsSavingHooks();
        hooks.inGame = [this] { return m_inGame; };
        hooks.send = [this](std::span<const std::uint8_t> payload) { m_sent.emplace_back(payload.begin(), payload.end()); };
        hooks.now = [this] { return m_now; };
    }
    void TearDown() override
    {
        ResetOptionsSaving();
        UI::Hud::ResetHotkeys();
        UI::Options::ResetSaved();
    }

    void At(int ms) { m_now = TimePoint{} + milliseconds(10'000 + ms); }

    bool m_inGame = true;
    TimePoint m_now{};
    std::vector<std::vector<std::uint8_t>> m_sent;
};

TEST_F(OptionsSavingTest, AChangeOneSecondAfterJoiningIsSentByTheFirstFrameAfterTwoSeconds)
{
    At(0);
    SetJoinedMapServer();
    At(1000);
    SaveOptionsIfInGame();
    EXPECT_TRUE(m_sent.empty());
    At(1999);
    SaveOptionsIfDue();
    EXPECT_TRUE(m_sent.empty());
    At(2016);
    SaveOptionsIfDue();
    ASSERT_EQ(m_sent.size(), 1U);
    EXPECT_EQ(m_sent[0].size(), kKeyConfigurationBytes);
    SaveOptionsIfDue();
    EXPECT_EQ(m_sent.size(), 1U) << "a due save is sent once";
}

TEST_F(OptionsSavingTest, TheServersCompleteOptionsDropAWaitingSave)
{
    At(0);
    SetJoinedMapServer();
    At(500);
    SaveOptionsIfInGame();
    SetKeyConfigurationReceived(true, true);
    At(3000);
    SaveOptionsIfDue();
    EXPECT_TRUE(m_sent.empty());
    SaveOptionsIfInGame();
    EXPECT_EQ(m_sent.size(), 1U) << "once received, a change goes at once";
}

TEST_F(OptionsSavingTest, LeavingBeforeTheGateOpensSendsNothing)
{
    At(0);
    SetJoinedMapServer();
    At(1500);
    SaveOptionsBeforeLeaving();
    EXPECT_TRUE(m_sent.empty());
    At(2500);
    SaveOptionsIfDue();
    EXPECT_TRUE(m_sent.empty()) << "leaving asks for no later save";
    SaveOptionsBeforeLeaving();
    EXPECT_EQ(m_sent.size(), 1U);
}

TEST_F(OptionsSavingTest, NothingIsSavedOutsideTheWorldOrAfterANewCharacter)
{
    m_inGame = false;
    SetKeyConfigurationReceived(true, false);
    SaveOptionsIfInGame();
    SaveOptionsBeforeLeaving();
    EXPECT_TRUE(m_sent.empty());

    m_inGame = true;
    UI::Hud::SetSkillHotkey(2, 5);
    UI::Hud::SetItemHotkey(1, 7170, 3);
    ResetKeyConfiguration();
    EXPECT_EQ(UI::Hud::SkillHotkeys()[2], -1);
    EXPECT_EQ(UI::Hud::ItemHotkeys()[1].type, -1);
    At(60'000);
    SaveOptionsIfInGame();
    EXPECT_TRUE(m_sent.empty()) << "the gate was reset and no map server joined since";
}

TEST_F(OptionsSavingTest, TheSentPayloadNamesTheHerosSkillsAtTheBoundPositions)
{
    const auto machine = std::make_unique<CHARACTER_MACHINE>();
    CHARACTER_MACHINE* const previous = CharacterAttribute;
    CharacterAttribute = machine.get();
    machine->Skill[4] = 0x0123;
    UI::Hud::SetSkillHotkey(0, 4);
    UI::Hud::SetSkillHotkey(1, kMaxHeroSkills);  // out of the list: sent as empty
    UI::Hud::SetItemHotkey(2, 7168 + 6, 2);
    UI::Options::ApplySaved(true, true, true);
    SetKeyConfigurationReceived(true, false);
    SaveOptionsIfInGame();
    CharacterAttribute = previous;
    ASSERT_EQ(m_sent.size(), 1U);
    const auto& p = m_sent[0];
    EXPECT_EQ(p[0], 0x01);
    EXPECT_EQ(p[1], 0x23);
    EXPECT_EQ(p[2], 0xFF);
    EXPECT_EQ(p[3], 0xFF);
    EXPECT_EQ(p[20], 0x01 | 0x04);
    EXPECT_EQ(p[23], 6);
    EXPECT_EQ(p[28], 2);
}

}  // namespace
