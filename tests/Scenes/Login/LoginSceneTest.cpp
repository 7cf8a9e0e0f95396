#include "Scenes/Login/LoginScene.h"

#include <gtest/gtest.h>

#include <SDL3/SDL_log.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Platform/WindowsCompat.h"
#include "Core/Shell/SceneState.h"
#include "Dotnet/Connection.h"
#include "Dotnet/PacketIntake.h"
#include "Network/Packets/RequestConnection.h"
#include "Network/Protocol/ProtocolState.h"
#include "Scenes/Backdrop/LoadingScreen.h"
#include "Scenes/Cameras/CameraMove.h"
#include "Scenes/Login/SceneSteps.h"
#include "Scenes/SceneServices.h"
#include "Text/LegacyText/UIRenderText.h"
#include "UI/LoginScene/SceneWindows.h"

namespace {

using vaar::loading::LoginSceneStep;

// A legacy text implementation that records what is drawn: every character
// is 10 units wide and 16 high.
class RecordingText final : public IUIRenderText {
public:
    struct Drawn {
        int x;
        int y;
        std::wstring text;
    };
    explicit RecordingText(std::vector<Drawn>* drawn) : m_drawn(drawn) {}
    bool Create(HDC__*) override { return true; }
    void Release() override {}
    std::uint32_t GetTextColor() const override { return 0; }
    std::uint32_t GetBgColor() const override { return 0; }
    void SetTextColor(std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t) override {}
    void SetTextColor(std::uint32_t) override {}
    void SetBgColor(std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t) override {}
    void SetBgColor(std::uint32_t) override {}
    void SetFont(HFONT__*) override {}
    tagSIZE MeasureText(const wchar_t* text, int length) const override
    {
        if (text == nullptr || length < 1)
            return {0, 0};
        return {length * 10, 16};
    }
    void RenderText(int x, int y, const wchar_t* text, int, int, int, tagSIZE*) override
    {
        m_drawn->push_back({x, y, text});
    }

private:
    std::vector<Drawn>* m_drawn;
};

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

    [[nodiscard]] bool Has(const std::string& line) const
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::vector<std::string> lines;

private:
    static void Write(void* self, int, SDL_LogPriority, const char* message)
    {
        static_cast<SdlLogLines*>(self)->lines.emplace_back(message);
    }
    SDL_LogOutputFunction m_previous = nullptr;
    void* m_previousData = nullptr;
};

class LoginSceneTest : public vaar::test::RequestConnectionTest {
protected:
    void SetUp() override
    {
        vaar::test::RequestConnectionTest::SetUp();
        SceneFlag = 2;
        *InitLogIn = true;
        CurrentProtocolState = 0;
        SocketClient = m_connection.get();
        Scenes::Login::GetLoginSceneHooks().loginSucceeded = [this] { ++m_loginsHeard; };
    }
    void TearDown() override
    {
        Scenes::Login::GetLoginSceneHooks().loginSucceeded = nullptr;
        SocketClient = nullptr;
        *InitLogIn = false;
        g_CreditWin.Show(false);
        vaar::test::RequestConnectionTest::TearDown();
    }

    int m_loginsHeard = 0;
};

TEST_F(LoginSceneTest, AcceptedLoginAsksForTheListOnceAndLeavesInTheSameFrame)
{
    CurrentProtocolState = 20;
    NewMoveLogInScene();
    EXPECT_EQ(CurrentProtocolState, 50);
    EXPECT_EQ(SceneFlag, 4);
    EXPECT_EQ(m_loginsHeard, 1);
    EXPECT_EQ(CCameraMove::GetInstancePtr()->TourMode(), 0);
    const auto sent = Sent(5);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ((std::vector<std::uint8_t>(sent->begin(), sent->begin() + 4)),
              (std::vector<std::uint8_t>{0xC1, 0x05, 0xF3, 0x00}));
    NewMoveLogInScene();
    EXPECT_TRUE(NothingMoreSent());
    EXPECT_EQ(m_loginsHeard, 1);
}

TEST_F(LoginSceneTest, UpdateBeforeTheBuildOnlyPollsTheBackdropAndReleasesTheLoadingScreen)
{
    *InitLogIn = false;
    CurrentProtocolState = 20;
    SdlLogLines log;
    for (int frame = 0; frame < 215; ++frame)
        NewMoveLogInScene();
    EXPECT_EQ(CurrentProtocolState, 20);
    EXPECT_EQ(SceneFlag, 2);
    EXPECT_TRUE(NothingMoreSent());
    EXPECT_EQ(m_loginsHeard, 0);
    EXPECT_TRUE(log.Has("login backdrop -- browser/LoginBackground{0,1}.OZJ did not arrive after 4 attempts; the "
                        "title and the login go on over the clear colour"));
    EXPECT_EQ(vaar::scenes::PollLoadingScreen(), 0);
    EXPECT_TRUE(vaar::scenes::LoadingScreenSettled());
}

