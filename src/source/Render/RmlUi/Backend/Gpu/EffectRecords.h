#pragma once
// The records behind the UI render back end's compiled filters and
// compiled shaders, and the arithmetic that turns them into uniform data:
// pure functions, so that every rule can be checked without a GPU.
//
// CompileFilterRecord and CompileShaderRecord read the library's parameter
// dictionaries with its typed look-up (a missing parameter gives the
// default); an unknown name gives none and the caller logs the warning.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "RmlUi/Core/Variant.h"

namespace RmlGpu {

enum class FilterKind : std::uint8_t {
    Invalid = 0,
    Opacity = 1,
    Blur = 2,
    DropShadow = 3,
    ColorMatrix = 4,
    MaskImage = 5,
};

struct CompiledFilter {
    FilterKind kind = FilterKind::Invalid;
    float value = 0.0f;    // opacity
    float sigma = 0.0f;    // blur and drop shadow, pixels
    std::array<float, 2> offset{};  // drop shadow, pixels
    std::array<std::uint8_t, 4> color{0, 0, 0, 255};  // premultiplied RGBA
    std::array<float, 16> matrix{};  // column-major
};

/// The record of a filter by its exact name; none when unsupported.
[[nodiscard]] std::optional<CompiledFilter> CompileFilterRecord(const Rml::String& name,
                                                                const Rml::Dictionary& parameters);

enum class ShaderKind : std::int32_t { Invalid = 0, Gradient = 1, Creation = 2 };

enum class GradientFunction : std::int32_t {
    Linear = 0,
    Radial = 1,
    Conic = 2,
    RepeatingLinear = 3,
    RepeatingRadial = 4,
    RepeatingConic = 5,
};

inline constexpr std::size_t kMaxGradientStops = 16;

struct CompiledShader {
    ShaderKind kind = ShaderKind::Invalid;
    GradientFunction function = GradientFunction::Linear;
    std::array<float, 2> p{};
    std::array<float, 2> v{};
    std::vector<float> stopPositions;                // at most 16
    std::vector<std::array<float, 4>> stopColors;    // premultiplied, 0 to 1
    std::array<float, 2> dimensions{};               // creation shader
};

/// The record of a shader by its exact name; none when unsupported.
[[nodiscard]] std::optional<CompiledShader> CompileShaderRecord(const Rml::String& name,
                                                                const Rml::Dictionary& parameters);

/// The gradient's fragment uniform block (352 bytes, std140).
struct GradientUniforms {
    float p[2];
    float v[2];
    std::int32_t function;
    std::int32_t stopCount;
    std::int32_t padding[2];
    float stopColors[16][4];
    float stopPositions[16];
};
static_assert(sizeof(GradientUniforms) == 352);

[[nodiscard]] GradientUniforms MakeGradientUniforms(const CompiledShader& shader);

/// The downscale passes a blur of `sigma` runs before its two passes (0 to 10).
[[nodiscard]] int BlurPassLevel(float sigma);
/// The per-pass sigma at that level (at most 3).
[[nodiscard]] float BlurPassSigma(float sigma, int level);
/// The four normalised tap weights of a per-pass sigma.
[[nodiscard]] std::array<float, 4> BlurWeights(float passSigma);

/// ⌊byte × alpha / 255⌋ for red, green and blue; alpha kept.
[[nodiscard]] std::array<std::uint8_t, 4> Premultiply(std::array<std::uint8_t, 4> rgba);

}  // namespace RmlGpu
