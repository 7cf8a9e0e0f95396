#include "UI/Windows/NewUISystemCensus.h"

#include <SDL3/SDL_log.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Shell/SceneState.h"
#include "GameLogic/Items/PlayerShopPrices.h"
#include "UI/Phone/PhoneLiveScreens.h"
#include "UI/Phone/PhoneShop.h"
#include "UI/WindowCore/WindowManager.h"
#include "UI/WindowKit/PlainWindow.h"
#include "UI/Windows/WindowSystem.h"

namespace {

using namespace vaar::ui::window;
using GameLogic::Items::PlayerShop::PriceTable;

/// Collects what SDL_Log writes while it lives.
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
    static void SDLCALL Write(void* self, int, SDL_LogPriority, const char* message)
    {
        static_cast<SdlLogLines*>(self)->lines.emplace_back(message != nullptr ? message : "");
    }

    SDL_LogOutputFunction m_previous = nullptr;
    void* m_previousData = nullptr;
};

class NewUISystemCensusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Which windows registered while a census ran; each stands in for
        // a window that reads a file of its own.
        CPlainWindow::SetLifecycleObserver([this](unsigned id, WindowLifecycle event) {
            if (event != WindowLifecycle::Registered || !vaar::assets::IsAssetCensusActive())
                return;
            registeredInCensus.push_back(id);
            vaar::assets::RecordAssetCensusFile("data/window-" + std::to_string(id));
        });
    }

    void TearDown() override
    {
        CPlainWindow::SetLifecycleObserver({});
        m_system.Release();
        PhoneLiveScreens::Release();
        PriceTable::ReleasePersonalItemTable();
        SceneFlag = 0;
        CPhoneShop::SetDesktopRouting(false);
    }

    [[nodiscard]] bool Registered(unsigned id) const
    {
        for (unsigned seen : registeredInCensus) {
            if (seen == id)
                return true;
        }
        return false;
    }

    CSystem m_system;
    std::vector<unsigned> registeredInCensus;
};

TEST_F(NewUISystemCensusTest, CreateRunsInsideTheCensusAndIsTakenDownAgain)
{
    SdlLogLines log;
    const vaar::assets::AssetCensusResult result = vaar::ui::CensusUiSystemCreate(m_system);
    EXPECT_TRUE(Registered(50)) << "the message-box manager";
    EXPECT_EQ(result.files.size(), registeredInCensus.size());
    EXPECT_NE(std::find(result.files.begin(), result.files.end(), "data/window-50"), result.files.end());
    EXPECT_EQ(m_system.GetNewUIManager(), nullptr);
    EXPECT_EQ(m_system.GetUI_NewChatLogWindow(), nullptr);
    EXPECT_FALSE(vaar::assets::IsAssetCensusActive());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(NewUISystemCensusTest, StagesRunAloneAndAreUndone)
{
    // The first start-up stage builds the manager and takes it away again.
    (void)vaar::ui::CensusUiSystemCreateStage(m_system, 0);
    EXPECT_EQ(m_system.GetNewUIManager(), nullptr);

    ASSERT_TRUE(m_system.CreateStage(0));
    (void)vaar::ui::CensusUiSystemCreateStage(m_system, 5);
    EXPECT_TRUE(Registered(50));
    EXPECT_EQ(m_system.GetNewUIManager()->FindUIObj(50), nullptr);

    ASSERT_TRUE(m_system.Create());
    const vaar::assets::AssetCensusResult frame = vaar::ui::CensusMainSceneInterfaceStage(m_system, 4);
    EXPECT_EQ(frame.files, std::vector<std::string>{"data/window-55"}) << "the main frame";
    EXPECT_EQ(m_system.GetUI_NewMainFrameWindow(), nullptr);

    (void)vaar::ui::CensusMainSceneInterface(m_system);
    EXPECT_TRUE(Registered(14)) << "the inventory";
    EXPECT_EQ(m_system.GetUI_NewMainFrameWindow(), nullptr);
    EXPECT_NE(m_system.GetNewUIManager(), nullptr) << "the start-up set stays";
    EXPECT_FALSE(vaar::assets::IsAssetCensusActive());
}

/// A window system state and a census call that it refuses, with the line
/// it logs.
struct RefusalCase {
    const char* name;
    int built;  // 0: nothing, 1: start-up set, 2: main-scene interface too
    vaar::assets::AssetCensusResult (*census)(CSystem&);
    const char* line;
};

const RefusalCase kRefusals[] = {
    {"CreateWhenBuilt", 1, [](CSystem& s) { return vaar::ui::CensusUiSystemCreate(s); },
     "ui census -- the UI system is already built; not censusing Create"},
    {"PastTheStartupStages", 1, [](CSystem& s) { return vaar::ui::CensusUiSystemCreateStage(s, 6); },
     "ui census -- not censusing Create stage 6: no such stage"},
    {"FirstStageWhenBuilt", 1, [](CSystem& s) { return vaar::ui::CensusUiSystemCreateStage(s, 0); },
     "ui census -- not censusing Create stage 0: the UI system is already built"},
    {"LaterStageWithoutManager", 0, [](CSystem& s) { return vaar::ui::CensusUiSystemCreateStage(s, 3); },
     "ui census -- not censusing Create stage 3: the window manager is not built"},
    {"InterfaceWithoutManager", 0, [](CSystem& s) { return vaar::ui::CensusMainSceneInterface(s); },
     "ui census -- the UI system is not built; not censusing LoadMainSceneInterface"},
    {"InterfaceWhenBuilt", 2, [](CSystem& s) { return vaar::ui::CensusMainSceneInterface(s); },
     "ui census -- the interface is already built; not censusing LoadMainSceneInterface"},
    {"InterfaceStageWithoutManager", 0, [](CSystem& s) { return vaar::ui::CensusMainSceneInterfaceStage(s, 4); },
     "ui census -- the UI system is not built; not censusing interface stage 4"},
    {"PastTheInterfaceStages", 1, [](CSystem& s) { return vaar::ui::CensusMainSceneInterfaceStage(s, 148); },
     "ui census -- no such stage; not censusing interface stage 148"},
};

class CensusRefusals : public NewUISystemCensusTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CensusRefusals, LogTheReasonAndChangeNothing)
{
    const RefusalCase& c = GetParam();
    if (c.built >= 1)
        ASSERT_TRUE(m_system.Create());
    if (c.built >= 2)
        ASSERT_TRUE(m_system.LoadMainSceneInterface());
    CManager* manager = m_system.GetNewUIManager();
    CMainFrameWindow* mainFrame = m_system.GetUI_NewMainFrameWindow();

    SdlLogLines log;
    const vaar::assets::AssetCensusResult result = c.census(m_system);
    EXPECT_EQ(log.lines, std::vector<std::string>{c.line});
    EXPECT_TRUE(result.files.empty());
    EXPECT_TRUE(result.models.empty());
    EXPECT_EQ(result.unresolved, 0u);
    EXPECT_TRUE(registeredInCensus.empty());
    EXPECT_EQ(m_system.GetNewUIManager(), manager);
    EXPECT_EQ(m_system.GetUI_NewMainFrameWindow(), mainFrame);
}

INSTANTIATE_TEST_SUITE_P(Cases, CensusRefusals, ::testing::ValuesIn(kRefusals),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
