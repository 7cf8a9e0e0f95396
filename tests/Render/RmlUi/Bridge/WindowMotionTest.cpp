#include <string>

#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "Core/Platform/LocalSettings.h"
#include "Render/RmlUi/Bridge/Documents/ThemedDocumentLoader.h"
#include "Render/RmlUi/Bridge/Motion/WindowMotion.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/ElementDocument.h"

namespace {

namespace Bridge = UI::RmlBridge;

struct EntranceCase {
    const char* name;
    bool reducedMotion;
    bool noWindowEntrance;
    int query;  // -1 none, else the query's answer
    bool motion;
    bool shown;
};

class WindowEntrance : public bridge_test::BridgeTest, public ::testing::WithParamInterface<EntranceCase> {
protected:
    void TearDown() override
    {
        vaar::phone::SetReducedMotion(false);
        Bridge::SetWindowEntranceQuery({});
    }
};

TEST_P(WindowEntrance, ClassesAtShowAndHide)
{
    const EntranceCase& c = GetParam();
    Theme("legacy", "base.rcss", "body { width: 100px; height: 100px; }");
    Theme("legacy", "theme.ini", c.noWindowEntrance ? "[Capabilities]\nNoWindowEntrance = 1\n" : "[Theme]\n");
    Theme("legacy", "window.rml", bridge_test::Document("<p>x</p>"));
    Activate("legacy");
    vaar::phone::SetReducedMotion(c.reducedMotion);
    if (c.query >= 0)
        Bridge::SetWindowEntranceQuery([answer = c.query == 1] { return answer; });
    StartRuntime();
    Rml::ElementDocument* document = Bridge::ThemedDocumentLoader::Load(Main(), "Data/Interface/RmlUi/window.rml");
    ASSERT_NE(document, nullptr);

    document->Show();
    EXPECT_EQ(document->IsClassSet("motion"), c.motion);
    EXPECT_EQ(document->IsClassSet("ui-shown"), c.shown);
    document->Hide();
    EXPECT_FALSE(document->IsClassSet("ui-shown"));
    EXPECT_EQ(document->IsClassSet("motion"), c.motion);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowEntrance,
                         ::testing::Values(EntranceCase{"Entrance", false, false, -1, true, true},
                                           EntranceCase{"ReducedMotion", true, false, -1, false, false},
                                           EntranceCase{"NoWindowEntrance", false, true, -1, true, false},
                                           EntranceCase{"QueryOverridesTheTheme", false, true, 1, true, true},
                                           EntranceCase{"QueryRefuses", false, false, 0, true, false},
                                           EntranceCase{"ReducedMotionBeatsTheQuery", true, false, 1, false, false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

class WindowMotionTest : public bridge_test::BridgeTest {
protected:
    void TearDown() override { vaar::phone::SetReducedMotion(false); }
};

TEST_F(WindowMotionTest, ReducedMotionChangesReachADocumentAtItsNextShowAndANewRuntimeInstallsAgain)
{
    Theme("legacy", "base.rcss", "body { width: 100px; height: 100px; }");
    Theme("legacy", "window.rml", bridge_test::Document("<p>x</p>"));
    Activate("legacy");
    StartRuntime();
    Rml::ElementDocument* document = Bridge::ThemedDocumentLoader::Load(Main(), "Data/Interface/RmlUi/window.rml");
    ASSERT_NE(document, nullptr);
    document->Show();
    ASSERT_TRUE(document->IsClassSet("ui-shown"));
    vaar::phone::SetReducedMotion(true);
    EXPECT_TRUE(document->IsClassSet("motion"));
    document->Hide();
    document->Show();
    EXPECT_FALSE(document->IsClassSet("motion"));
    EXPECT_FALSE(document->IsClassSet("ui-shown"));

    // Installing again changes nothing; after a restart the plugin is back.
    Bridge::InstallMotion();
    RmlUiRuntime::Instance().Destroy();
    vaar::phone::SetReducedMotion(false);
    RmlUiRuntime::Instance().Create(800, 600);
    ASSERT_TRUE(RmlUiRuntime::Instance().IsCreated());
    Rml::ElementDocument* again = Bridge::ThemedDocumentLoader::Load(Main(), "Data/Interface/RmlUi/window.rml");
    ASSERT_NE(again, nullptr);
    again->Show();
    EXPECT_TRUE(again->IsClassSet("ui-shown"));
}

}  // namespace
