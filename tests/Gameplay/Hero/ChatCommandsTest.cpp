#include "Gameplay/Hero/ChatCommands.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Data/Macros/ChatMacros.h"
#include "Gameplay/Hero/ChatMacroCooldown.h"

namespace {

using namespace Gameplay::Hero;

class ChatCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetMacroCooldown();
        for (auto& entry : MacroText)
            std::fill(std::begin(entry), std::end(entry), L'\0');
        world.heroLevel = [this] { return level; };
        world.inVuzavUduroz = [this] { return inVuzav; };
        world.canTrade = [] { return true; };
        world.mainViewDrawn = [] { return true; };
        world.nearPartner = [this] { return partner; };
        world.duelRunning = [this] { return duel; };
        world.heroInGuild = [this] { return inGuild; };
        world.systemLog = [this](const std::wstring& text, int type) {
            lines.push_back(std::to_wstring(type) + L" " + text);
        };
        world.sendTradeRequest = [this](std::uint16_t key) { sent.push_back(L"trade " + std::to_wstring(key)); };
        world.sendDuelStart = [this](std::uint16_t key, const std::wstring& name) {
            sent.push_back(L"duel " + std::to_wstring(key) + L" " + name);
        };
        world.sendPartyInvite = [this](std::uint16_t key) { sent.push_back(L"party " + std::to_wstring(key)); };
        world.sendGuildRelation = [this](int relationship, int request, std::uint16_t key) {
            sent.push_back(L"relation " + std::to_wstring(relationship) + L" " + std::to_wstring(request) + L" " +
                           std::to_wstring(key));
        };
        world.playSuspendGesture = [this] { sent.push_back(L"gesture"); };
        world.playSound = [this](int sound) { sounds.push_back(sound); };
        world.itemNamed = [](const std::wstring& text) -> std::optional<int> {
            if (text == L"/Tonic")
                return 7;
            return std::nullopt;
        };
        world.openItemHelp = [this](int index) { sent.push_back(L"help " + std::to_wstring(index)); };
        world.sendChat = [this](const std::wstring& text) { sent.push_back(L"chat " + text); };
        world.now = [this] { return now; };
    }
    void TearDown() override { ResetMacroCooldown(); }

    ChatCommandWorld world;
    std::vector<std::wstring> lines;
    std::vector<std::wstring> sent;
    std::vector<int> sounds;
    std::optional<CommandPartner> partner;
    int level = 50;
    bool inVuzav = false;
    bool duel = false;
    bool inGuild = true;
    std::uint64_t now = 100000;
};

TEST_F(ChatCommandsTest, MacroDefinitionsFillTheirSlots)
{
    EXPECT_TRUE(CheckCommand(L"/1 hello", false, world));
    EXPECT_STREQ(MacroText[0], L"hello");
    EXPECT_TRUE(CheckCommand(L"/0 hi", false, world));
    EXPECT_STREQ(MacroText[9], L"hi");
    EXPECT_EQ(sounds, (std::vector<int>{kCommandSound, kCommandSound}));
    EXPECT_TRUE(CheckCommand(L"/2 " + std::wstring(300, L'x'), false, world));
    EXPECT_EQ(std::wstring(MacroText[1]).size(), 255u) << "a long macro keeps 255 characters";
}

TEST_F(ChatCommandsTest, MacrosThatStartTradesPartiesOrBattlesAreRefused)
{
    EXPECT_FALSE(CheckCommand(L"/1 /pt", false, world));
    EXPECT_STREQ(MacroText[0], L"");
    struct Case {
        const wchar_t* text;
        bool forbidden;
    };
    for (const Case& c : {Case{L"/1 /PT", true}, Case{L"/3 /trade", true}, Case{L"/3 /TRADE", true},
                          Case{L"/4 /Battle Soccer", true}, Case{L"/5 /guildwar", true}, Case{L"/6 /exchange", true},
                          Case{L"/7 /battle soccer", false}, Case{L"/8 hello /pt", false}, Case{L"/9 /ptx", false}})
        EXPECT_EQ(CheckMacroLimit(c.text), c.forbidden) << std::string(c.text, c.text + std::wcslen(c.text));
}

TEST_F(ChatCommandsTest, TradeWithNobodyNearIsConsumedAndSendsNothing)
{
    EXPECT_TRUE(CheckCommand(L"/TRADE", false, world));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(lines.empty());
}

TEST_F(ChatCommandsTest, TradeRefusals)
{
    inVuzav = true;
    EXPECT_FALSE(CheckCommand(L"/trade", false, world)) << "goes out as chat";
    EXPECT_EQ(lines.back(), L"3 Can't be in Vuzav Uduroz");
    inVuzav = false;
    world.onStrifeMap = [] { return true; };
    EXPECT_FALSE(CheckCommand(L"/trade", false, world));
    EXPECT_EQ(lines.back(), L"3 Cannot apply in Battle Zone.");
    world.onStrifeMap = nullptr;
    level = 5;
    EXPECT_TRUE(CheckCommand(L"/trade", false, world));
    EXPECT_EQ(lines.back(), L"3 You can use the trade command at character level 6");
    EXPECT_TRUE(sent.empty());
}

