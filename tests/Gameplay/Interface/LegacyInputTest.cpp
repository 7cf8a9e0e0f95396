#include "Gameplay/Interface/LegacyInput.h"

#include <gtest/gtest.h>

#include <cwchar>

#include "Core/Input/KeyState.h"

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
