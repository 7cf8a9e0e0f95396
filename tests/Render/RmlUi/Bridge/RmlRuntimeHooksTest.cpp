#include "Render/RmlUi/Bridge/RmlRuntimeHooks.h"

#include <gtest/gtest.h>

#include "BridgeFixture.h"
#include "Core/Shell/SceneState.h"
#include "Data/Config/GameConfig.h"
#include "Render/RmlUi/Bridge/Themes/ThemeFileInterface.h"
#include "Render/RmlUi/Bridge/Themes/ThemeFonts.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "RmlUi/Core/Context.h"
#include "UI/Scaling/ScaleRules.h"

namespace {

namespace Bridge = UI::RmlBridge;

class RmlRuntimeHooksTest : public bridge_test::BridgeTest {
protected:
    void SetUp() override
    {
        Theme("legacy", "base.rcss", "");
        Activate("legacy");
        Bridge::RuntimeHookServices& services = Bridge::HookServices();
        services.listenForClickSounds = [this](Rml::Context* c) { m_calls.push_back("clicks " + c->GetName()); };
        services.initializeDiagnostics = [this] { m_calls.push_back("diagnostics"); };
        services.releaseDiagnostics = [this] { m_calls.push_back("release diagnostics"); };
        services.expireTooltip = [this] { m_calls.push_back("tooltip"); };
        services.collectRetiredQrTextures = [this] { m_calls.push_back("qr"); };
        services.collectRetiredGeneratedTextures = [this] { m_calls.push_back("generated"); };
        services.updateDocumentHints = [this](Rml::Context* c) { m_calls.push_back("hints " + c->GetName()); };
        services.fitDocumentsToSafeArea = [this](Rml::Context* c) { m_calls.push_back("safe " + c->GetName()); };
        services.chatLogAfterLayout = [this](Rml::Context* c) { m_calls.push_back("chat " + c->GetName()); };
        services.resolveGeneratedTexture = [](const std::string&, void*&, int&, int&) { return false; };
    }

    // The recorders go before the runtime is stopped by the base fixture.
    void TearDown() override { Bridge::HookServices() = {}; }

    std::vector<std::string> m_calls;
};

TEST_F(RmlRuntimeHooksTest, StartUpFrameAndShutdownRunInOrder)
{
    StartRuntime();
    EXPECT_EQ(m_calls, (std::vector<std::string>{"clicks main", "diagnostics"}));
    m_calls.clear();
    SceneFlag = 2;
    RmlUiRuntime::Instance().Update();
    EXPECT_EQ(m_calls, (std::vector<std::string>{"tooltip", "qr", "generated", "hints main", "safe main",
                                                 "chat main", "chat debug"}));
    m_calls.clear();
    RmlUiRuntime::Instance().Destroy();
    EXPECT_EQ(m_calls, std::vector<std::string>{"release diagnostics"});
    SceneFlag = 0;
}

TEST_F(RmlRuntimeHooksTest, InstallsEveryMember)
{
    Bridge::InstallRuntimeHooks();
    Bridge::InstallRuntimeHooks();
    const RmlUiRuntimeHooks& hooks = RmlUiRuntime::Instance().hooks;
    EXPECT_TRUE(hooks.densityRatio && hooks.afterScale && hooks.afterCreate && hooks.beforeDestroy &&
                hooks.beforeUpdate && hooks.afterUpdate && hooks.resolveImageSource && hooks.resolveTexturePath &&
                hooks.createFileInterface);
    EXPECT_FLOAT_EQ(hooks.densityRatio(1024, 768), UI::Scaling::TypographyScale(1024, 768));
    EXPECT_NE(dynamic_cast<Bridge::ThemeFileInterface*>(hooks.createFileInterface().get()), nullptr);
    Theme("legacy", "img/frame.OZT", "");
    EXPECT_EQ(hooks.resolveTexturePath("Data/Interface/RmlUi/themes/legacy/img/frame.tga"),
              "Data/Interface/RmlUi/themes/legacy/img/frame.tga");
}

TEST_F(RmlRuntimeHooksTest, GameImagesAreNeverFiles)
{
    Bridge::InstallRuntimeHooks();
    const RmlUiRuntimeHooks& hooks = RmlUiRuntime::Instance().hooks;
    struct Case {
        const char* source;
        bool answered;
    };
    for (const Case& c : {Case{"gen:17", true}, Case{"qr:pay", true}, Case{"rtt:view", true},
                          Case{"img/gen:17.png", false}, Case{"frame.png", false}}) {
        void* texture = reinterpret_cast<void*>(std::uintptr_t{1});
        int width = 5;
        int height = 5;
        EXPECT_EQ(hooks.resolveImageSource(c.source, texture, width, height), c.answered) << c.source;
        if (c.answered)
            EXPECT_EQ(texture, nullptr) << c.source;
    }
}

TEST_F(RmlRuntimeHooksTest, FontSelectionWithAnUnpairedSurrogateIsEmpty)
{
    std::wstring family = L"DejaVu Sans";
    family.push_back(static_cast<wchar_t>(0xDC00));
    GameConfig::GetInstance().SetFontSelection(family);
    Bridge::SetSelectedFontFamily("previous");
    StartRuntime();
    EXPECT_EQ(Bridge::SelectedFontFamily(), "");
    GameConfig::GetInstance().SetFontSelection(L"DejaVu Sans");
    RmlUiRuntime::Instance().hooks.afterCreate();
    EXPECT_EQ(Bridge::SelectedFontFamily(), "DejaVu Sans");
    GameConfig::GetInstance().SetFontSelection(L"");
}

}  // namespace
