// The UI render back end on a real (software) GPU: each case draws into a
// frame texture cleared to the scene's blue and checks chosen pixels of the
// read-back frame.
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <RmlUi/Core.h>

#include "Render/RmlUi/Backend/Gpu/RenderInterfaceSdlGpu.h"
#include "UiGpuFixture.h"

namespace {

using vaar::test::DrawUiFrame;
using vaar::test::FrameOptions;
using vaar::test::NearRgb;
using vaar::test::ReadBack;
using vaar::test::Rgba;

/// A quad from (x0, y0) to (x1, y1) of one premultiplied colour; texture
/// coordinates are the unit square unless `pixelCoordinates` (gradients
/// read positions from them).
Rml::CompiledGeometryHandle Quad(RenderInterface_SDL_GPU& ui, float x0, float y0, float x1, float y1,
                                 Rml::Colourb colour, bool pixelCoordinates = false)
{
    const std::array<Rml::Vertex, 4> vertices{{
        {{x0, y0}, colour, pixelCoordinates ? Rml::Vector2f{x0, y0} : Rml::Vector2f{0, 0}},
        {{x1, y0}, colour, pixelCoordinates ? Rml::Vector2f{x1, y0} : Rml::Vector2f{1, 0}},
        {{x1, y1}, colour, pixelCoordinates ? Rml::Vector2f{x1, y1} : Rml::Vector2f{1, 1}},
        {{x0, y1}, colour, pixelCoordinates ? Rml::Vector2f{x0, y1} : Rml::Vector2f{0, 1}},
    }};
    constexpr std::array<int, 6> kIndices{0, 1, 2, 0, 2, 3};
    return ui.CompileGeometry(vertices, kIndices);
}

constexpr Rml::Colourb kRed{255, 0, 0, 255};
constexpr Rml::Colourb kWhite{255, 255, 255, 255};
constexpr Rgba kSceneBlue{0, 0, 255, 255};

class RenderInterfaceSdlGpuGpuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string whyNot;
        m_device = vaar::test::SharedUiDevice(&whyNot);
        if (m_device == nullptr)
            GTEST_SKIP() << whyNot;
        Rml::SetSystemInterface(&m_system);
        m_ui = std::make_unique<RenderInterface_SDL_GPU>(m_device, nullptr);
    }
    void TearDown() override
    {
        if (m_ui) {
            m_ui->Shutdown();
            m_ui.reset();
        }
        Rml::SetSystemInterface(nullptr);
    }

    SDL_GPUDevice* m_device = nullptr;
    vaar::test::CountingSystem m_system{1.5};
    std::unique_ptr<RenderInterface_SDL_GPU> m_ui;
};

struct PixelCase {
    const char* name;
    // Draws with the back end between BeginFrame and EndFrame; handles it
    // makes are released by the case.
    std::function<void(RenderInterface_SDL_GPU&)> draw;
    std::vector<std::pair<std::array<int, 2>, Rgba>> expected;
    int tolerance = 10;
};

void DrawWithFilter(RenderInterface_SDL_GPU& ui, const char* filter, const Rml::Dictionary& parameters,
                    float x0 = 8, float y0 = 8, float x1 = 24, float y1 = 24, Rml::Colourb colour = kRed)
{
    const Rml::CompiledFilterHandle handle = ui.CompileFilter(filter, parameters);
    ASSERT_NE(handle, 0U) << filter;
    const Rml::LayerHandle layer = ui.PushLayer();
    const Rml::CompiledGeometryHandle quad = Quad(ui, x0, y0, x1, y1, colour);
    ui.RenderGeometry(quad, {}, 0);
    const std::array<Rml::CompiledFilterHandle, 1> filters{handle};
    ui.CompositeLayers(layer, 0, Rml::BlendMode::Blend, filters);
    ui.PopLayer();
    ui.ReleaseGeometry(quad);
    ui.ReleaseFilter(handle);
}

void DrawGradient(RenderInterface_SDL_GPU& ui, const char* name, Rml::Dictionary parameters)
{
    const Rml::ColorStopList stops{{{255, 0, 0, 255}, 0.0f}, {{0, 255, 0, 255}, 1.0f}};
    parameters["color_stop_list"] = Rml::Variant(stops);
    const Rml::CompiledShaderHandle shader = ui.CompileShader(name, parameters);
    ASSERT_NE(shader, 0U) << name;
    const Rml::CompiledGeometryHandle quad = Quad(ui, 0, 0, 64, 48, kWhite, true);
    ui.RenderShader(shader, quad, {}, 0);
    ui.ReleaseGeometry(quad);
    ui.ReleaseShader(shader);
}

