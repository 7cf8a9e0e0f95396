// Screenshots: interactive and scripted captures against a scripted
// read-back, the row order handed to the writer, the 60-try limit, the
// counters, quality clamping, cancelling, and a real JPEG file.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Platform/TextConversion.h"
#include "Render/Renderer/RendererTypes.h"
#include "Render/Textures/ZzzTexture.h"
#include "Scenes/Frame/Screenshots.h"
#include "Support/TempFolder.h"

namespace {

using Scenes::Screenshots::ScreenshotServices;

class ScreenshotsTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_saved = Scenes::Screenshots::GetScreenshotServices();
        Scenes::Screenshots::ResetForTests();
        ScreenshotServices& s = Scenes::Screenshots::GetScreenshotServices();
        s = {};
        s.requestPixels = [this] {
            ++m_requests;
            return m_canReadBack;
        };
        s.consumePixels = [this](vaar::FramePixels& out) {
            if (!m_pixels)
                return false;
            out = *m_pixels;
            return true;
        };
        s.cancelPixels = [this] { ++m_cancels; };
        s.writeJpeg = [this](const std::wstring& path, int width, int height, const std::uint8_t* rgb, int quality) {
            m_written.push_back({path, width, height, std::vector<std::uint8_t>(rgb, rgb + width * height * 3), quality});
            return m_writeSucceeds;
        };
        s.addSystemLogLine = [this](const std::wstring& line) { m_logLines.push_back(line); };
        s.serverTitle = [] { return std::wstring(L"Vale 3 - Tamsin"); };
        s.userFolder = [this] { return m_folder.Path(); };
        s.localTime = [](int (&t)[5]) {
            t[0] = 4;
            t[1] = 9;
            t[2] = 17;
            t[3] = 5;
            t[4] = 33;
        };
    }

    void TearDown() override
    {
        Scenes::Screenshots::ResetForTests();
        Scenes::Screenshots::GetScreenshotServices() = m_saved;
    }

    // Two rows of one pixel: red on top, blue below.
    static vaar::FramePixels TwoRows() { return {1, 2, {255, 0, 0, 0, 0, 255}}; }

    std::wstring InFolder(const char* name) const
    {
        return Core::Platform::Utf8ToWide((m_folder.Path() / "Screenshots" / name).string());
    }

    struct Written {
        std::wstring path;
        int width;
        int height;
        std::vector<std::uint8_t> rgb;
        int quality;
    };

    ScreenshotServices m_saved;
    vaar::test::TempFolder m_folder{"vaar-screenshots"};
    bool m_canReadBack = true;
    bool m_writeSucceeds = true;
    std::optional<vaar::FramePixels> m_pixels;
    int m_requests = 0;
    int m_cancels = 0;
    std::vector<Written> m_written;
    std::vector<std::wstring> m_logLines;
    std::vector<ScreenshotOutcome> m_outcomes;
};

TEST_F(ScreenshotsTest, AnInteractiveShotWritesTheFrameTopRowOnTopAndLogsIt)
{
    RequestScreenshot();
    EXPECT_EQ(std::wstring(GrabFileName), InFolder("Screen(04_09-17_05)-0000.jpg"));
    EXPECT_TRUE(std::filesystem::is_directory(m_folder.Path() / "Screenshots"));
    RequestScreenshot();
    EXPECT_EQ(m_requests, 1) << "no second shot while one is pending";

    m_pixels = TwoRows();
    Scenes::Screenshots::PumpPendingCapture();
    ASSERT_EQ(m_written.size(), 1u);
    EXPECT_EQ(m_written[0].path, InFolder("Screen(04_09-17_05)-0000.jpg"));
    EXPECT_EQ(m_written[0].quality, 100);
    EXPECT_EQ(m_written[0].rgb, (std::vector<std::uint8_t>{0, 0, 255, 255, 0, 0}))
        << "the writer gets the rows bottom-up";
    ASSERT_EQ(m_logLines.size(), 1u);
    EXPECT_EQ(m_logLines[0], L"Screen(04_09-17_05)-0000.jpg: Screenshot Saved Vale 3 - Tamsin");
    EXPECT_EQ(GrabScreen, 1);
    EXPECT_FALSE(g_screenshotCapture.HasPending());

    RequestScreenshot();
    EXPECT_EQ(std::wstring(GrabFileName), InFolder("Screen(04_09-17_05)-0001.jpg")) << "same minute, next counter";
}

TEST_F(ScreenshotsTest, TheCounterWrapsAndAFailedWriteLogsNothing)
{
    GrabScreen = 9999;
    m_writeSucceeds = false;
    RequestScreenshot();
    m_pixels = TwoRows();
    Scenes::Screenshots::PumpPendingCapture();
    EXPECT_EQ(GrabScreen, 0);
    EXPECT_TRUE(m_logLines.empty());
}

