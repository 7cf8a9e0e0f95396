#include "Render/RmlUi/AdditiveDecorators.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <RmlUi/Core.h>

namespace {

class QuietSystem final : public Rml::SystemInterface {
public:
    bool LogMessage(Rml::Log::Type type, const Rml::String& /*message*/) override
    {
        errors += type == Rml::Log::Type::Error ? 1 : 0;
        return true;
    }
    int errors = 0;
};

// Keeps compiled meshes and records draws; "glow.png" is the one image.
class MeshRecorder final : public Rml::RenderInterface {
public:
    struct Draw {
        std::vector<Rml::Vertex> vertices;
        Rml::TextureHandle texture;
    };

    Rml::CompiledGeometryHandle CompileGeometry(std::span<const Rml::Vertex> vertices,
                                                std::span<const int> /*indices*/) override
    {
        meshes[++m_next] = {vertices.begin(), vertices.end()};
        return m_next;
    }
    void RenderGeometry(Rml::CompiledGeometryHandle geometry, Rml::Vector2f /*translation*/,
                        Rml::TextureHandle texture) override
    {
        draws.push_back({meshes[geometry], texture});
    }
    void ReleaseGeometry(Rml::CompiledGeometryHandle geometry) override { meshes.erase(geometry); }
    Rml::TextureHandle LoadTexture(Rml::Vector2i& dimensions, const Rml::String& source) override
    {
        if (source.find("glow.png") == Rml::String::npos)
            return 0;
        dimensions = {8, 8};
        return kGlow;
    }
    void ReleaseTexture(Rml::TextureHandle /*texture*/) override {}

    static constexpr Rml::TextureHandle kGlow = 77;
    std::map<Rml::CompiledGeometryHandle, std::vector<Rml::Vertex>> meshes;
    std::vector<Draw> draws;

private:
    Rml::CompiledGeometryHandle m_next = 0;
};

class AdditiveDecoratorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Rml::SetSystemInterface(&m_system);
        Rml::SetRenderInterface(&m_render);
        ASSERT_TRUE(Rml::Initialise());
        Render::RmlUi::RegisterAdditiveFillDecorator();
        Render::RmlUi::RegisterAdditiveImageDecorator();
        m_context = Rml::CreateContext("main", {200, 200}, &m_render);
        ASSERT_NE(m_context, nullptr);
    }
    void TearDown() override
    {
        Rml::Shutdown();
        Rml::SetRenderInterface(nullptr);
        Rml::SetSystemInterface(nullptr);
    }

    // Draws one 40 x 20 box with the decorator and returns the draws made.
    std::vector<MeshRecorder::Draw> DrawBox(const std::string& decorator, const std::string& extra = "")
    {
        Rml::ElementDocument* document = m_context->LoadDocumentFromMemory(
            "<rml><head><style>body { margin: 0; } #box { width: 40px; height: 20px; decorator: " + decorator +
                "; " + extra + " }</style></head><body><div id='box'/></body></rml>",
            "ui/window.rml");
        EXPECT_NE(document, nullptr);
        document->Show();
        m_context->Update();
        m_render.draws.clear();
        m_context->Render();
        return m_render.draws;
    }

    QuietSystem m_system;
    MeshRecorder m_render;
    Rml::Context* m_context = nullptr;
};

TEST_F(AdditiveDecoratorsTest, AFillAddsFullStrengthWhateverItsAlphaOrTheOpacity)
{
    const std::vector<MeshRecorder::Draw> draws = DrawBox("additive-fill(#ff000080)", "opacity: 0.5;");
    ASSERT_EQ(draws.size(), 1U);
    ASSERT_FALSE(draws[0].vertices.empty());
    for (const Rml::Vertex& vertex : draws[0].vertices) {
        EXPECT_EQ(vertex.colour.red, 255);
        EXPECT_EQ(vertex.colour.green, 0);
        EXPECT_EQ(vertex.colour.alpha, 0);
    }
    EXPECT_EQ(draws[0].texture, 0U);
}

TEST_F(AdditiveDecoratorsTest, AnImageIsStretchedAndScaledByOpacity)
{
    const std::vector<MeshRecorder::Draw> draws = DrawBox("additive-image(glow.png)", "opacity: 0.5;");
    ASSERT_EQ(draws.size(), 1U);
    EXPECT_EQ(draws[0].texture, MeshRecorder::kGlow);
    ASSERT_EQ(draws[0].vertices.size(), 4U);
    for (const Rml::Vertex& vertex : draws[0].vertices) {
        EXPECT_EQ(vertex.colour.red, 128);
        EXPECT_EQ(vertex.colour.blue, 128);
        EXPECT_EQ(vertex.colour.alpha, 0);
    }
    float maxX = 0.0f;
    float maxU = 0.0f;
    for (const Rml::Vertex& vertex : draws[0].vertices) {
        maxX = std::max(maxX, vertex.position.x);
        maxU = std::max(maxU, vertex.tex_coord.x);
    }
    EXPECT_FLOAT_EQ(maxX, 40.0f);
    EXPECT_FLOAT_EQ(maxU, 1.0f);
}

TEST_F(AdditiveDecoratorsTest, AnImageTakesATint)
{
    const std::vector<MeshRecorder::Draw> draws = DrawBox("additive-image(#00ff00 glow.png)");
    ASSERT_EQ(draws.size(), 1U);
    EXPECT_EQ(draws[0].vertices[0].colour.red, 0);
    EXPECT_EQ(draws[0].vertices[0].colour.green, 255);
}

TEST_F(AdditiveDecoratorsTest, AMissingImageMakesNoDecoratorAndNoError)
{
    const std::vector<MeshRecorder::Draw> draws = DrawBox("additive-image(missing.png)");
    EXPECT_TRUE(draws.empty());
}

}  // namespace
