#include "HudDocumentFixture.h"

#include "Core/Shell/SceneState.h"
#include "Render/RmlUi/Bridge/Documents/DocumentStacking.h"
#include "Render/RmlUi/Bridge/Motion/WindowMotion.h"
#include "RmlUi/Core/Context.h"

namespace hud_test {

void HudDocumentTest::SetUp()
{
    UI::RmlBridge::SetWindowEntranceQuery([] { return false; });
    m_scene = SceneFlag;
    SceneFlag = UI::RmlBridge::kMainScene;  // the HUD documents show in the world scene only
    CopyShippedThemes();
}

void HudDocumentTest::TearDown()
{
    UI::RmlBridge::SetWindowEntranceQuery({});
    SceneFlag = m_scene;
}

void HudDocumentTest::Start(const std::string& theme)
{
    Activate(theme);
    StartRuntime();
}

void HudDocumentTest::Update() const
{
    Main()->Update();
}

}  // namespace hud_test