TEST_F(ChatCommandsTest, TradeAndPartyReachTheNearPartner)
{
    partner = CommandPartner{0x1234, L"Neighbour", true, false};
    EXPECT_TRUE(CheckCommand(L"/trade", false, world));
    EXPECT_TRUE(CheckCommand(L"/pt", false, world));
    EXPECT_EQ(sent, (std::vector<std::wstring>{L"trade 4660", L"party 4660"}));
    EXPECT_EQ(lines, (std::vector<std::wstring>{L"3 You have requested Neighbour to trade.",
                                                L"3 You have requested Neighbour to join your party."}));
    partner->inShopView = true;
    EXPECT_TRUE(CheckCommand(L"/trade", false, world));
    EXPECT_EQ(lines.back(), L"4 You cannot trade right now.");
}

TEST_F(ChatCommandsTest, DuelChallengeRules)
{
    partner = CommandPartner{9, L"Rival", true, false};
    level = 29;
    EXPECT_TRUE(CheckCommand(L"/duelstart", false, world));
    EXPECT_EQ(lines.back(), L"4 Open only for level 30 or higher.");
    level = 30;
    duel = true;
    EXPECT_TRUE(CheckCommand(L"/DuelChallenge", false, world));
    EXPECT_EQ(lines.back(), L"3 You cannot challenge, player is already in a duel.");
    duel = false;
    EXPECT_TRUE(CheckCommand(L"/DUELSTART", false, world));
    EXPECT_EQ(sent, std::vector<std::wstring>{L"duel 9 Rival"});
}

TEST_F(ChatCommandsTest, GuildRelationWords)
{
    partner = CommandPartner{5, L"Other", true, false};
    EXPECT_TRUE(CheckCommand(L"/union", false, world));
    EXPECT_TRUE(CheckCommand(L"/rival", false, world));
    EXPECT_TRUE(CheckCommand(L"/Suspend hostilities", false, world));
    EXPECT_EQ(sent, (std::vector<std::wstring>{L"relation 1 1 5", L"relation 2 1 5", L"gesture", L"relation 2 2 5"}));
    inGuild = false;
    EXPECT_TRUE(CheckCommand(L"/union", false, world));
    EXPECT_EQ(lines.back(), L"3 Do not belong to the guild.");
}

TEST_F(ChatCommandsTest, ItemNamesOpenTheItemHelpAndOtherLinesAreChat)
{
    EXPECT_TRUE(CheckCommand(L"/Tonic", false, world));
    EXPECT_EQ(sent, std::vector<std::wstring>{L"help 7"});
    EXPECT_FALSE(CheckCommand(L"hello there", false, world));
    EXPECT_FALSE(CheckCommand(L"/Firecracker", false, world));
}

TEST_F(ChatCommandsTest, FromAMacroOnlyWarpsAndItemHelpApply)
{
    partner = CommandPartner{5, L"Other", true, false};
    EXPECT_FALSE(CheckCommand(L"/pt", true, world));
    EXPECT_FALSE(CheckCommand(L"/1 x", true, world));
    EXPECT_TRUE(sent.empty());
    world.illegalWarp = [](const std::wstring& text) { return text == L"/warp Somewhere"; };
    EXPECT_TRUE(CheckCommand(L"/warp Somewhere", true, world));
}

TEST_F(ChatCommandsTest, MacroChatStartsThePauseButItemHelpDoesNot)
{
    SendMacroChat(L"/Tonic", world);
    float fraction = 0.0f;
    EXPECT_FALSE(MacroCooldownFraction(fraction, now));
    SendMacroChat(L"/View store on", world);  // from a macro a command word is chat
    EXPECT_EQ(sent.back(), L"chat /View store on");
    EXPECT_TRUE(MacroCooldownFraction(fraction, now + 1000));
    EXPECT_FLOAT_EQ(fraction, 0.75f);
}

TEST_F(ChatCommandsTest, MacroKeysSendEveryHeldSlotThenPause)
{
    std::wcscpy(MacroText[0], L"one");
    std::wcscpy(MacroText[1], L"two");
    std::wcscpy(MacroText[9], L"ten");
    std::array<bool, 10> keys{};
    keys[1] = keys[2] = keys[0] = true;
    RunMacroKeys(false, keys, world);
    EXPECT_TRUE(sent.empty()) << "without Alt";
    RunMacroKeys(true, keys, world);
    EXPECT_EQ(sent, (std::vector<std::wstring>{L"chat one", L"chat two", L"chat ten"}));
    now += 4000;
    RunMacroKeys(true, keys, world);
    EXPECT_EQ(sent.size(), 3u) << "4000 ms is still within the pause";
    now += 1;
    inVuzav = true;
    RunMacroKeys(true, keys, world);
    EXPECT_EQ(sent.size(), 3u) << "not in Vuzav Uduroz";
    inVuzav = false;
    RunMacroKeys(true, keys, world);
    EXPECT_EQ(sent.size(), 6u);
}

TEST(FindTextTest, SearchesAnywhereOrAtTheStart)
{
    EXPECT_TRUE(FindText(L"xab", L"ab", false));
    EXPECT_FALSE(FindText(L"xab", L"ab", true));
    EXPECT_TRUE(FindText(L"abc", L"ab", true));
    EXPECT_TRUE(FindText(L"abc", L"", true));
    EXPECT_FALSE(FindText(L"ab", L"abc", false));
    EXPECT_TRUE(FindTextABS(L"xab", L"ab", false));
}

}  // namespace
