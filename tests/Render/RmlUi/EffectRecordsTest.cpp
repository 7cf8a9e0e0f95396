#include "Render/RmlUi/Backend/Gpu/EffectRecords.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

using RmlGpu::CompiledFilter;
using RmlGpu::FilterKind;
using RmlGpu::GradientFunction;
using RmlGpu::ShaderKind;

/// Row r, column c of a column-major matrix.
float At(const std::array<float, 16>& m, int r, int c)
{
    return m[static_cast<std::size_t>(c * 4 + r)];
}

TEST(EffectRecordsTest, FilterNamesAndDefaults)
{
    struct Case {
        const char* name;
        FilterKind kind;
    };
    for (const Case& c : {Case{"opacity", FilterKind::Opacity}, Case{"blur", FilterKind::Blur},
                          Case{"drop-shadow", FilterKind::DropShadow}, Case{"brightness", FilterKind::ColorMatrix},
                          Case{"contrast", FilterKind::ColorMatrix}, Case{"invert", FilterKind::ColorMatrix},
                          Case{"grayscale", FilterKind::ColorMatrix}, Case{"sepia", FilterKind::ColorMatrix},
                          Case{"hue-rotate", FilterKind::ColorMatrix}, Case{"saturate", FilterKind::ColorMatrix}}) {
        const auto record = RmlGpu::CompileFilterRecord(c.name, {});
        ASSERT_TRUE(record) << c.name;
        EXPECT_EQ(record->kind, c.kind) << c.name;
    }
    EXPECT_FLOAT_EQ(RmlGpu::CompileFilterRecord("opacity", {})->value, 1.0f);
    EXPECT_FLOAT_EQ(RmlGpu::CompileFilterRecord("blur", {})->sigma, 1.0f);
    const CompiledFilter shadow = *RmlGpu::CompileFilterRecord("drop-shadow", {});
    EXPECT_FLOAT_EQ(shadow.sigma, 0.0f);
    EXPECT_EQ(shadow.color, (std::array<std::uint8_t, 4>{0, 0, 0, 255}));
    for (const char* unsupported : {"Blur", "glow", ""})
        EXPECT_FALSE(RmlGpu::CompileFilterRecord(unsupported, {})) << unsupported;
}

TEST(EffectRecordsTest, DropShadowColourIsPremultipliedAndTextValuesConvert)
{
    const Rml::Dictionary parameters{{"color", Rml::Variant(Rml::Colourb{200, 100, 50, 128})},
                                     {"offset", Rml::Variant(Rml::Vector2f{3, -4})},
                                     {"sigma", Rml::Variant("2.5")}};
    const CompiledFilter shadow = *RmlGpu::CompileFilterRecord("drop-shadow", parameters);
    EXPECT_EQ(shadow.color, (std::array<std::uint8_t, 4>{100, 50, 25, 128}));
    EXPECT_FLOAT_EQ(shadow.offset[0], 3.0f);
    EXPECT_FLOAT_EQ(shadow.offset[1], -4.0f);
    EXPECT_FLOAT_EQ(shadow.sigma, 2.5f);
}

TEST(EffectRecordsTest, ColourMatrices)
{
    struct Case {
        const char* name;
        float value;
        std::array<std::array<float, 4>, 3> rows;  // the first three rows
    };
    const Case cases[] = {
        {"invert", 2.0f, {{{-1, 0, 0, 1}, {0, -1, 0, 1}, {0, 0, -1, 1}}}},  // acts as 1
        {"invert", -1.0f, {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}}},    // acts as 0
        {"brightness", 0.5f, {{{0.5f, 0, 0, 0}, {0, 0.5f, 0, 0}, {0, 0, 0.5f, 0}}}},
        {"contrast", 2.0f, {{{2, 0, 0, -0.5f}, {0, 2, 0, -0.5f}, {0, 0, 2, -0.5f}}}},
        {"hue-rotate", 0.0f, {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}}},
        {"saturate", 1.0f, {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}}},
        {"grayscale", 0.0f, {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}}},
        {"sepia", 1.0f, {{{0.393f, 0.769f, 0.189f, 0}, {0.349f, 0.686f, 0.168f, 0}, {0.272f, 0.534f, 0.131f, 0}}}},
    };
    for (const Case& c : cases) {
        const Rml::Dictionary parameters{{"value", Rml::Variant(c.value)}};
        const CompiledFilter filter = *RmlGpu::CompileFilterRecord(c.name, parameters);
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 4; ++col)
                EXPECT_NEAR(At(filter.matrix, r, col), c.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)],
                            1e-3)
                    << c.name << " " << c.value << " row " << r << " column " << col;
        EXPECT_FLOAT_EQ(At(filter.matrix, 3, 3), 1.0f) << c.name;
    }
}