const std::vector<PixelCase>& PixelCases()
{
    static const std::vector<PixelCase> cases{
        {"PlainGeometry",
         [](RenderInterface_SDL_GPU& ui) {
             const auto quad = Quad(ui, 8, 8, 24, 24, kRed);
             ui.RenderGeometry(quad, {16, 0}, 0);
             ui.ReleaseGeometry(quad);
         },
         {{{30, 16}, {255, 0, 0, 255}}, {{12, 16}, kSceneBlue}}},
        {"HalfTransparentGeometryBlendsPremultiplied",
         [](RenderInterface_SDL_GPU& ui) {
             const auto quad = Quad(ui, 0, 0, 32, 48, {128, 0, 0, 128});
             ui.RenderGeometry(quad, {}, 0);
             ui.ReleaseGeometry(quad);
         },
         {{{16, 24}, {128, 0, 127, 255}}, {{48, 24}, kSceneBlue}}},
        {"ScissorCutsTheDraw",
         [](RenderInterface_SDL_GPU& ui) {
             ui.EnableScissorRegion(true);
             ui.SetScissorRegion({{0, 0}, {16, 48}});
             const auto quad = Quad(ui, 0, 0, 64, 48, kRed);
             ui.RenderGeometry(quad, {}, 0);
             ui.ReleaseGeometry(quad);
             ui.EnableScissorRegion(false);
         },
         {{{8, 24}, {255, 0, 0, 255}}, {{24, 24}, kSceneBlue}}},
        {"TransformMovesTheDraw",
         [](RenderInterface_SDL_GPU& ui) {
             const Rml::Matrix4f move = Rml::Matrix4f::Translate(32, 0);
             ui.SetTransform(&move);
             const auto quad = Quad(ui, 0, 0, 16, 16, kRed);
             ui.RenderGeometry(quad, {}, 0);
             ui.SetTransform(nullptr);
             ui.ReleaseGeometry(quad);
         },
         {{{40, 8}, {255, 0, 0, 255}}, {{8, 8}, kSceneBlue}}},
        {"LayerWithOpacity",
         [](RenderInterface_SDL_GPU& ui) {
             Rml::Dictionary parameters{{"value", Rml::Variant(0.5f)}};
             DrawWithFilter(ui, "opacity", parameters);
         },
         {{{16, 16}, {128, 0, 127, 255}}, {{40, 40}, kSceneBlue}}},
        {"LayerWithBlurSpreadsTheEdge",
         [](RenderInterface_SDL_GPU& ui) {
             Rml::Dictionary parameters{{"sigma", Rml::Variant(3.0f)}};
             DrawWithFilter(ui, "blur", parameters, 16, 8, 48, 40, kRed);
         },
         // Well inside stays red; the edge is half red; well outside stays blue.
         {{{32, 24}, {255, 0, 0, 255}}, {{16, 24}, {128, 0, 127, 255}}, {{2, 24}, kSceneBlue}},
         40},
        {"LayerWithDropShadow",
         [](RenderInterface_SDL_GPU& ui) {
             Rml::Dictionary parameters{{"color", Rml::Variant(Rml::Colourb{0, 255, 0, 255})},
                                        {"offset", Rml::Variant(Rml::Vector2f{12, 12})},
                                        {"sigma", Rml::Variant(0.0f)}};
             DrawWithFilter(ui, "drop-shadow", parameters, 8, 8, 20, 20, kWhite);
         },
         {{{14, 14}, {255, 255, 255, 255}}, {{28, 28}, {0, 255, 0, 255}}, {{40, 10}, kSceneBlue}}},
        {"LayerWithColourMatrix",
         [](RenderInterface_SDL_GPU& ui) {
             Rml::Dictionary parameters{{"value", Rml::Variant(1.0f)}};
             DrawWithFilter(ui, "invert", parameters, 8, 8, 24, 24, kRed);
         },
         {{{16, 16}, {0, 255, 255, 255}}}},
        {"ClipMaskLetsDrawsOnlyInside",
         [](RenderInterface_SDL_GPU& ui) {
             const auto mask = Quad(ui, 0, 0, 32, 48, kWhite);
             ui.EnableClipMask(true);
             ui.RenderToClipMask(Rml::ClipMaskOperation::Set, mask, {});
             const auto quad = Quad(ui, 0, 0, 64, 48, kRed);
             ui.RenderGeometry(quad, {}, 0);
             ui.EnableClipMask(false);
             ui.ReleaseGeometry(quad);
             ui.ReleaseGeometry(mask);
         },
         {{{16, 24}, {255, 0, 0, 255}}, {{48, 24}, kSceneBlue}}},
        {"ClipMaskInverseAndIntersect",
         [](RenderInterface_SDL_GPU& ui) {
             const auto left = Quad(ui, 0, 0, 32, 48, kWhite);
             const auto top = Quad(ui, 0, 0, 64, 24, kWhite);
             ui.EnableClipMask(true);
             ui.RenderToClipMask(Rml::ClipMaskOperation::SetInverse, left, {});
             ui.RenderToClipMask(Rml::ClipMaskOperation::Intersect, top, {});
             const auto quad = Quad(ui, 0, 0, 64, 48, kRed);
             ui.RenderGeometry(quad, {}, 0);
             ui.EnableClipMask(false);
             ui.ReleaseGeometry(quad);
             ui.ReleaseGeometry(left);
             ui.ReleaseGeometry(top);
         },
         {{{48, 12}, {255, 0, 0, 255}}, {{48, 36}, kSceneBlue}, {{16, 12}, kSceneBlue}}},
        {"LinearGradient",
         [](RenderInterface_SDL_GPU& ui) {
             DrawGradient(ui, "linear-gradient",
                          {{"p0", Rml::Variant(Rml::Vector2f{0, 0})}, {"p1", Rml::Variant(Rml::Vector2f{64, 0})}});
         },
         {{{1, 24}, {255, 0, 0, 255}}, {{62, 24}, {0, 255, 0, 255}}, {{32, 24}, {128, 127, 0, 255}}},
         14},
        {"RadialGradient",
         [](RenderInterface_SDL_GPU& ui) {
             DrawGradient(ui, "radial-gradient",
                          {{"center", Rml::Variant(Rml::Vector2f{32, 24})}, {"radius", Rml::Variant(Rml::Vector2f{20, 20})}});
         },
         {{{32, 24}, {255, 0, 0, 255}}, {{60, 2}, {0, 255, 0, 255}}},
         14},
        {"ConicGradient",
         [](RenderInterface_SDL_GPU& ui) {
             DrawGradient(ui, "conic-gradient",
                          {{"center", Rml::Variant(Rml::Vector2f{32, 24})}, {"angle", Rml::Variant(0.0f)}});
         },
         // A quarter of the way round (right of the centre) and three quarters (left).
         {{{60, 24}, {215, 40, 0, 255}}, {{4, 24}, {40, 215, 0, 255}}},
         20},
    };
    return cases;
}

