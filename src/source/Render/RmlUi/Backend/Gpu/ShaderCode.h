#pragma once
// The SPIR-V of the UI render back end's twelve shader stages, compiled
// from Shaders/ at build time and embedded in the program, with the slot
// counts the stage was written for.

#include <cstddef>
#include <cstdint>
#include <span>

#include "Render/RmlUi/Backend/Gpu/Programs.h"

namespace RmlGpu {

struct ShaderStageInfo {
    const char* fileName;  // the embedded module, "rmlui_vertex.vert.spv"
    bool vertex;
    std::uint32_t uniformBuffers;
    std::uint32_t samplers;
};

[[nodiscard]] const ShaderStageInfo& GetShaderStageInfo(ShaderId id);
/// The embedded SPIR-V of the stage; empty when the program lacks it.
[[nodiscard]] std::span<const std::byte> FindShaderSpirv(ShaderId id);

}  // namespace RmlGpu
