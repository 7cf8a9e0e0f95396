#pragma once
// The UI render back end's shader stages and the programs built from them.

#include <cstdint>

namespace RmlGpu {

enum class ShaderId : std::uint8_t {
    Vertex = 0,
    VertexPassthrough = 1,
    VertexBlur = 2,
    FragmentColor = 3,
    FragmentTexture = 4,
    FragmentGradient = 5,
    FragmentCreation = 6,
    FragmentPassthrough = 7,
    FragmentColorMatrix = 8,
    FragmentBlendMask = 9,
    FragmentBlur = 10,
    FragmentDropShadow = 11,
};
inline constexpr int kShaderCount = 12;

enum class ProgramId : std::uint8_t {
    Color = 0,
    Texture = 1,
    Gradient = 2,
    Creation = 3,
    Passthrough = 4,
    ColorMatrix = 5,
    BlendMask = 6,
    Blur = 7,
    DropShadow = 8,
};
inline constexpr int kProgramCount = 9;

/// The program's stages: vertex in the low byte, fragment in the high byte.
[[nodiscard]] std::uint16_t GetProgramShaders(ProgramId program);
[[nodiscard]] ShaderId VertexStage(ProgramId program);
[[nodiscard]] ShaderId FragmentStage(ProgramId program);

}  // namespace RmlGpu
