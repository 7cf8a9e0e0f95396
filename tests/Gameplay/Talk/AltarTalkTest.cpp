#include "Gameplay/Talk/AltarTalk.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace Gameplay::Talk;
using vaar::ui::window::GenericDialogConfig;

class AltarTalkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        texts = {L"The altar may bind %d more.", L"Make the contract?", L"Not while mounted.", L"Perhaps later.",
                 L"The altar is spent.", L"The altar is in use."};
        ports.heroBaseClass = [this] { return baseClass; };
        ports.altarState = [this](int altar) {
            altarsAsked.push_back(altar);
            return state;
        };
        ports.companionType = [this] { return companion; };
        ports.sendTalk = [this](int key) { sent.push_back(L"talk " + std::to_wstring(key)); };
        ports.sendContract = [this](int key) { sent.push_back(L"contract " + std::to_wstring(key)); };
        ports.showDialog = [this](GenericDialogConfig config) { dialogs.push_back(std::move(config)); };
        ports.backUpKey = [this] { return backUpKey; };
        ports.setBackUpKey = [this](int key) { backUpKey = key; };
        ports.setButtonDown = [this](int answer) { buttonDown = answer; };
    }

    static std::wstring OnlyLine(const GenericDialogConfig& dialog)
    {
        EXPECT_EQ(dialog.lines.size(), 1u);
        EXPECT_FALSE(dialog.showCancel);
        return dialog.lines.empty() ? L"" : dialog.lines[0].text;
    }

    GameLogic::Npcs::DizovezAltarTexts texts;
    AltarTalkPorts ports;
    std::vector<int> altarsAsked;
    std::vector<std::wstring> sent;
    std::vector<GenericDialogConfig> dialogs;
    int baseClass = kElfBaseClass;
    std::uint8_t state = 0x03;
    int companion = 0;
    int backUpKey = -1;
    int buttonDown = 0;
};

TEST_F(AltarTalkTest, NonElvesOnlyTalk)
{
    baseClass = 1;
    state = 0x15;
    DizovezAltarTalk(1143, 77, texts, ports);
    EXPECT_EQ(sent, std::vector<std::wstring>{L"talk 77"});
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(AltarTalkTest, BusyAndExhaustedAltars)
{
    state = 0x15;  // busy, count 5
    DizovezAltarTalk(1144, 77, texts, ports);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(OnlyLine(dialogs[0]), L"The altar is in use.");
    EXPECT_EQ(altarsAsked, std::vector<int>{2});
    state = 0x20;  // another state, count 0
    DizovezAltarTalk(1142, 77, texts, ports);
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_EQ(OnlyLine(dialogs[1]), L"The altar is spent.");
    EXPECT_EQ(backUpKey, -1);
    EXPECT_TRUE(sent.empty());
}

TEST_F(AltarTalkTest, AcceptingSendsTheContractForTheAltarTalkedTo)
{
    state = 0x0F;
    DizovezAltarTalk(1146, 0x1234, texts, ports);
    ASSERT_EQ(dialogs.size(), 1u);
    const GenericDialogConfig offer = std::move(dialogs[0]);
    dialogs.clear();
    ASSERT_EQ(offer.lines.size(), 2u);
    EXPECT_EQ(offer.lines[0].text, L"The altar may bind 15 more.");
    EXPECT_EQ(offer.lines[1].text, L"Make the contract?");
    EXPECT_FALSE(offer.lines[0].bold);
    EXPECT_TRUE(offer.showCancel);
    EXPECT_EQ(offer.primaryLabel, L"OK");
    EXPECT_EQ(backUpKey, 0x1234);

    texts = {};  // the handlers keep their own texts
    ASSERT_TRUE(offer.onPrimary);
    offer.onPrimary();
    EXPECT_EQ(buttonDown, 2);
    EXPECT_EQ(sent, std::vector<std::wstring>{L"contract 4660"});
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(AltarTalkTest, RefusingCompanionsStopTheContract)
{
    state = 0x02;
    DizovezAltarTalk(1142, 9, texts, ports);
    const GenericDialogConfig offer = std::move(dialogs[0]);
    for (const int refusing : {7864, 7865, 7899}) {
        dialogs.clear();
        companion = refusing;
        offer.onPrimary();
        EXPECT_TRUE(sent.empty()) << refusing;
        EXPECT_EQ(buttonDown, 0) << refusing;
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_EQ(OnlyLine(dialogs[0]), L"Not while mounted.");
    }
    companion = 7866;
    offer.onPrimary();
    EXPECT_EQ(sent, std::vector<std::wstring>{L"contract 9"});
}

TEST_F(AltarTalkTest, DecliningSendsNothing)
{
    state = 0x02;
    DizovezAltarTalk(1142, 9, texts, ports);
    const GenericDialogConfig offer = std::move(dialogs[0]);
    dialogs.clear();
    ASSERT_TRUE(offer.onCancel);
    offer.onCancel();
    EXPECT_EQ(buttonDown, 1);
    EXPECT_TRUE(sent.empty());
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(OnlyLine(dialogs[0]), L"Perhaps later.");
}

}  // namespace
