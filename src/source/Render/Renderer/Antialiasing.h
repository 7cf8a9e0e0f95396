#pragma once
// Rules of multisample anti-aliasing: which sample count a request gets on
// a device, and which draws use alpha to coverage.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

struct SDL_GPUGraphicsPipeline;

namespace Render::Antialiasing {

/// Whether 2, 4 and 8 samples are usable for both colour and depth.
struct SupportedSampleCounts {
    bool two = false;
    bool four = false;
    bool eight = false;
};

/// 8 for 8 and more, 4 for 4 to 7, 2 for 2 and 3, else 1.
[[nodiscard]] std::int32_t RequestedSampleCount(std::int32_t samples);
/// The largest usable count not above the request's step, falling back to 1.
[[nodiscard]] std::int32_t SelectSampleCount(std::int32_t requested, const SupportedSampleCounts& supported);
[[nodiscard]] std::int32_t HighestSupportedSampleCount(const SupportedSampleCounts& supported);

/// The argument of the console's "$msaa": "off", "0" and "1" give 1, "2",
/// "4" and "8" themselves (trimmed, any letter case); anything else nothing.
[[nodiscard]] std::optional<std::int32_t> ParseCommandArgument(std::wstring_view text);

/// What decides whether a cutout draw takes its alpha-to-coverage twin.
struct CutoutDraw {
    bool multisampled = false;
    bool alphaTest = false;
    bool depthTest = false;
    bool depthWrite = false;
    std::uint8_t blend = 0;  // 0 off, 1 "alpha" blending, 2 any other blending
    bool opaqueVertices = false;
    bool filteredTexture = false;
};
[[nodiscard]] bool UsesAlphaToCoverage(const CutoutDraw& draw);

}  // namespace Render::Antialiasing