TEST_F(ScreenshotsTest, ARendererThatNeverDeliversEndsOnTheSixtiethTry)
{
    std::vector<ScreenshotOutcome> outcomes;
    ASSERT_TRUE(RequestScriptedScreenshot(L"", 80, [&](const ScreenshotOutcome& o) { outcomes.push_back(o); }));
    for (int frame = 1; frame < 60; ++frame)
        Scenes::Screenshots::PumpPendingCapture();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(g_screenshotCapture.HasPending());
    Scenes::Screenshots::PumpPendingCapture();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].success);
    EXPECT_EQ(outcomes[0].width, 0);
    EXPECT_EQ(outcomes[0].fileName, InFolder("Screen(04_09-17_05_33)-0000.jpg"));
    EXPECT_FALSE(g_screenshotCapture.HasPending());
    EXPECT_EQ(m_cancels, 2) << "once before the request, once on giving up";
}

TEST_F(ScreenshotsTest, ScriptedQualityIsClampedAndTheOutcomeReported)
{
    for (const auto& [asked, used] : {std::pair{0, 1}, std::pair{250, 100}, std::pair{55, 55}}) {
        std::optional<ScreenshotOutcome> outcome;
        ASSERT_TRUE(RequestScriptedScreenshot(L"/tmp/named.jpg", asked, [&](const ScreenshotOutcome& o) { outcome = o; }));
        m_pixels = TwoRows();
        Scenes::Screenshots::PumpPendingCapture();
        ASSERT_TRUE(outcome.has_value());
        EXPECT_TRUE(outcome->success);
        EXPECT_EQ(outcome->fileName, L"/tmp/named.jpg") << "a given name is used unchanged";
        EXPECT_EQ(outcome->width, 1);
        EXPECT_EQ(outcome->height, 2);
        EXPECT_EQ(m_written.back().quality, used) << asked;
    }
    EXPECT_TRUE(m_logLines.empty()) << "scripted shots log nothing";
}

TEST_F(ScreenshotsTest, BadPixelsAndRefusalsFail)
{
    std::vector<ScreenshotOutcome> outcomes;
    ASSERT_TRUE(RequestScriptedScreenshot(L"x.jpg", 90, [&](const ScreenshotOutcome& o) { outcomes.push_back(o); }));
    m_pixels = vaar::FramePixels{2, 2, {1, 2, 3}};
    Scenes::Screenshots::PumpPendingCapture();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].success);
    EXPECT_TRUE(m_written.empty());

    m_canReadBack = false;
    EXPECT_FALSE(RequestScriptedScreenshot(L"y.jpg", 90, [&](const ScreenshotOutcome& o) { outcomes.push_back(o); }));
    EXPECT_FALSE(g_screenshotCapture.HasPending());
    EXPECT_EQ(outcomes.size(), 1u) << "a refused request reports no outcome";
}

TEST_F(ScreenshotsTest, CancellingNeverCallsTheCompletion)
{
    bool called = false;
    ASSERT_TRUE(RequestScriptedScreenshot(L"z.jpg", 90, [&](const ScreenshotOutcome&) { called = true; }));
    EXPECT_FALSE(RequestScriptedScreenshot(L"w.jpg", 90, {})) << "one capture at a time";
    CancelScriptedScreenshot();
    EXPECT_FALSE(g_screenshotCapture.HasPending());
    m_pixels = TwoRows();
    Scenes::Screenshots::PumpPendingCapture();
    EXPECT_FALSE(called);
    EXPECT_TRUE(m_written.empty());
}

TEST_F(ScreenshotsTest, ATooLongFolderTakesNoShot)
{
    Scenes::Screenshots::GetScreenshotServices().userFolder = [this] {
        return m_folder.Path() / std::string(240, 'd');
    };
    RequestScreenshot();
    EXPECT_EQ(m_requests, 0);
    EXPECT_EQ(GrabFileName[0], L'\0');
}

TEST_F(ScreenshotsTest, TheClientWriterMakesAJpegFile)
{
    // The legacy file layer opens absolute paths only below the working or
    // the user folder; the client's screenshot folder is below the latter.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(m_folder.Path());
    Scenes::Screenshots::GetScreenshotServices().writeJpeg = Scenes::Screenshots::ClientScreenshotServices().writeJpeg;
    std::optional<ScreenshotOutcome> outcome;
    ASSERT_TRUE(RequestScriptedScreenshot(L"", 90, [&](const ScreenshotOutcome& o) { outcome = o; }));
    m_pixels = vaar::FramePixels{8, 8, std::vector<std::uint8_t>(8 * 8 * 3, 200)};
    Scenes::Screenshots::PumpPendingCapture();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(outcome->success);
    std::ifstream file(m_folder.Path() / "Screenshots" / "Screen(04_09-17_05_33)-0000.jpg", std::ios::binary);
    ASSERT_TRUE(file.good());
    unsigned char magic[2] = {};
    file.read(reinterpret_cast<char*>(magic), 2);
    EXPECT_EQ(magic[0], 0xFF);
    EXPECT_EQ(magic[1], 0xD8);
    std::filesystem::current_path(previous);
}

}  // namespace
