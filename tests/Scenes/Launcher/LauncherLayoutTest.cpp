// The launcher's geometry at 1280 x 720 and on a small window, empty inputs,
// and the hit test's edges and pages.

#include <gtest/gtest.h>

#include <vector>

#include "Scenes/Launcher/LauncherLayout.h"

namespace {

using vaar::scenes::BackdropCrop;
using vaar::scenes::LauncherControl;
using vaar::scenes::LauncherLayout;
using vaar::scenes::LauncherRect;
using vaar::scenes::LauncherStage;

constexpr BackdropCrop kWholePicture{0.0f, 0.0f, 1.0f, 1.0f};

void ExpectRect(const char* name, const LauncherRect& got, const LauncherRect& expected)
{
    constexpr float kTolerance = 0.01f;
    EXPECT_NEAR(got.left, expected.left, kTolerance) << name;
    EXPECT_NEAR(got.top, expected.top, kTolerance) << name;
    EXPECT_NEAR(got.right, expected.right, kTolerance) << name;
    EXPECT_NEAR(got.bottom, expected.bottom, kTolerance) << name;
}

TEST(LauncherLayoutTest, LaysOutAWideWindow)
{
    const LauncherLayout layout = vaar::scenes::LayoutLauncherStage(1280.0f, 720.0f, kWholePicture);
    EXPECT_FLOAT_EQ(layout.textSize, 36.0f);
    EXPECT_FLOAT_EQ(layout.margin, 18.0f);
    ExpectRect("play", layout.play, {479.536f, 625.284f, 638.368f, 679.068f});
    ExpectRect("options", layout.options, {652.768f, 625.284f, 811.6f, 679.068f});
    ExpectRect("panel", layout.panel, {460.0f, 168.3f, 820.0f, 551.7f});
    ExpectRect("title", layout.title, {478.0f, 186.3f, 802.0f, 222.3f});
    ExpectRect("windowed", layout.windowed, {478.0f, 231.3f, 634.6f, 267.3f});
    ExpectRect("fullscreen", layout.fullscreen, {645.4f, 231.3f, 802.0f, 267.3f});
    ExpectRect("resolutionLabel", layout.resolutionLabel, {478.0f, 281.7f, 802.0f, 310.5f});
    ExpectRect("list", layout.list, {478.0f, 310.5f, 802.0f, 483.3f});
    for (std::size_t row = 0; row < layout.rows.size(); ++row) {
        const float top = 310.5f + 28.8f * static_cast<float>(row);
        ExpectRect("row", layout.rows[row], {478.0f, top, 802.0f, top + 28.8f});
    }
    EXPECT_LE(layout.rows.back().bottom, layout.list.bottom);
    ExpectRect("apply", layout.apply, {478.0f, 497.7f, 634.6f, 533.7f});
    ExpectRect("back", layout.back, {645.4f, 497.7f, 802.0f, 533.7f});
    ExpectRect("version", layout.version, {14.4f, 693.0f, 190.8f, 705.6f});
    EXPECT_NEAR(layout.versionTextSize, 12.6f, 0.001f);
}

TEST(LauncherLayoutTest, ASmallWindowKeepsTheSmallestTextSizes)
{
    const LauncherLayout layout = vaar::scenes::LayoutLauncherStage(600.0f, 400.0f, kWholePicture);
    EXPECT_FLOAT_EQ(layout.textSize, 22.0f);
    EXPECT_FLOAT_EQ(layout.versionTextSize, 12.0f);
    EXPECT_FLOAT_EQ(layout.version.right - layout.version.left, 168.0f);
    EXPECT_LE(layout.play.bottom, 400.0f);
    EXPECT_GE(layout.play.left, 0.0f);
    EXPECT_LE(layout.options.right, 600.0f);
}

TEST(LauncherLayoutTest, EmptyInputsGiveZerosWhereNothingIsHit)
{
    const LauncherStage stage({{800, 600}}, {}, 0);
    for (const LauncherLayout& layout :
         {vaar::scenes::LayoutLauncherStage(0.0f, 720.0f, kWholePicture),
          vaar::scenes::LayoutLauncherStage(1280.0f, -1.0f, kWholePicture),
          vaar::scenes::LayoutLauncherStage(1280.0f, 720.0f, BackdropCrop{0.5f, 0.0f, 0.5f, 1.0f}),
          vaar::scenes::LayoutLauncherStage(1280.0f, 720.0f, BackdropCrop{0.0f, 0.7f, 1.0f, 0.2f})}) {
        EXPECT_EQ(layout.textSize, 0.0f);
        EXPECT_EQ(layout.play.right, 0.0f);
        EXPECT_EQ(vaar::scenes::LauncherHitTest(layout, stage, 0.0f, 0.0f).first, LauncherControl::None);
    }
}

TEST(LauncherLayoutTest, HitsControlsOfTheShownPageOnly)
{
    const LauncherLayout layout = vaar::scenes::LayoutLauncherStage(1280.0f, 720.0f, kWholePicture);
    LauncherStage stage({{800, 600}, {1024, 768}}, {}, 0);
    const auto hit = [&](float x, float y) { return vaar::scenes::LauncherHitTest(layout, stage, x, y); };
    EXPECT_EQ(hit(layout.play.left, layout.play.top).first, LauncherControl::Play) << "left and top edges are in";
    EXPECT_EQ(hit(layout.play.right, layout.play.top).first, LauncherControl::None) << "right edge is out";
    EXPECT_EQ(hit(layout.options.left + 1.0f, layout.options.bottom).first, LauncherControl::None)
        << "bottom edge is out";
    EXPECT_EQ(hit(layout.apply.left + 1.0f, layout.apply.top + 1.0f).first, LauncherControl::None);

    (void)stage.Press(LauncherControl::Options, -1);
    EXPECT_EQ(hit(layout.play.left + 1.0f, layout.play.top + 1.0f).first, LauncherControl::None);
    EXPECT_EQ(hit(layout.windowed.left + 1.0f, layout.windowed.top + 1.0f).first, LauncherControl::Windowed);
    EXPECT_EQ(hit(layout.fullscreen.left + 1.0f, layout.fullscreen.top + 1.0f).first, LauncherControl::Fullscreen);
    EXPECT_EQ(hit(layout.apply.left + 1.0f, layout.apply.top + 1.0f).first, LauncherControl::ApplyButton);
    EXPECT_EQ(hit(layout.back.left + 1.0f, layout.back.top + 1.0f).first, LauncherControl::Back);
    const auto row1 = hit(layout.rows[1].left + 1.0f, layout.rows[1].top + 1.0f);
    EXPECT_EQ(row1.first, LauncherControl::ModeRow);
    EXPECT_EQ(row1.second, 1);
    for (std::size_t row = 2; row < layout.rows.size(); ++row)
        EXPECT_EQ(hit(layout.rows[row].left + 1.0f, layout.rows[row].top + 1.0f).first, LauncherControl::None)
            << "row " << row << " holds no entry";
    EXPECT_EQ(hit(layout.title.left + 1.0f, layout.title.top + 1.0f).second, -1);
}

}  // namespace
