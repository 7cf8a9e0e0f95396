// The hero's portrait on a document of the UI library: the render target
// follows the element's drawn size at twice its pixels, goes dark while the
// element or the face cannot be shown, and draws the stored base class.

#include "UI/Hud/HudPortrait.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Object/CharacterTable.h"
#include "HudDocumentFixture.h"
#include "Render/Renderer/IVaarRenderer.h"
#include "Support/NullRenderer.h"
#include "Render/Renderer/RendererAccess.h"
#include "Render/RmlUi/Bridge/Images/RenderTarget.h"
#include "RmlUi/Core/Context.h"
#include "RmlUi/Core/ElementDocument.h"
#include "UI/Mobile/PhoneFace.h"

namespace {

using UI::Hud::HudPortrait;

constexpr int kWizardClass = 1;  // base class 1

/// Hands out render target ids and lets every offscreen capture begin, so
/// that the targets' pass draws and publishes them.
class TargetRenderer final : public vaar::test::NullRenderer {
public:
    std::uint32_t CreateRenderTarget(std::uint32_t, std::uint32_t) override { return m_next++; }
    void ReleaseRenderTarget(std::uint32_t) override {}
    std::uint32_t BeginOffscreenCapture(std::uint32_t id, std::uint32_t, std::uint32_t) override { return id; }
    void EndOffscreenCapture() override {}

private:
    std::uint32_t m_next = 500;
};

class HudPortraitTest : public hud_test::HudDocumentTest {
protected:
    void SetUp() override
    {
        HudDocumentTest::SetUp();
        Start("modern");
        m_previousRenderer = &vaar::GetRenderer();
        vaar::SetRendererOverride(&m_renderer);
        Engine::Object::ResetCharactersForTests();
        Hero->Object.Type = kPlayerModelType;
        Hero->Class = kWizardClass;
    }

    void TearDown() override
    {
        if (document != nullptr)
            document->Close();
        portrait.reset();
        for (int i = 0; i < 4; ++i)  // collect the retired targets while the fake answers
            UI::RmlBridge::RenderTarget::RenderAll();
        vaar::SetRendererOverride(m_previousRenderer);
        UI::Mobile::SetPhoneFaceServices({});
        Engine::Object::ResetCharactersForTests();
        HudDocumentTest::TearDown();
    }

    /// Shows a document whose portrait element has the given inline style
    /// (no element when `style` is null).
    Rml::ElementDocument* Load(const char* style)
    {
        const std::string body = style == nullptr
                                     ? std::string("<div id=\"other\"/>")
                                     : "<div id=\"hud_portrait_scene\" style=\"" + std::string(style) + "\"/>";
        document = Main()->LoadDocumentFromMemory(bridge_test::Document(body), "portrait.rml");
        document->Show();
        Update();
        return document;
    }

    [[nodiscard]] Rml::Element* Element() const { return document->GetElementById("hud_portrait_scene"); }

