#pragma once
// How the GPU device is asked for: the shader formats this build ships, in
// order of preference, and the property set that creates the device.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Render {

struct ShaderFormat {
    std::uint32_t sdlFlag;             // SDL_GPUShaderFormat bit
    const char* creationProperty;      // device-creation property enabling it
    const char* fileExtension;         // extension of the shader module files
    const char* entryPoint;
};

inline constexpr std::array<ShaderFormat, 3> kShaderFormats = {{
    {2u, "SDL.gpu.device.create.shaders.spirv", "spv", "main"},
    {8u, "SDL.gpu.device.create.shaders.dxil", "dxil", "main"},
    {16u, "SDL.gpu.device.create.shaders.msl", "msl", "main0"},
}};

/// Fills an SDL property set for device creation: every shipped shader
/// format, the debug mode, the platform's own properties and, unless the back
/// end name is empty or exactly "default", the wanted driver name.
void FillGpuDeviceProperties(std::uint32_t propertySet, std::string_view backend, bool debugMode);

/// The first shipped shader format among the device's supported format bits;
/// none when the device takes none of them.
[[nodiscard]] std::optional<const ShaderFormat*> ChooseShaderFormat(std::uint32_t supportedFormats);

/// "spv, dxil, msl": the shipped formats for messages.
[[nodiscard]] std::string ShippedShaderFormatList();

}  // namespace Render
