#pragma once
// The renderer's SPIR-V shader modules, compiled from the GLSL beside this
// header when the program is built and embedded in it.

#include <cstdint>
#include <span>
#include <string_view>

namespace Render::Shaders {

struct EmbeddedShader {
    std::string_view name;  // file name, such as "basic_textured.vert.spv"
    std::span<const std::uint8_t> bytes;
};

/// Every embedded module, in build order.
[[nodiscard]] std::span<const EmbeddedShader> EmbeddedShaderTable();

/// The module of this file name, compared without regard to ASCII case;
/// the first match wins. Empty when there is none.
[[nodiscard]] std::span<const std::uint8_t> FindEmbeddedShader(std::string_view name);

}  // namespace Render::Shaders