TEST_F(LoginSceneTest, MusicNamesTheCreditsThemeWhileTheCreditsShow)
{
    EXPECT_STREQ(LogInSceneMusicFile(), "data\\music\\login_theme.mp3");
    g_CreditWin.Show(true);
    EXPECT_STREQ(LogInSceneMusicFile(), "data\\music\\Voroviduv.ez3");
    CurrentProtocolState = 20;
    EXPECT_STREQ(LogInSceneMusicFile(), "data\\music\\login_theme.mp3");
}

TEST_F(LoginSceneTest, WithoutTheOverlayDocumentTheLegacyTextsAreDrawn)
{
    std::vector<RecordingText::Drawn> drawn;
    CUIRenderText::SetImplementationFactory([&drawn] { return std::make_unique<RecordingText>(&drawn); });
    CUIRenderText::GetInstance().Release();
    ASSERT_TRUE(CUIRenderText::GetInstance().Create(nullptr));

    EXPECT_TRUE(NewRenderLogInScene(nullptr));

    CUIRenderText::GetInstance().Release();
    CUIRenderText::SetImplementationFactory(nullptr);
    ASSERT_EQ(drawn.size(), 3u);
    // The maker's notice ends at 335, the rights notice starts there, the
    // version sits at the left; all on the bottom line.
    EXPECT_EQ(drawn[0].x + static_cast<int>(drawn[0].text.size()) * 10, 335);
    EXPECT_EQ(drawn[1].x, 335);
    EXPECT_EQ(drawn[2].x, 0);
    EXPECT_EQ(drawn[2].text.rfind(L"Ver ", 0), 0u);
    for (const auto& line : drawn)
        EXPECT_EQ(line.y, 479 - 16);

    *InitLogIn = false;
    drawn.clear();
    EXPECT_FALSE(NewRenderLogInScene(nullptr));
}

TEST(LoginSceneStepsTest, TheBrowserListReplacesTheWorldByTheBackdrop)
{
    const auto world = vaar::loading::LoginSceneStepsFor(false);
    const auto browser = vaar::loading::LoginSceneStepsFor(true);
    ASSERT_EQ(world.size(), 4u);
    ASSERT_EQ(browser.size(), 4u);
    EXPECT_EQ(world[0].step, 0);
    EXPECT_EQ(browser[0].step, 4);
    EXPECT_EQ(browser[0].name, "login backdrop");
    EXPECT_TRUE(std::none_of(world.begin(), world.end(), [](const auto& s) { return s.step == 4; }));
    EXPECT_TRUE(std::none_of(browser.begin(), browser.end(), [](const auto& s) { return s.step == 0; }));
    EXPECT_FALSE(world[3].loadsAssets);
}

TEST(LoginSceneCensusTest, StepsWithoutAssetsAndWindowsOverMissingBitmapsCensusNothing)
{
    SdlLogLines log;
    EXPECT_TRUE(CensusLoginSceneStep(LoginSceneStep::ConnectionAndCamera).files.empty());
    EXPECT_FALSE(LoginWindowBitmapsLoaded());
    EXPECT_TRUE(log.Has("login scene -- bitmap slot 31002 did not load"));
    EXPECT_TRUE(log.Has("login scene -- bitmap slot 31016 did not load"));
    const vaar::assets::AssetCensusResult windows = CensusLoginSceneStep(LoginSceneStep::LoginWindows);
    EXPECT_TRUE(windows.files.empty());
    EXPECT_TRUE(log.Has("login scene -- not censusing the login windows over missing bitmaps"));
}

TEST(LoginSceneCensusTest, BitmapStepNamesItsFilesWithoutLoading)
{
    const vaar::assets::AssetCensusResult census = CensusLoginSceneStep(LoginSceneStep::LoginBitmaps);
    EXPECT_FALSE(census.bitmaps.empty());
    EXPECT_FALSE(LoginWindowBitmapsLoaded());
}

TEST(BoundedVersionTextTest, TooLongForItsBufferIsEmptied)
{
    wchar_t version[100];
    version[0] = L'x';
    const std::wstring longVersion(100, L'9');
    EXPECT_EQ(swprintf_s(version, L"Ver %ls", longVersion.c_str()), -1);
    EXPECT_EQ(version[0], L'\0');
    EXPECT_EQ(swprintf_s(version, L"Ver %ls", L"1.0"), 7);
    EXPECT_EQ(std::wstring(version), L"Ver 1.0");
}

}  // namespace
