#include <gtest/gtest.h>

#include <SDL3/SDL_log.h>

#include <string>
#include <vector>

#include "Scenes/Backdrop/LoadingScreen.h"
#include "Scenes/Backdrop/LoginBackdrop.h"

namespace vaar::scenes {
namespace {

// Collects SDL's log lines while it lives.
class SdlLogLines {
public:
    SdlLogLines()
    {
        SDL_GetLogOutputFunction(&m_previous, &m_previousData);
        SDL_SetLogOutputFunction(&Write, this);
    }
    ~SdlLogLines() { SDL_SetLogOutputFunction(m_previous, m_previousData); }
    SdlLogLines(const SdlLogLines&) = delete;
    SdlLogLines& operator=(const SdlLogLines&) = delete;

    std::vector<std::string> lines;

private:
    static void Write(void* self, int /*category*/, SDL_LogPriority /*priority*/, const char* message)
    {
        static_cast<SdlLogLines*>(self)->lines.emplace_back(message);
    }
    SDL_LogOutputFunction m_previous = nullptr;
    void* m_previousData = nullptr;
};

struct NameCase {
    const char* name;
    const wchar_t* fileName;
    std::size_t row;
    bool want;
};

class IsLoginBackdropBitmapTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(IsLoginBackdropBitmapTest, MatchesTheRowsLoaderPath)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(IsLoginBackdropBitmap(c.fileName, c.row), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsLoginBackdropBitmapTest,
    ::testing::Values(NameCase{"RowZero", L"browser\\LoginBackground0.jpg", 0, true},
                      NameCase{"CapitalsMatch", L"BROWSER\\LOGINBACKGROUND1.JPG", 1, true},
                      NameCase{"OtherRowsPath", L"browser\\LoginBackground0.jpg", 1, false},
                      NameCase{"RowTwoNeverMatches", L"browser\\LoginBackground0.jpg", 2, false},
                      NameCase{"ShorterName", L"browser\\LoginBackground0", 0, false},
                      NameCase{"EmptyName", L"", 0, false}),
    [](const ::testing::TestParamInfo<NameCase>& testCase) { return std::string(testCase.param.name); });

// The test program runs where no backdrop files exist: both sets are given
// up after their four attempts, with one give-up line each, and draw
// nothing. The order of these cases matters: the loads are program-wide.
TEST(BackdropDrawTest, MissingLoadingScreenIsGivenUpThenReleased)
{
    SdlLogLines log;
    DrawLoadingScreenFrame(0.5f);  // before any poll: a black frame
    SettleLoadingScreen();
    EXPECT_TRUE(LoadingScreenSettled());
    EXPECT_FALSE(LoadingScreenReady());
    EXPECT_EQ(PollLoadingScreen(), 2);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back(),
              "loading screen -- browser/Loading/Loading{Background0,Background1,Fill}.OZJ did not arrive after 4 "
              "attempts; the title and the login go on over the clear colour");
    DrawLoadingScreenFrame(1.0f);
    ReleaseLoadingScreen();
    ReleaseLoadingScreen();
    EXPECT_EQ(PollLoadingScreen(), 0);
    EXPECT_TRUE(LoadingScreenSettled());
    EXPECT_FALSE(LoadingScreenReady());
}

TEST(BackdropDrawTest, MissingLoginBackdropDrawsNothing)
{
    SdlLogLines log;
    DrawLoginBackdrop();  // before the first poll
    int polls = 0;
    int phase = 0;
    while (phase == 0 && polls < 1000) {
        phase = PollLoginBackdrop();
        ++polls;
    }
    EXPECT_EQ(phase, 2);
    EXPECT_EQ(polls, 215);
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(log.lines.back(),
              "login backdrop -- browser/LoginBackground{0,1}.OZJ did not arrive after 4 attempts; the title and "
              "the login go on over the clear colour");
    DrawLoginBackdropFrame();
    EXPECT_EQ(log.lines.size(), 4u);
}

}  // namespace
}  // namespace vaar::scenes
