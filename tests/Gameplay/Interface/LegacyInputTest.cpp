#include "Gameplay/Interface/LegacyInput.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "Core/Input/KeyState.h"
#include "Gameplay/Interface/LegacyInterface.h"

namespace {

class LegacyInputTest : public testing::Test {
protected:
    void SetUp() override { Core::Input::ResetKeyStateForTests(); }
    void TearDown() override { Core::Input::ResetKeyStateForTests(); }
};

TEST_F(LegacyInputTest, HeldKeyReportsOncePerHold)
{
    constexpr int kKey = 0x41;
    Core::Input::SetVirtualKeyHeld(kKey, true);
    EXPECT_TRUE(PressKey(kKey));
    EXPECT_FALSE(PressKey(kKey));
    EXPECT_FALSE(PressKey(kKey));
    Core::Input::SetVirtualKeyHeld(kKey, false);
    EXPECT_FALSE(PressKey(kKey));
    EXPECT_EQ(KeyState[kKey], 0);
    Core::Input::SetVirtualKeyHeld(kKey, true);
    EXPECT_TRUE(PressKey(kKey));  // a new hold
}

TEST_F(LegacyInputTest, KeysOutsideTheTableAreNeverPressed)
{
    EXPECT_FALSE(PressKey(-1));
    EXPECT_FALSE(PressKey(256));
}

TEST_F(LegacyInputTest, ClearInputKeepsLineOneUnlessAll)
{
    for (int line = 0; line < kInputLines; ++line) {
        std::wcscpy(InputText[line], L"abc");
        InputLength[line] = 3;
        InputTextHide[line] = 1;
    }
    InputIndex = 4;
    InputResidentNumber = 2;
    ClearInput(0);
    EXPECT_EQ(InputIndex, 0);
    EXPECT_EQ(InputResidentNumber, -1);
    EXPECT_STREQ(InputText[1], L"abc");
    EXPECT_EQ(InputLength[1], 3);
    for (const int line : {0, 2, 9}) {
        EXPECT_STREQ(InputText[line], L"") << line;
        EXPECT_EQ(InputLength[line], 0) << line;
        EXPECT_EQ(InputTextHide[line], 0) << line;
    }
    ClearInput(1);
    EXPECT_STREQ(InputText[1], L"");
    EXPECT_EQ(InputTextHide[1], 0);
}

}  // namespace

namespace {

struct HiddenCase {
    const char* name;
    std::uint8_t mode;
    const wchar_t* shown;
    const wchar_t* caret;
};

class HiddenInputTest : public testing::TestWithParam<HiddenCase> {};

TEST_P(HiddenInputTest, HiddenCharactersShowAsAsterisks)
{
    const HiddenCase& c = GetParam();
    std::wcscpy(InputText[3], L"secret-word1");
    InputTextHide[3] = c.mode;
    InputTextIME[3][0] = L'\0';
    EXPECT_EQ(DisplayedInputText(3), c.shown);
    EXPECT_EQ(InputCaretText(3), c.caret);
    ClearInput(1);
}

INSTANTIATE_TEST_SUITE_P(Modes, HiddenInputTest,
                         testing::Values(HiddenCase{"Plain", 0, L"secret-word1", L"_"},
                                         HiddenCase{"All", 1, L"************", L"**"},
                                         HiddenCase{"AfterTheSeventh", 2, L"secret-*****", L"**"}),
                         [](const testing::TestParamInfo<HiddenCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(InputCaretTest, CompositionTextStandsForTheCaret)
{
    InputTextHide[2] = 0;
    std::wcscpy(InputTextIME[2], L"ka");
    EXPECT_EQ(InputCaretText(2), L"ka");
    InputTextIME[2][0] = L'\0';
    EXPECT_EQ(DisplayedInputText(10), L"");
    EXPECT_EQ(DisplayedInputText(-1), L"");
}

TEST(DebugTextTest, BytesFromTheThirdShiftWhenTheHeaderSaysSo)
{
    const std::uint8_t plain[4] = {0xC1, 0x05, 0x00, 0x10};
    const std::uint8_t wide[4] = {0xC2, 0x00, 0x00, 0x10};
    const std::uint8_t nonZero[4] = {0xC1, 0x05, 0x07, 0x10};
    EXPECT_EQ(DebugByteX(plain, 1), 16);
    EXPECT_EQ(DebugByteX(plain, 2), 64);
    EXPECT_EQ(DebugByteX(plain, 3), 80);
    EXPECT_EQ(DebugByteX(wide, 3), 48);
    EXPECT_EQ(DebugByteX(nonZero, 2), 32);
}

}  // namespace
