#include "Render/RmlUi/Backend/Gpu/EffectRecords.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace RmlGpu {
namespace {

template <typename T>
T Read(const Rml::Dictionary& parameters, const char* name, const T& fallback)
{
    const auto it = parameters.find(name);
    return it == parameters.end() ? fallback : it->second.Get<T>(fallback);
}

/// Rows as written, stored column-major.
std::array<float, 16> FromRows(const std::array<std::array<float, 4>, 4>& rows)
{
    std::array<float, 16> m{};
    for (std::size_t r = 0; r < 4; ++r)
        for (std::size_t c = 0; c < 4; ++c)
            m[c * 4 + r] = rows[r][c];
    return m;
}

std::optional<std::array<float, 16>> ColorMatrix(const Rml::String& name, float v)
{
    using Rows = std::array<std::array<float, 4>, 4>;
    constexpr std::array<float, 4> kLast{0, 0, 0, 1};
    if (name == "brightness")
        return FromRows(Rows{{{v, 0, 0, 0}, {0, v, 0, 0}, {0, 0, v, 0}, kLast}});
    if (name == "contrast") {
        const float g = 0.5f - 0.5f * v;
        return FromRows(Rows{{{v, 0, 0, g}, {0, v, 0, g}, {0, 0, v, g}, kLast}});
    }
    if (name == "invert") {
        v = std::clamp(v, 0.0f, 1.0f);
        const float i = 1.0f - 2.0f * v;
        return FromRows(Rows{{{i, 0, 0, v}, {0, i, 0, v}, {0, 0, i, v}, kLast}});
    }
    if (name == "grayscale") {
        const float r = 1.0f - v;
        return FromRows(Rows{{{0.2126f * v + r, 0.7152f * v, 0.0722f * v, 0},
                              {0.2126f * v, 0.7152f * v + r, 0.0722f * v, 0},
                              {0.2126f * v, 0.7152f * v, 0.0722f * v + r, 0},
                              kLast}});
    }
    if (name == "sepia") {
        const float r = 1.0f - v;
        return FromRows(Rows{{{0.393f * v + r, 0.769f * v, 0.189f * v, 0},
                              {0.349f * v, 0.686f * v + r, 0.168f * v, 0},
                              {0.272f * v, 0.534f * v, 0.131f * v + r, 0},
                              kLast}});
    }
    if (name == "hue-rotate") {
        const float c = std::cos(v);
        const float s = std::sin(v);
        return FromRows(Rows{{{0.213f + 0.787f * c - 0.213f * s, 0.715f - 0.715f * c - 0.715f * s,
                               0.072f - 0.072f * c + 0.928f * s, 0},
                              {0.213f - 0.213f * c + 0.143f * s, 0.715f + 0.285f * c + 0.140f * s,
                               0.072f - 0.072f * c - 0.283f * s, 0},
                              {0.213f - 0.213f * c - 0.787f * s, 0.715f - 0.715f * c + 0.715f * s,
                               0.072f + 0.928f * c + 0.072f * s, 0},
                              kLast}});
    }
    if (name == "saturate") {
        return FromRows(Rows{{{0.213f + 0.787f * v, 0.715f - 0.715f * v, 0.072f - 0.072f * v, 0},
                              {0.213f - 0.213f * v, 0.715f + 0.285f * v, 0.072f - 0.072f * v, 0},
                              {0.213f - 0.213f * v, 0.715f - 0.715f * v, 0.072f + 0.928f * v, 0},
                              kLast}});
    }
    return std::nullopt;
}

void ReadStops(const Rml::Dictionary& parameters, CompiledShader& shader)
{
    const Rml::ColorStopList stops = Read(parameters, "color_stop_list", Rml::ColorStopList{});
    const std::size_t count = std::min(stops.size(), kMaxGradientStops);
    for (std::size_t i = 0; i < count; ++i) {
        const Rml::Colourb& c = stops[i].color;
        shader.stopPositions.push_back(stops[i].position);
        shader.stopColors.push_back({c.red / 255.0f, c.green / 255.0f, c.blue / 255.0f, c.alpha / 255.0f});
    }
}

}  // namespace

std::array<std::uint8_t, 4> Premultiply(std::array<std::uint8_t, 4> rgba)
{
    for (std::size_t i = 0; i < 3; ++i)
        rgba[i] = static_cast<std::uint8_t>(rgba[i] * rgba[3] / 255);
    return rgba;
}

