#include "Render/RmlUi/Backend/Gpu/ShaderCode.h"

#include <array>

#include "Core/Platform/EmbeddedFiles.h"

namespace RmlGpu {
namespace {

constexpr std::array<ShaderStageInfo, kShaderCount> kStages{{
    {"rmlui_vertex.vert.spv", true, 2, 0},
    {"rmlui_passthrough.vert.spv", true, 1, 0},
    {"rmlui_blur.vert.spv", true, 1, 0},
    {"rmlui_color.frag.spv", false, 0, 0},
    {"rmlui_texture.frag.spv", false, 0, 1},
    {"rmlui_gradient.frag.spv", false, 1, 0},
    {"rmlui_creation.frag.spv", false, 1, 0},
    {"rmlui_passthrough.frag.spv", false, 0, 1},
    {"rmlui_color_matrix.frag.spv", false, 1, 1},
    {"rmlui_blend_mask.frag.spv", false, 0, 2},
    {"rmlui_blur.frag.spv", false, 1, 1},
    {"rmlui_drop_shadow.frag.spv", false, 1, 1},
}};

}  // namespace

const ShaderStageInfo& GetShaderStageInfo(ShaderId id)
{
    return kStages[static_cast<std::size_t>(id)];
}

std::span<const std::byte> FindShaderSpirv(ShaderId id)
{
    return vaar::platform::FindEmbeddedFile(GetShaderStageInfo(id).fileName);
}

}  // namespace RmlGpu