TEST(EffectRecordsTest, GradientRecords)
{
    Rml::ColorStopList stops;
    for (int i = 0; i < 20; ++i)
        stops.push_back({Rml::Colourb{255, 0, 0, 128}, static_cast<float>(i) / 19.0f});
    const Rml::Dictionary linear{{"p0", Rml::Variant(Rml::Vector2f{1, 2})},
                                 {"p1", Rml::Variant(Rml::Vector2f{5, 2})},
                                 {"repeating", Rml::Variant(true)},
                                 {"color_stop_list", Rml::Variant(stops)}};
    const auto record = RmlGpu::CompileShaderRecord("linear-gradient", linear);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->kind, ShaderKind::Gradient);
    EXPECT_EQ(record->function, GradientFunction::RepeatingLinear);
    EXPECT_EQ(record->p, (std::array<float, 2>{1, 2}));
    EXPECT_EQ(record->v, (std::array<float, 2>{4, 0}));
    EXPECT_EQ(record->stopPositions.size(), 16U);
    EXPECT_FLOAT_EQ(record->stopColors[0][0], 1.0f);
    EXPECT_NEAR(record->stopColors[0][3], 128.0f / 255.0f, 1e-6);

    const auto radial = RmlGpu::CompileShaderRecord("radial-gradient", {});
    EXPECT_EQ(radial->function, GradientFunction::Radial);
    EXPECT_EQ(radial->v, (std::array<float, 2>{1, 1}));
    const auto sized = RmlGpu::CompileShaderRecord(
        "radial-gradient", {{"radius", Rml::Variant(Rml::Vector2f{4, 2})}});
    EXPECT_EQ(sized->v, (std::array<float, 2>{0.25f, 0.5f}));

    const auto conic = RmlGpu::CompileShaderRecord("conic-gradient", {{"angle", Rml::Variant(0.0f)}});
    EXPECT_EQ(conic->function, GradientFunction::Conic);
    EXPECT_NEAR(conic->v[0], 1.0f, 1e-6);
    EXPECT_NEAR(conic->v[1], 0.0f, 1e-6);

    const auto creation = RmlGpu::CompileShaderRecord(
        "shader", {{"value", Rml::Variant("creation")}, {"dimensions", Rml::Variant(Rml::Vector2f{30, 20})}});
    EXPECT_EQ(creation->kind, ShaderKind::Creation);
    EXPECT_EQ(creation->dimensions, (std::array<float, 2>{30, 20}));
    EXPECT_FALSE(RmlGpu::CompileShaderRecord("shader", {{"value", Rml::Variant("Creation")}}));
    EXPECT_FALSE(RmlGpu::CompileShaderRecord("Linear-gradient", {}));
}

TEST(EffectRecordsTest, GradientUniformsPadMissingStops)
{
    RmlGpu::CompiledShader shader;
    shader.kind = ShaderKind::Gradient;
    shader.function = GradientFunction::Conic;
    shader.stopPositions = {0.2f, 0.6f};
    shader.stopColors = {{1, 0, 0, 1}, {0, 1, 0, 1}};
    const RmlGpu::GradientUniforms block = RmlGpu::MakeGradientUniforms(shader);
    EXPECT_EQ(block.function, 2);
    EXPECT_EQ(block.stopCount, 2);
    EXPECT_FLOAT_EQ(block.stopPositions[1], 0.6f);
    EXPECT_FLOAT_EQ(block.stopPositions[2], 0.0f);
    EXPECT_FLOAT_EQ(block.stopColors[2][3], 1.0f);
    EXPECT_FLOAT_EQ(block.stopColors[2][0], 0.0f);
    EXPECT_EQ(offsetof(RmlGpu::GradientUniforms, stopColors), 32U);
    EXPECT_EQ(offsetof(RmlGpu::GradientUniforms, stopPositions), 288U);
}

TEST(EffectRecordsTest, BlurLevelsAndWeights)
{
    struct Case {
        float sigma;
        int level;
    };
    for (const Case& c : {Case{2.9f, 0}, Case{3.0f, 1}, Case{6.0f, 2}, Case{6000.0f, 10}, Case{0.0f, 0}})
        EXPECT_EQ(RmlGpu::BlurPassLevel(c.sigma), c.level) << c.sigma;
    EXPECT_FLOAT_EQ(RmlGpu::BlurPassSigma(6.0f, 2), 1.5f);
    EXPECT_FLOAT_EQ(RmlGpu::BlurPassSigma(6000.0f, 10), 3.0f);

    EXPECT_EQ(RmlGpu::BlurWeights(0.05f), (std::array<float, 4>{1, 0, 0, 0}));
    const std::array<float, 4> w = RmlGpu::BlurWeights(1.5f);
    EXPECT_NEAR(w[0] + 2.0f * (w[1] + w[2] + w[3]), 1.0f, 1e-5);
    EXPECT_GT(w[0], w[1]);
    EXPECT_GT(w[1], w[2]);
    EXPECT_GT(w[2], w[3]);
}

}  // namespace
