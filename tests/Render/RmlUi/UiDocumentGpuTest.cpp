// A small window document drawn by the UI library through the client's
// render interface, found in the read-back frame over the scene.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <RmlUi/Core.h>

#include "Render/RmlUi/Runtime/RmlUiRenderInterface.h"
#include "UiGpuFixture.h"

namespace {

using vaar::test::DrawUiFrame;
using vaar::test::FrameOptions;
using vaar::test::NearRgb;
using vaar::test::ReadBack;
using vaar::test::Rgba;

constexpr const char* kWindow = R"(<rml><head><style>
body { margin: 0; width: 128px; height: 96px; font-family: DejaVu Sans; font-size: 14px; }
#panel { position: absolute; left: 4px; top: 4px; width: 56px; height: 40px; background-color: #c00000;
         border: 2px #ffffff; border-radius: 8px; overflow: hidden; color: #ffff00; }
#picture { position: absolute; left: 72px; top: 4px; width: 24px; height: 24px; }
#scroller { position: absolute; left: 4px; top: 52px; width: 40px; height: 24px; overflow: auto; }
#tall { width: 30px; height: 80px; background-color: #00c0c0; }
#turned { position: absolute; left: 84px; top: 56px; width: 24px; height: 24px; background-color: #ffffff;
          transform: rotate(45deg); }
</style></head><body>
<div id="panel">Vaar</div>
<img id="picture" src="icons/zud.png"/>
<div id="scroller"><div id="tall"/></div>
<div id="turned"/>
</body></rml>)";

TEST(UiDocumentGpuTest, AWindowDocumentIsDrawnOverTheScene)
{
    std::string whyNot;
    SDL_GPUDevice* device = vaar::test::SharedUiDevice(&whyNot);
    if (device == nullptr)
        GTEST_SKIP() << whyNot;
    const char* fontFolder = std::getenv("VAAR_TEST_FONT_DIR");
    ASSERT_NE(fontFolder, nullptr);

    SDL_GPUTexture* green = vaar::test::MakeSolidTexture(device, 8, 8, {0, 255, 0, 255});
    std::vector<std::wstring> loads;
    std::vector<std::uint32_t> unloads;
    UiBitmapLoader loader;
    loader.load = [&](const std::wstring& path) {
        loads.push_back(path);
        return 41U;
    };
    loader.texture = [&](std::uint32_t, SDL_GPUTexture*& texture, int& width, int& height) {
        texture = green;
        width = 8;
        height = 8;
        return true;
    };
    loader.unload = [&](std::uint32_t slot) { unloads.push_back(slot); };

    vaar::test::CountingSystem system;
    auto render = std::make_unique<RmlUiRenderInterface>(device, nullptr, loader);
    Rml::SetSystemInterface(&system);
    Rml::SetRenderInterface(render.get());
    ASSERT_TRUE(Rml::Initialise());
    ASSERT_TRUE(Rml::LoadFontFace(std::string(fontFolder) + "/DejaVuSans.ttf"));
    Rml::Context* context = Rml::CreateContext("main", {128, 96}, render.get());
    ASSERT_NE(context, nullptr);
    Rml::ElementDocument* document = context->LoadDocumentFromMemory(kWindow, "ui/window.rml");
    ASSERT_NE(document, nullptr);
    document->Show();
    document->GetElementById("scroller")->SetScrollTop(40.0f);
    context->Update();

    FrameOptions options;
    options.width = 128;
    options.height = 96;
    const ReadBack frame = DrawUiFrame(*render, [&] { context->Render(); }, options);
    ASSERT_FALSE(frame.rgba.empty());

    const Rgba blue{0, 0, 255, 255};
    EXPECT_TRUE(NearRgb(frame.At(120, 40), blue)) << "scene";
    EXPECT_TRUE(NearRgb(frame.At(50, 38), {192, 0, 0, 255})) << "panel";
    EXPECT_TRUE(NearRgb(frame.At(5, 5), blue, 40)) << "the rounded corner leaves the scene";
    EXPECT_TRUE(NearRgb(frame.At(84, 16), {0, 255, 0, 255})) << "image";
    EXPECT_TRUE(NearRgb(frame.At(20, 64), {0, 192, 192, 255})) << "scrolled content";
    EXPECT_TRUE(NearRgb(frame.At(96, 68), {255, 255, 255, 255})) << "turned square's centre";
    EXPECT_TRUE(NearRgb(frame.At(85, 57), blue, 40)) << "a corner the turn moved away";
    int textPixels = 0;
    for (int y = 6; y < 40; ++y)
        for (int x = 6; x < 58; ++x) {
            const Rgba p = frame.At(x, y);
            textPixels += p.r > 200 && p.g > 200 && p.b < 80 ? 1 : 0;
        }
    EXPECT_GT(textPixels, 10) << "the yellow text";

    ASSERT_EQ(loads.size(), 1U);
    EXPECT_EQ(loads[0], L"ui\\icons\\zud.png");
    Rml::Shutdown();
    EXPECT_EQ(unloads, (std::vector<std::uint32_t>{41}));
    Rml::SetRenderInterface(nullptr);
    render.reset();
    Rml::SetSystemInterface(nullptr);
    EXPECT_TRUE(system.lines.empty()) << system.lines.front();
    SDL_ReleaseGPUTexture(device, green);
}

}  // namespace