void PrintTo(const PixelCase& pixelCase, std::ostream* out)
{
    *out << pixelCase.name;
}

class RenderInterfacePixelTest : public RenderInterfaceSdlGpuGpuTest,
                                 public ::testing::WithParamInterface<std::tuple<PixelCase, bool>> {};

TEST_P(RenderInterfacePixelTest, DrawsOverTheScene)
{
    const auto& [testCase, drawDirectly] = GetParam();
    FrameOptions options;
    options.drawDirectly = drawDirectly;
    const ReadBack frame = DrawUiFrame(*m_ui, [&] { testCase.draw(*m_ui); }, options);
    ASSERT_FALSE(frame.rgba.empty());
    for (const auto& [at, colour] : testCase.expected)
        EXPECT_TRUE(NearRgb(frame.At(at[0], at[1]), colour, testCase.tolerance))
            << "at (" << at[0] << ", " << at[1] << ")";
    EXPECT_TRUE(m_system.lines.empty()) << m_system.lines.front();
}

INSTANTIATE_TEST_SUITE_P(Cases, RenderInterfacePixelTest,
                         ::testing::Combine(::testing::ValuesIn(PixelCases()), ::testing::Bool()),
                         [](const auto& testInfo) {
                             return std::string(std::get<0>(testInfo.param).name) +
                                    (std::get<1>(testInfo.param) ? "_DrawDirectly" : "_OwnBaseLayer");
                         });

