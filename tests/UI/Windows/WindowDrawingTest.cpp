#include "UI/Windows/WindowDrawing.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using vaar::ui::window::TexelRect;

struct TexelCase {
    const char* name;
    float tw, th, width, height, su, sv;
    TexelRect expected;
};

class ImageTexelsTest : public ::testing::TestWithParam<TexelCase> {};

TEST_P(ImageTexelsTest, SamplesFromTheFirstTexelCentreToTheLast)
{
    const TexelCase& c = GetParam();
    const TexelRect t = vaar::ui::window::ImageTexels(c.tw, c.th, c.width, c.height, c.su, c.sv);
    EXPECT_FLOAT_EQ(t.u, c.expected.u);
    EXPECT_FLOAT_EQ(t.v, c.expected.v);
    EXPECT_FLOAT_EQ(t.uWidth, c.expected.uWidth);
    EXPECT_FLOAT_EQ(t.vHeight, c.expected.vHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImageTexelsTest,
    ::testing::Values(TexelCase{"square_32", 256, 256, 32, 32, 0, 0, {0.001953125f, 0.001953125f, 0.12109375f, 0.12109375f}},
                      TexelCase{"from_origin", 128, 64, 16, 8, 10, 4, {10.5f / 128, 4.5f / 64, 15.0f / 128, 7.0f / 64}},
                      TexelCase{"one_texel", 16, 16, 1, 1, 0, 0, {0.5f / 16, 0.5f / 16, 0.0f, 0.0f}}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(StretchTexelsTest, SourceRectangleSpansItsOuterTexelCentres)
{
    const TexelRect t = vaar::ui::window::StretchTexels(64, 32, 8, 4, 17, 9);
    EXPECT_FLOAT_EQ(t.u, 8.5f / 64);
    EXPECT_FLOAT_EQ(t.v, 4.5f / 32);
    EXPECT_FLOAT_EQ(t.uWidth, 16.0f / 64);
    EXPECT_FLOAT_EQ(t.vHeight, 8.0f / 32);
}

}  // namespace
