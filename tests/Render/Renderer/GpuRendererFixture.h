#pragma once
// Fixture of the GPU renderer tests: one private Xvfb display, one 64 x 48
// window and one renderer on lavapipe (or whatever Vulkan device the
// machine has) for the whole test program, made when the first case needs
// them and kept to the program's end. Every case starts from the same
// renderer state: the fixture resets what cases change (render state and
// matrices, clear colour, lighting, anti-aliasing, VSync, callbacks,
// post-processing settings, the window's size) before and after each case, and brings a fresh renderer up
// after a case that stopped it or lost its device. Skips only when the
// machine has no Vulkan device at all.

#include <array>
#include <cstdint>

#include <gtest/gtest.h>

#include "Render/Renderer/IVaarRenderer.h"
#include "Render/Renderer/Internal/SdlGpuState.h"
#include "Render/Renderer/RendererAccess.h"

struct SDL_Window;

namespace vaar::test {

using Rgb = std::array<int, 3>;

constexpr std::uint32_t Rgba(int r, int g, int b, int a)
{
    return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16 |
           static_cast<std::uint32_t>(a) << 24;
}

/// The pixel at column x, row y from the top; (-1, -1, -1) for an empty frame.
[[nodiscard]] Rgb PixelAt(const FramePixels& pixels, int x, int yFromTop);
/// Every channel within `tolerance` of the expected one.
[[nodiscard]] ::testing::AssertionResult Near(const Rgb& got, const Rgb& expected, int tolerance = 3);

/// A window-pixel rectangle (origin bottom-left) as a 2D quad, texture row 0 on top.
[[nodiscard]] std::array<Vertex2D, 4> Quad2D(float x0, float y0, float x1, float y1, std::uint32_t color);
/// A quad in the xy plane at depth z, counter-clockwise when `frontFacing`;
/// `normal` is what world-lit geometry reads as colour offset plus (0, 0, 1).
[[nodiscard]] std::array<Vertex3D, 4> Quad3D(float x0, float y0, float x1, float y1, float z, std::uint32_t color,
                                             bool frontFacing = true,
                                             const std::array<float, 3>& normal = {0.0f, 0.0f, 1.0f});

class GpuRendererFixture : public ::testing::Test {
public:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;

protected:
    void SetUp() override;
    void TearDown() override;

    /// The program's window.
    [[nodiscard]] static SDL_Window* Window();
    /// Shuts the shared renderer down, so that the case can start one of its
    /// own; the next case gets the default one again.
    static void StopRenderer();
    /// Starts the renderer on the window with the default fonts; false (with
    /// a test failure) when it does not start.
    static bool StartRenderer(const char* backend = "");

    /// Runs one frame whose drawing `draw` records, and reads it back.
    template <typename Draw>
    FramePixels Frame(Draw draw)
    {
        IVaarRenderer& renderer = GetRenderer();
        EXPECT_TRUE(renderer.RequestFramePixels());
        renderer.BeginFrame();
        EXPECT_TRUE(renderer.IsFrameActive());
        draw(renderer);
        renderer.EndFrame();
        FramePixels pixels;
        EXPECT_TRUE(renderer.ConsumeFramePixels(pixels)) << "the frame was not read back";
        return pixels;
    }
};

/// Makes every swapchain acquisition answer like this until restored.
void SetAcquireForTests(Render::SdlGpu::AcquireSwapchainFunction function);
void RestoreAcquire();

}  // namespace vaar::test
