// Starts the real client program and checks its start-up, its shutdown on
// SIGTERM, and its report of a data root or a renderer it cannot use.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "Support/ChildProcess.h"
#include "Support/TempFolder.h"

namespace {

using namespace std::chrono_literals;

class ClientSmokeTest : public ::testing::Test {
protected:
    std::vector<std::string> Environment(const std::string& display, const std::string& videoDriver) const
    {
        auto env = vaar::test::CurrentEnvironment(
            {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEO_DRIVER", "XDG_DATA_HOME", "VAAR_USER_FOLDER"});
        if (!display.empty())
            env.push_back("DISPLAY=" + display);
        env.push_back("SDL_VIDEO_DRIVER=" + videoDriver);
        env.push_back("XDG_DATA_HOME=" + m_dataHome.string());
        env.push_back("VAAR_USER_FOLDER=" + UserFolder().string());
        return env;
    }

    /// The bundled sample data as the data root, with the generated files
    /// the sample-data generator writes into it.
    void UseSampleData() const
    {
        std::filesystem::create_directories(m_dataHome);
        std::filesystem::copy(VAAR_SAMPLE_DATA_DIR, m_dataHome / "VaarCindral",
                              std::filesystem::copy_options::recursive);
        vaar::test::ChildProcess::Options options;
        options.program = VAAR_SAMPLE_DATA_TOOL;
        options.arguments = {(m_dataHome / "VaarCindral").string()};
        options.environment = vaar::test::CurrentEnvironment();
        vaar::test::ChildProcess generator(options);
        ASSERT_TRUE(generator.Started());
        const auto exit = generator.Wait(60s);
        ASSERT_TRUE(exit.has_value() && exit->exited && exit->code == 0) << "the sample-data generator failed";
    }

    /// The font files the renderer opens at start-up: the sample data ships
    /// none, its fonts.list names the system fonts that stand in for them.
    void AddSystemFonts() const
    {
        const std::filesystem::path system = "/usr/share/fonts/truetype/dejavu";
        const std::filesystem::path fonts = m_dataHome / "VaarCindral" / "fonts";
        std::filesystem::create_directories(fonts);
        std::ifstream list(std::filesystem::path(VAAR_SAMPLE_DATA_DIR) / "fonts.list");
        std::string line;
        int copied = 0;
        while (std::getline(list, line)) {
            std::istringstream fields(line);
            std::string from;
            std::string to;
            if (line.empty() || line[0] == '#' || !(fields >> from >> to))
                continue;
            std::filesystem::copy_file(system / from, fonts / to, std::filesystem::copy_options::overwrite_existing);
            ++copied;
        }
        ASSERT_GT(copied, 0) << "sample-data/fonts.list names no fonts";
    }

    vaar::test::ChildProcess::Options ClientOptions(const std::string& display, const std::string& videoDriver) const
    {
        vaar::test::ChildProcess::Options options;
        options.program = VAAR_CLIENT_PATH;
        options.environment = Environment(display, videoDriver);
        options.standardErrorFile = (m_folder.Path() / "stderr.txt").string();
        return options;
    }

    /// Runs the client with no display until it gives up on its own, and
    /// checks that it failed without crashing.
    void ExpectStartupFailure()
    {
        vaar::test::ChildProcess client(ClientOptions("", "offscreen"));
        ASSERT_TRUE(client.Started());
        const auto exit = client.Wait(60s);
        ASSERT_TRUE(exit.has_value()) << "the client kept running";
        EXPECT_TRUE(exit->exited) << "ended by signal " << exit->signal;
        EXPECT_NE(exit->code, 0);
        const std::string log = m_folder.Read("user/VaarError.log");
        EXPECT_NE(log.find("[core] [error]"), std::string::npos) << log;
        EXPECT_EQ(log.find("start-up complete"), std::string::npos) << log;
        EXPECT_NE(log.find("shutdown complete"), std::string::npos) << log;
    }

    std::filesystem::path UserFolder() const { return m_folder.Path() / "user"; }
    std::string LogPath() const { return (UserFolder() / "VaarError.log").string(); }

    vaar::test::TempFolder m_folder{"vaar-smoke"};
    std::filesystem::path m_dataHome = m_folder.Path() / "data-home";
};

TEST_F(ClientSmokeTest, StartsUnderXvfbAndShutsDownInOrderOnSigterm)
{
    vaar::test::XvfbServer xvfb;
    if (xvfb.Display().empty())
        GTEST_SKIP() << "Xvfb is not installed";

    UseSampleData();
    AddSystemFonts();
    vaar::test::ChildProcess::Options options = ClientOptions(xvfb.Display(), "x11");
    options.arguments = {"/u127.0.0.1", "/p44405"};
    vaar::test::ChildProcess client(options);
    ASSERT_TRUE(client.Started());

    // Pipelines are built as frames draw with them, so the window shows its
    // first frame soon after start-up even on a software Vulkan device; the
    // limits allow for a busy machine.
    ASSERT_TRUE(vaar::test::WaitForFileText(LogPath(), "start-up complete", 120s))
        << m_folder.Read("user/VaarError.log") << m_folder.Read("stderr.txt");
    ASSERT_TRUE(vaar::test::WaitForFileText(LogPath(), "SDL_gpu -- first frame presented", 60s))
        << m_folder.Read("user/VaarError.log") << m_folder.Read("stderr.txt");
    // The intro's start-up load, over frames: the server list, and the
    // textures in one batch (with the three pictures of the title frame's loading screen).
    ASSERT_TRUE(vaar::test::WaitForFileText(LogPath(), "title -- loaded", 60s))
        << m_folder.Read("user/VaarError.log") << m_folder.Read("stderr.txt");
    EXPECT_TRUE(std::filesystem::is_directory(m_dataHome / "VaarCindral"));

    ASSERT_TRUE(client.Signal(SIGTERM));
    const auto exit = client.Wait(30s);
    ASSERT_TRUE(exit.has_value()) << "the client did not stop after SIGTERM";
    EXPECT_TRUE(exit->exited) << "ended by signal " << exit->signal << "\n" << m_folder.Read("stderr.txt");
    EXPECT_EQ(exit->code, 0) << m_folder.Read("stderr.txt");

    const std::string log = m_folder.Read("user/VaarError.log");
    const char* inOrder[] = {"start-up -- data root", "start-up -- user folder", "start-up -- content store",
                             "Vaar Cindral 1.0.55", "start-up -- deployment configuration",
                             "start-up -- configuration", "> Data language = Eng.",
                             "start-up -- connect server 127.0.0.1:44405 (command line)", "start-up -- window",
                             "on the x11 video driver", "start-up -- renderer", "start-up -- textures",
                             "start-up -- model table", "start-up complete", "basic scripts -- server list with 2 groups",
                             "Texture load batch: 410 files decoded on", "Texture filtering (startup)", "title -- loaded",
                             "quit requested", "shutdown -- leaving the main loop", "shutdown -- CPU-usage sampler",
                             "shutdown -- renderer", "shutdown -- window", "shutdown -- video", "shutdown -- content store",
                             "shutdown -- closing the log", "shutdown complete"};
    size_t position = 0;
    for (const char* line : inOrder) {
        const auto found = log.find(line, position);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << log;
        position = found;
    }
    // The mark-up UI comes up on the renderer's device and goes before it.
    const auto uiStarted = log.find("Mark-up UI started at");
    const auto uiShutdown = log.find("shutdown -- UI runtime");
    EXPECT_NE(uiStarted, std::string::npos) << log;
    ASSERT_NE(uiShutdown, std::string::npos) << log;
    EXPECT_LT(uiShutdown, log.find("shutdown -- renderer")) << log;
    // The client draws nothing yet, so the renderer may warn about frames
    // without draws before the quit arrives, and the login screen's connect
    // to the server named on the command line is a console warning line;
    // any other warning is a fault.
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.find("[warning]") != std::string::npos) {
            EXPECT_TRUE(line.find("frames elapsed with zero draw calls") != std::string::npos ||
                        line.find("[Connect to Server] ip address = 127.0.0.1, port = 44405") != std::string::npos)
                << line;
        }
    }
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
    EXPECT_EQ(log.find("LoadBitmap Failed"), std::string::npos) << "the sample data holds every start-up texture";
    // The built-in transport is named once in the error report.
    const auto library = log.find("ClientLibrary");
    EXPECT_NE(library, std::string::npos) << log;
    EXPECT_EQ(log.find("ClientLibrary", library + 1), std::string::npos) << log;
    // The options were saved on the way out, into the seeded config.ini.
    EXPECT_TRUE(std::filesystem::exists(UserFolder() / "config.ini"));
}

TEST_F(ClientSmokeTest, StopsWhenTheServerListHasAFatalIssue)
{
    vaar::test::XvfbServer xvfb;
    if (xvfb.Display().empty())
        GTEST_SKIP() << "Xvfb is not installed";

    UseSampleData();
    AddSystemFonts();
    m_folder.Write("data-home/VaarCindral/Data/Local/ServerList.json",
                   R"({"formatVersion": 2, "groups": [{"id": 0, "name": "Main", "color": 1}, {"id": 1}]})");
    vaar::test::ChildProcess client(ClientOptions(xvfb.Display(), "x11"));
    ASSERT_TRUE(client.Started());
    // The failure waits in its error dialog; the test reads the log and
    // leaves the dialog to the child's end.
    ASSERT_TRUE(vaar::test::WaitForFileText(LogPath(), "Server list error: The server list in", 120s))
        << m_folder.Read("user/VaarError.log") << m_folder.Read("stderr.txt");
    const std::string log = m_folder.Read("user/VaarError.log");
    EXPECT_NE(log.find("Server list: warning: Data/Local/ServerList.json: groups[0].color: unknown field, ignored"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Server list: fatal: Data/Local/ServerList.json: groups[1].name: missing or empty"),
              std::string::npos)
        << log;
    // The dialog's text, logged with its title, names the fatal issue.
    const auto dialog = log.find("Server list error: The server list in Data/Local/ServerList.json cannot be used");
    ASSERT_NE(dialog, std::string::npos) << log;
    EXPECT_NE(log.find("groups[1].name: missing or empty", dialog), std::string::npos) << log;
    // The dialog holds the intro inside its load: the login scene is not
    // reached.
    EXPECT_EQ(log.find("title -- loaded"), std::string::npos) << log;
}

TEST_F(ClientSmokeTest, ReportsADataRootThatCannotBeCreated)
{
    // A file where the data home should be: creating the data root fails
    // even for root.
    m_folder.Write("data-home", "not a folder");
    ExpectStartupFailure();
    EXPECT_NE(m_folder.Read("user/VaarError.log").find("cannot create the data folder"), std::string::npos);
    const std::string stderrText = m_folder.Read("stderr.txt");
    EXPECT_NE(stderrText.find("start-up failed: cannot create the data folder"), std::string::npos) << stderrText;
}

TEST_F(ClientSmokeTest, StopsWithAnErrorWhenTheRendererCannotStart)
{
    // The offscreen video driver gives a window that no GPU swapchain can
    // claim: the renderer's start fails as a missing device would.
    UseSampleData();
    ExpectStartupFailure();
    const std::string log = m_folder.Read("user/VaarError.log");
    EXPECT_NE(log.find("start-up -- renderer"), std::string::npos) << log;
    EXPECT_NE(log.find("[render] [error]"), std::string::npos) << log;
    EXPECT_NE(log.find("renderer failed"), std::string::npos) << log;
    EXPECT_NE(m_folder.Read("stderr.txt").find("start-up failed: renderer failed"), std::string::npos);
}

TEST_F(ClientSmokeTest, FailsStartUpWhenTheGameDataHoldsNoFonts)
{
    vaar::test::XvfbServer xvfb;
    if (xvfb.Display().empty())
        GTEST_SKIP() << "Xvfb is not installed";

    UseSampleData();
    vaar::test::ChildProcess client(ClientOptions(xvfb.Display(), "x11"));
    ASSERT_TRUE(client.Started());
    // With a display the failure waits in its error dialog, so the test reads
    // the log and leaves the dialog to the child's end.
    ASSERT_TRUE(vaar::test::WaitForFileText(LogPath(), "could not be loaded after the download", 60s))
        << m_folder.Read("user/VaarError.log") << m_folder.Read("stderr.txt");
    const std::string log = m_folder.Read("user/VaarError.log");
    EXPECT_NE(log.find("fonts not loaded yet"), std::string::npos) << log;
    EXPECT_NE(log.find("> The fonts in fonts/ could not be loaded after the download."), std::string::npos) << log;
    EXPECT_EQ(log.find("start-up complete"), std::string::npos) << log;
}

}  // namespace