    std::unique_ptr<HudPortrait> portrait = std::make_unique<HudPortrait>();
    Rml::ElementDocument* document = nullptr;

private:
    TargetRenderer m_renderer;
    vaar::IVaarRenderer* m_previousRenderer = nullptr;
};

TEST_F(HudPortraitTest, TargetIsTwiceTheDrawnBoxRounded)
{
    Load("width: 40.25px; height: 40.75px;");
    portrait->Sync(document, true);
    EXPECT_TRUE(portrait->Target().active);
    EXPECT_EQ(portrait->Target().pendingWidth, 81u);
    EXPECT_EQ(portrait->Target().pendingHeight, 82u);
    EXPECT_EQ(portrait->BaseClass(), 1);
    // Nothing drawn yet: the element waits for its first frame.
    EXPECT_TRUE(Element()->IsClassSet("awaiting-frame"));
    EXPECT_EQ(Element()->GetAttribute("src"), nullptr);

    // Once drawn the target has its name, and the element shows it.
    UI::RmlBridge::RenderTarget::RenderAll();
    ASSERT_FALSE(portrait->Target().source.empty());
    EXPECT_EQ(portrait->Target().publishedWidth, 81u);
    portrait->Sync(document, true);
    EXPECT_FALSE(Element()->IsClassSet("awaiting-frame"));
    EXPECT_EQ(Element()->GetAttribute<Rml::String>("src", ""), portrait->Target().source);
}

TEST_F(HudPortraitTest, BecomingLiveAgainForcesAFreshDrawing)
{
    Load("width: 30px; height: 30px;");
    portrait->Sync(document, true);
    portrait->Sync(document, false);
    EXPECT_FALSE(portrait->Target().active);
    const_cast<UI::RmlBridge::RenderTarget&>(portrait->Target()).drawn = true;
    portrait->Sync(document, true);
    EXPECT_TRUE(portrait->Target().active);
    EXPECT_FALSE(portrait->Target().drawn);
}

struct DarkCase {
    const char* name;
    const char* style;
    bool frameVisible;
    void (*prepare)();
};

const DarkCase kDarkCases[] = {
    {"FrameHidden", "width: 40px; height: 40px;", false, [] {}},
    {"BoxBelowOnePixel", "width: 40px; height: 0.5px;", true, [] {}},
    {"TransformedHero", "width: 40px; height: 40px;", true, [] { Hero->Transformed = 1; }},
    {"NoPlayerModel", "width: 40px; height: 40px;", true, [] { Hero->Object.Type = 0; }},
    {"PartsNotReady", "width: 40px; height: 40px;", true,
     [] { UI::Mobile::SetPhoneFaceServices({[] { return false; }, {}}); }},
};

class HudPortraitDarkTest : public HudPortraitTest, public ::testing::WithParamInterface<DarkCase> {};

TEST_P(HudPortraitDarkTest, ElementAwaitsAFrameAndKeepsItsImage)
{
    Load(GetParam().style);
    Element()->SetAttribute("src", std::string("rtt:earlier"));
    GetParam().prepare();
    portrait->Sync(document, GetParam().frameVisible);
    EXPECT_FALSE(portrait->Target().active);
    EXPECT_TRUE(Element()->IsClassSet("awaiting-frame"));
    EXPECT_EQ(Element()->GetAttribute<Rml::String>("src", ""), "rtt:earlier");
}

INSTANTIATE_TEST_SUITE_P(Cases, HudPortraitDarkTest, ::testing::ValuesIn(kDarkCases),
                         [](const ::testing::TestParamInfo<DarkCase>& info) { return std::string(info.param.name); });

TEST_F(HudPortraitTest, DocumentWithoutTheElementIsLeftAlone)
{
    Load(nullptr);
    portrait->Sync(document, true);
    EXPECT_FALSE(portrait->Target().active);
    EXPECT_EQ(portrait->BaseClass(), 1);
    EXPECT_FALSE(document->GetElementById("other")->IsClassSet("awaiting-frame"));
}

TEST_F(HudPortraitTest, ReleaseWithoutAHeroForgetsTheClass)
{
    Load("width: 40px; height: 40px;");
    portrait->Sync(document, true);
    ASSERT_TRUE(portrait->Target().active);
    CHARACTER* hero = Hero;
    Hero = nullptr;
    portrait->Sync(nullptr, false);
    Hero = hero;
    EXPECT_FALSE(portrait->Target().active);
    EXPECT_EQ(portrait->BaseClass(), -1);
    portrait->Sync(nullptr, false);  // with a hero: the class stays known, the target dark
    EXPECT_EQ(portrait->BaseClass(), 1);
    EXPECT_FALSE(portrait->Target().active);
}

TEST_F(HudPortraitTest, DrawingPaintsTheStoredClassAtTheTargetSize)
{
    struct Drawn {
        int baseClass;
        unsigned width;
        unsigned height;
        bool flag;
    };
    std::vector<Drawn> drawn;
    UI::Mobile::SetPhoneFaceServices(
        {{}, [&drawn](int baseClass, unsigned width, unsigned height, bool flag) {
             drawn.push_back({baseClass, width, height, flag});
         }});
    Load("width: 40px; height: 40px;");
    portrait->Sync(document, true);
    portrait->Target().draw(80, 80);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].baseClass, 1);
    EXPECT_EQ(drawn[0].width, 80u);
    EXPECT_EQ(drawn[0].height, 80u);
    EXPECT_FALSE(drawn[0].flag);
}

}  // namespace
