#include "UI/Windows/NewKeyInput.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using vaar::ui::window::CNewKeyInput;

struct ScanCase {
    const char* name;
    std::vector<bool> downPerScan;
    std::vector<CNewKeyInput::KEY_STATE> expected;
};

class KeyScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(KeyScanTest, StatesFollowTheKeyOverScans)
{
    const ScanCase& c = GetParam();
    CNewKeyInput input;
    input.Init();
    constexpr int kKey = 'C';
    for (std::size_t i = 0; i < c.downPerScan.size(); ++i) {
        std::array<bool, 256> down{};
        down[kKey] = c.downPerScan[i];
        input.Scan(down);
        const CNewKeyInput::KEY_STATE want = c.expected[i];
        EXPECT_EQ(input.IsNone(kKey), want == CNewKeyInput::KEY_NONE) << "scan " << i;
        EXPECT_EQ(input.IsRelease(kKey), want == CNewKeyInput::KEY_RELEASE) << "scan " << i;
        EXPECT_EQ(input.IsPress(kKey), want == CNewKeyInput::KEY_PRESS) << "scan " << i;
        EXPECT_EQ(input.IsRepeat(kKey), want == CNewKeyInput::KEY_REPEAT) << "scan " << i;
        EXPECT_TRUE(input.IsNone(27)) << "other keys stay up";
    }
}

using S = CNewKeyInput;
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyScanTest,
    ::testing::Values(
        ScanCase{"held_then_released",
                 {true, true, true, true, false, false},
                 {S::KEY_PRESS, S::KEY_REPEAT, S::KEY_REPEAT, S::KEY_REPEAT, S::KEY_RELEASE, S::KEY_NONE}},
        ScanCase{"one_scan_tap", {true, false, false}, {S::KEY_PRESS, S::KEY_RELEASE, S::KEY_NONE}},
        ScanCase{"pressed_again_at_release", {true, false, true}, {S::KEY_PRESS, S::KEY_RELEASE, S::KEY_PRESS}},
        ScanCase{"never_down", {false, false}, {S::KEY_NONE, S::KEY_NONE}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(NewKeyInputTest, KeysOutsideTheTableAnswerFalseAndChangeNothing)
{
    CNewKeyInput input;
    input.SetKeyState(-1, CNewKeyInput::KEY_PRESS);
    input.SetKeyState(256, CNewKeyInput::KEY_PRESS);
    EXPECT_FALSE(input.IsNone(-1));
    EXPECT_FALSE(input.IsPress(256));
    input.SetKeyState(255, CNewKeyInput::KEY_REPEAT);
    EXPECT_TRUE(input.IsRepeat(255));
    input.Init();
    EXPECT_TRUE(input.IsNone(255));
}

TEST(NewKeyInputTest, FreeFunctionsReadTheOneTable)
{
    CNewKeyInput& input = CNewKeyInput::GetInstance();
    input.SetKeyState(27, CNewKeyInput::KEY_PRESS);
    EXPECT_TRUE(vaar::ui::window::IsPress(27));
    EXPECT_FALSE(vaar::ui::window::IsRepeat(27));
    input.Init();
    EXPECT_TRUE(vaar::ui::window::IsNone(27));
    EXPECT_FALSE(vaar::ui::window::IsRelease(27));
}

}  // namespace
