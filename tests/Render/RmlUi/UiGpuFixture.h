#pragma once
// One SDL GPU device (offscreen video driver, lavapipe) for a whole test
// program, and frames drawn through the UI render back end into a texture
// that is read back: the "scene" is the colour the frame texture is
// cleared to before the UI draws.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <SDL3/SDL_gpu.h>

#include "RmlUi/Core/SystemInterface.h"

class RenderInterface_SDL_GPU;

namespace vaar::test {

/// A system interface that keeps the library's errors and warnings; with a
/// fixed time, the clock stands still at it.
class CountingSystem final : public Rml::SystemInterface {
public:
    CountingSystem() = default;
    explicit CountingSystem(double fixedTime) : m_fixedTime(fixedTime), m_timeFixed(true) {}

    bool LogMessage(Rml::Log::Type type, const Rml::String& message) override
    {
        if (type == Rml::Log::Type::Error || type == Rml::Log::Type::Warning)
            lines.push_back(message);
        return true;
    }
    double GetElapsedTime() override { return m_timeFixed ? m_fixedTime : Rml::SystemInterface::GetElapsedTime(); }

    std::vector<std::string> lines;

private:
    double m_fixedTime = 0.0;
    bool m_timeFixed = false;
};

struct Rgba {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
};

struct ReadBack {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top
    [[nodiscard]] Rgba At(int x, int y) const;
};

/// Near each channel within `tolerance`, printing both on failure.
::testing::AssertionResult NearRgb(const Rgba& got, const Rgba& expected, int tolerance = 8);

/// The program's device; null (with the reason) when this machine has none.
SDL_GPUDevice* SharedUiDevice(std::string* whyNot = nullptr);

struct FrameOptions {
    int width = 64;
    int height = 48;
    bool drawDirectly = true;
    std::array<float, 4> scene{0.0f, 0.0f, 1.0f, 1.0f};  // opaque blue
};

/// Clears a frame texture to the scene colour, runs BeginFrame, `draw` and
/// EndFrame of `ui` on its command buffer, and reads the texture back.
ReadBack DrawUiFrame(RenderInterface_SDL_GPU& ui, const std::function<void()>& draw, const FrameOptions& options = {});

/// A sampled RGBA8 texture of one premultiplied colour (the caller releases it).
SDL_GPUTexture* MakeSolidTexture(SDL_GPUDevice* device, int width, int height, std::array<std::uint8_t, 4> rgba);

}  // namespace vaar::test
