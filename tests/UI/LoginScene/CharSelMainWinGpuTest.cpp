// The character selection window drawn through the UI render back end
// with the "modern" theme and read back: an occupied slot shows its name
// in the theme's title colour, a free slot shows no text.

#include <cstdlib>
#include <cwchar>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Core/Shell/SceneState.h"
#include "Core/Shell/WindowState.h"
#include "Engine/Object/CharacterTable.h"
#include "Render/RmlUi/Bridge/BridgeFixture.h"
#include "Render/RmlUi/Bridge/Motion/WindowMotion.h"
#include "Render/RmlUi/Runtime/RmlUiRenderInterface.h"
#include "Render/RmlUi/Runtime/RmlUiRuntime.h"
#include "Render/RmlUi/UiGpuFixture.h"
#include "RmlUi/Core/Box.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/Element.h"
#include "RmlUi/Core/ElementDocument.h"
#include "Scenes/SceneServices.h"
#include "UI/LoginScene/CharSelMainWin.h"
#include "UI/LoginScene/LoginScene.h"
#include "UI/LoginScene/SceneUICoordinator.h"

namespace {

using vaar::test::Rgba;

constexpr int kWidth = 800;
constexpr int kHeight = 600;

class CharSelMainWinGpuTest : public bridge_test::BridgeTest {
protected:
    void SetUp() override
    {
        m_device = vaar::test::SharedUiDevice(&m_whyNot);
        if (m_device == nullptr)
            GTEST_SKIP() << m_whyNot;
        UI::RmlBridge::SetWindowEntranceQuery([] { return false; });
        CopyShippedThemes();
        m_scene = SceneFlag;
        SceneFlag = 4;
        CHARACTER& c = CharactersClient[0];
        c.Object.Live = true;
        std::wcscpy(c.Name, L"Ardent");
        c.Class = 1;
        c.Level = 40;
        c.GuildStatus = 0xFF;
        CharactersClient[1].Object.Live = false;
        CharactersClient[1].Name[0] = L'\0';
    }

    void TearDown() override
    {
        CSceneUICoordinator::Instance().Release();
        UI::LoginScene::UnloadDocuments();
        UI::RmlBridge::SetWindowEntranceQuery({});
        CharactersClient[0].Object.Live = false;
        CharactersClient[0].Name[0] = L'\0';
        *SelectedHero = -1;
        SceneFlag = m_scene;
    }

    /// Pixels of the modern title colour (a light blue) inside the element's content box.
    static int TitlePixels(const vaar::test::ReadBack& frame, Rml::Element* element)
    {
        const Rml::Vector2f at = element->GetAbsoluteOffset(Rml::BoxArea::Content);
        const Rml::Vector2f size = element->GetBox().GetSize(Rml::BoxArea::Content);
        int lit = 0;
        for (int y = static_cast<int>(at.y); y < static_cast<int>(at.y + size.y) && y < frame.height; ++y)
            for (int x = static_cast<int>(at.x); x < static_cast<int>(at.x + size.x) && x < frame.width; ++x) {
                const Rgba pixel = frame.At(x, y);
                lit += pixel.b > 180 && pixel.g > 130 && pixel.r < 200 ? 1 : 0;
            }
        return lit;
    }

    SDL_GPUDevice* m_device = nullptr;
    std::string m_whyNot;
    int m_scene = 0;
};

TEST_F(CharSelMainWinGpuTest, OccupiedSlotShowsItsNameAndAFreeSlotNone)
{
    RmlUiRenderInterface* render = nullptr;
    RmlUiRuntime::SetRenderInterfaceFactory([&](SDL_GPUDevice* device, SDL_Window*) {
        UiBitmapLoader loader;
        loader.load = [](const std::wstring&) { return RmlUiRenderInterface::kFailedSlot; };
        loader.texture = [](std::uint32_t, SDL_GPUTexture*&, int&, int&) { return false; };
        loader.unload = [](std::uint32_t) {};
        auto made = std::make_unique<RmlUiRenderInterface>(device, nullptr, std::move(loader));
        render = made.get();
        return made;
    });
    Activate("modern");
    WindowWidth = kWidth;
    WindowHeight = kHeight;
    StartRuntime(m_device);
    ASSERT_NE(render, nullptr);
    CSceneUICoordinator::Instance().CreateCharacterScene();
    (void)CSceneUICoordinator::Instance().Render();
    Main()->Update();

    Rml::ElementDocument* document = g_CharSelMainWin.Document();
    ASSERT_NE(document, nullptr);
    Rml::ElementList names;
    document->QuerySelectorAll(names, ".charsel-name");
    std::erase_if(names, [](Rml::Element* e) { return e->GetParentNode()->HasAttribute("data-for"); });
    ASSERT_EQ(names.size(), 5u);

    vaar::test::FrameOptions options;
    options.width = kWidth;
    options.height = kHeight;
    const vaar::test::ReadBack frame = vaar::test::DrawUiFrame(*render, [&] { Main()->Render(); }, options);
    ASSERT_FALSE(frame.rgba.empty());
    EXPECT_GT(TitlePixels(frame, names[0]), 20);
    EXPECT_EQ(TitlePixels(frame, names[1]), 0);
}

}  // namespace
