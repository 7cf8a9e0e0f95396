#include "Scenes/Backdrop/LoginBackdropLoad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vaar::scenes {
namespace {

using assets::BrowserAssetState;

// A load whose files appear from a given poll on (never when 0), with every
// hook call and log line recorded.
struct Harness {
    int presentFromPoll = 0;
    bool decodes = true;
    bool paused = false;
    int poll = 0;
    int requests = 0;
    int forgets = 0;
    int decodesCalled = 0;
    std::vector<std::string> lines;
    std::vector<int> linePolls;
    LoginBackdropLoad load;

    explicit Harness(std::string_view name = {}, std::string_view files = {})
        : load(LoginBackdropLoad::Ports{
              [this] { return paused; },
              [this] {
                  ++requests;
                  return presentFromPoll != 0 && poll >= presentFromPoll ? BrowserAssetState::Present
                                                                         : BrowserAssetState::Failed;
              },
              [this] { ++forgets; },
              [this] {
                  ++decodesCalled;
                  return decodes;
              },
              [this](const std::string& line) {
                  lines.push_back(line);
                  linePolls.push_back(poll);
              },
              name, files})
    {
    }

    int Poll()
    {
        ++poll;
        return load.Poll();
    }
};

TEST(LoginBackdropLoadTest, FilesPresentAreUpOnTheSecondPollWithoutALine)
{
    Harness h;
    h.presentFromPoll = 1;
    EXPECT_EQ(h.Poll(), LoginBackdropLoad::kLoading);
    EXPECT_EQ(h.Poll(), LoginBackdropLoad::kUp);
    EXPECT_EQ(h.decodesCalled, 1);
    EXPECT_TRUE(h.lines.empty());
}

TEST(LoginBackdropLoadTest, MissingFilesAreAttemptedFourTimesThenGivenUp)
{
    Harness h;
    int phase = 0;
    while (phase == LoginBackdropLoad::kLoading && h.poll < 1000)
        phase = h.Poll();
    EXPECT_EQ(phase, LoginBackdropLoad::kGivenUp);
    EXPECT_EQ(h.poll, 215);
    ASSERT_EQ(h.lines.size(), 4u);
    EXPECT_EQ(h.linePolls, (std::vector<int>{32, 93, 214, 215}));
    EXPECT_EQ(h.lines[0], "login backdrop -- browser/LoginBackground{0,1}.OZJ did not arrive; attempt 2 of 4");
    EXPECT_EQ(h.lines[2], "login backdrop -- browser/LoginBackground{0,1}.OZJ did not arrive; attempt 4 of 4");
    EXPECT_EQ(h.lines[3],
              "login backdrop -- browser/LoginBackground{0,1}.OZJ did not arrive after 4 attempts; the title and "
              "the login go on over the clear colour");
    EXPECT_EQ(h.forgets, 3);
    EXPECT_EQ(h.decodesCalled, 0);
    // Final: later polls answer at once and call nothing.
    const int requests = h.requests;
    EXPECT_EQ(h.Poll(), LoginBackdropLoad::kGivenUp);
    EXPECT_EQ(h.requests, requests);
}

TEST(LoginBackdropLoadTest, FilesAppearingDuringAWaitAreDecodedAtOnce)
{
    Harness h;
    h.presentFromPoll = 50;
    int phase = 0;
    while (phase == LoginBackdropLoad::kLoading && h.poll < 1000)
        phase = h.Poll();
    EXPECT_EQ(phase, LoginBackdropLoad::kUp);
    EXPECT_EQ(h.poll, 50);
    ASSERT_EQ(h.lines.size(), 1u);
    EXPECT_EQ(h.linePolls[0], 32);
    EXPECT_NE(h.lines[0].find("attempt 2 of 4"), std::string::npos);
}

TEST(LoginBackdropLoadTest, PausedCountsNothingAndSaysNothing)
{
    Harness h;
    h.paused = true;
    for (int i = 0; i < 500; ++i)
        EXPECT_EQ(h.Poll(), LoginBackdropLoad::kLoading);
    EXPECT_EQ(h.requests, 0);
    EXPECT_EQ(h.load.retry().attempts, 0u);
    EXPECT_TRUE(h.lines.empty());
}

TEST(LoginBackdropLoadTest, FailedDecodeGivesUpWithOneLine)
{
    Harness h("loading screen", "browser/Loading/Loading{Background0,Background1,Fill}.OZJ");
    h.presentFromPoll = 1;
    h.decodes = false;
    h.Poll();
    EXPECT_EQ(h.Poll(), LoginBackdropLoad::kGivenUp);
    ASSERT_EQ(h.lines.size(), 1u);
    EXPECT_EQ(h.lines[0],
              "loading screen -- browser/Loading/Loading{Background0,Background1,Fill}.OZJ arrived and did not "
              "decode; going on over the clear colour");
    const int requests = h.requests;
    h.Poll();
    h.load.TextureLost();
    EXPECT_EQ(h.requests, requests);
    EXPECT_EQ(h.decodesCalled, 1);
    EXPECT_EQ(h.lines.size(), 1u);
}

TEST(LoginBackdropLoadTest, LostSlotsReloadThreeTimesThenGiveUp)
{
    Harness h;
    h.presentFromPoll = 1;
    h.Poll();
    ASSERT_EQ(h.Poll(), LoginBackdropLoad::kUp);
    for (int loss = 1; loss <= 3; ++loss) {
        h.load.TextureLost();
        EXPECT_EQ(h.load.phase(), LoginBackdropLoad::kLoading);
        EXPECT_EQ(h.Poll(), LoginBackdropLoad::kUp) << "reload " << loss;
    }
    h.load.TextureLost();
    EXPECT_EQ(h.load.phase(), LoginBackdropLoad::kGivenUp);
    ASSERT_EQ(h.lines.size(), 4u);
    EXPECT_EQ(h.lines[0], "login backdrop -- its bitmap slot no longer holds it; loading it again");
    EXPECT_EQ(h.lines[3],
              "login backdrop -- its bitmap slot was taken again after 3 reloads; going on over the clear colour");
    EXPECT_EQ(h.decodesCalled, 4);
}

TEST(LoginBackdropLoadTest, TextureLostWhileLoadingDoesNothing)
{
    Harness h;
    h.load.TextureLost();
    EXPECT_EQ(h.load.phase(), LoginBackdropLoad::kLoading);
    EXPECT_EQ(h.load.reloads(), 0);
    EXPECT_TRUE(h.lines.empty());
}

TEST(LoginBackdropLoadTest, NamesDefaultToTheLoginPictures)
{
    Harness plain;
    EXPECT_EQ(plain.load.Prefix(), "login backdrop -- ");
    EXPECT_EQ(plain.load.Files(), "browser/LoginBackground{0,1}.OZJ");
    Harness named("loading screen", "a/b.OZJ");
    EXPECT_EQ(named.load.Prefix(), "loading screen -- ");
    EXPECT_EQ(named.load.Files(), "a/b.OZJ");
}

}  // namespace
}  // namespace vaar::scenes
