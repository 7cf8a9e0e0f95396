#include "Render/RmlUi/Backend/Gpu/Programs.h"

namespace RmlGpu {
namespace {

std::uint16_t Pack(ShaderId vertex, ShaderId fragment)
{
    return static_cast<std::uint16_t>(static_cast<unsigned>(vertex) | (static_cast<unsigned>(fragment) << 8U));
}

}  // namespace

std::uint16_t GetProgramShaders(ProgramId program)
{
    switch (program) {
    case ProgramId::Color: return Pack(ShaderId::Vertex, ShaderId::FragmentColor);
    case ProgramId::Texture: return Pack(ShaderId::Vertex, ShaderId::FragmentTexture);
    case ProgramId::Gradient: return Pack(ShaderId::Vertex, ShaderId::FragmentGradient);
    case ProgramId::Creation: return Pack(ShaderId::Vertex, ShaderId::FragmentCreation);
    case ProgramId::Passthrough: return Pack(ShaderId::VertexPassthrough, ShaderId::FragmentPassthrough);
    case ProgramId::ColorMatrix: return Pack(ShaderId::VertexPassthrough, ShaderId::FragmentColorMatrix);
    case ProgramId::BlendMask: return Pack(ShaderId::VertexPassthrough, ShaderId::FragmentBlendMask);
    case ProgramId::Blur: return Pack(ShaderId::VertexBlur, ShaderId::FragmentBlur);
    case ProgramId::DropShadow: return Pack(ShaderId::VertexPassthrough, ShaderId::FragmentDropShadow);
    }
    return Pack(ShaderId::Vertex, ShaderId::FragmentColor);
}

ShaderId VertexStage(ProgramId program)
{
    return static_cast<ShaderId>(GetProgramShaders(program) & 0xFFU);
}

ShaderId FragmentStage(ProgramId program)
{
    return static_cast<ShaderId>(GetProgramShaders(program) >> 8U);
}

}  // namespace RmlGpu