TEST_F(RenderInterfaceSdlGpuGpuTest, AResizeBetweenFramesRebuildsTheTargets)
{
    for (const auto& [width, height] : {std::pair{64, 48}, std::pair{32, 24}, std::pair{64, 48}}) {
        FrameOptions options;
        options.width = width;
        options.height = height;
        options.drawDirectly = false;
        const ReadBack frame = DrawUiFrame(
            *m_ui,
            [&] {
                Rml::Dictionary parameters{{"value", Rml::Variant(1.0f)}};
                DrawWithFilter(*m_ui, "opacity", parameters, 0, 0, static_cast<float>(width) / 2,
                               static_cast<float>(height));
            },
            options);
        ASSERT_EQ(frame.width, width);
        EXPECT_TRUE(NearRgb(frame.At(width / 4, height / 2), {255, 0, 0, 255})) << width << "x" << height;
        EXPECT_TRUE(NearRgb(frame.At(width * 3 / 4, height / 2), kSceneBlue)) << width << "x" << height;
    }
}

TEST_F(RenderInterfaceSdlGpuGpuTest, GeneratedTextureIsSampledAndCaptured)
{
    // A 2 x 2 texture: red, green / blue, white, premultiplied opaque.
    const std::vector<Rml::byte> pixels{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const Rml::TextureHandle texture = m_ui->GenerateTexture(pixels, {2, 2});
    ASSERT_NE(texture, 0U);
    FrameOptions options;
    options.drawDirectly = false;
    const ReadBack frame = DrawUiFrame(
        *m_ui,
        [&] {
            const auto quad = Quad(*m_ui, 0, 0, 64, 48, kWhite);
            m_ui->RenderGeometry(quad, {}, texture);
            m_ui->ReleaseGeometry(quad);
        },
        options);
    EXPECT_TRUE(NearRgb(frame.At(2, 2), {255, 0, 0, 255}, 24));
    EXPECT_TRUE(NearRgb(frame.At(61, 2), {0, 255, 0, 255}, 24));
    EXPECT_TRUE(NearRgb(frame.At(2, 45), {0, 0, 255, 255}, 24));
    EXPECT_TRUE(NearRgb(frame.At(61, 45), {255, 255, 255, 255}, 24));

    // The base layer outlives the frame: its bottom row comes first.
    int width = 0;
    int height = 0;
    int bytesPerPixel = 0;
    std::unique_ptr<std::uint8_t[]> captured;
    ASSERT_TRUE(m_ui->CaptureScreen(width, height, bytesPerPixel, captured));
    EXPECT_EQ(width, 64);
    EXPECT_EQ(height, 48);
    EXPECT_EQ(bytesPerPixel, 3);
    EXPECT_TRUE(NearRgb({captured[0], captured[1], captured[2], 255}, {0, 0, 255, 255}, 24));
    m_ui->ReleaseTexture(texture);
}

TEST_F(RenderInterfaceSdlGpuGpuTest, EveryHandleReleasedLeavesNoBalanceLine)
{
    const ReadBack frame = DrawUiFrame(*m_ui, [&] {
        Rml::Dictionary parameters{{"value", Rml::Variant(0.5f)}};
        DrawWithFilter(*m_ui, "opacity", parameters);
        DrawGradient(*m_ui, "linear-gradient", {{"p1", Rml::Variant(Rml::Vector2f{64, 0})}});
    });
    ASSERT_FALSE(frame.rgba.empty());
    const std::vector<Rml::byte> pixels(16, 255);
    m_ui->ReleaseTexture(m_ui->GenerateTexture(pixels, {2, 2}));
    m_ui->ReleaseTexture(0);
    m_ui->ReleaseShader(0);
    m_ui->ReleaseFilter(0);
    m_ui->ReleaseGeometry(0);
    m_ui->Shutdown();
    m_ui->Shutdown();
    EXPECT_TRUE(m_system.lines.empty()) << m_system.lines.front();
}

TEST_F(RenderInterfaceSdlGpuGpuTest, AHandleLeftOverIsReportedAtShutdown)
{
    const std::vector<Rml::byte> pixels(16, 255);
    ASSERT_NE(m_ui->GenerateTexture(pixels, {2, 2}), 0U);
    ASSERT_NE(Quad(*m_ui, 0, 0, 4, 4, kRed), 0U);
    m_ui->Shutdown();
    ASSERT_EQ(m_system.lines.size(), 1U);
    EXPECT_EQ(m_system.lines[0],
              "Render resources not balanced at shutdown (negative: released more than handed out): 1 geometry, 1 "
              "textures, 0 shaders, 0 filters");
}

TEST_F(RenderInterfaceSdlGpuGpuTest, BadRequestsGiveNoneAndTheirMessages)
{
    struct Case {
        const char* name;
        std::function<std::uintptr_t(RenderInterface_SDL_GPU&)> call;
        const char* message;  // null: nothing logged
    };
    const std::vector<Rml::byte> shortPixels(15, 0);
    const std::vector<Case> cases{
        {"NoVertices", [](auto& ui) { return ui.CompileGeometry({}, std::array<int, 3>{0, 1, 2}); }, nullptr},
        {"ZeroWidthTexture", [&](auto& ui) { return ui.GenerateTexture(shortPixels, {0, 5}); }, nullptr},
        {"ShortTextureSource", [&](auto& ui) { return ui.GenerateTexture(shortPixels, {2, 2}); },
         "Texture source of 15 bytes is too small for 2x2 pixels"},
        {"FilterInAnotherCase", [](auto& ui) { return ui.CompileFilter("Blur", {}); },
         "Unsupported filter type 'Blur'."},
        {"ShaderValueInAnotherCase",
         [](auto& ui) { return ui.CompileShader("shader", {{"value", Rml::Variant("Creation")}}); },
         "Unsupported shader type 'shader'."},
    };
    for (const Case& c : cases) {
        m_system.lines.clear();
        EXPECT_EQ(c.call(*m_ui), 0U) << c.name;
        if (c.message == nullptr) {
            EXPECT_TRUE(m_system.lines.empty()) << c.name;
        } else {
            ASSERT_EQ(m_system.lines.size(), 1U) << c.name;
            EXPECT_EQ(m_system.lines[0], c.message) << c.name;
        }
    }
}

TEST_F(RenderInterfaceSdlGpuGpuTest, TextureCoordinatesPastTheToleranceMarkRepeats)
{
    struct Case {
        const char* name;
        Rml::Vector2f texCoord;
        bool repeatU;
        bool repeatV;
    };
    const Case cases[] = {
        {"Inside", {0.5f, 0.5f}, false, false},
        {"AtTheLowerTolerance", {-0.0001f, 1.0001f}, false, false},
        {"JustPastItHorizontally", {-0.00011f, 0.5f}, true, false},
        {"JustPastItVertically", {0.5f, 1.00011f}, false, true},
        {"BothWays", {2.0f, -3.0f}, true, true},
    };
    for (const Case& c : cases) {
        const std::array<Rml::Vertex, 3> vertices{{{{0, 0}, kRed, {0, 0}}, {{4, 0}, kRed, c.texCoord}, {{0, 4}, kRed, {1, 1}}}};
        const Rml::CompiledGeometryHandle handle = m_ui->CompileGeometry(vertices, std::array<int, 3>{0, 1, 2});
        ASSERT_NE(handle, 0U) << c.name;
        const auto* view = reinterpret_cast<const RenderInterface_SDL_GPU::GeometryView*>(handle);
        EXPECT_EQ(view->repeatU, c.repeatU) << c.name;
        EXPECT_EQ(view->repeatV, c.repeatV) << c.name;
        EXPECT_EQ(view->indexCount, 3U) << c.name;
        m_ui->ReleaseGeometry(handle);
    }
    EXPECT_EQ(m_ui->Balance().geometry, 0);
}

TEST_F(RenderInterfaceSdlGpuGpuTest, ReverseScissorDrawsNothing)
{
    const ReadBack frame = DrawUiFrame(*m_ui, [&] {
        m_ui->EnableScissorRegion(true);
        m_ui->SetScissorRegion({{40, 0}, {-20, 48}});
        const auto quad = Quad(*m_ui, 0, 0, 64, 48, kRed);
        m_ui->RenderGeometry(quad, {}, 0);
        m_ui->ReleaseGeometry(quad);
    });
    EXPECT_TRUE(NearRgb(frame.At(30, 24), kSceneBlue));
    EXPECT_EQ(m_ui->GetScissorRegion(), (RenderInterface_SDL_GPU::Rect{0, 0, 0, 0}));
}

TEST_F(RenderInterfaceSdlGpuGpuTest, ConsecutiveIdenticalDrawsShareOnePass)
{
    const ReadBack frame = DrawUiFrame(*m_ui, [&] {
        const auto quad = Quad(*m_ui, 0, 0, 8, 8, kRed);
        for (int i = 0; i < 5; ++i)
            m_ui->RenderGeometry(quad, {}, 0);
        EXPECT_EQ(m_ui->DrawCount(), 5U);
        EXPECT_EQ(m_ui->RenderPassCount(), 1U);
        m_ui->ReleaseGeometry(quad);
    });
    ASSERT_FALSE(frame.rgba.empty());
}

}  // namespace