std::optional<CompiledFilter> CompileFilterRecord(const Rml::String& name, const Rml::Dictionary& parameters)
{
    CompiledFilter filter;
    if (name == "opacity") {
        filter.kind = FilterKind::Opacity;
        filter.value = Read(parameters, "value", 1.0f);
        return filter;
    }
    if (name == "blur") {
        filter.kind = FilterKind::Blur;
        filter.sigma = Read(parameters, "sigma", 1.0f);
        return filter;
    }
    if (name == "drop-shadow") {
        filter.kind = FilterKind::DropShadow;
        filter.sigma = Read(parameters, "sigma", 0.0f);
        const Rml::Colourb c = Read(parameters, "color", Rml::Colourb{0, 0, 0, 255});
        filter.color = Premultiply({c.red, c.green, c.blue, c.alpha});
        const Rml::Vector2f offset = Read(parameters, "offset", Rml::Vector2f{});
        filter.offset = {offset.x, offset.y};
        return filter;
    }
    if (const auto matrix = ColorMatrix(name, Read(parameters, "value", 1.0f))) {
        filter.kind = FilterKind::ColorMatrix;
        filter.matrix = *matrix;
        return filter;
    }
    return std::nullopt;
}

std::optional<CompiledShader> CompileShaderRecord(const Rml::String& name, const Rml::Dictionary& parameters)
{
    CompiledShader shader;
    const bool repeating = Read(parameters, "repeating", false);
    if (name == "linear-gradient") {
        shader.kind = ShaderKind::Gradient;
        shader.function = repeating ? GradientFunction::RepeatingLinear : GradientFunction::Linear;
        const Rml::Vector2f p0 = Read(parameters, "p0", Rml::Vector2f{});
        const Rml::Vector2f p1 = Read(parameters, "p1", Rml::Vector2f{});
        shader.p = {p0.x, p0.y};
        shader.v = {p1.x - p0.x, p1.y - p0.y};
    } else if (name == "radial-gradient") {
        shader.kind = ShaderKind::Gradient;
        shader.function = repeating ? GradientFunction::RepeatingRadial : GradientFunction::Radial;
        const Rml::Vector2f centre = Read(parameters, "center", Rml::Vector2f{});
        shader.p = {centre.x, centre.y};
        shader.v = {1.0f, 1.0f};
        if (parameters.contains("radius")) {
            const Rml::Vector2f radius = Read(parameters, "radius", Rml::Vector2f{1.0f, 1.0f});
            shader.v = {1.0f / radius.x, 1.0f / radius.y};
        }
    } else if (name == "conic-gradient") {
        shader.kind = ShaderKind::Gradient;
        shader.function = repeating ? GradientFunction::RepeatingConic : GradientFunction::Conic;
        const Rml::Vector2f centre = Read(parameters, "center", Rml::Vector2f{});
        const float angle = Read(parameters, "angle", 0.0f);
        shader.p = {centre.x, centre.y};
        shader.v = {std::cos(angle), std::sin(angle)};
    } else if (name == "shader" && Read(parameters, "value", Rml::String{}) == "creation") {
        shader.kind = ShaderKind::Creation;
        const Rml::Vector2f dimensions = Read(parameters, "dimensions", Rml::Vector2f{});
        shader.dimensions = {dimensions.x, dimensions.y};
        return shader;
    } else {
        return std::nullopt;
    }
    ReadStops(parameters, shader);
    return shader;
}

GradientUniforms MakeGradientUniforms(const CompiledShader& shader)
{
    GradientUniforms block{};
    block.p[0] = shader.p[0];
    block.p[1] = shader.p[1];
    block.v[0] = shader.v[0];
    block.v[1] = shader.v[1];
    block.function = static_cast<std::int32_t>(shader.function);
    const std::size_t count = std::min({shader.stopPositions.size(), shader.stopColors.size(), kMaxGradientStops});
    block.stopCount = static_cast<std::int32_t>(count);
    for (std::size_t i = 0; i < kMaxGradientStops; ++i) {
        const std::array<float, 4> color = i < count ? shader.stopColors[i] : std::array<float, 4>{0, 0, 0, 1};
        std::copy(color.begin(), color.end(), block.stopColors[i]);
        block.stopPositions[i] = i < count ? shader.stopPositions[i] : 0.0f;
    }
    return block;
}

int BlurPassLevel(float sigma)
{
    const double scaled = std::trunc(static_cast<double>(sigma) * 2.0 / 3.0);
    if (scaled <= 1.0)
        return 0;
    return std::clamp(static_cast<int>(std::floor(std::log2(scaled))), 0, 10);
}

float BlurPassSigma(float sigma, int level)
{
    return std::clamp(sigma / static_cast<float>(1 << level), 0.0f, 3.0f);
}

std::array<float, 4> BlurWeights(float passSigma)
{
    std::array<float, 4> w{1.0f, 0.0f, 0.0f, 0.0f};
    if (std::abs(passSigma) >= 0.1f) {
        const float norm = 1.0f / (passSigma * std::sqrt(2.0f * std::numbers::pi_v<float>));
        for (int i = 0; i < 4; ++i)
            w[static_cast<std::size_t>(i)] = std::exp(-static_cast<float>(i * i) / (2.0f * passSigma * passSigma)) * norm;
    }
    const float total = w[0] + 2.0f * (w[1] + w[2] + w[3]);
    for (float& weight : w)
        weight /= total;
    return w;
}

}  // namespace RmlGpu
